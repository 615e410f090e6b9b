/*
 * Loads textures, sprites and atlases by path through Resources::Load and checks both the object
 * that comes back and the text written to the log. A path that leads to nothing gives null, while
 * bad numbers in a sprite's sidecar cost the sprite its border and nothing more. In an atlas a bad
 * entry is dropped and its neighbours stay. The last test writes its own resource files, so that
 * it can change a sidecar between loads.
 */
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

#include <type_traits>

using namespace engine;

// Holders own their SDL handles: a copy would free the same pixels or samples twice.
static_assert(!std::is_copy_constructible_v<Texture> && !std::is_copy_assignable_v<Texture> && std::is_move_constructible_v<Texture>);
static_assert(!std::is_copy_constructible_v<AudioClip> && std::is_move_constructible_v<AudioClip>);

using AssetLoadTest = EngineTest;

TEST_F(AssetLoadTest, MissingPathsGiveNull)
{
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/DoesNotExist"), nullptr);
    EXPECT_EQ(Resources::Load<Texture>("Sprites/DoesNotExist"), nullptr);
    EXPECT_EQ(Resources::Load<SpriteAtlas>("Sprites/DoesNotExist"), nullptr);
    // Slice9 does exist, as the next test shows, so null here means that a path climbing out with
    // ".." is refused, not that a file is absent.
    EXPECT_EQ(Resources::Load<Sprite>("../Resources/Tests/Render/Slice9"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>(""), nullptr);
}

TEST_F(AssetLoadTest, SpriteTakesBorderAndPivotFromItsSidecar)
{
    // The extension is given here and left out in the texture load below; both spellings have to
    // reach the same texture.
    auto sprite = Resources::Load<Sprite>("Tests/Render/Slice9.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->Texture, nullptr);
    EXPECT_EQ(sprite->Width, 12);
    EXPECT_EQ(sprite->Height, 12);
    EXPECT_EQ(sprite->Border, glm::vec4(4.0f));
    EXPECT_EQ(sprite->Pivot, glm::vec2(0.5f));
    // The sprite shares the texture that a texture load of the same path gives.
    EXPECT_EQ(sprite->Texture, Resources::Load<Texture>("Tests/Render/Slice9"));
}

TEST_F(AssetLoadTest, AtlasCutsNamedSpritesAndSkipsBadEntries)
{
    auto atlas = Resources::Load<SpriteAtlas>("Tests/Render/Pieces");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Sprites().size(), 3u);
    // A skipped entry is not silent: the atlas still loads, and the log tells that something was
    // left out.
    EXPECT_TRUE(Logs.Contains("malformed sprite entry"));
    auto yellow = atlas->GetSprite("yellow");
    ASSERT_NE(yellow, nullptr);
    EXPECT_EQ(glm::ivec4(yellow->X, yellow->Y, yellow->Width, yellow->Height), glm::ivec4(8, 8, 4, 4));
    EXPECT_EQ(yellow->Pivot, glm::vec2(0.0f));
    // A cut sprite is a rect on the atlas's own texture, so no pixels are copied for it.
    EXPECT_EQ(yellow->Texture, atlas->Texture());
    EXPECT_EQ(atlas->GetSprite("frame")->Border, glm::vec4(4.0f));
    EXPECT_EQ(atlas->GetSprite("outside"), nullptr);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

TEST_F(AssetLoadTest, SpriteNumbersThatDoNotFitAreRefused)
{
    ResourceDir files(DataDir / "res");
    // A real picture is needed, because the sprite must load for its refused border to be seen.
    auto png = Resources::ReadText(std::filesystem::path(TANDEO_SOURCE_DATA_DIR) / "Resources/Tests/Render/Slice9.png");
    ASSERT_TRUE(png);
    files.Write("Sprites/Panel.png", *png);
    files.Write("Sprites/Sheet.png", *png);
    // In order: one below the smallest 32-bit int, a number past the range of float, a negative
    // border, and two sides of 8 + 8 = 16 on a picture 12 pixels wide.
    for (const char* border : { "[-2147483649, 0, 0, 0]", "[1e300, 0, 0, 0]", "[-1, 0, 0, 0]", "[8, 0, 8, 0]" }) {
        files.Write("Sprites/Panel.sprite.json", std::string(R"({"border":)") + border + "}");
        // The path is the same in each round, so the cache must go or an earlier sprite could come
        // back. The log is cleared too, or an earlier round's message would satisfy the check.
        Resources::ClearCache();
        Logs.Clear();
        auto sprite = Resources::Load<Sprite>("Sprites/Panel");
        ASSERT_NE(sprite, nullptr) << border;
        EXPECT_EQ(sprite->Border, glm::vec4(0.0f)) << border;
        EXPECT_TRUE(Logs.Contains("\"Sprites/Panel.sprite.json\" is malformed")) << border;
    }
    // For "wraps", 2147483647 + 10 does not fit in 32 bits, so a plain sum for the right edge
    // would overflow. For "wide border", 3 + 3 = 6 is more than the width of 4, while 1 + 1 in
    // "fine" fits.
    files.Write("Sheet.atlas.json", R"({"texture":"Sprites/Sheet","sprites":[
        {"name":"wraps","rect":[2147483647, 0, 10, 10]},
        {"name":"huge","rect":[0, 0, 1e10, 4]},
        {"name":"wide border","rect":[0, 0, 4, 4],"border":[3, 0, 3, 0]},
        {"name":"fine","rect":[0, 0, 4, 4],"border":[1, 1, 1, 1]}]})");
    auto atlas = Resources::Load<SpriteAtlas>("Sheet");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->Sprites().size(), 1u);
    EXPECT_EQ(atlas->Sprites()[0]->Name, "fine");
    // One message for each refused entry: "wraps", "huge" and "wide border".
    EXPECT_EQ(Logs.Count("malformed sprite entry"), 3);
}
