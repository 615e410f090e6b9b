/*
 * Runs the preference store against a real SQLite file in the test's data folder. Values that are
 * set stay in memory until they are saved, so most tests reopen the file to see what reached it.
 * Other tests damage the file, lock it from a second connection or insert rows directly, then
 * check both the values and the log. The store is reached through static calls, and several tests
 * close it before they change the file from outside.
 */
#include "support/EngineTest.h"

#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"

#include "engine/Time.h"

#include <chrono>
#include <fstream>
#include <sqlite3.h>
#include <thread>

using engine::PlayerPrefs;

namespace {
class PlayerPrefsTest : public EngineTest {
protected:
    std::filesystem::path File() const { return DataDir / "prefs.db"; }
    void Reopen() { PlayerPrefs::Open(File()); }
    // The stream only tests that the file can be opened. Without that test a missing file would
    // have its empty optional dereferenced; this way it reads as an empty string.
    std::string Bytes() const { return std::ifstream(File(), std::ios::binary) ? *engine::Resources::ReadText(File()) : ""; }
    int FilesMovedAside() const
    {
        int aside = 0;
        // Searching backwards from position 0 can only match at the start of the name, so this is
        // a prefix test and prefs.db itself is not counted.
        for (auto& entry : std::filesystem::directory_iterator(DataDir))
            if (entry.path().filename().string().rfind("prefs.db.damaged-", 0) == 0)
                ++aside;
        return aside;
    }
};

// Another program's connection to the preference file, holding its write lock while it lives.
class ForeignLock {
public:
    explicit ForeignLock(const std::filesystem::path& file)
    {
        sqlite3_open(file.c_str(), &_db);
        // A write-ahead log lets readers past a plain exclusive transaction; this lock keeps them out too.
        sqlite3_exec(_db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ForeignLock() { Release(); }
    // Runs from the destructor as well as from the timer thread. Clearing the pointer makes a
    // second call do nothing instead of closing the connection twice.
    void Release()
    {
        if (_db)
            sqlite3_close(_db); // ends the transaction
        _db = nullptr;
    }
    // Join must follow before the lock is destroyed: destroying a std::thread that is still
    // joinable ends the program, and the timer thread uses this object until it has finished.
    void ReleaseAfter(std::chrono::milliseconds wait)
    {
        _releaser = std::thread([this, wait] {
            std::this_thread::sleep_for(wait);
            Release();
        });
    }
    // Without an earlier ReleaseAfter the thread is not joinable and this does nothing.
    void Join()
    {
        if (_releaser.joinable())
            _releaser.join();
    }

private:
    sqlite3* _db { nullptr };
    std::thread _releaser;
};
} // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveReopenOnlyAfterSave)
{
    PlayerPrefs::SetInt("Money", 120);
    PlayerPrefs::SetFloat("MyBGM_Volume", 0.25f);
    PlayerPrefs::SetString("ClassicSave", R"({"l":"3"})");
    // The quotes and the semicolon would break a statement pasted together from text; key and
    // value must come back unchanged.
    PlayerPrefs::SetString("Quote'Key", "it's fine; DROP TABLE prefs;");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Set after the save, so reopening has to drop it: opening the file again does not write
    // pending values.
    PlayerPrefs::SetInt("Unsaved", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 120);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MyBGM_Volume", 1.0f), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("ClassicSave"), R"({"l":"3"})");
    EXPECT_EQ(PlayerPrefs::GetString("Quote'Key"), "it's fine; DROP TABLE prefs;");
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
    // A key read as another type than it was stored gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("MyBGM_Volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Money", "none"), "none");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllAreSaved)
{
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("A");
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);
    // Both changes wait for the same save, which has to remove B and still write C. Applying them
    // in the other order would lose C.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("C", 3);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
    EXPECT_EQ(PlayerPrefs::GetInt("C"), 3);
}

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndPlayGoesOnWithDefaults)
{
    PlayerPrefs::SetInt("Money", 5);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    // The whole content is replaced, so SQLite no longer finds its header. The store is closed
    // first so that no open connection writes to the file afterwards.
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << "this is not a database at all, just some words typed by a player";
    Logs.Clear();
    Reopen();
    // 7 is the default passed here; the stored 5 went away with the damaged file.
    EXPECT_EQ(PlayerPrefs::GetInt("Money", 7), 7);
    EXPECT_EQ(Logs.Count("is damaged (file is not a database) and was moved to"), 1);
    EXPECT_EQ(FilesMovedAside(), 1);
    PlayerPrefs::SetInt("Money", 9);
    EXPECT_TRUE(PlayerPrefs::Save());
    // Shows that saving after the move made a new, readable file under the old name.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 9);
}

TEST_F(PlayerPrefsTest, ARunKilledRightAfterASaveKeepsIt)
{
    PlayerPrefs::SetInt("Money", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    // What a run killed now leaves behind: the file and, beside it, the log its saves went to.
    const auto killed = DataDir / "killed";
    std::filesystem::create_directories(killed);
    // The store is still open, so the copies show the files without the work a close would do.
    // Only regular files are taken, because the target folder lies inside the folder being walked.
    for (auto& entry : std::filesystem::directory_iterator(DataDir))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), killed / entry.path().filename());
    PlayerPrefs::Open(killed / "prefs.db");
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 5);
}

TEST_F(PlayerPrefsTest, GoingToTheBackgroundSaves)
{
    PlayerPrefs::SetInt("Hint", 1);
    // No explicit save is made in this test, so the value can reach the file only through the
    // change of state.
    engine::App::SetInBackground(true);
    engine::App::SetInBackground(false);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Hint"), 1);
}

TEST_F(PlayerPrefsTest, AFileBusyForAWhileIsWaitedForAndNeverTakenAsDamaged)
{
    PlayerPrefs::SetInt("Money", 40);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    {
        ForeignLock lock(File());
        // The lock goes after 1.5 seconds, while the open on the next line is already trying. That
        // call has to wait instead of giving up at once or treating the file as damaged.
        lock.ReleaseAfter(std::chrono::milliseconds(1500));
        Reopen();
        lock.Join();
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 40);
    EXPECT_EQ(FilesMovedAside(), 0);
    EXPECT_FALSE(Logs.Contains("[PlayerPrefs]"));
}

TEST_F(PlayerPrefsTest, AFileThatStaysLockedIsLeftAsItIsAndPlayGoesOnInMemory)
{
    PlayerPrefs::SetInt("Money", 40);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    // Taken after the close, so that the store's own writes are finished and any later difference
    // comes from the locked run.
    std::string before = Bytes();
    {
        ForeignLock lock(File());
        Reopen();
        // 1 is the default; the stored 40 cannot be read while the other connection holds the
        // file.
        EXPECT_EQ(PlayerPrefs::GetInt("Money", 1), 1);
        PlayerPrefs::SetInt("Money", 2);
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_TRUE(Logs.Contains("the preference file \"" + File().string() + "\" stays locked by another program (database is locked); "
                              "preferences are kept in memory only and the file is left as it is"));
    // The lock has been released by now, yet closing must not write the 2 kept in memory. That is
    // why the bytes are compared only after this call.
    PlayerPrefs::Close();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(FilesMovedAside(), 0);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 40);
}

TEST_F(PlayerPrefsTest, AFailedMoveOrOpenSaysWhatHappened)
{
    // A data folder that cannot exist: its parent is a file.
    std::ofstream(DataDir / "plain-file") << "x";
    PlayerPrefs::Open(DataDir / "plain-file" / "prefs.db");
    EXPECT_TRUE(Logs.Contains("cannot be opened (unable to open database file)"));
    EXPECT_FALSE(Logs.Contains("moved"));

    // A damaged file whose place aside is taken.
    PlayerPrefs::Close();
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << "this is not a database at all, just some words typed by a player";
    // A fixed clock makes the name of the place aside predictable: it ends in 777. A folder that
    // is not empty already has that name, and a file cannot be renamed over it.
    engine::Clock::SetSource([] { return int64_t(777); });
    std::filesystem::create_directories(DataDir / "prefs.db.damaged-777" / "taken");
    Logs.Clear();
    Reopen();
    engine::Clock::ResetSource();
    EXPECT_TRUE(Logs.Contains("is damaged (file is not a database) and could not be moved to \"" + File().string() + ".damaged-777\""));
    EXPECT_FALSE(Logs.Contains("was moved"));
    EXPECT_EQ(Bytes(), "this is not a database at all, just some words typed by a player");
}

TEST_F(PlayerPrefsTest, AFailedSaveSaysWhyKeepsTheValuesAndTheNextSaveWritesThem)
{
    PlayerPrefs::SetInt("Money", 10);
    {
        // The store is already open here, so the lock hits the write and not the open, unlike in
        // the tests where the file is locked before opening.
        ForeignLock lock(File());
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_TRUE(Logs.Contains("[PlayerPrefs] Save(): could not write \"" + File().string() + "\": database is locked"));
    // This is SQLite's text for a call that succeeded. It would show up if the message were
    // fetched after a later call had replaced the error.
    EXPECT_FALSE(Logs.Contains("not an error"));
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 10);
    // The value is not set again, so the failed save must have left it pending.
    EXPECT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 10);
}

TEST_F(PlayerPrefsTest, StoredNumbersNoIntOrFloatHoldsAreLeftOut)
{
    PlayerPrefs::SetInt("Fine", 3);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    sqlite3_open(File().c_str(), &db);
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; 1e300 is far above the
    // largest float, about 3.4e38. Both rows must be dropped instead of converted, while Odd, with
    // 9 in its second column, still reads back as text.
    sqlite3_exec(db, "INSERT INTO prefs VALUES ('Big', 0, 4294967297), ('Huge', 1, 1e300), ('Odd', 9, 'kept as text')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Fine"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("Big"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Huge"));
    EXPECT_EQ(PlayerPrefs::GetString("Odd"), "kept as text");
    EXPECT_EQ(Logs.Count("is out of range and was left out"), 2);
}
