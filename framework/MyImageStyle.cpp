#include "framework/MyImageStyle.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyImageStyle, "MyClasses::MyImageStyle");

using EImageType = MyImageStyleManager::EImageType;

void MyImageStyle::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "style", mStyle); }

void MyImageStyle::SetStyle(EStyle style)
{
    mStyle = style;
    Refresh();
}

void MyImageStyle::Refresh()
{
    const auto* info = MyImageStyleManager::Instance()->GetInfo(mStyle);
    if (!info)
        return;
    if (!mImage)
        mImage = GetGameObject()->GetComponent<engine::Image>();
    engine::Image* image = mImage.Get();
    if (!image)
        return;
    if (info->Image)
        image->SetSprite(info->Image);
    if (info->Material)
        image->SetMaterial(info->Material);
    image->SetColor(info->Color);
    if (info->Size.x > 0 && info->Size.y > 0)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform()))
            rect->SetSizeDelta(info->Size);
    switch (info->Type) {
    case EImageType::SIMPLE:
    case EImageType::SIMPLE_PRESERVE_ASPECT:
        image->SetType(engine::Image::Type::Simple);
        image->SetPreserveAspect(info->Type == EImageType::SIMPLE_PRESERVE_ASPECT);
        break;
    case EImageType::SLICED:
    case EImageType::SLICED_FILL_CENTER:
        image->SetType(engine::Image::Type::Sliced);
        image->SetFillCenter(info->Type == EImageType::SLICED_FILL_CENTER);
        break;
    case EImageType::NO_OVERRIDE:
        break;
    }
}

} // namespace MyClasses
