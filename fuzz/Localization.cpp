// The localization table: read as the game's table, every key looked up in a plain and in the Arabic
// column (which is shaped), and keys replaced inside a sentence.
// Seeds: data/Resources/Configs/*.csv
#include "support/FuzzWorld.h"

#include "framework/MyCSV.h"
#include "framework/MyLocalizationManager.h"

using MyClasses::MyLocalizationManager;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteResource("Configs/localization.csv", fuzz::Text(data, size));
    auto* manager = MyLocalizationManager::Instance();
    auto rows = MyClasses::MyCSV::DeserializeByRowAndRowName(fuzz::Text(data, size));
    for (auto language : { MyLocalizationManager::ELanguage::English, MyLocalizationManager::ELanguage::Arabic }) {
        manager->LoadLanguage(language, true);
        size_t looked = 0;
        for (auto& [key, row] : rows) {
            if (++looked > 50)
                break;
            manager->LoadKey(key);
            manager->LocalizeKeys("<b>[loc]" + key + "</b> and [loc]" + key + ".");
        }
    }
    fuzz::EndInput();
    return 0;
}
