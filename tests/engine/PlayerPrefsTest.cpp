#include "support/EngineTest.h"

#include "engine/PlayerPrefs.h"

#include <fstream>

using engine::PlayerPrefs;

namespace {
class PlayerPrefsTest : public EngineTest {
protected:
    std::filesystem::path File() const { return DataDir / "prefs.db"; }
    void Reopen() { PlayerPrefs::Open(File()); }
};
} // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveReopenOnlyAfterSave)
{
    PlayerPrefs::SetInt("Money", 120);
    PlayerPrefs::SetFloat("MyBGM_Volume", 0.25f);
    PlayerPrefs::SetString("ClassicSave", R"({"l":"3"})");
    PlayerPrefs::SetString("Quote'Key", "it's fine; DROP TABLE prefs;");
    ASSERT_TRUE(PlayerPrefs::Save());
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
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << "this is not a database at all, just some words typed by a player";
    Logs.Clear();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Money", 7), 7);
    EXPECT_EQ(Logs.Count("is damaged and was moved to"), 1);
    int aside = 0;
    for (auto& entry : std::filesystem::directory_iterator(DataDir))
        if (entry.path().filename().string().rfind("prefs.db.damaged-", 0) == 0)
            ++aside;
    EXPECT_EQ(aside, 1);
    PlayerPrefs::SetInt("Money", 9);
    EXPECT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 9);
}

TEST_F(PlayerPrefsTest, GoingToTheBackgroundSaves)
{
    PlayerPrefs::SetInt("Hint", 1);
    engine::App::SetInBackground(true);
    engine::App::SetInBackground(false);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Hint"), 1);
}
