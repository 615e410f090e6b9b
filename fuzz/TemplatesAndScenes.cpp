// Templates and engine scenes: the same text as a template (which may include itself) and as a scene,
// built, run for a frame and destroyed.
// Seeds: data/Resources/Templates/*.json data/Resources/Scenes/*.json
#include "support/FuzzWorld.h"

#include "engine/Template.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteResource("Templates/Fuzz.json", fuzz::Text(data, size));
    fuzz::WriteResource("Scenes/Fuzz.json", fuzz::Text(data, size));
    engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Fuzz"));
    engine::SceneManager::LoadScene("Fuzz");
    engine::App::Step(1.0 / 60.0);
    fuzz::EndInput();
    return 0;
}
