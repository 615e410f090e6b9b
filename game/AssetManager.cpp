/*
 * Exposes the game's templates, sprites, sounds and tables to the engine's field visitor and looks
 * some of them up for the game. Sprite fields take a route of their own: they travel as lazy
 * sprites or as paths, so visiting them does not load pictures. The lookups pick a chest template
 * by size and find a sprite by path, first as a picture and then inside an atlas.
 */
#include "game/AssetManager.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/render/SpriteAtlas.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(AssetManager, "Tandeo::AssetManager");

namespace {

// What a sprite slot holds while it travels through templates and copies: the lazy sprite itself,
// so that reading a template loads nothing and a copy shares what the original loaded.
class SpriteSlot : public engine::Asset {
public:
    explicit SpriteSlot(LazySprite sprite) : Sprite(std::move(sprite)) { }
    LazySprite Sprite;
};

// An empty path gives an empty sprite and not one that would later try to load "".
LazySprite Named(const std::string& path) { return path.empty() ? LazySprite() : LazySprite::FromPath(path); }

// Gives the visitor a getter, a setter and a way to make the value from a path. The lambdas refer
// to `sprite` itself, so the slot must not be used after its owner is gone.
void SpriteField(engine::FieldVisitor& v, std::string_view name, LazySprite& sprite)
{
    v.VisitAsset(name, engine::AssetSlot {
        [&sprite]() -> std::shared_ptr<engine::Asset> { return sprite.IsEmpty() ? nullptr : std::make_shared<SpriteSlot>(sprite); },
        [&sprite](std::shared_ptr<engine::Asset> value) {
            // A SpriteSlot hands over its lazy sprite; a plain sprite is wrapped. Null or an asset
            // of another kind ends as a null sprite, because the cast fails.
            if (auto slot = std::dynamic_pointer_cast<SpriteSlot>(value))
                sprite = slot->Sprite;
            else
                sprite = LazySprite(std::dynamic_pointer_cast<engine::Sprite>(std::move(value)));
        },
        [](const std::string& path) -> std::shared_ptr<engine::Asset> { return std::make_shared<SpriteSlot>(Named(path)); },
    });
}

// The asset visitor holds one asset per field, so a sprite list travels as the sprites' paths.
void SpriteListField(engine::FieldVisitor& v, std::string_view name, std::vector<LazySprite>& sprites)
{
    std::vector<std::string> paths;
    for (const auto& sprite : sprites)
        paths.push_back(sprite.Path());
    // Kept to tell whether the visit changed anything. When writing, or when the paths read are
    // the same, the list is left alone and its sprites stay as they are. One changed path rebuilds
    // the whole list.
    const std::vector<std::string> before = paths;
    v.Visit(name, paths);
    if (!v.IsReading() || paths == before)
        return;
    sprites.clear();
    for (const auto& path : paths)
        sprites.push_back(Named(path));
}

} // namespace

std::shared_ptr<engine::Template> AssetManager::GetTreasuryBoxTemplate(ETreasure treasure) const
{
    // The default also covers numbers outside the enum, which a cast from stored data could
    // produce.
    switch (treasure) {
    case ETreasure::Small:
        return TemplateTreasuryBoxViewSmall;
    case ETreasure::Medium:
        return TemplateTreasuryBoxViewMedium;
    case ETreasure::Large:
        return TemplateTreasuryBoxViewLarge;
    default:
        return nullptr;
    }
}

std::shared_ptr<engine::Sprite> AssetManager::LoadSprite(const std::string& path)
{
    // A picture wins over an atlas sprite that has the same path.
    if (auto sprite = engine::Resources::Load<engine::Sprite>(path))
        return sprite;
    // For "Sprites/Pieces/p01" the last slash is at index 14: the first 14 characters name the
    // atlas and "p01" the sprite in it. A path without a slash can name no atlas.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return nullptr;
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>(path.substr(0, slash));
    return atlas ? atlas->GetSprite(std::string_view(path).substr(slash + 1)) : nullptr;
}

// The strings are the field names that scenes and templates are matched by, so renaming one here
// means renaming it in the data too.
void AssetManager::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "TemplateRewardView", TemplateRewardView);
    engine::Field(v, "TemplateTreasuryBoxViewSmall", TemplateTreasuryBoxViewSmall);
    engine::Field(v, "TemplateTreasuryBoxViewMedium", TemplateTreasuryBoxViewMedium);
    engine::Field(v, "TemplateTreasuryBoxViewLarge", TemplateTreasuryBoxViewLarge);
    engine::Field(v, "TemplateMiniRocketB1View", TemplateMiniRocketB1View);
    engine::Field(v, "TemplateRocketG2View", TemplateRocketG2View);
    engine::Field(v, "TemplateRocketB1View", TemplateRocketB1View);
    engine::Field(v, "TemplatePieceView", TemplatePieceView);
    engine::Field(v, "TemplatePieceExplosion", TemplatePieceExplosion);
    engine::Field(v, "TemplateDefaultPieceViewImage", TemplateDefaultPieceViewImage);
    engine::Field(v, "TemplateDefaultPieceExplosion", TemplateDefaultPieceExplosion);
    engine::Field(v, "TemplateHolidayPieceViewImage", TemplateHolidayPieceViewImage);
    engine::Field(v, "TemplateHolidayPieceExplosion", TemplateHolidayPieceExplosion);

    // These go through the helpers above and not engine::Field, which keeps them lazy.
    SpriteListField(v, "SpritePieces", SpritePieces);
    SpriteField(v, "SpritePiece5b", SpritePiece5b);
    SpriteField(v, "SpritePiece6b", SpritePiece6b);
    SpriteField(v, "SpritePiece13b", SpritePiece13b);
    SpriteField(v, "SpritePiece18b", SpritePiece18b);
    SpriteField(v, "SpritePiece28b", SpritePiece28b);
    SpriteField(v, "SpritePiece36b", SpritePiece36b);
    SpriteField(v, "SpritePiece43b", SpritePiece43b);
    SpriteField(v, "SpritePiece57b", SpritePiece57b);
    SpriteField(v, "SpritePieceBackground", SpritePieceBackground);
    SpriteField(v, "SpritePieceFixedBackground", SpritePieceFixedBackground);

    engine::Field(v, "AudioDefaultBackgroundMusic", AudioDefaultBackgroundMusic);
    engine::Field(v, "AudioDefaultPieceExplosion", AudioDefaultPieceExplosion);
    engine::Field(v, "AudioHolidayBackgroundMusic", AudioHolidayBackgroundMusic);
    engine::Field(v, "AudioHolidayPieceExplosion", AudioHolidayPieceExplosion);

    engine::Field(v, "ChallengePhone", ChallengePhone);
    engine::Field(v, "ChallengeTablet", ChallengeTablet);
    engine::Field(v, "Item", Item);
}

} // namespace Tandeo
