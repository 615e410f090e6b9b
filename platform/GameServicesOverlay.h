#pragma once
#include "platform/DialogOverlay.h"

#include <string>
#include <vector>

namespace platform {

// The desktop's screen of the game services: a titled list (the player's achievements, leaderboard
// scores) on a platform card, a page at a time. Close, or the back key, takes it down; Previous and
// Next turn the pages when there is more than one.
class GameServicesOverlay : public DialogOverlay {
public:
    static constexpr size_t LINES_PER_PAGE = 7;

    // An empty list shows `emptyText` instead.
    GameServicesOverlay(std::string title, std::vector<std::string> lines, std::string emptyText);

    size_t Page() const { return _page; }
    size_t PageCount() const;
    // Past the last page stays on it.
    void ShowPage(size_t page);
    void Close();

private:
    std::string _title;
    std::vector<std::string> _lines;
    std::string _emptyText;
    size_t _page { 0 };
};

} // namespace platform
