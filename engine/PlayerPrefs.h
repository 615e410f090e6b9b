#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Key-value store of ints, floats and strings kept in one SQLite file. Values live in memory;
// Save() writes the changes in one transaction. A damaged file is moved aside and play goes on with defaults.
class PlayerPrefs {
public:
    static void Open(const std::filesystem::path& file);
    static void Close();
    static const std::filesystem::path& File();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // False when the file could not be written; the values stay in memory and the next Save retries.
    static bool Save();
    // For values that must not wait for the next explicit Save: written with the frame's last step
    // (at once when no frames run), so a killed process loses at most the frame in flight.
    static void SaveAtEndOfFrame();
};

} // namespace engine
