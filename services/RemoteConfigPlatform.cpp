/*
 * Supplies the platform record's field table and its built-in values. BuiltIn() starts from the
 * member initialisers, sets the version, then walks the same table to fill ad unit ids from the
 * shipped asset, so the keys in that asset and in a fetched record are the same. The result can
 * serve as the base over which RemoteConfigRecord lays stored or fetched values.
 */
#include "services/RemoteConfigPlatform.h"

#include "engine/Application.h"
#include "engine/JsonAsset.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/ClientVersion.h"
#include "services/CloudManager.h"

namespace Tandeo {

namespace {

using Field = RemoteConfigField<RemoteConfigPlatform>;
using C = CloudManager;

// At this limit a delay turned into milliseconds is 2,147,483,000, just under the 32-bit maximum
// of 2,147,483,647.
constexpr int64_t MAX_SECONDS = Field::MAX_SECONDS;

// The three HIGH rows marked required decide over the whole record: if one is absent or not a
// string, Parse returns no record, even when all other members are good. Id rows with Mirrored
// false are not written to the preferences; WriteMirror hands their text to its callback instead.
const Field FIELDS[] = {
    { C::REMOTE_CONFIG_STORE_VERSION, &RemoteConfigPlatform::min_store_ver },
    { C::REMOTE_CONFIG_VIDEO_ADS_VERSION, &RemoteConfigPlatform::min_ads_ver },
    { C::REMOTE_CONFIG_REOPEN_ADS_MIN_SECOND, &RemoteConfigPlatform::reopen_ads_min_second, true, false, 0, MAX_SECONDS },
    { C::REMOTE_CONFIG_REOPEN_ADS_MIN_LEVEL, &RemoteConfigPlatform::reopen_ads_min_level },
    { C::REMOTE_CONFIG_REOPEN_ADS_20_OFFSET_SECOND, &RemoteConfigPlatform::reopen_ads_20_offset_second, true, false, 0, MAX_SECONDS },
    { C::REMOTE_CONFIG_REOPEN_ADS_50_OFFSET_SECOND, &RemoteConfigPlatform::reopen_ads_50_offset_second, true, false, 0, MAX_SECONDS },
    { C::REMOTE_CONFIG_REOPEN_ADS_100_OFFSET_SECOND, &RemoteConfigPlatform::reopen_ads_100_offset_second, true, false, 0, MAX_SECONDS },
    { C::REMOTE_CONFIG_ADS_BANNER_ID, &RemoteConfigPlatform::banner_id, false },
    { C::REMOTE_CONFIG_ADS_BANNER_ID_MEDIUM, &RemoteConfigPlatform::banner_id_medium },
    { C::REMOTE_CONFIG_ADS_BANNER_ID_HIGH, &RemoteConfigPlatform::banner_id_high, true, true },
    { C::REMOTE_CONFIG_ADS_INTERSTITIAL_ID, &RemoteConfigPlatform::interstitial_id, false },
    { C::REMOTE_CONFIG_ADS_INTERSTITIAL_ID_MID, &RemoteConfigPlatform::interstitial_id_mid },
    { C::REMOTE_CONFIG_ADS_INTERSTITIAL_ID_HIGH, &RemoteConfigPlatform::interstitial_id_high, true, true },
    { C::REMOTE_CONFIG_ADS_REWARDED_ID, &RemoteConfigPlatform::rewarded_id, false },
    { C::REMOTE_CONFIG_ADS_REWARDED_ID_MID, &RemoteConfigPlatform::rewarded_id_mid },
    { C::REMOTE_CONFIG_ADS_REWARDED_ID_HIGH, &RemoteConfigPlatform::rewarded_id_high, true, true },
    { C::REMOTE_CONFIG_APP_OPEN_ID, &RemoteConfigPlatform::app_open_id, false },
    { C::REMOTE_CONFIG_APP_OPEN_ID_HIGH, &RemoteConfigPlatform::app_open_id_high },
    { C::REMOTE_CONFIG_INHOUSE_AD_GLIMMORA, &RemoteConfigPlatform::inhouse_ad_glimmora },
    { C::REMOTE_CONFIG_INHOUSE_AD_PEBBLIX, &RemoteConfigPlatform::inhouse_ad_pebblix },
    { C::REMOTE_CONFIG_INHOUSE_AD_RUNZEL, &RemoteConfigPlatform::inhouse_ad_runzel },
    { C::REMOTE_CONFIG_INHOUSE_AD_BOMVIK, &RemoteConfigPlatform::inhouse_ad_bomvik },
    { C::REMOTE_CONFIG_INHOUSE_AD_VORLUND, &RemoteConfigPlatform::inhouse_ad_vorlund },
};

} // namespace

RemoteConfigPlatform RemoteConfigPlatform::BuiltIn()
{
    RemoteConfigPlatform record;
    record.min_store_ver = ClientVersion::Parse(engine::Application::Version());
    auto ids = engine::Resources::Load<engine::JsonAsset>("Configs/AdUnitIds");
    if (!ids) {
        engine::Log::Warning("RemoteConfigPlatform: no built-in ad unit ids in Configs/AdUnitIds");
        // Without the asset the record is still usable: version and initialisers stand, and the
        // ids stay empty.
        return record;
    }
    // The mirrored ids are exactly the built-in ones.
    for (const auto& field : FIELDS) {
        // get_if yields null for int and bool rows, so only text members go on. It points at a
        // pointer to member, hence the double dereference below.
        auto* member = std::get_if<std::string RemoteConfigPlatform::*>(&field.Value);
        // Unmirrored ids such as banner_id are skipped and remain empty in the built-in record.
        if (member && field.Mirrored)
            record.**member = engine::JsonString(ids->Data, field.Key);
    }
    return record;
}

std::span<const Field> RemoteConfigPlatform::Fields() { return FIELDS; }

} // namespace Tandeo
