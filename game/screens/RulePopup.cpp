/*
 * Shows rule pages one at a time, with buttons that step through them in a circle. The pages are
 * the children of the board object, gathered at init, and _SetIndex is the one place that changes
 * which is active and what the counter says. Closing hides the popup first; the caller's callback
 * runs later, once the popup has become invisible.
 */
#include "game/screens/RulePopup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "game/screens/PopupParts.h"

#include <string>

namespace Tandeo {

MYGUI_REGISTER_POPUP(RulePopup, "Tandeo::RulePopup");

using MyClasses::UI::MyGuiButton;

void RulePopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    auto* root = mRootObject.Get();
    _btnClose = PopupParts::Find<MyGuiButton>(root, "Container/ButtonClose");
    _btnPrevious = PopupParts::Find<MyGuiButton>(root, "Container/ButtonPrevious");
    _btnNext = PopupParts::Find<MyGuiButton>(root, "Container/ButtonNext");
    _txtIndex = PopupParts::Find<engine::Text>(root, "Container/Index/Text");
    // Child order is page order, so pages are added or rearranged in the template without touching
    // this code.
    _goRules.clear();
    if (auto* board = MyClasses::MyUtilities::FindObject(root, "Container/Board"))
        for (int i = 0; i < board->ChildCount(); ++i)
            _goRules.emplace_back(board->Child(i));
    if (_goRules.empty())
        engine::Log::Error("[RulePopup] The template " + mTemplateName + " has no pages under Container/Board");
}

void RulePopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    PopupParts::Listen(_listeners, _btnClose, [this](const auto& data) { _OnClickClose(data); });
    PopupParts::Listen(_listeners, _btnPrevious, [this](const auto& data) { _OnClickPrevious(data); });
    PopupParts::Listen(_listeners, _btnNext, [this](const auto& data) { _OnClickNext(data); });
    // Each entry starts at the first page and also puts the page objects and the counter in step
    // with _index.
    _SetIndex(0);
}

void RulePopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    _listeners.clear();
}

bool RulePopup::OnGuiInvisible()
{
    // The callback waits until the base reports that hiding is done, so whatever it continues
    // doesn't start while the popup is still leaving.
    if (!MyGuiPopup::OnGuiInvisible())
        return false;
    // Taken before it runs: the level start it continues may open this popup again and set a new one.
    if (auto callback = std::exchange(_onClickCloseCallback, nullptr))
        callback();
    return true;
}

// Expects an index from 0 to count - 1, as it isn't clamped; both arrow handlers wrap before
// calling. The index counts from 0 and the text from 1: index 0 of 4 pages reads "1/4", and no
// pages read "0/0".
void RulePopup::_SetIndex(int index)
{
    const int count = PageCount();
    _index = count > 0 ? index : 0;
    for (int i = 0; i < count; ++i)
        if (auto* page = _goRules[static_cast<size_t>(i)].Get())
            page->SetActive(i == _index);
    if (_txtIndex)
        _txtIndex->SetText(std::to_string(count > 0 ? _index + 1 : 0) + "/" + std::to_string(count));
}

void RulePopup::_OnClickClose(const engine::PointerEventData&) { Hide(); }

void RulePopup::_OnClickPrevious(const engine::PointerEventData&)
{
    if (PageCount() > 0)
        _SetIndex(_index > 0 ? _index - 1 : PageCount() - 1);
}

void RulePopup::_OnClickNext(const engine::PointerEventData&)
{
    // The remainder wraps forward, so with 4 pages (3 + 1) % 4 gives 0. The check above also
    // prevents a division by zero when there are no pages.
    if (PageCount() > 0)
        _SetIndex((_index + 1) % PageCount());
}

} // namespace Tandeo
