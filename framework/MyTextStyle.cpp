/*
 * Looks up the record of the chosen style in the style manager and copies its font, size and
 * colour to the text.
 */
#include "framework/MyTextStyle.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyTextStyle, "MyClasses::MyTextStyle");

void MyTextStyle::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "style", mStyle); }

void MyTextStyle::SetStyle(EStyle style)
{
    mStyle = style;
    Refresh();
}

void MyTextStyle::Refresh()
{
    const auto* info = MyTextStyleManager::Instance()->GetInfo(mStyle);
    if (!info)
        return;
    if (!mText)
        mText = GetGameObject()->GetComponent<engine::Text>();
    engine::Text* text = mText.Get();
    if (!text)
        return;
    // A record without a font keeps the text's current one, while size and colour are set
    // regardless.
    if (!info->Font.empty())
        text->SetFont(info->Font);
    text->SetFontSize(info->FontSizeMin);
    text->SetColor(info->Color);
}

} // namespace MyClasses
