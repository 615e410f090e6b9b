// Sprite sidecars and atlas records: loaded over real pictures, then drawn sliced and simple for a frame.
// Seeds: data/Resources/Sprites/*.json data/Resources/Tests/Render/*.json
#include "support/FuzzWorld.h"

#include "engine/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <memory>

namespace {

// Created once by the initializer, after the engine has started, and kept for all inputs.
std::unique_ptr<engine::Display> sDisplay;

// Keeps each picture's path relative to `from`, so resource paths match the real ones. Files other
// than .png are left out, sidecars included.
void CopyPictures(const std::filesystem::path& from, const std::string& to)
{
    for (auto& entry : std::filesystem::recursive_directory_iterator(from))
        if (entry.path().extension() == ".png") {
            auto target = fuzz::ResourceDir() / to / std::filesystem::relative(entry.path(), from);
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::overwrite_existing);
        }
}

// Puts one image per type under the canvas. Nothing is drawn here; that waits for the App::Step
// after all sprites are placed.
void Draw(const std::shared_ptr<engine::Sprite>& sprite, engine::Transform* canvas)
{
    for (auto type : { engine::Image::Type::Sliced, engine::Image::Type::Simple, engine::Image::Type::Filled }) {
        auto* image = engine::GameObject::CreateUI("Image", canvas)->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetType(type);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartEngine();
    const std::filesystem::path data = std::filesystem::path(TANDEO_SOURCE_DATA_DIR) / "Resources";
    CopyPictures(data / "Sprites", "Sprites");
    CopyPictures(data / "Tests", "Tests");
    // A real picture for the input's sidecar, Sprites/Fuzz.sprite.json, to describe. The copies
    // above come first because they create the Sprites folder.
    std::filesystem::copy_file(data / "Sprites/Gui/Panel.png", fuzz::ResourceDir() / "Sprites/Fuzz.png");
    sDisplay = engine::Display::CreateHeadless(96, 64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The same bytes serve as sidecar and as atlas record. Each write also clears the resource
    // cache, so the loads below read this input and not the previous one.
    fuzz::WriteResource("Sprites/Fuzz.sprite.json", fuzz::Text(data, size));
    fuzz::WriteResource("Fuzz.atlas.json", fuzz::Text(data, size));
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    if (auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/Fuzz"))
        Draw(sprite, canvas->GetTransform());
    // Either load may give null when the text is no valid record of its kind; the frame then runs
    // with fewer images or none.
    if (auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Fuzz"))
        for (auto& sprite : atlas->Sprites())
            Draw(sprite, canvas->GetTransform());
    engine::App::Step(1.0 / 60.0);
    fuzz::EndInput();
    return 0;
}
