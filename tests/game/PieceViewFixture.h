/*
 * Prepares the asset manager with the piece templates and pictures, so that piece views can be
 * tested without the game scene. Views come from the shared pool, and they find their pictures
 * through the same asset manager instance, so SetUp must finish before the first NewView.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/render/Texture.h"
#include "framework/MyPoolManager.h"
#include "game/AssetManager.h"
#include "game/PieceView.h"
#include "support/EngineTest.h"

#include <cstdio>
#include <string>

// An engine with the baked piece pictures wired into the asset manager, as the game scene does.
class PieceViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* assets = Tandeo::AssetManager::Instance();
        assets->TemplatePieceView = engine::Resources::Load<engine::Template>("Templates/Game/PieceView");
        assets->TemplateDefaultPieceViewImage = engine::Resources::Load<engine::Template>("Templates/Game/DefaultPieceViewImage");
        // The list is filled by appending. If the manager still held an earlier test's pictures,
        // kinds past the last one would find a picture.
        assets->SpritePieces.clear();
        // Pushed in order from kind 1, so kind k lies at index k - 1.
        for (int kind = 1; kind <= Tandeo::PieceView::TIME_50_PIECE; ++kind)
            assets->SpritePieces.push_back(Piece(NumberName(kind)));
        assets->SpritePiece5b = Piece("05b");
        assets->SpritePiece6b = Piece("06b");
        assets->SpritePiece13b = Piece("13b");
        assets->SpritePiece18b = Piece("18b");
        assets->SpritePiece28b = Piece("28b");
        assets->SpritePiece36b = Piece("36b");
        assets->SpritePiece43b = Piece("43b");
        assets->SpritePiece57b = Piece("57b");
        assets->SpritePieceBackground = engine::Resources::Load<engine::Sprite>("Sprites/Pieces/background");
        assets->SpritePieceFixedBackground = engine::Resources::Load<engine::Sprite>("Sprites/Pieces/background_fixed");
    }

    // Pads to two digits as in the picture names: 5 gives "05" and 13 gives "13".
    static std::string NumberName(int kind)
    {
        char name[8];
        std::snprintf(name, sizeof name, "%02d", kind);
        return name;
    }
    static std::shared_ptr<engine::Sprite> Piece(const std::string& suffix) { return engine::Resources::Load<engine::Sprite>("Sprites/Pieces/piece_" + suffix); }

    // The pool may hand back a view used before, so set an id before relying on its looks.
    Tandeo::PieceView* NewView()
    {
        auto* go = MyClasses::MyPoolManager::Instance()->Use(Tandeo::AssetManager::Instance()->TemplatePieceView);
        return go ? go->GetComponent<Tandeo::PieceView>() : nullptr;
    }
};
