/*
 * Shows a list of lines in pages by rebuilding the base dialog's Title, Body and Buttons in
 * ShowPage at each turn.
 */
#include "platform/GameServicesOverlay.h"

#include "engine/OverlayLayer.h"

#include <algorithm>

namespace platform {

GameServicesOverlay::GameServicesOverlay(std::string title, std::vector<std::string> lines, std::string emptyText)
    : _title(std::move(title))
    , _lines(std::move(lines))
    , _emptyText(std::move(emptyText))
{
    OnBack = [this] { Close(); };
    ShowPage(0);
}

// Rounds up: 15 lines give 21 / 7 = 3 pages. An empty list still gives 1, so PageCount() - 1
// cannot wrap.
size_t GameServicesOverlay::PageCount() const { return std::max<size_t>(1, (_lines.size() + LINES_PER_PAGE - 1) / LINES_PER_PAGE); }

void GameServicesOverlay::ShowPage(size_t page)
{
    _page = std::min(page, PageCount() - 1);
    const size_t first = _page * LINES_PER_PAGE, last = std::min(_lines.size(), first + LINES_PER_PAGE);
    Body.clear();
    for (size_t i = first; i < last; ++i)
        Body += (i > first ? "\n" : "") + _lines[i];
    if (_lines.empty())
        Body = _emptyText;
    Title = _title;
    // This destroys the OnClick that may be running right now; it works because DialogOverlay::Run
    // calls a copy.
    Buttons.clear();
    if (PageCount() > 1) {
        Title += " (" + std::to_string(_page + 1) + "/" + std::to_string(PageCount()) + ")";
        // Without the test, _page - 1 would wrap at 0 and be clamped to the last page.
        Buttons.push_back({ "Previous", [this] { ShowPage(_page == 0 ? 0 : _page - 1); } });
        Buttons.push_back({ "Next", [this] { ShowPage(_page + 1); } });
    }
    Buttons.push_back({ "Close", [this] { Close(); } });
}

void GameServicesOverlay::Close() { engine::OverlayLayer::Hide(*this); }

} // namespace platform
