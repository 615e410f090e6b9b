/*
 * Keeps the screen, language, frame-rate and data-folder settings in one record shared by the
 * static getters and setters of Application and Screen. Values start at built-in defaults and
 * change through the setters, except that the data folder is worked out from the environment when
 * it is read while empty. LanguageFromLocale stands apart: it only maps a string, and its caller
 * must pass the result to SetSystemLanguage for it to take effect. No lock guards the record.
 */
#include "engine/Application.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace engine {

namespace {
struct AppFacts {
    std::filesystem::path DataPath;
    int TargetFps { 60 };
    SystemLanguage Language { SystemLanguage::English };
    int Width { 1280 };
    int Height { 720 };
    float Dpi { 96.0f };
    bool SleepDisabled { false };
};

AppFacts& F()
{
    // Built on the first call, so static initialisers in other source files can use it whatever
    // order they run in.
    static AppFacts facts;
    return facts;
}

std::filesystem::path DefaultDataPath()
{
    // An empty variable counts as unset; otherwise the joined path would be relative and data
    // would land in the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tandeo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tandeo";
    // Reached when neither variable holds anything. This only composes a path and creates no
    // folder.
    return std::filesystem::temp_directory_path() / "tandeo";
}
} // namespace

SystemLanguage LanguageFromLocale(const std::string& locale)
{
    std::string lower = locale;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(lower.begin(), lower.end(), '-', '_');
    // "pt-BR" has become "pt_br" and is cut to "pt". Without an underscore find gives npos, and
    // substr keeps the whole string.
    std::string language = lower.substr(0, lower.find('_'));
    // Chinese is split by script or region: "zh-Hant" and "zh_TW" give traditional, while "zh_CN"
    // and bare "zh" give simplified.
    if (language == "zh")
        return lower.find("hant") != std::string::npos || lower.find("_tw") != std::string::npos || lower.find("_hk") != std::string::npos
            ? SystemLanguage::ChineseTraditional
            : SystemLanguage::ChineseSimplified;
    // Keys must be lower case, as the lookup key is. Several codes may share a language: "iw" and
    // "in" are the older codes for Hebrew and Indonesian.
    static const std::map<std::string, SystemLanguage> table = {
        { "af", SystemLanguage::Afrikaans }, { "ar", SystemLanguage::Arabic }, { "eu", SystemLanguage::Basque },
        { "be", SystemLanguage::Belarusian }, { "bg", SystemLanguage::Bulgarian }, { "ca", SystemLanguage::Catalan },
        { "cs", SystemLanguage::Czech }, { "da", SystemLanguage::Danish }, { "nl", SystemLanguage::Dutch },
        { "en", SystemLanguage::English }, { "et", SystemLanguage::Estonian }, { "fo", SystemLanguage::Faroese },
        { "fi", SystemLanguage::Finnish }, { "fr", SystemLanguage::French }, { "de", SystemLanguage::German },
        { "el", SystemLanguage::Greek }, { "he", SystemLanguage::Hebrew }, { "iw", SystemLanguage::Hebrew },
        { "hu", SystemLanguage::Hungarian }, { "is", SystemLanguage::Icelandic }, { "id", SystemLanguage::Indonesian },
        { "in", SystemLanguage::Indonesian }, { "it", SystemLanguage::Italian }, { "ja", SystemLanguage::Japanese },
        { "ko", SystemLanguage::Korean }, { "lv", SystemLanguage::Latvian }, { "lt", SystemLanguage::Lithuanian },
        { "nb", SystemLanguage::Norwegian }, { "nn", SystemLanguage::Norwegian }, { "no", SystemLanguage::Norwegian },
        { "pl", SystemLanguage::Polish }, { "pt", SystemLanguage::Portuguese }, { "ro", SystemLanguage::Romanian },
        { "ru", SystemLanguage::Russian }, { "sh", SystemLanguage::SerboCroatian }, { "sr", SystemLanguage::SerboCroatian },
        { "hr", SystemLanguage::SerboCroatian }, { "sk", SystemLanguage::Slovak }, { "sl", SystemLanguage::Slovenian },
        { "es", SystemLanguage::Spanish }, { "sv", SystemLanguage::Swedish }, { "th", SystemLanguage::Thai },
        { "tr", SystemLanguage::Turkish }, { "uk", SystemLanguage::Ukrainian }, { "vi", SystemLanguage::Vietnamese },
        { "hi", SystemLanguage::Hindi },
    };
    auto it = table.find(language);
    return it == table.end() ? SystemLanguage::Unknown : it->second;
}

const std::string& Application::Identifier()
{
    static const std::string id = "com.tandeo.desktop";
    return id;
}

const std::string& Application::ProductName()
{
    static const std::string name = "Tandeo";
    return name;
}

const std::string& Application::InstallerName()
{
    static const std::string none;
    return none;
}

const std::filesystem::path& Application::PersistentDataPath()
{
    // The default is computed once and kept, so later environment changes go unnoticed. Setting an
    // empty path makes the next read compute it again.
    if (F().DataPath.empty())
        F().DataPath = DefaultDataPath();
    return F().DataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) { F().DataPath = std::move(path); }
int Application::TargetFrameRate() { return F().TargetFps; }
void Application::SetTargetFrameRate(int fps) { F().TargetFps = fps; }
SystemLanguage Application::GetSystemLanguage() { return F().Language; }
void Application::SetSystemLanguage(SystemLanguage language) { F().Language = language; }

int Screen::Width() { return F().Width; }
int Screen::Height() { return F().Height; }

void Screen::SetSize(int width, int height)
{
    // Clamped so that a 0 by 0 window is stored as 1 by 1 and ratios of the two sides stay finite.
    F().Width = std::max(1, width);
    F().Height = std::max(1, height);
    Transform::MarkChanged();
}

float Screen::Dpi() { return F().Dpi; }
void Screen::SetDpi(float dpi) { F().Dpi = dpi; }
Rect Screen::SafeArea() { return Rect { 0, 0, static_cast<float>(Width()), static_cast<float>(Height()) }; }
bool Screen::SleepDisabled() { return F().SleepDisabled; }
void Screen::SetSleepDisabled(bool disabled) { F().SleepDisabled = disabled; }

} // namespace engine
