// The preference store's file: either raw bytes, or a well-formed file whose rows hold any key, type
// and value SQLite can store; opened, read back, written and saved.
// Seeds:
#include "support/FuzzWorld.h"

#include "engine/PlayerPrefs.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

namespace {

// SQLite itself builds the file, so it is well formed however odd its rows. Keys are also
// collected in `keys` for the caller to read back.
void WriteRows(const std::filesystem::path& file, FuzzedDataProvider& input, std::vector<std::string>& keys)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // OR REPLACE lets a repeated key overwrite its row instead of failing on the primary key;
    // `keys` then holds it twice.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    while (input.remaining_bytes() > 0 && keys.size() < 64) {
        keys.push_back(input.ConsumeRandomLengthString(40));
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, keys.back().c_str(), -1, SQLITE_TRANSIENT);
        // One branch stays between -1 and 3, the other gives any 64-bit number. The value below is
        // drawn separately, so type and value can disagree.
        sqlite3_bind_int64(insert, 2, input.ConsumeBool() ? input.ConsumeIntegralInRange<int64_t>(-1, 3) : input.ConsumeIntegral<int64_t>());
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: sqlite3_bind_int64(insert, 3, input.ConsumeIntegral<int64_t>()); break;
        case 1: sqlite3_bind_double(insert, 3, input.ConsumeFloatingPoint<double>()); break;
        case 2: {
            std::string text = input.ConsumeRandomLengthString(200);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since `text` is gone before the step
            // below runs.
            sqlite3_bind_text(insert, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            std::string blob = input.ConsumeRandomLengthString(200);
            sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default: sqlite3_bind_null(insert, 3);
        }
        sqlite3_step(insert);
    }
    // Must come before the close, which refuses with SQLITE_BUSY while a statement is open.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto folder = fuzz::WorkDir() / "prefs";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    const auto file = folder / "prefs.db";
    FuzzedDataProvider input(data, size);
    std::vector<std::string> keys;
    if (input.ConsumeBool()) {
        std::string bytes = input.ConsumeRemainingBytesAsString();
        // The temporary stream closes with this statement, so the bytes are written out before
        // Open. `keys` stays empty and the loop below is skipped.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    } else {
        WriteRows(file, input, keys);
    }
    engine::PlayerPrefs::Open(file);
    for (const auto& key : keys) {
        int i = engine::PlayerPrefs::GetInt(key, 1);
        float f = engine::PlayerPrefs::GetFloat(key, 1.0f);
        std::string s = engine::PlayerPrefs::GetString(key, "x");
        // The results go under a second key, ending in a quote that would break SQL text with the
        // key pasted in.
        engine::PlayerPrefs::SetString(key + "'", s + std::to_string(i) + std::to_string(f));
    }
    engine::PlayerPrefs::SetInt("Money", 1);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    return 0;
}
