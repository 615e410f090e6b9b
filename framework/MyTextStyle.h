#pragma once
#include "engine/Behaviour.h"
#include "engine/text/Text.h"
#include "framework/MyTextStyleManager.h"

namespace MyClasses {

// Gives the text on its object the font, size and colour of a named style when it starts and
// whenever the style is set. An unknown style, or an object without a text, changes nothing.
class MyTextStyle : public engine::Behaviour {
public:
    using EStyle = MyTextStyleManager::EStyle;

    EStyle Style() const { return mStyle; }
    void SetStyle(EStyle style);
    void Refresh();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Start() override { Refresh(); }

private:
    EStyle mStyle { EStyle::UNDEFINED };
    engine::Handle<engine::Text> mText;
};

} // namespace MyClasses
