#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "framework/MyImageStyleManager.h"

namespace MyClasses {

// Gives the image on its object the picture, material, colour, size and drawing mode of a named
// style when it starts and whenever the style is set. An unknown style, or an object without an
// image, changes nothing.
class MyImageStyle : public engine::Behaviour {
public:
    using EStyle = MyImageStyleManager::EStyle;

    EStyle Style() const { return mStyle; }
    void SetStyle(EStyle style);
    void Refresh();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Start() override { Refresh(); }

private:
    EStyle mStyle { EStyle::UNDEFINED };
    engine::Handle<engine::Image> mImage;
};

} // namespace MyClasses
