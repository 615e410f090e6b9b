#pragma once
#include "engine/Behaviour.h"
#include "framework/MyCSV.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MyClasses {

class MyLocalization;
class MyLocalizationConfig;

// The localized texts: one comma-separated table (a header row of language names, then one row per
// key), the current language and the labels that show localized texts. Nothing is read until the
// language is first asked for, set or a key is looked up; the table is then kept for the run.
class MyLocalizationManager : public engine::Behaviour {
public:
    // The platform's device-language numbering, without Latvian (24) and with None and Hindi.
    enum class ELanguage {
        None = -1,
        Afrikaans = 0,
        Arabic = 1,
        Basque = 2,
        Belarusian = 3,
        Bulgarian = 4,
        Catalan = 5,
        Chinese = 6,
        Czech = 7,
        Danish = 8,
        Dutch = 9,
        English = 10,
        Estonian = 11,
        Faroese = 12,
        Finnish = 13,
        French = 14,
        German = 15,
        Greek = 16,
        Hebrew = 17,
        Hugarian = 18,
        Hungarian = 18,
        Icelandic = 19,
        Indonesian = 20,
        Italian = 21,
        Japanese = 22,
        Korean = 23,
        Lithuanian = 25,
        Norwegian = 26,
        Polish = 27,
        Portuguese = 28,
        Romanian = 29,
        Russian = 30,
        SerboCroatian = 31,
        Slovak = 32,
        Slovenian = 33,
        Spanish = 34,
        Swedish = 35,
        Thai = 36,
        Turkish = 37,
        Ukrainian = 38,
        Vietnamese = 39,
        ChineseSimplified = 40,
        ChineseTraditional = 41,
        Unknown = 42,
        Hindi = 43,
    };

    enum class ELocation { RESOURCES = 0, PERSISTENT = 1 };
    enum class EMode { CACHE_ONLY = 0, DEVICE_LANGUAGE_ONLY = 1, DEVICE_LANGUAGE_AND_CACHE = 2 };

    static constexpr const char* CONFIG_DIRECTORY = "Configs/";
    static constexpr const char* KEY_LANGUAGE = "MyLocalizationManager_Language";

    // Kept across engine-scene loads, found or created.
    static MyLocalizationManager* Instance();

    // The settings asset, null when none was found; the built-in defaults then apply.
    const std::shared_ptr<MyLocalizationConfig>& Config() const { return _config; }
    void LoadConfig();

    // On first use both choose the language, read the table and select the chosen language's
    // column; after that the setter only stores, and LoadLanguage selects.
    ELanguage Language();
    // Stores the language and saves the preference store at once.
    void SetLanguage(ELanguage value);
    // Sets the language, then selects its column when the table's header names it. `isForce` reads
    // the table again first (for a table replaced under the persistent data folder).
    void LoadLanguage(ELanguage language, bool isForce = false);
    // The key's text in the selected column, Arabic shaped for display; a key the table lacks (or
    // whose row has no cell for the column) comes back unchanged, with a warning.
    std::string LoadKey(const std::string& key);

    void Register(MyLocalization* localization);
    void Unregister(MyLocalization* localization);
    // Relabels the registered labels on active objects, last registered first; drops destroyed ones.
    void Refresh();

    // Every word of `input` carrying the prefix ("[loc]KEY", "[loc]KEY.", "<b>[loc]KEY</color>")
    // gets the key's text. Words are joined by single spaces and the result ends with one.
    std::string LocalizeKeys(const std::string& input, const std::string& prefixLoc = "[loc]");

    // The language's name as table headers write it (18 is "Hungarian"); empty for no language.
    static std::string_view LanguageName(ELanguage language);
    static std::optional<ELanguage> LanguageFromName(std::string_view name);
    static bool IsDefined(int value);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    const MyLocalizationConfig& _Settings() const;
    void _ChooseLanguage();
    void _SelectColumn();
    void _LoadLanguage();
    ELanguage _LoadLanguageFromCache() const;
    ELanguage _LoadLanguageBasedOnDevice() const;
    ELanguage _LoadLanguageBasedOnDeviceAndCache() const;
    void _LoadLocalization();
    std::optional<std::string> _ReadTable() const;
    std::string _LocalizeWord(std::string word, const std::string& prefixLoc);

    std::shared_ptr<MyLocalizationConfig> _config;
    ELanguage _languageType { ELanguage::None };
    // The header's language names; unset until a table was read.
    std::optional<std::vector<std::string>> _languageKeys;
    int _languageIndex { 0 };
    MyCSV::RowMap _dictionary;
    std::vector<engine::Handle<MyLocalization>> _listLocalization;

    static inline std::recursive_mutex _singletonLock;
    static inline engine::Handle<MyLocalizationManager> _instance;
};

} // namespace MyClasses
