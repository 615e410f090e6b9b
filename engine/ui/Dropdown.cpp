/*
 * Lets the user choose one of several options from a list cloned from a template, and keeps the
 * selected index and the caption in step. Show puts a blocker over the root canvas, clones the
 * template above it and adds one toggle per option. Picking an item or clicking the blocker leads
 * to Hide, which drops the blocker at once and fades the list before destroying it. The open list
 * is held in _list and moves to _closing while it fades; OnDisable clears both.
 */
#include "engine/ui/Dropdown.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/Instantiate.h"
#include "engine/anim/Tweens.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(Dropdown, "Dropdown");

namespace {
constexpr int LIST_SORTING_ORDER = 30000;

// Sibling indices from `ancestor` down to `go`; empty when `go` is not below it.
std::vector<int> PathFrom(const GameObject* ancestor, const GameObject* go)
{
    // Indices rather than pointers, because the path is measured in the template and then followed
    // in a clone, whose objects differ but whose child order is the same.
    std::vector<int> path;
    for (; go && go != ancestor; go = go->Parent())
        path.push_back(go->SiblingIndex());
    // The climb ran past the top without meeting `ancestor`.
    if (go != ancestor)
        return {};
    std::reverse(path.begin(), path.end());
    return path;
}

GameObject* Follow(GameObject* from, const std::vector<int>& path)
{
    // An empty path leads back to `from`, and once a step yields null the rest stay null.
    for (int i : path)
        from = from ? from->Child(i) : nullptr;
    return from;
}

void Stretch(RectTransform* rt)
{
    rt->SetAnchorMin(glm::vec2(0.0f));
    rt->SetAnchorMax(glm::vec2(1.0f));
    rt->SetSizeDelta(glm::vec2(0.0f));
    rt->SetAnchoredPosition(glm::vec2(0.0f));
}
} // namespace

void Dropdown::SetOptions(std::vector<std::string> options)
{
    _options = std::move(options);
    // Fits the old index to the new options without telling listeners: index 5 with three options
    // becomes 2.
    Set(_value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify)
{
    // The empty case is handled apart because std::clamp must not be given an upper bound of -1
    // below a lower bound of 0.
    int clamped = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    bool changed = clamped != _value;
    _value = clamped;
    RefreshShownValue();
    // Raised last, so a listener that reads the dropdown finds the new value and caption in place.
    if (changed && notify)
        OnValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue()
{
    if (auto* caption = _captionText.Get())
        caption->SetText(_options.empty() ? std::string() : _options[static_cast<size_t>(_value)]);
}

void Dropdown::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        Show();
}

void Dropdown::Show()
{
    GameObject* source = _template.Get();
    // A list that is still fading sits in _closing and does not stop a new one from opening.
    if (_list || !source || !IsActiveAndEnabled() || !IsInteractable())
        return;
    _blocker = CreateBlocker();
    GameObject* list = CreateDropdownList(source);
    // The blocker already stands at this point and has to go, or it would cover the screen with no
    // list to close.
    if (!list) {
        DestroyBlocker();
        return;
    }
    _list = list;
    list->SetName("Dropdown List");
    list->SetActive(true);
    auto* canvas = list->GetComponent<Canvas>() ? list->GetComponent<Canvas>() : list->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(LIST_SORTING_ORDER);
    BuildItems(list);
    auto* group = list->GetComponent<CanvasGroup>() ? list->GetComponent<CanvasGroup>() : list->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    Tweens::Fade(group, 1.0f, FADE_SECONDS).SetUpdate(true);
}

GameObject* Dropdown::CreateDropdownList(GameObject* listTemplate)
{
    return Instantiate(listTemplate, GetTransform(), false);
}

void Dropdown::DestroyDropdownList(GameObject* list) { Destroy(list); }

void Dropdown::BuildItems(GameObject* list)
{
    GameObject* source = _template.Get();
    Toggle* templateItem = source->GetComponentInChildren<Toggle>(true);
    if (!templateItem)
        return;
    std::vector<int> itemPath = PathFrom(source, templateItem->GetGameObject());
    // Measured from the item, not the list, since it is followed from each item copy.
    std::vector<int> labelPath = _itemText ? PathFrom(templateItem->GetGameObject(), _itemText->GetGameObject()) : std::vector<int> {};
    GameObject* item = Follow(list, itemPath);
    if (!item)
        return;
    Transform* content = item->GetTransform()->Parent();
    // The clone's own item serves only as the model for the copies and stays hidden; each copy is
    // switched on below.
    item->SetActive(false);
    _itemListeners.clear();
    for (size_t i = 0; i < _options.size(); ++i) {
        GameObject* copy = Instantiate(item, content, false);
        copy->SetName("Item " + std::to_string(i) + ": " + _options[i]);
        copy->SetActive(true);
        if (auto* label = _itemText ? Follow(copy, labelPath) : nullptr; label && label->GetComponent<Text>())
            label->GetComponent<Text>()->SetText(_options[i]);
        auto* toggle = copy->GetComponent<Toggle>();
        // Marks the current option silently and before the listener is attached; otherwise
        // building the list would select and close it.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
        int index = static_cast<int>(i);
        // The index is captured by value for each item. The toggle's new state is ignored, so a
        // change in either direction selects the option and closes the list.
        _itemListeners.push_back(toggle->OnValueChanged.AddListener([this, index](bool) {
            SetValue(index);
            Hide();
        }));
    }
}

GameObject* Dropdown::CreateBlocker()
{
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    // With no canvas above there is no blocker, but Show still opens the list.
    if (!canvas)
        return nullptr;
    GameObject* blocker = GameObject::CreateUI("Blocker", canvas->RootCanvas()->GetTransform());
    Stretch(blocker->GetRectTransform());
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    // One below the list, so the blocker covers the rest of the UI while the items stay on top of
    // it.
    blockerCanvas->SetSortingOrder(LIST_SORTING_ORDER - 1);
    blocker->AddComponent<Image>()->SetColor(Color(0.0f));
    _blockerListener = blocker->AddComponent<Button>()->OnClick.AddListener([this] { Hide(); });
    return blocker;
}

void Dropdown::DestroyBlocker()
{
    Destroy(_blocker.Get());
    _blocker.Reset();
}

void Dropdown::Hide()
{
    DestroyBlocker();
    if (!_list)
        return;
    // Moving the handle first frees _list for the next Show and leaves OnDisable a way to find the
    // fading list.
    _closing = _list;
    _list.Reset();
    // The fade routine needs an enabled component; without one the list is destroyed straight
    // away.
    if (IsActiveAndEnabled())
        Routines().Start(FadeOutThenDestroy(_closing));
    else
        DestroyDropdownList(_closing.Get());
}

Routine Dropdown::FadeOutThenDestroy(Handle<GameObject> list)
{
    if (auto* group = list ? list->GetComponent<CanvasGroup>() : nullptr)
        Tweens::Fade(group, 0.0f, FADE_SECONDS).SetUpdate(true);
    co_await WaitRealSeconds { FADE_SECONDS };
    // The list may have been destroyed during the wait, for instance by OnDisable, so the handle
    // is tested again.
    if (list)
        DestroyDropdownList(list.Get());
    _closing.Reset();
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    // References from templates are only resolved once the whole tree stands, after the fields are read.
    RefreshShownValue();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    DestroyBlocker();
    // Deactivation stops the fade routine: whatever list is left goes now.
    for (auto* list : { &_list, &_closing })
        if (*list) {
            DestroyDropdownList(list->Get());
            list->Reset();
        }
}

void Dropdown::VisitFields(FieldVisitor& v)
{
    Selectable::VisitFields(v);
    Field(v, "template", _template);
    Field(v, "captionText", _captionText);
    Field(v, "itemText", _itemText);
    v.Visit("options", _options);
    Field(v, "value", _value);
}

} // namespace engine
