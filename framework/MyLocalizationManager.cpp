/*
 * Picks the current language from saved preferences, the device or the settings, and turns keys
 * into texts through one table column. The first call to Language, SetLanguage or LoadKey finds
 * _languageType at None and runs _ChooseLanguage, which sets the language, reads the table and
 * matches the language's name against the header to get _languageIndex. LoadKey then applies that
 * index to the key's row, so header and rows must stay aligned. Changing the language leaves
 * labels as they are; Refresh relabels them. The mutex covers finding or creating the instance,
 * not the language, table or label list.
 */
#include "framework/MyLocalizationManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/FontLibrary.h"
#include "framework/MyComponentSingleton.h"
#include "framework/MyLocalization.h"
#include "framework/MyLocalizationConfig.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace MyClasses {

using ELanguage = MyLocalizationManager::ELanguage;

ENGINE_REGISTER_COMPONENT(MyLocalizationManager, "MyClasses::MyLocalizationManager");

namespace {

// Names, reverse lookup and IsDefined all read this table, so an enumerator without an entry here
// has no name and can't be chosen from preferences or the device. None is left out on purpose and
// is handled separately in IsDefined.
constexpr std::pair<ELanguage, std::string_view> LANGUAGE_NAMES[] = {
    { ELanguage::Afrikaans, "Afrikaans" },
    { ELanguage::Arabic, "Arabic" },
    { ELanguage::Basque, "Basque" },
    { ELanguage::Belarusian, "Belarusian" },
    { ELanguage::Bulgarian, "Bulgarian" },
    { ELanguage::Catalan, "Catalan" },
    { ELanguage::Chinese, "Chinese" },
    { ELanguage::Czech, "Czech" },
    { ELanguage::Danish, "Danish" },
    { ELanguage::Dutch, "Dutch" },
    { ELanguage::English, "English" },
    { ELanguage::Estonian, "Estonian" },
    { ELanguage::Faroese, "Faroese" },
    { ELanguage::Finnish, "Finnish" },
    { ELanguage::French, "French" },
    { ELanguage::German, "German" },
    { ELanguage::Greek, "Greek" },
    { ELanguage::Hebrew, "Hebrew" },
    // 18's one text form; the misspelt name only reads back (below).
    { ELanguage::Hungarian, "Hungarian" },
    { ELanguage::Icelandic, "Icelandic" },
    { ELanguage::Indonesian, "Indonesian" },
    { ELanguage::Italian, "Italian" },
    { ELanguage::Japanese, "Japanese" },
    { ELanguage::Korean, "Korean" },
    { ELanguage::Lithuanian, "Lithuanian" },
    { ELanguage::Norwegian, "Norwegian" },
    { ELanguage::Polish, "Polish" },
    { ELanguage::Portuguese, "Portuguese" },
    { ELanguage::Romanian, "Romanian" },
    { ELanguage::Russian, "Russian" },
    { ELanguage::SerboCroatian, "SerboCroatian" },
    { ELanguage::Slovak, "Slovak" },
    { ELanguage::Slovenian, "Slovenian" },
    { ELanguage::Spanish, "Spanish" },
    { ELanguage::Swedish, "Swedish" },
    { ELanguage::Thai, "Thai" },
    { ELanguage::Turkish, "Turkish" },
    { ELanguage::Ukrainian, "Ukrainian" },
    { ELanguage::Vietnamese, "Vietnamese" },
    { ELanguage::ChineseSimplified, "ChineseSimplified" },
    { ELanguage::ChineseTraditional, "ChineseTraditional" },
    { ELanguage::Unknown, "Unknown" },
    { ELanguage::Hindi, "Hindi" },
};

constexpr const char* LOG_CLASS = "[MyLocalizationManager] ";

// A value a language can be chosen as: defined, and not the "no language" mark.
bool IsChoosable(int value) { return value != static_cast<int>(ELanguage::None) && MyLocalizationManager::IsDefined(value); }

// Built on the first call and kept until exit, so _Settings can hand out a reference to it.
const MyLocalizationConfig& BuiltInSettings()
{
    static const MyLocalizationConfig settings;
    return settings;
}

// Chinese, Japanese and Korean share characters that each writes its own way: CJK text follows
// the language's cut. Any other language keeps the collection's first (Japanese) one.
void ApplyFontRegion(ELanguage language)
{
    using Region = engine::FontLibrary::CjkRegion;
    // The default case sets a region too: going from Korean to English must undo the Korean cut.
    switch (language) {
    case ELanguage::Korean: engine::FontLibrary::SetCjkRegion(Region::Korean); break;
    case ELanguage::Chinese:
    case ELanguage::ChineseSimplified: engine::FontLibrary::SetCjkRegion(Region::SimplifiedChinese); break;
    case ELanguage::ChineseTraditional: engine::FontLibrary::SetCjkRegion(Region::TraditionalChinese); break;
    default: engine::FontLibrary::SetCjkRegion(Region::Japanese); break;
    }
}

// The search resumes behind the inserted text, so a replacement that contains `from` isn't
// expanded again ("A" to "AA" ends after one step). `from` must not be empty: it would match
// everywhere and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string_view MyLocalizationManager::LanguageName(ELanguage language)
{
    // None has no entry and so falls through to the empty name.
    for (auto& [value, name] : LANGUAGE_NAMES)
        if (value == language)
            return name;
    return "";
}

// The match is exact and case-sensitive. Both spellings of 18 are accepted, but LanguageName gives
// back only "Hungarian".
std::optional<ELanguage> MyLocalizationManager::LanguageFromName(std::string_view name)
{
    if (name == "Hugarian")
        return ELanguage::Hugarian;
    for (auto& [value, text] : LANGUAGE_NAMES)
        if (text == name)
            return value;
    return std::nullopt;
}

bool MyLocalizationManager::IsDefined(int value)
{
    return value == static_cast<int>(ELanguage::None)
        || std::any_of(std::begin(LANGUAGE_NAMES), std::end(LANGUAGE_NAMES), [value](auto& entry) { return static_cast<int>(entry.first) == value; });
}

MyLocalizationManager* MyLocalizationManager::Instance()
{
    // Once an instance lives, calls return here without taking the lock or looking at the settings
    // again.
    if (MyLocalizationManager* live = _instance.Get())
        return live;
    // The mutex is recursive and is also handed to the helper, so a nested lock on this thread
    // can't block.
    std::lock_guard guard(_singletonLock);
    MyLocalizationManager* manager = detail::FindOrCreateComponent<MyLocalizationManager>(_instance, _singletonLock, false);
    // One placed in a scene is kept across loads too.
    if (engine::Application::IsPlaying())
        engine::SceneManager::DontDestroyOnLoad(manager->GetGameObject());
    manager->LoadConfig();
    return manager;
}

void MyLocalizationManager::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "config", _config); }

void MyLocalizationManager::LoadConfig()
{
    // Settings already present, for instance filled in through the "config" field, win over the
    // default asset.
    if (_config)
        return;
    const std::string path = std::string(CONFIG_DIRECTORY) + "MyLocalizationConfig" + ".asset";
    _config = engine::Resources::Load<MyLocalizationConfig>(path);
    if (!_config)
        engine::Log::Warning(std::string(LOG_CLASS) + "LoadConfig(): Could not find file \"" + path + "\". The built-in settings are used.");
}

// Never fails: before LoadConfig, or after it found nothing, the built-in defaults answer.
const MyLocalizationConfig& MyLocalizationManager::_Settings() const { return _config ? *_config : BuiltInSettings(); }

ELanguage MyLocalizationManager::Language()
{
    if (_languageType == ELanguage::None)
        _ChooseLanguage();
    return _languageType;
}

void MyLocalizationManager::SetLanguage(ELanguage value)
{
    // The first choice must run before the value is stored. Once _languageType is no longer None,
    // _ChooseLanguage is not triggered again and the table would stay unread.
    if (_languageType == ELanguage::None)
        _ChooseLanguage();
    _languageType = value;
    ApplyFontRegion(value);
    // Saved as the enumerator's number, which the cache loaders check with IsChoosable.
    // Renumbering the enumeration would change what stored preferences mean.
    engine::PlayerPrefs::SetInt(KEY_LANGUAGE, static_cast<int>(value));
    engine::PlayerPrefs::Save();
}

void MyLocalizationManager::LoadLanguage(ELanguage language, bool isForce)
{
    // The column is selected last because a forced reload may bring a header with another column
    // order. With the header English, Korean the index for Korean is 1; after a reload with Korean
    // first it is 0.
    SetLanguage(language);
    if (isForce)
        _LoadLocalization();
    _SelectColumn();
}

// The first language of a run shows in its own column whoever asks first: a label reading the
// language before its first text would otherwise leave the run on the table's first column.
void MyLocalizationManager::_ChooseLanguage()
{
    // _SelectColumn needs both the language and the header, so it has to come after the other two
    // steps.
    _LoadLanguage();
    _LoadLocalization();
    _SelectColumn();
}

void MyLocalizationManager::_SelectColumn()
{
    if (!_languageKeys)
        return;
    auto& names = *_languageKeys;
    // A position in the header is also the position in each key's row. A language the header
    // doesn't name leaves _languageIndex alone, so texts keep coming from the column selected
    // before, or from column 0 if none was.
    auto found = std::find(names.begin(), names.end(), LanguageName(_languageType));
    if (found != names.end())
        _languageIndex = static_cast<int>(found - names.begin());
}

void MyLocalizationManager::_LoadLanguage()
{
    switch (_Settings().Mode) {
    case EMode::CACHE_ONLY: _languageType = _LoadLanguageFromCache(); break;
    case EMode::DEVICE_LANGUAGE_ONLY: _languageType = _LoadLanguageBasedOnDevice(); break;
    // Covers DEVICE_LANGUAGE_AND_CACHE and also a number in the settings that matches no mode.
    default: _languageType = _LoadLanguageBasedOnDeviceAndCache(); break;
    }
    ApplyFontRegion(_languageType);
}

ELanguage MyLocalizationManager::_LoadLanguageFromCache() const
{
    // The fallback -1 equals None, so a missing entry and a stored None are both rejected by
    // IsChoosable and give the default language.
    int stored = engine::PlayerPrefs::GetInt(KEY_LANGUAGE, -1);
    return IsChoosable(stored) ? static_cast<ELanguage>(stored) : _Settings().DefaultLanguage;
}

// Every language the device can report and the table can name is taken, Hindi included; a
// language outside the numbering (Latvian) takes the default.
ELanguage MyLocalizationManager::_LoadLanguageBasedOnDevice() const
{
    int device = static_cast<int>(engine::Application::GetSystemLanguage());
    return IsChoosable(device) ? static_cast<ELanguage>(device) : _Settings().DefaultLanguage;
}

// A stored choice beats the device: 23 gives Korean on an English device. With nothing valid
// stored, a device reporting 10 gives English, and one reporting 24 gives the configured default.
ELanguage MyLocalizationManager::_LoadLanguageBasedOnDeviceAndCache() const
{
    int stored = engine::PlayerPrefs::GetInt(KEY_LANGUAGE, -1);
    return IsChoosable(stored) ? static_cast<ELanguage>(stored) : _LoadLanguageBasedOnDevice();
}

// Tries the persistent file first when the settings ask for it, then falls back to the resource.
// Empty only when no source could be read.
std::optional<std::string> MyLocalizationManager::_ReadTable() const
{
    const MyLocalizationConfig& settings = _Settings();
    const std::string operation = std::string(LOG_CLASS) + "Reload(): Could not find file \"";
    bool persistent = settings.Location == ELocation::PERSISTENT;
    if (persistent) {
        // Plain concatenation, with no separator added: PersistentPath needs its own leading
        // slash, as in "/localization.csv".
        std::string path = engine::Application::PersistentDataPath().string() + settings.PersistentPath;
        // With an error code the check reports a file system failure as false instead of throwing,
        // and the resource is tried next.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            if (auto text = engine::Resources::ReadText(path))
                return text;
        // Reached when the file is absent and also when it exists but can't be read.
        engine::Log::Error(operation + path + "\".");
    }
    if (auto asset = engine::Resources::Load<engine::TextAsset>(settings.ResourcesPath))
        return asset->Text;
    engine::Log::Error(operation + settings.ResourcesPath + (persistent ? "\" too." : "\"."));
    return std::nullopt;
}

void MyLocalizationManager::_LoadLocalization()
{
    // A failed read leaves the previous dictionary and header in place, so a forced reload that
    // finds nothing keeps the texts already loaded.
    if (auto text = _ReadTable()) {
        _dictionary = MyCSV::DeserializeByRowAndRowName(*text);
        // begin() may only be read on a table with at least one row; its first row supplies the
        // language names.
        if (_dictionary.Empty())
            _languageKeys.reset();
        else
            _languageKeys = _dictionary.begin()->second;
    }
    // Without a header, the default language's name stands in as the only column. The dictionary
    // may still be empty then, and LoadKey returns its keys unchanged.
    if (!_languageKeys)
        _languageKeys = std::vector<std::string> { std::string(LanguageName(_Settings().DefaultLanguage)) };
}

std::string MyLocalizationManager::LoadKey(const std::string& key)
{
    // LoadLanguage goes through SetLanguage, so a first lookup also saves the automatically chosen
    // language to the preferences.
    if (_languageType == ELanguage::None)
        LoadLanguage(Language(), false);
    const MyCSV::Row* texts = _dictionary.Find(key);
    // A row may end before the selected column; that reads as a missing text, not past the row.
    if (!texts || _languageIndex < 0 || static_cast<size_t>(_languageIndex) >= texts->size()) {
        engine::Log::Warning(std::string(LOG_CLASS) + "LoadKey(): Key \"" + key + "\" missing or null");
        return key;
    }
    const std::string& text = (*texts)[static_cast<size_t>(_languageIndex)];
    if (_languageType != ELanguage::Arabic)
        return text;
    // The shaper keeps "{0}" whole and puts punctuation next to it in display order, so the
    // placeholders need no repair after it.
    return engine::ArabicShaper::Shape(text, { .KeepDiacritics = false });
}

// Duplicates aren't filtered: a label registered twice is relabelled twice and needs two
// Unregister calls, as each removes one entry.
void MyLocalizationManager::Register(MyLocalization* localization) { _listLocalization.emplace_back(localization); }

void MyLocalizationManager::Unregister(MyLocalization* localization)
{
    auto found = std::find(_listLocalization.begin(), _listLocalization.end(), localization);
    if (found != _listLocalization.end())
        _listLocalization.erase(found);
}

void MyLocalizationManager::Refresh()
{
    // Walking backwards lets the erase below shift only entries already visited. Labels registered
    // during the pass are appended behind the current position and aren't visited in it.
    for (size_t i = _listLocalization.size(); i-- > 0;) {
        // A label's relabelling may register or drop labels.
        if (i >= _listLocalization.size())
            continue;
        // Handles of destroyed labels read as null.
        MyLocalization* label = _listLocalization[i].Get();
        if (!label) {
            _listLocalization.erase(_listLocalization.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (label->GetGameObject()->ActiveInHierarchy())
            label->Localize();
    }
}

// Only the space character separates words; tabs and line breaks stay inside a word. Two spaces in
// a row give an empty word, which keeps both spaces, and an empty input returns a single space.
std::string MyLocalizationManager::LocalizeKeys(const std::string& input, const std::string& prefixLoc)
{
    std::string result;
    size_t start = 0;
    while (true) {
        size_t space = input.find(' ', start);
        result += _LocalizeWord(input.substr(start, space == std::string::npos ? std::string::npos : space - start), prefixLoc);
        result += ' ';
        if (space == std::string::npos)
            return result;
        start = space + 1;
    }
}

// The whole prefix is cut, whatever its length; a word whose key comes out empty stays as it is.
std::string MyLocalizationManager::_LocalizeWord(std::string word, const std::string& prefixLoc)
{
    // An empty prefix would be found at the start of any word, so it is treated as no match.
    size_t at = prefixLoc.empty() ? std::string::npos : word.find(prefixLoc);
    if (at == std::string::npos)
        return word;
    // After the cut the key begins at `at`, which all three branches rely on.
    // "<b>[loc]KEY</color>" becomes "<b>KEY</color>" with `at` 3 and the closing tag at 6, so the
    // key is the 3 characters "KEY". "[loc]KEY." becomes "KEY.", and dropping the last character
    // gives "KEY".
    word.erase(at, prefixLoc.size());
    std::string key;
    if (size_t close = word.find("</color>", at); close != std::string::npos)
        key = word.substr(at, close - at);
    else if (word.size() > at && (word.back() == ',' || word.back() == '.'))
        key = word.substr(at, word.size() - 1 - at);
    else
        key = word.substr(at);
    // ReplaceAll can't take an empty key, so "[loc]," just becomes ",". Otherwise the key is
    // replaced wherever it occurs in the word, and surrounding tags and punctuation stay.
    if (!key.empty())
        ReplaceAll(word, key, LoadKey(key));
    return word;
}

} // namespace MyClasses
