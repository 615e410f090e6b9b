#pragma once
#include "engine/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/events/EventHandlers.h"

#include <string>
#include <vector>

namespace engine {

class Text;
class Toggle;

// A caption and, on tap, a list of options built from an inactive template child: one copy of the
// template's item (a Toggle) per option. The list fades in, a tap on an item picks it, a tap outside
// closes it; the list object is destroyed once its fade-out has finished.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr float FADE_SECONDS = 0.15f;

    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }

    void OnPointerClick(PointerEventData& data) override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The list object made from the template; subclasses may add to it.
    virtual GameObject* CreateDropdownList(GameObject* listTemplate);
    virtual void DestroyDropdownList(GameObject* list);

private:
    void Set(int value, bool notify);
    void BuildItems(GameObject* list);
    GameObject* CreateBlocker();
    void DestroyBlocker();
    Routine FadeOutThenDestroy(Handle<GameObject> list);

    std::vector<std::string> _options;
    int _value { 0 };
    Handle<GameObject> _template;
    Handle<Text> _captionText;
    Handle<Text> _itemText;
    Handle<GameObject> _list;
    Handle<GameObject> _closing; // fading out, destroyed when the fade ends
    Handle<GameObject> _blocker;
    // The list's items and the blocker call back into this dropdown, which may go first.
    std::vector<Subscription> _itemListeners;
    Subscription _blockerListener;
};

} // namespace engine
