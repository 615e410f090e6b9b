// Asset-bundle documents as a server sends them: parsed, and every template in them built for a frame.
// Seeds: fuzz/seeds/AssetBundles/*.json data/Resources/Templates/*.json
#include "support/FuzzWorld.h"

#include "framework/MyAssetBundleManager.h"

using Bundle = MyClasses::MyAssetBundleManager::AssetBundle;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto bundle = Bundle::Parse(fuzz::Text(data, size), error);
    if (!bundle)
        return 0;
    for (const auto& name : bundle->GetAllAssetNames())
        engine::Instantiate(bundle->LoadAsset(name));
    engine::App::Step(1.0 / 60.0);
    fuzz::EndInput();
    return 0;
}
