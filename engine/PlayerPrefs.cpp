#include "engine/PlayerPrefs.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <map>
#include <set>
#include <sqlite3.h>
#include <variant>

namespace engine {

namespace {
using Value = std::variant<int, float, std::string>;

enum ValueType { INT_TYPE = 0, FLOAT_TYPE = 1, STRING_TYPE = 2 };

struct PrefsState {
    std::filesystem::path File;
    sqlite3* Db { nullptr };
    std::map<std::string, Value> Values;
    std::set<std::string> Dirty;
    bool ClearAll { false };
};

PrefsState& S()
{
    static PrefsState state;
    return state;
}

bool Exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (error)
        sqlite3_free(error);
    return rc == SQLITE_OK;
}

void CloseDb()
{
    if (S().Db)
        sqlite3_close(S().Db);
    S().Db = nullptr;
}

// Opens the file and reads every row; false when the file is not a sound preference database.
bool OpenAndRead(const std::filesystem::path& file, std::map<std::string, Value>& out)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (db)
            sqlite3_close(db);
        return false;
    }
    S().Db = db;
    sqlite3_busy_timeout(db, 1000);
    sqlite3_stmt* check = nullptr;
    bool healthy = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW
        && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy || !Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
        return false;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        auto* keyText = sqlite3_column_text(select, 0);
        if (!keyText)
            continue;
        std::string key(reinterpret_cast<const char*>(keyText));
        switch (sqlite3_column_int(select, 1)) {
        case INT_TYPE: out[key] = sqlite3_column_int(select, 2); break;
        case FLOAT_TYPE: out[key] = static_cast<float>(sqlite3_column_double(select, 2)); break;
        default: {
            auto* text = sqlite3_column_text(select, 2);
            out[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        }
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

void Set(const std::string& key, Value value)
{
    S().Values[key] = std::move(value);
    S().Dirty.insert(key);
}

template<class T>
T Get(const std::string& key, const T& fallback)
{
    auto it = S().Values.find(key);
    if (it == S().Values.end())
        return fallback;
    if (auto* v = std::get_if<T>(&it->second))
        return *v;
    return fallback;
}

bool WriteRow(sqlite3_stmt* upsert, sqlite3_stmt* remove, const std::string& key)
{
    auto it = S().Values.find(key);
    sqlite3_stmt* stmt = it == S().Values.end() ? remove : upsert;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (stmt == upsert) {
        const Value& v = it->second;
        sqlite3_bind_int(stmt, 2, static_cast<int>(v.index()));
        if (auto* i = std::get_if<int>(&v))
            sqlite3_bind_int(stmt, 3, *i);
        else if (auto* f = std::get_if<float>(&v))
            sqlite3_bind_double(stmt, 3, *f);
        else
            sqlite3_bind_text(stmt, 3, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
    }
    return sqlite3_step(stmt) == SQLITE_DONE;
}
} // namespace

void PlayerPrefs::Open(const std::filesystem::path& file)
{
    Close();
    auto& s = S();
    s.File = file;
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    std::map<std::string, Value> values;
    if (OpenAndRead(file, values)) {
        s.Values = std::move(values);
        return;
    }
    CloseDb();
    auto aside = file;
    aside += ".damaged-" + std::to_string(Clock::NowMs());
    std::filesystem::rename(file, aside, ec);
    Log::Error("[PlayerPrefs] Open(): the preference file \"" + file.string() + "\" is damaged and was moved to \"" + aside.string()
        + "\"; starting with defaults");
    values.clear();
    if (!OpenAndRead(file, values)) {
        CloseDb();
        Log::Error("[PlayerPrefs] Open(): \"" + file.string() + "\" cannot be created; preferences are kept in memory only");
    }
}

void PlayerPrefs::Close()
{
    CloseDb();
    auto& s = S();
    s.Values.clear();
    s.Dirty.clear();
    s.ClearAll = false;
}

const std::filesystem::path& PlayerPrefs::File() { return S().File; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) { return Get<std::string>(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return S().Values.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key)
{
    if (S().Values.erase(key))
        S().Dirty.insert(key);
}

void PlayerPrefs::DeleteAll()
{
    S().Values.clear();
    S().Dirty.clear();
    S().ClearAll = true;
}

bool PlayerPrefs::Save()
{
    auto& s = S();
    if (!s.Db)
        return false;
    if (s.Dirty.empty() && !s.ClearAll)
        return true;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    bool ok = Exec(s.Db, "BEGIN IMMEDIATE")
        && sqlite3_prepare_v2(s.Db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value", -1, &upsert, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(s.Db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK;
    if (ok && s.ClearAll)
        ok = Exec(s.Db, "DELETE FROM prefs");
    for (auto it = s.Dirty.begin(); ok && it != s.Dirty.end(); ++it)
        ok = WriteRow(upsert, remove, *it);
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    ok = ok && Exec(s.Db, "COMMIT");
    if (!ok) {
        Exec(s.Db, "ROLLBACK");
        Log::Error(std::string("[PlayerPrefs] Save(): could not write \"") + s.File.string() + "\": " + sqlite3_errmsg(s.Db));
        return false;
    }
    s.Dirty.clear();
    s.ClearAll = false;
    return true;
}

} // namespace engine
