#include "game/DataManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/MyUtilities.h"
#include "game/AssetManager.h"
#include "services/ClientVersion.h"

namespace Tandeo {

namespace {

constexpr const char* LOG_CLASS = "[DataManager] ";

std::string_view TextOf(const std::shared_ptr<engine::TextAsset>& asset, const char* field)
{
    if (asset)
        return asset->Text;
    engine::Log::Error(std::string(LOG_CLASS) + "DataManager(): AssetManager." + field + " is not set");
    return {};
}

// Store pages of this game and of the maker's other games.
constexpr const char* STORE_DETAILS_URL = "https://play.google.com/store/apps/details?id=";
constexpr const char* PACKAGE_GLIMMORA = "com.example.glimmora";
constexpr const char* PACKAGE_PEBBLIX = "com.example.pebblix";
constexpr const char* PACKAGE_QUENBY = "com.example.quenby";
constexpr const char* PACKAGE_BOMVIK = "com.example.bomvik";
constexpr const char* PACKAGE_VORLUND = "com.example.vorlund";

std::string_view ChallengeText()
{
    AssetManager* assets = AssetManager::Instance();
    return MyClasses::MyUtilities::IsTablet() ? TextOf(assets->ChallengeTablet, "ChallengeTablet") : TextOf(assets->ChallengePhone, "ChallengePhone");
}

} // namespace

DataManager::DataManager() : DataManager(ChallengeText(), TextOf(AssetManager::Instance()->Item, "Item")) { }

DataManager::DataManager(std::string_view challengeText, std::string_view itemText)
{
    _challenge = ChallengeTable::Parse(challengeText, [](const std::string& level, const std::string& reason) {
        engine::Log::Error(std::string(LOG_CLASS) + "DataManager(): challenge level \"" + level + "\" is skipped: " + reason);
    });
    _item = ItemTable::Parse(itemText, [](const std::string& id, const std::string& reason) {
        engine::Log::Error(std::string(LOG_CLASS) + "DataManager(): item row \"" + id + "\" is skipped: " + reason);
    });
}

std::string DataManager::GetChallengeLevelName(int level)
{
    const bool lastStage = level % 5 == 0;
    const int chapter = lastStage ? level / 5 : level / 5 + 1;
    const int stage = lastStage ? 5 : level % 5;
    return std::to_string(chapter) + "-" + std::to_string(stage);
}

std::string DataManager::GetStoreUrl() { return STORE_DETAILS_URL + engine::Application::Identifier(); }
std::string DataManager::GetStoreUrl_Glimmora() { return std::string(STORE_DETAILS_URL) + PACKAGE_GLIMMORA; }
std::string DataManager::GetStoreUrl_Pebblix() { return std::string(STORE_DETAILS_URL) + PACKAGE_PEBBLIX; }
std::string DataManager::GetStoreUrl_Runzel() { return std::string(STORE_DETAILS_URL) + PACKAGE_QUENBY; }
std::string DataManager::GetStoreUrl_Bomvik() { return std::string(STORE_DETAILS_URL) + PACKAGE_BOMVIK; }
std::string DataManager::GetStoreUrl_Vorlund() { return std::string(STORE_DETAILS_URL) + PACKAGE_VORLUND; }

int DataManager::GetClientVersion() { return ClientVersion::Parse(engine::Application::Version()); }

int DataManager::GetInhouseAdsGlimmoraBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_glimmora_banner", 100); }
void DataManager::SetInhouseAdsGlimmoraBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_glimmora_banner", left); }
int DataManager::GetInhouseAdsPebblixBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_pebblix_banner", 80); }
void DataManager::SetInhouseAdsPebblixBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_pebblix_banner", left); }
int DataManager::GetInhouseAdsRunzelBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_runzel_banner", 80); }
void DataManager::SetInhouseAdsRunzelBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_runzel_banner", left); }
int DataManager::GetInhouseAdsBomvikBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_bomvik_banner", 100); }
void DataManager::SetInhouseAdsBomvikBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_bomvik_banner", left); }
int DataManager::GetInhouseAdsVorlundBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_vorlund_banner", 120); }
void DataManager::SetInhouseAdsVorlundBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_vorlund_banner", left); }

} // namespace Tandeo
