/*
 * Holds preferences in a map in memory and mirrors them to an SQLite table. Open checks the file
 * and loads every row. Getters and setters then touch only the map, while setters and deletes note
 * which keys changed. Save turns those notes into one transaction and forgets them only once it
 * has committed. Without a usable database the same calls work on the map alone and Save returns
 * false.
 */
#include "engine/PlayerPrefs.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/NumberCast.h"
#include "engine/Time.h"

#include <map>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <variant>

namespace engine {

namespace {
using Value = std::variant<int, float, std::string>;

// These numbers are stored in the type column. Saving writes the variant's index instead, so the
// order here must match the alternatives of Value: a float has index 1 and is read back as
// FLOAT_TYPE. Reordering either one would misread existing files.
enum ValueType { INT_TYPE = 0, FLOAT_TYPE = 1, STRING_TYPE = 2 };

struct PrefsState {
    std::filesystem::path File;
    sqlite3* Db { nullptr };
    // The current values, saved or not; every getter reads from here.
    std::map<std::string, Value> Values;
    // Keys changed since the last successful save. A key listed here but absent from Values is one
    // to delete from the file.
    std::set<std::string> Dirty;
    // Set when the whole table must be emptied before the dirty keys are written.
    bool ClearAll { false };
    bool SavePending { false };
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

// Does nothing without a handle, so it can be called repeatedly. SQLite refuses to close a
// connection with unfinalised statements, so each user of the handle finalises its own first.
void CloseDb()
{
    if (S().Db)
        sqlite3_close(S().Db);
    S().Db = nullptr;
}

// The wait applies to each attempt, so a file that stays locked can hold up opening for roughly 3
// x 1000 ms.
constexpr int BUSY_TIMEOUT_MS = 1000;
constexpr int OPEN_ATTEMPTS = 3;

// Busy and damaged are told apart: only a file SQLite itself calls corrupt or not a database is moved aside.
enum class OpenResult { Ok = 0, Busy = 1, Damaged = 2, Failed = 3 };

struct Opened {
    OpenResult Result;
    std::string Error;
};

Opened Failure(sqlite3* db, int rc)
{
    // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    int primary = rc & 0xff;
    // Copied into a string now, because the message belongs to the connection, which the caller
    // closes next.
    std::string error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return { OpenResult::Busy, error };
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        return { OpenResult::Damaged, error };
    return { OpenResult::Failed, error };
}

// A stored number that no int or float holds is left out, like a value of an unknown type.
void ReadRow(sqlite3_stmt* select, std::map<std::string, Value>& out)
{
    auto* keyText = sqlite3_column_text(select, 0);
    if (!keyText)
        return;
    std::string key(reinterpret_cast<const char*>(keyText));
    std::optional<Value> value;
    switch (sqlite3_column_int64(select, 1)) {
    case INT_TYPE:
        if (auto i = NumberCast<int>(sqlite3_column_int64(select, 2)))
            value = *i;
        break;
    case FLOAT_TYPE:
        if (auto f = NumberCast<float>(sqlite3_column_double(select, 2)))
            value = *f;
        break;
    default: {
        auto* text = sqlite3_column_text(select, 2);
        // An SQL NULL yields a null pointer here and is read as an empty string.
        value = std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    }
    if (value)
        out[key] = std::move(*value);
    else
        Log::Warning("[PlayerPrefs] Open(): the stored number of \"" + key + "\" is out of range and was left out");
}

// The game saves every second of play, on the frame's own thread. A rollback journal waits for the disk
// twice a commit (milliseconds, seconds on a busy disk: a frozen frame); a write-ahead log written
// without waiting keeps every commit through a killed process, and after a power cut keeps the file
// whole with at most the last few saves lost. Where the log can't be used, the journal stays.
void KeepSavesOffTheDisk(sqlite3* db)
{
    sqlite3_stmt* mode = nullptr;
    bool logged = sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &mode, nullptr) == SQLITE_OK && sqlite3_step(mode) == SQLITE_ROW
        && sqlite3_column_text(mode, 0) && std::string(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
    // Without the log, a rollback journal has to wait for the disk to keep the file whole.
    if (logged)
        Exec(db, "PRAGMA synchronous = NORMAL");
}

// Opens the file and reads every row into `out`.
Opened OpenAndRead(const std::filesystem::path& file, std::map<std::string, Value>& out)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Stored before the result is checked: SQLite usually hands out a handle even when opening
    // fails, and CloseDb must release it.
    S().Db = db;
    if (rc != SQLITE_OK)
        return Failure(db, rc);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(check);
    // A sound file gives a single row reading "ok"; otherwise the rows describe problems.
    bool healthy = rc == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    // A row with other text means the check ran and found damage. A step that gave no row failed
    // for another reason, such as a lock, and is classified by its code below.
    if (rc == SQLITE_ROW && !healthy)
        return { OpenResult::Damaged, "the integrity check failed" };
    if (!healthy)
        return Failure(db, rc);
    if (rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)", nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
        return Failure(db, rc);
    sqlite3_stmt* select = nullptr;
    if (rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr); rc != SQLITE_OK)
        return Failure(db, rc);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW)
        ReadRow(select, out);
    // The loop also ends on errors, so only SQLITE_DONE counts as a complete read. The failure is
    // recorded before finalising.
    Opened result = rc == SQLITE_DONE ? Opened { OpenResult::Ok, "" } : Failure(db, rc);
    sqlite3_finalize(select);
    // Left until the select is finalised, since the journal mode cannot be switched while a read
    // is in progress.
    if (result.Result == OpenResult::Ok)
        KeepSavesOffTheDisk(db);
    return result;
}

// Waits while another program holds the file; what is read is kept only from a complete read.
Opened OpenWithRetries(const std::filesystem::path& file, std::map<std::string, Value>& out)
{
    Opened opened { OpenResult::Failed, "" };
    for (int attempt = 0; attempt < OPEN_ATTEMPTS; ++attempt) {
        out.clear();
        opened = OpenAndRead(file, out);
        if (opened.Result == OpenResult::Ok)
            return opened;
        // Every failed attempt gives up its handle, so after a failure Db is null and Save knows
        // there is nothing to write to.
        CloseDb();
        if (opened.Result != OpenResult::Busy)
            return opened;
    }
    return opened;
}

// Marks the key even when the value is unchanged. The new value may also change the key's type.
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
    // Types are not converted: a key holding the int 5 gives GetFloat its fallback.
    if (auto* v = std::get_if<T>(&it->second))
        return *v;
    return fallback;
}

// Brings one key's row in line with memory: a key still in Values is inserted or updated, a
// missing one is deleted. Both statements are reused for every key, so they are reset and their
// old bindings cleared first.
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
    // Drops the previous file's values and handle first, including changes not yet saved.
    Close();
    auto& s = S();
    s.File = file;
    std::error_code ec;
    // An error here is not reported by itself; if the folder is missing, opening the file fails
    // and is logged below.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    const std::string name = "\"" + file.string() + "\"";
    const std::string inMemory = "preferences are kept in memory only and the file is left as it is";
    std::map<std::string, Value> values;
    Opened opened = OpenWithRetries(file, values);
    switch (opened.Result) {
    case OpenResult::Ok: s.Values = std::move(values); return;
    case OpenResult::Busy:
        Log::Warning("[PlayerPrefs] Open(): the preference file " + name + " stays locked by another program (" + opened.Error + "); " + inMemory);
        return;
    case OpenResult::Failed:
        Log::Error("[PlayerPrefs] Open(): the preference file " + name + " cannot be opened (" + opened.Error + "); " + inMemory);
        return;
    case OpenResult::Damaged: break;
    }
    auto aside = file;
    aside += ".damaged-" + std::to_string(Clock::NowMs());
    // The failed open has already closed its handle, so the file is not held by this process while
    // it is renamed.
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Error("[PlayerPrefs] Open(): the preference file " + name + " is damaged (" + opened.Error + ") and could not be moved to \"" + aside.string()
            + "\" (" + ec.message() + "); " + inMemory);
        return;
    }
    Log::Error("[PlayerPrefs] Open(): the preference file " + name + " is damaged (" + opened.Error + ") and was moved to \"" + aside.string()
        + "\"; starting with defaults");
    // The new file has no rows to load, so Values stays empty and getters return their defaults.
    if (Opened fresh = OpenWithRetries(file, values); fresh.Result != OpenResult::Ok)
        Log::Error("[PlayerPrefs] Open(): " + name + " cannot be created (" + fresh.Error + "); preferences are kept in memory only");
}

// Writes nothing: a caller that wants pending changes kept must call Save first.
void PlayerPrefs::Close()
{
    CloseDb();
    auto& s = S();
    s.Values.clear();
    s.Dirty.clear();
    s.ClearAll = false;
    s.SavePending = false;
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
    // Only a key that existed needs a delete in the file, so an unknown key causes no write.
    if (S().Values.erase(key))
        S().Dirty.insert(key);
}

void PlayerPrefs::DeleteAll()
{
    S().Values.clear();
    // Emptying the table covers every earlier change. Keys set from now on become dirty again and
    // are written after the table is emptied.
    S().Dirty.clear();
    S().ClearAll = true;
}

bool PlayerPrefs::Save()
{
    auto& s = S();
    // Any save, asked for or not, stands for the one asked for at the end of the frame.
    s.SavePending = false;
    // Without a database this is false even when nothing has changed.
    if (!s.Db)
        return false;
    if (s.Dirty.empty() && !s.ClearAll)
        return true;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up before any
    // row is touched. The chain stops at the first failure and leaves later statements null, which
    // finalising accepts.
    bool ok = Exec(s.Db, "BEGIN IMMEDIATE")
        && sqlite3_prepare_v2(s.Db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value", -1, &upsert, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(s.Db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK;
    // Must come before the dirty rows, or it would delete the values set since DeleteAll.
    if (ok && s.ClearAll)
        ok = Exec(s.Db, "DELETE FROM prefs");
    for (auto it = s.Dirty.begin(); ok && it != s.Dirty.end(); ++it)
        ok = WriteRow(upsert, remove, *it);
    ok = ok && Exec(s.Db, "COMMIT");
    // Read before anything else runs on the connection: finalising and rolling back reset it.
    std::string error = ok ? "" : sqlite3_errmsg(s.Db);
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (!ok) {
        // Some errors make SQLite roll back by itself, and BEGIN may have failed; autocommit is
        // off only while a transaction is still open.
        if (!sqlite3_get_autocommit(s.Db))
            Exec(s.Db, "ROLLBACK");
        Log::Error("[PlayerPrefs] Save(): could not write \"" + s.File.string() + "\": " + error + "; the values stay in memory and the next save tries again");
        return false;
    }
    // Cleared only after the commit, so a failed save leaves the full list of changes for the next
    // one.
    s.Dirty.clear();
    s.ClearAll = false;
    return true;
}

namespace {
// Registers the end-of-frame save during static initialisation. The flag check keeps frames
// without a request from calling Save.
const bool sSaveHook = [] {
    App::AddSystemHook(EngineSystem::PreferenceSave, [] {
        if (S().SavePending)
            PlayerPrefs::Save();
    });
    return true;
}();
} // namespace

void PlayerPrefs::SaveAtEndOfFrame()
{
    if (!App::Initialized()) {
        Save();
        return;
    }
    // Several requests in one frame only set the same flag, so they share one save.
    S().SavePending = true;
}

} // namespace engine
