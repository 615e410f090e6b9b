#pragma once
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "framework/MyComponentSingleton.h"
#include "game/GameEnums.h"
#include "game/LazySprite.h"

#include <memory>
#include <vector>

namespace Tandeo {

// The scene's registry of the game's templates, piece sprites, audio clips and table texts. Every field
// is set by the scene or template that places the component; code only reads them.
class AssetManager : public MyClasses::MyComponentSingleton<AssetManager> {
public:
    std::shared_ptr<engine::Template> TemplateRewardView;
    std::shared_ptr<engine::Template> TemplateTreasuryBoxViewSmall;
    std::shared_ptr<engine::Template> TemplateTreasuryBoxViewMedium;
    std::shared_ptr<engine::Template> TemplateTreasuryBoxViewLarge;
    std::shared_ptr<engine::Template> TemplateMiniRocketB1View;
    std::shared_ptr<engine::Template> TemplateRocketG2View;
    std::shared_ptr<engine::Template> TemplateRocketB1View;
    std::shared_ptr<engine::Template> TemplatePieceView;
    std::shared_ptr<engine::Template> TemplatePieceExplosion;
    std::shared_ptr<engine::Template> TemplateDefaultPieceViewImage;
    std::shared_ptr<engine::Template> TemplateDefaultPieceExplosion;
    std::shared_ptr<engine::Template> TemplateHolidayPieceViewImage;
    std::shared_ptr<engine::Template> TemplateHolidayPieceExplosion;

    // The play screen's pictures: loaded when first shown.
    std::vector<LazySprite> SpritePieces;
    LazySprite SpritePiece5b;
    LazySprite SpritePiece6b;
    LazySprite SpritePiece13b;
    LazySprite SpritePiece18b;
    LazySprite SpritePiece28b;
    LazySprite SpritePiece36b;
    LazySprite SpritePiece43b;
    LazySprite SpritePiece57b;
    LazySprite SpritePieceBackground;
    LazySprite SpritePieceFixedBackground;

    std::shared_ptr<engine::AudioClip> AudioDefaultBackgroundMusic;
    std::shared_ptr<engine::AudioClip> AudioDefaultPieceExplosion;
    std::shared_ptr<engine::AudioClip> AudioHolidayBackgroundMusic;
    std::shared_ptr<engine::AudioClip> AudioHolidayPieceExplosion;

    std::shared_ptr<engine::TextAsset> ChallengePhone;
    std::shared_ptr<engine::TextAsset> ChallengeTablet;
    std::shared_ptr<engine::TextAsset> Item;

    // Null for None and any value that is no chest size.
    std::shared_ptr<engine::Template> GetTreasuryBoxTemplate(ETreasure treasure) const;
    std::shared_ptr<engine::Sprite> GetSpritePieceBackground(bool isFixed) const
    {
        return isFixed ? SpritePieceFixedBackground.Get() : SpritePieceBackground.Get();
    }

    // Sprites are named by resource path: a picture ("Sprites/Piece") or a sprite of an atlas
    // ("Sprites/Pieces/p01" for the sprite "p01" of "Sprites/Pieces.atlas.json"). Null when neither exists.
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace Tandeo
