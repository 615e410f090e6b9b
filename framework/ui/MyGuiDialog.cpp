/*
 * Finds a dialog's parts by name once at init, building what the template lacks, and then routes
 * taps to the actions of the current filling. _SetData only stores actions and captions; the
 * listeners attached on enter look the action up at the moment of the tap, so the dialog can be
 * refilled without attaching again. The _buttons list ties it all together: a button's position
 * there is its index in the listeners, in the choices and in the built row.
 */
#include "framework/ui/MyGuiDialog.h"
#include "framework/ui/MyGuiCodeBuilt.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"

namespace MyClasses::UI {

namespace {
using Preset = MyUtilities::EAnchorPreset;
using Pivot = MyUtilities::EAnchorPivot;

const engine::Color PANEL_COLOR { 0.96f, 0.95f, 0.92f, 1.0f };
const engine::Color INK_COLOR { 0.16f, 0.18f, 0.24f, 1.0f };
const engine::Color BUTTON_COLOR { 0.26f, 0.62f, 0.36f, 1.0f };
const engine::Color CLOSE_COLOR { 0.85f, 0.27f, 0.25f, 1.0f };
// The built layout depends on these sizes together: buttons stand 40 above the panel's bottom and
// are 110 high, so the row ends at 150, below the body text, which starts at 170.
constexpr glm::vec2 PANEL_SIZE { 900, 560 };
constexpr glm::vec2 BUTTON_SIZE { 320, 110 };
// Measured from centre to centre, so buttons 320 wide keep a gap of 60.
constexpr float BUTTON_SPACING = 380;

engine::Text* MakeLabel(engine::GameObject* parent, const char* name, int fontSize, const engine::Color& color)
{
    auto* go = engine::GameObject::CreateUI(name, parent->GetTransform());
    return MyGuiCodeBuilt::Label(go, "", fontSize, color);
}

MyGuiButton* MakeButton(engine::GameObject* parent, const char* name, const engine::Color& color, const char* caption)
{
    auto* go = engine::GameObject::CreateUI(name, parent->GetTransform());
    go->AddComponent<engine::Image>()->SetColor(color);
    auto* button = go->AddComponent<MyGuiButton>();
    auto* label = MakeLabel(go, "Text", 44, engine::Color(1.0f));
    label->SetText(caption);
    MyUtilities::Anchor(label->GetGameObject(), Preset::DualStretch, Pivot::MiddleCenter, glm::vec2(0.0f), glm::vec2(0.0f));
    return button;
}

// A template may lack the title or the body; that text is then dropped without an error line.
void SetText(engine::Text* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}
} // namespace

// The class name and the button names are kept as bare pointers, so the strings must outlive the
// dialog, as literals do. The names fill _buttons in order, and that order fixes each button's
// index from here on.
MyGuiDialog::MyGuiDialog(const char* className, std::vector<const char*> buttonNames, bool isAutoHideWhenClickButton, EPopupID id,
    std::string templateName, bool isFloat, bool isRepeatable)
    : MyGuiPopup(id, std::move(templateName), isFloat, isRepeatable)
    , _className(className)
    , mIsAutoHideWhenClickButton(isAutoHideWhenClickButton)
{
    for (const char* name : buttonNames)
        _buttons.push_back({ name, {}, nullptr, {} });
}

// An index past the row gives null instead of reading beyond the list.
MyGuiButton* MyGuiDialog::_ActionButton(size_t index) const { return index < _buttons.size() ? _buttons[index].Button.Get() : nullptr; }

void MyGuiDialog::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    engine::GameObject* container = MyUtilities::FindObjectInAllLayers(mRootObject.Get(), CONTAINER_NAME);
    // Remembered because a built container has no action buttons yet: the loop below then creates
    // them all without an error line for each, as the one line about the container already covers
    // them.
    const bool isBuilt = !container;
    if (isBuilt) {
        engine::Log::Error(std::string("[") + _className + "] OnGuiInit(): Could not find " + CONTAINER_NAME + ". A template was created instead.");
        container = _BuildContainer();
    }
    // Built parts are looked up in the same way as those of a template, so the names used in
    // _BuildContainer must stay equal to the ones searched for here.
    if (auto* go = MyUtilities::FindObjectInFirstLayer(container, "Title"))
        mTitle = go->GetComponent<engine::Text>();
    if (auto* go = MyUtilities::FindObjectInFirstLayer(container, "Body"))
        mBody = go->GetComponent<engine::Text>();
    if (auto* go = MyUtilities::FindObjectInFirstLayer(container, "ButtonClose"))
        mButtonClose = go->GetComponent<MyGuiButton>();
    for (size_t i = 0; i < _buttons.size(); ++i) {
        ActionButton& entry = _buttons[i];
        auto* go = MyUtilities::FindObjectInFirstLayer(container, entry.Name);
        entry.Button = go ? go->GetComponent<MyGuiButton>() : nullptr;
        // Also reached when an object of that name exists but carries no MyGuiButton; a new button
        // of the same name is then added to the container.
        if (!entry.Button) {
            if (!isBuilt)
                engine::Log::Error(std::string("[") + _className + "] OnGuiInit(): Could not find " + entry.Name + ". A button was created instead.");
            entry.Button = _BuildButton(container, entry.Name, i, _buttons.size());
        }
    }
}

void MyGuiDialog::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    _AttachListeners();
}

void MyGuiDialog::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    _DetachListeners();
    // Dropping the actions releases whatever they captured and keeps a later showing from running
    // the choices of this one. It also means that a filling does not survive an exit, so _SetData
    // is needed after each showing.
    mActionClose = nullptr;
    for (auto& entry : _buttons)
        entry.Action = nullptr;
}

void MyGuiDialog::_SetData(const std::string& title, const std::string& body, bool isShowCloseButton, DialogAction actionClose,
    std::vector<Choice> choices, bool isAutoHideWhenClickButton)
{
    SetText(mTitle.Get(), title);
    SetText(mBody.Get(), body);
    if (mButtonClose)
        mButtonClose->GetGameObject()->SetActive(isShowCloseButton);
    mActionClose = std::move(actionClose);
    // Choices and buttons are paired by position, and the shorter list ends the loop, so surplus
    // choices are ignored.
    for (size_t i = 0; i < _buttons.size() && i < choices.size(); ++i) {
        if (_buttons[i].Button)
            _buttons[i].Button->SetText(choices[i].Caption);
        _buttons[i].Action = std::move(choices[i].Action);
    }
    // Replaces the value given to the constructor, which counts only until the first filling.
    mIsAutoHideWhenClickButton = isAutoHideWhenClickButton;
}

// Entering again without an exit in between (a dialog shown while it is still shown) must not leave a
// second listener behind: one tap would then act twice.
void MyGuiDialog::_AttachListeners()
{
    _DetachListeners();
    if (mButtonClose)
        _closeListener = mButtonClose->OnEventPointerClick().AddListener([this](const engine::PointerEventData&) { _OnClickClose(); });
    // The listener captures the index, not the action, so an action set by _SetData after the
    // dialog was entered is the one that runs.
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (MyGuiButton* button = _buttons[i].Button.Get())
            _buttons[i].Listener = button->OnEventPointerClick().AddListener([this, i](const engine::PointerEventData&) { _OnClickButton(i); });
}

void MyGuiDialog::_DetachListeners()
{
    _closeListener.Reset();
    for (auto& entry : _buttons)
        entry.Listener.Reset();
}

void MyGuiDialog::_OnClickClose()
{
    // Copied first: the action may fill the dialog anew.
    if (DialogAction action = mActionClose)
        action(mAttachedData);
    // The close button hides the dialog whatever mIsAutoHideWhenClickButton says, and also when no
    // action was given.
    Hide();
}

void MyGuiDialog::_OnClickButton(size_t index)
{
    if (index >= _buttons.size())
        return;
    // Works on a copy, as in _OnClickClose, since the action may call _SetData and replace the
    // stored function while it runs. An empty action is skipped because calling an empty
    // std::function throws.
    if (DialogAction action = _buttons[index].Action)
        action(mAttachedData);
    // Read after the action has run, so if the action refills the dialog, the switch from the new
    // filling decides whether it stays open.
    if (mIsAutoHideWhenClickButton)
        Hide();
}

// Creates the panel with title, body and close button only; OnGuiInit adds the action buttons
// through _BuildButton. Without a root object there is nothing to attach to, and the result is
// null.
engine::GameObject* MyGuiDialog::_BuildContainer()
{
    if (!mRootObject)
        return nullptr;
    auto* container = engine::GameObject::CreateUI(CONTAINER_NAME, mRootObject->GetTransform());
    MyUtilities::Anchor(container->GetRectTransform(), Preset::MiddleCenter, Pivot::MiddleCenter, PANEL_SIZE.x, PANEL_SIZE.y, 0, 0);
    container->AddComponent<engine::Image>()->SetColor(PANEL_COLOR);

    auto* title = MakeLabel(container, "Title", 56, INK_COLOR);
    MyUtilities::Anchor(title->GetGameObject(), Preset::HorizontalStretchTop, Pivot::TopCenter, { 120, -130 }, { -120, -30 });
    auto* body = MakeLabel(container, "Body", 40, INK_COLOR);
    MyUtilities::Anchor(body->GetGameObject(), Preset::DualStretch, Pivot::MiddleCenter, { 60, 170 }, { -60, -140 });

    MyGuiButton* close = MakeButton(container, "ButtonClose", CLOSE_COLOR, "X");
    MyUtilities::Anchor(close->GetGameObject()->GetRectTransform(), Preset::TopRight, Pivot::TopRight, 96, 96, -16, -16);
    return container;
}

MyGuiButton* MyGuiDialog::_BuildButton(engine::GameObject* container, const char* name, size_t index, size_t count)
{
    if (!container)
        return nullptr;
    MyGuiButton* button = MakeButton(container, name, BUTTON_COLOR, "");
    // Centres the row on the panel: with two buttons, index 0 gets (0 - 0.5) * 380 = -190 and
    // index 1 gets 190; a single button lands on 0. The casts come before the subtraction because
    // size_t cannot go negative.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * BUTTON_SPACING;
    MyUtilities::Anchor(button->GetGameObject()->GetRectTransform(), Preset::BottomCenter, Pivot::BottomCenter, BUTTON_SIZE.x, BUTTON_SIZE.y, x, 40);
    return button;
}

} // namespace MyClasses::UI
