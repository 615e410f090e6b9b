#pragma once
#include "engine/RectTransform.h"

#include <filesystem>
#include <string>

namespace engine {

// Languages in the platform's system-language numbering.
enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
    Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
    Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
    Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41,
    Unknown = 42, Hindi = 43,
};

// Maps a locale such as "pt_BR" or "zh-Hant" to a language; Unknown when unlisted.
SystemLanguage LanguageFromLocale(const std::string& locale);

enum class ScreenOrientation { Portrait = 1, LandscapeLeft = 3 };

class Application {
public:
    static std::string Version() { return TANDEO_VERSION; }
    static const std::string& Identifier();
    static const std::string& ProductName();
    // Who installed the build; the desktop build is not installed by a store.
    static const std::string& InstallerName();
    static const std::filesystem::path& PersistentDataPath();
    // The shell's --data-dir; otherwise $XDG_DATA_HOME/tandeo, or ~/.local/share/tandeo.
    static void SetPersistentDataPath(std::filesystem::path path);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static bool IsPlaying() { return true; }
};

// The window's size stands for the screen's.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static float Dpi();
    static void SetDpi(float dpi);
    static Rect SafeArea();
    static ScreenOrientation Orientation() { return Width() >= Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait; }
    // The phone's keep-awake switch; the desktop shell turns the screen saver off while set.
    static bool SleepDisabled();
    static void SetSleepDisabled(bool disabled);
};

} // namespace engine
