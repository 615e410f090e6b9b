/*
 * Fixes the event names and user properties that CloudManager must send, and checks when it may
 * send them. Tables pair calls with their expected results. Ready starts the services and marks
 * how much the client has recorded, and NewEvents and NewProperties return what came after those
 * marks. Later tests install the client themselves, with a chosen dependency status and answering
 * thread, to see what happens before initialization, without it, and after a reset.
 */
#include "tests/services/CloudFixture.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <thread>

using Tandeo::CloudManager;
using Names = std::vector<std::string>;
using testing::ElementsAre;

namespace {

// One row of the event table. The names are compared as a whole list, so an extra, missing or
// swapped event fails the row.
struct EventCase {
    // A label for the failure message only; it has no part in the call or the comparison.
    const char* sender;
    // May make several calls in a row. Their names then follow each other in the expected list, in
    // call order.
    std::function<void()> send;
    // An empty list means that nothing may be sent: classic levels 10 and 149 log no result, while
    // 9, 50 and 150 do.
    Names expected;
};

// Every sender against the names it must produce, on a phone.
const std::vector<EventCase>& EventCases()
{
    using C = CloudManager;
    // Built on the first call and kept, so the returned reference stays valid; no event is sent
    // until a test runs a row. Levels are padded to three digits: 9 gives 009, 1000 stays as it
    // is. Survival level 51 is skipped, but challenge levels 12 and 77 are both logged. Reopening
    // an ad goes by the highest step reached: level 99 gives the 50 name, 20 gives the 20 name and
    // 19 gives no level name. Items log a general name first, then their own; ids 0 and 42 log
    // nothing when bought.
    static const std::vector<EventCase> cases = {
        { "LogDebug", [] { C::LogDebug("configPlatform_parse"); }, { "debug_configPlatform_parse" } },
        { "LogDebug block error", [] { C::LogDebug("lv12_addBlock_error"); }, { "debug_lv12_addBlock_error" } },
        { "LogInstallerName", [] { C::LogInstallerName("a.b.c"); }, { "installer_a_b_c" } },
        { "LogInstallerName empty", [] { C::LogInstallerName(""); }, { "installer_" } },

        { "LogClickClassic", [] { C::LogClickClassic(); }, { "click_classic" } },
        { "LogClickSurvival", [] { C::LogClickSurvival(); }, { "click_survival" } },
        { "LogClickChallenge", [] { C::LogClickChallenge(); }, { "click_challenge" } },
        { "LogOfferReloadGame", [] { C::LogOfferReloadGame(); }, { "offer_reload_game" } },
        { "LogOfferReloadGameAccept", [] { C::LogOfferReloadGameAccept(); }, { "offer_reload_game_accept" } },
        { "LogClickInventory", [] { C::LogClickInventory(); }, { "click_inventory" } },
        { "LogClickExtraMoney", [] { C::LogClickExtraMoney(); }, { "click_extra_money" } },
        { "LogClickLeaderboard", [] { C::LogClickLeaderboard(); }, { "click_leaderboard" } },
        { "LogClickAchievement", [] { C::LogClickAchievement(); }, { "click_achievement" } },
        { "LogClickSetting", [] { C::LogClickSetting(); }, { "click_setting" } },
        { "LogClickFreeGift", [] { C::LogClickFreeGift(); }, { "click_free_gift" } },
        { "LogClickRate", [] { C::LogClickRate(); }, { "click_rate" } },
        { "LogClickRateAccept", [] { C::LogClickRateAccept(); }, { "click_rate_accept" } },
        { "LogClickVibration", [] { C::LogClickVibration(true); C::LogClickVibration(false); }, { "click_vibration_on", "click_vibration_off" } },
        { "LogClickHint", [] { C::LogClickHint(true); C::LogClickHint(false); }, { "click_hint_on", "click_hint_off" } },
        { "LogClickNotification", [] { C::LogClickNotification(true); C::LogClickNotification(false); }, { "click_notification_on", "click_notification_off" } },
        { "LogRateOffer", [] { C::LogRateOffer(); C::LogRateAccept(); }, { "rate_offer", "rate_accept" } },
        { "LogStoreNewVersion", [] { C::LogStoreNewVersion(); C::LogStoreNewVersionAccept(); }, { "store_new_version", "store_new_version_accept" } },
        { "LogOfferContinueClassic", [] { C::LogOfferContinueClassicPrevAccept(); C::LogOfferContinueClassicCurAccept(); C::LogOfferContinueClassicNextAccept(); },
            { "offer_continue_classic_prev_accept", "offer_continue_classic_cur_accept", "offer_continue_classic_next_accept" } },
        { "LogOfferContinueSurvival", [] { C::LogOfferContinueSurvivalPrevAccept(); C::LogOfferContinueSurvivalCurAccept(); C::LogOfferContinueSurvivalNextAccept(); },
            { "offer_continue_survival_prev_accept", "offer_continue_survival_cur_accept", "offer_continue_survival_next_accept" } },
        { "LogTutorialBuyStopwatch", [] { C::LogTutorialBuyStopwatch(1); C::LogTutorialBuyStopwatch(2); }, { "tutorial_buy_stopwatch_1", "tutorial_buy_stopwatch_2" } },
        { "LogRequestPermission", [] { C::LogRequestPermission("Authorized"); }, { "request_permission_authorized" } },
        { "LogClickLeaderboardModes", [] { C::LogClickLeaderboardClassic(); C::LogClickLeaderboardSurvival(); C::LogClickLeaderboardChallenge(); },
            { "click_leaderboard_classic", "click_leaderboard_survival", "click_leaderboard_challenge" } },
        { "LogClickHoliday", [] { C::LogClickHoliday(true); C::LogClickHoliday(false); }, { "click_holiday_on", "click_holiday_off" } },
        { "LogOfferContinueClassicMoney", [] { C::LogOfferContinueClassicMoney(); }, { "offer_continue_classic_money" } },

        { "LogGamePlay classic", [] { C::LogGamePlay(0); }, { "game_play", "game_play_phone", "game_classic_play", "game_classic_play_phone" } },
        { "LogGamePlay survival", [] { C::LogGamePlay(1); }, { "game_play", "game_play_phone", "game_survival_play", "game_survival_play_phone" } },
        { "LogGamePlay challenge", [] { C::LogGamePlay(2); }, { "game_play", "game_play_phone", "game_challenge_play", "game_challenge_play_phone" } },
        { "LogGamePlay other mode", [] { C::LogGamePlay(3); }, { "game_play", "game_play_phone" } },
        { "LogClassicLevel 9 won", [] { C::LogClassicLevel(9, true); }, { "game_classic_009_win", "game_classic_009_win_phone" } },
        { "LogClassicLevel 10", [] { C::LogClassicLevel(10, true); C::LogClassicLevel(149, false); }, {} },
        { "LogClassicLevel 50 lost", [] { C::LogClassicLevel(50, false); }, { "game_classic_050_lose", "game_classic_050_lose_phone" } },
        { "LogClassicLevel 150 won", [] { C::LogClassicLevel(150, true); }, { "game_classic_150_win", "game_classic_150_win_phone" } },
        { "LogSurvivalLevel", [] { C::LogSurvivalLevel(1, false); C::LogSurvivalLevel(51, true); C::LogSurvivalLevel(1000, true); },
            { "game_survival_001_lose", "game_survival_001_lose_phone", "game_survival_1000_win", "game_survival_1000_win_phone" } },
        { "LogChallengeLevel every level", [] { C::LogChallengeLevel(12, true); C::LogChallengeLevel(77, false); },
            { "game_challenge_012_win", "game_challenge_012_win_phone", "game_challenge_077_lose", "game_challenge_077_lose_phone" } },
        { "LogClickPause", [] { C::LogClickPause(); C::LogClickPausePopupResume(); }, { "click_pause", "click_pause_popup_resume" } },
        { "LogClickPausePopupRestart", [] { C::LogClickPausePopupRestart(); }, { "game_restart", "click_pause_popup_restart" } },
        { "LogClickResultPopupRestart", [] { C::LogClickResultPopupRestart(); }, { "game_restart", "click_result_popup_restart" } },
        { "LogClickResultPopupNext", [] { C::LogClickResultPopupNext(); }, { "click_result_popup_next" } },
        { "LogShuffleTime", [] { C::LogShuffleTime(0, 3, 5); C::LogShuffleTime(1, 40, 50); C::LogShuffleTime(2, 7, 10); C::LogShuffleTime(3, 7, 10); },
            { "shuffle_c_3_5", "shuffle_s_40_50", "shuffle_ch_7_10" } },
        { "LogBuyItem", [] { for (int id : { 11, 21, 31, 41, 12, 22, 32, 0, 42 }) C::LogBuyItem(id); },
            { "item_upgrade", "item_rocketb1_upgrade", "item_upgrade", "item_rocketg2_upgrade", "item_upgrade", "item_hourglass_upgrade",
                "item_upgrade", "item_stopswatch_upgrade", "item_buy", "item_rocketb1_buy", "item_buy", "item_rocketg2_buy", "item_buy",
                "item_hourglass_buy" } },
        { "LogUseItem", [] { for (int id : { 12, 22, 32, 11, 41 }) C::LogUseItem(id); },
            { "item_use", "item_rocketb1_use", "item_use", "item_rocketg2_use", "item_use", "item_hourglass_use" } },

        { "banner high", [] { C::LogAdsBannerHighLoadSucceed(); C::LogAdsBannerHighLoadFailed(); },
            { "ad_b_all_load_success", "ad_b_h_load_success", "ad_b_all_load_fail", "ad_b_h_load_fail" } },
        { "banner medium", [] { C::LogAdsBannerMediumLoadSucceed(); C::LogAdsBannerMediumLoadFailed(); },
            { "ad_b_all_load_success", "ad_b_m_load_success", "ad_b_total_load_fail", "ad_b_m_load_fail" } },
        { "banner default", [] { C::LogAdsBannerLoadSucceed(); C::LogAdsBannerLoadFailed(); },
            { "ad_b_all_load_success", "ad_b_load_success", "ad_b_all_load_fail", "ad_b_load_fail" } },
        { "interstitial loads", [] {
             // Each call logs the total for its outcome first and then the name of its tier, with
             // the number at the end: high, failed, 2 gives ad_i_all_load_fail and
             // ad_i_h_load_fail_2. The numbers 1 to 8 are used once each, so a call that sends
             // another one's name or number stands out.
             C::LogAdsInterstitialHighLoadSucceed(1); C::LogAdsInterstitialHighLoadFailed(2);
             C::LogAdsInterstitialMidLoadSucceed(3); C::LogAdsInterstitialMidLoadFailed(4);
             // The calls with no tier in their name leave the letter out: 5 gives
             // ad_i_load_success_5, between the m names above and the f names below.
             C::LogAdsInterstitialLoadSucceed(5); C::LogAdsInterstitialLoadFailed(6);
             C::LogAdsInterstitialFirstLoadSucceed(7); C::LogAdsInterstitialFirstLoadFailed(8); },
            { "ad_i_all_load_success", "ad_i_h_load_success_1", "ad_i_all_load_fail", "ad_i_h_load_fail_2",
                "ad_i_all_load_success", "ad_i_m_load_success_3", "ad_i_all_load_fail", "ad_i_m_load_fail_4",
                "ad_i_all_load_success", "ad_i_load_success_5", "ad_i_all_load_fail", "ad_i_load_fail_6",
                "ad_i_all_load_success", "ad_i_f_load_success_7", "ad_i_all_load_fail", "ad_i_f_load_fail_8" } },
        { "video loads", [] {
             // Same pattern as the interstitial loads, with ad_v in place of ad_i. The two rows
             // together catch a video call that reports under the interstitial prefix.
             C::LogAdsVideoHighLoadSucceed(1); C::LogAdsVideoHighLoadFailed(2);
             C::LogAdsVideoMidLoadSucceed(3); C::LogAdsVideoMidLoadFailed(4);
             C::LogAdsVideoLoadSucceed(5); C::LogAdsVideoLoadFailed(6);
             // The first-load calls use the letter f and still count in the same totals, so the
             // eight calls give four total successes and four total failures.
             C::LogAdsVideoFirstLoadSucceed(7); C::LogAdsVideoFirstLoadFailed(8); },
            { "ad_v_all_load_success", "ad_v_h_load_success_1", "ad_v_all_load_fail", "ad_v_h_load_fail_2",
                "ad_v_all_load_success", "ad_v_m_load_success_3", "ad_v_all_load_fail", "ad_v_m_load_fail_4",
                "ad_v_all_load_success", "ad_v_load_success_5", "ad_v_all_load_fail", "ad_v_load_fail_6",
                "ad_v_all_load_success", "ad_v_f_load_success_7", "ad_v_all_load_fail", "ad_v_f_load_fail_8" } },
        { "app-open loads", [] {
             // The method names vary in word order, but the events share the ad_o prefix and the
             // pattern of the other loads. The 12 shows that these numbers are not padded, unlike
             // levels: the name ends in _12, not _012.
             C::LogAdsOpenLoadHighSucceed(1); C::LogAdsAppOpenHighLoadFailed(2); C::LogAdsOpenLoadSucceed(3); C::LogAdsAppOpenLoadFailed(12); },
            { "ad_o_all_load_success", "ad_o_h_load_success_1", "ad_o_all_load_fail", "ad_o_h_load_fail_2",
                "ad_o_all_load_success", "ad_o_load_success_3", "ad_o_all_load_fail", "ad_o_load_fail_12" } },

        { "interstitial win", [] { C::LogAdsInterstitialWinStart(); C::LogAdsInterstitialWinUnavailable(); },
            { "ad_i_all_start", "ad_i_win_start", "ad_i_win_lose_start", "ad_i_all_unavailable", "ad_i_win_unavailable", "ad_i_win_lose_unavailable" } },
        { "interstitial lose", [] { C::LogAdsInterstitialLoseStart(); C::LogAdsInterstitialLoseUnavailable(); },
            { "ad_i_all_start", "ad_i_lose_start", "ad_i_win_lose_start", "ad_i_all_unavailable", "ad_i_lose_unavailable", "ad_i_win_lose_unavailable" } },
        { "interstitial restart", [] { C::LogAdsInterstitialRestartStart(); C::LogAdsInterstitialRestartUnavailable(); },
            { "ad_i_all_start", "ad_i_restart_start", "ad_i_restart_menu_start", "ad_i_all_unavailable", "ad_i_restart_unavailable", "ad_i_restart_menu_unavailable" } },
        { "interstitial menu", [] { C::LogAdsInterstitialMenuStart(); C::LogAdsInterstitialMenuUnavailable(); },
            { "ad_i_all_start", "ad_i_menu_start", "ad_i_restart_menu_start", "ad_i_all_unavailable", "ad_i_menu_unavailable", "ad_i_restart_menu_unavailable" } },
        { "interstitial end time", [] { C::LogAdsInterstitialEndTimeStart(2, 0); C::LogAdsInterstitialEndTimeStart(0, 1); },
            { "ad_i_all_start", "ad_i_end_time_start", "ad_i_end_time_ch_0_start", "ad_i_all_start", "ad_i_end_time_start", "ad_i_end_time_cl_1_start" } },
        { "interstitial end time, survival or a later video", [] { C::LogAdsInterstitialEndTimeStart(1, 0); C::LogAdsInterstitialEndTimeStart(0, 2); },
            { "ad_i_all_start", "ad_i_end_time_start", "ad_i_all_start", "ad_i_end_time_start" } },
        { "interstitial end time unavailable", [] { C::LogAdsInterstitialEndTimeUnavailable(); }, { "ad_i_all_unavailable", "ad_i_end_time_unavailable" } },
        { "interstitial continue", [] { C::LogAdsInterstitialContinueStart(); }, { "ad_i_all_start", "ad_i_continue_start" } },
        { "interstitial extra money", [] { C::LogAdsInterstitialExtraMoneyStart(); }, { "ad_i_all_start", "ad_i_extra_money_start" } },
        { "interstitial extra chest", [] { C::LogAdsInterstitialExtraChestStart(2); }, { "ad_i_all_start", "ad_i_extra_chest_start", "ad_i_extra_chest_2_start" } },
        { "interstitial free gift", [] { C::LogAdsInterstitialFreeGiftStart(3); }, { "ad_i_all_start", "ad_i_free_gift_start", "ad_i_free_gift_3_start" } },
        { "interstitial reopen", [] { for (int level : { 100, 99, 50, 20, 19 }) C::LogAdsInterstitialReOpenStart(level); },
            { "ad_i_all_start", "ad_i_reopen_start", "ad_i_reopen_100_start", "ad_i_all_start", "ad_i_reopen_start", "ad_i_reopen_50_start",
                "ad_i_all_start", "ad_i_reopen_start", "ad_i_reopen_50_start", "ad_i_all_start", "ad_i_reopen_start", "ad_i_reopen_20_start",
                "ad_i_all_start", "ad_i_reopen_start" } },
        { "interstitial reopen unavailable", [] { C::LogAdsInterstitialReOpenUnavailable(); }, { "ad_i_all_unavailable", "ad_i_reopen_unavailable" } },

        { "video free gift", [] {
             // Each stage logs a pair, the total for videos and then the one for this offer. Start
             // alone takes a number and adds a third name, so 1 gives ad_v_free_gift_1_start.
             // Seven calls therefore give 15 names.
             C::LogAdsVideoFreeGiftOffer(); C::LogAdsVideoFreeGiftAccept(); C::LogAdsVideoFreeGiftUnavailable(); C::LogAdsVideoFreeGiftStart(1);
             C::LogAdsVideoFreeGiftFinish(); C::LogAdsVideoFreeGiftFail(); C::LogAdsVideoFreeGiftSkip(); },
            { "ad_v_all_offer", "ad_v_free_gift_offer", "ad_v_all_accept", "ad_v_free_gift_accept", "ad_v_all_unavailable", "ad_v_free_gift_unavailable",
                "ad_v_all_start", "ad_v_free_gift_start", "ad_v_free_gift_1_start", "ad_v_all_finish", "ad_v_free_gift_finish",
                "ad_v_all_fail", "ad_v_free_gift_fail", "ad_v_all_skip", "ad_v_free_gift_skip" } },
        { "video extra chest", [] {
             // The same pairs, with no offer stage in this row. Start(3) adds
             // ad_v_extra_chest_3_start, which brings the six calls to 13 names.
             C::LogAdsVideoExtraChestAccept(); C::LogAdsVideoExtraChestUnavailable(); C::LogAdsVideoExtraChestStart(3);
             C::LogAdsVideoExtraChestFinish(); C::LogAdsVideoExtraChestFail(); C::LogAdsVideoExtraChestSkip(); },
            { "ad_v_all_accept", "ad_v_extra_chest_accept", "ad_v_all_unavailable", "ad_v_extra_chest_unavailable",
                "ad_v_all_start", "ad_v_extra_chest_start", "ad_v_extra_chest_3_start", "ad_v_all_finish", "ad_v_extra_chest_finish",
                "ad_v_all_fail", "ad_v_extra_chest_fail", "ad_v_all_skip", "ad_v_extra_chest_skip" } },
        { "video extra money", [] {
             // Start has its own row below because its count is grouped: 100 and 199 both report
             // 100, and 250 reports 200, while 99 is reported as 99. Grouping large counts keeps
             // the number of different event names down.
             C::LogAdsVideoExtraMoneyUnavailable(); C::LogAdsVideoExtraMoneyFinish(); C::LogAdsVideoExtraMoneyFail(); C::LogAdsVideoExtraMoneySkip(); },
            { "ad_v_all_unavailable", "ad_v_extra_money_unavailable", "ad_v_all_finish", "ad_v_extra_money_finish",
                "ad_v_all_fail", "ad_v_extra_money_fail", "ad_v_all_skip", "ad_v_extra_money_skip" } },
        { "video extra money start", [] { for (int count : { 99, 100, 199, 250 }) C::LogAdsVideoExtraMoneyStart(count); },
            { "ad_v_all_start", "ad_v_extra_money_start", "ad_v_extra_money_99_start", "ad_v_all_start", "ad_v_extra_money_start",
                "ad_v_extra_money_100_start", "ad_v_all_start", "ad_v_extra_money_start", "ad_v_extra_money_100_start",
                "ad_v_all_start", "ad_v_extra_money_start", "ad_v_extra_money_200_start" } },
        { "video end time", [] {
             // Start is again a row of its own, as its third name depends on both arguments. Mode
             // 2 with count 1 adds ad_v_end_time_ch_1_start and mode 0 with count 0 adds
             // ad_v_end_time_cl_0_start, while mode 1 adds nothing to the two common names.
             C::LogAdsVideoEndTimeOffer(); C::LogVideoEndTimeAccept(); C::LogAdsVideoEndTimeUnavailable();
             C::LogAdsVideoEndTimeFinish(); C::LogAdsVideoEndTimeFail(); C::LogAdsVideoEndTimeSkip(); },
            { "ad_v_all_offer", "ad_v_end_time_offer", "ad_v_all_accept", "ad_v_end_time_accept", "ad_v_all_unavailable", "ad_v_extra_time_unavailable",
                "ad_v_all_finish", "ad_v_end_time_finish", "ad_v_all_fail", "ad_v_end_time_fail", "ad_v_all_skip", "ad_v_end_time_skip" } },
        { "video end time start", [] { C::LogAdsVideoEndTimeStart(2, 1); C::LogAdsVideoEndTimeStart(0, 0); C::LogAdsVideoEndTimeStart(1, 0); },
            { "ad_v_all_start", "ad_v_end_time_start", "ad_v_end_time_ch_1_start", "ad_v_all_start", "ad_v_end_time_start",
                "ad_v_end_time_cl_0_start", "ad_v_all_start", "ad_v_end_time_start" } },
        { "video begin time", [] {
             // Start takes no argument here, so it logs a pair like the other stages, and the
             // seven calls give 14 names. The digit at the end of the unavailable method's name
             // does not appear in its event.
             C::LogAdsVideoBeginTimeOffer(); C::LogAdsVideoBeginTimeAccept(); C::LogAdsVideoBeginTimeUnavailable2(); C::LogAdsVideoBeginTimeStart();
             C::LogAdsVideoBeginTimeFinish(); C::LogAdsVideoBeginTimeFail(); C::LogAdsVideoBeginTimeSkip(); },
            { "ad_v_all_offer", "ad_v_begin_time_offer", "ad_v_all_accept", "ad_v_begin_time_accept", "ad_v_all_unavailable",
                "ad_v_begin_time_unavailable", "ad_v_all_start", "ad_v_begin_time_start", "ad_v_all_finish", "ad_v_begin_time_finish",
                "ad_v_all_fail", "ad_v_begin_time_fail", "ad_v_all_skip", "ad_v_begin_time_skip" } },

        { "app-open start", [] { for (int level : { 120, 50, 20, 7 }) C::LogAdsOpenStart(level); },
            { "ad_o_all_start", "ad_o_100_start", "ad_o_all_start", "ad_o_50_start", "ad_o_all_start", "ad_o_20_start", "ad_o_all_start" } },
        { "app-open outcomes", [] { C::LogAdsOpenStartSucceed(); C::LogAdsOpenStartFailed(); C::LogAdsOpenRecord(); },
            { "ad_o_all_start_succeed", "ad_o_all_start_fail", "ad_o_all_record" } },

        { "inhouse show", [] {
             // Each call goes from general to specific: the total for in-house ads, the total for
             // that one ad, then that ad with the banner number. Five calls give 15 names. The ads
             // are called with different numbers, 1 or 2, so a number fixed in the code would
             // show.
             C::LogInhouseAdGlimmoraBannerShow(2); C::LogInhouseAdPebblixBannerShow(1); C::LogInhouseAdRunzelBannerShow(1);
             C::LogInhouseAdBomvikBannerShow(2); C::LogInhouseAdVorlundBannerShow(1); },
            { "inhouse_ad_show", "inhouse_ad_glimmora_show", "inhouse_ad_glimmora_2_show", "inhouse_ad_show", "inhouse_ad_pebblix_show",
                "inhouse_ad_pebblix_1_show", "inhouse_ad_show", "inhouse_ad_runzel_show", "inhouse_ad_runzel_1_show", "inhouse_ad_show",
                "inhouse_ad_bomvik_show", "inhouse_ad_bomvik_2_show", "inhouse_ad_show", "inhouse_ad_vorlund_show", "inhouse_ad_vorlund_1_show" } },
        { "inhouse click", [] {
             // The same three levels with click in place of show. The first ad is called with 1
             // here and with 2 above, so both of its banners are covered between the two rows.
             C::LogInhouseAdGlimmoraBannerClick(1); C::LogInhouseAdPebblixBannerClick(1); C::LogInhouseAdRunzelBannerClick(1);
             C::LogInhouseAdBomvikBannerClick(2); C::LogInhouseAdVorlundBannerClick(1); },
            { "inhouse_ad_click", "inhouse_ad_glimmora_click", "inhouse_ad_glimmora_1_click", "inhouse_ad_click", "inhouse_ad_pebblix_click",
                "inhouse_ad_pebblix_1_click", "inhouse_ad_click", "inhouse_ad_runzel_click", "inhouse_ad_runzel_1_click", "inhouse_ad_click",
                "inhouse_ad_bomvik_click", "inhouse_ad_bomvik_2_click", "inhouse_ad_click", "inhouse_ad_vorlund_click", "inhouse_ad_vorlund_1_click" } },
    };
    return cases;
}

using Property = std::pair<std::string, std::string>;

// One row of the property table. It holds a single name and value, not a list, because each setter
// in the table sends exactly one property.
struct PropertyCase {
    std::function<void()> send;
    // The value is text even where the setter takes a number, so 3 is expected as "3".
    Property expected;
};

} // namespace

class AnalyticsTest : public CloudTest {
protected:
    // Analytics ready, with the start-up's own events and properties cleared away.
    void Ready()
    {
        Start();
        // Events sent before initialization are dropped, so without this check a failed start
        // would show up later as a long list of missing names instead of its real cause.
        ASSERT_TRUE(CloudManager::IsInitialized());
        // An ordinary start logs one event, the installer, and one property, the device, so both
        // marks come to 1 here.
        Sent = Analytics->Events().size();
        SentProperties = Analytics->Properties().size();
    }

    // Returns the events recorded since the mark, oldest first, or an empty list if there are
    // none. With a mark of 1 and three recorded events, the last two come back.
    Names NewEvents() const
    {
        // Taken into a local first, because the begin and end used below must belong to the same
        // container. The mark must not be larger than this list, which holds as long as the client
        // is the one that was marked.
        auto events = Analytics->Events();
        return Names(events.begin() + static_cast<std::ptrdiff_t>(Sent), events.end());
    }

    // The counterpart of NewEvents for user properties, with its own mark.
    std::vector<Property> NewProperties() const
    {
        auto properties = Analytics->Properties();
        return std::vector<Property>(properties.begin() + static_cast<std::ptrdiff_t>(SentProperties), properties.end());
    }

    // A position in the client's record, not a number of new events. It is 0 until Ready or a test
    // sets it, and then NewEvents returns the whole record.
    size_t Sent { 0 };
    // Separate from Sent because the client lists properties apart from events: a setter lengthens
    // one list and leaves the other alone.
    size_t SentProperties { 0 };
};

TEST_F(AnalyticsTest, EverySenderSendsItsNamesInOrder)
{
    Ready();
    for (const auto& c : EventCases()) {
        // Marked anew for each row, so a row that sends too much or too little does not shift the
        // comparison of the rows after it.
        Sent = Analytics->Events().size();
        c.send();
        // An EXPECT, so one wrong row does not hide the others. The sender label tells which row
        // failed, since the lists alone may look alike.
        EXPECT_EQ(NewEvents(), c.expected) << c.sender;
    }
}

TEST_F(AnalyticsTest, LevelResultsOnATabletCarryTheDeviceClass)
{
    // Set before Ready, so that start-up already runs with the tablet's screen size.
    engine::Screen::SetSize(1024, 768);
    Ready();
    CloudManager::LogClassicLevel(50, false);
    CloudManager::LogGamePlay(2);
    // Only the ending differs from a phone: each plain name is the same and its twin ends in
    // _tablet instead of _phone. The level result gives two names and the game start four, two
    // general and two for the mode.
    EXPECT_THAT(NewEvents(), ElementsAre("game_classic_050_lose", "game_classic_050_lose_tablet", "game_play", "game_play_tablet",
                                 "game_challenge_play", "game_challenge_play_tablet"));
}

TEST_F(AnalyticsTest, UserProperties)
{
    using C = CloudManager;
    // Each row has a value of its own, so a setter that passes on the wrong number is noticed. The
    // money value 12345678901 is larger than 4294967295, the most that 32 bits can hold, so
    // narrowing it on the way would change the text.
    const PropertyCase cases[] = {
        { [] { C::SetDeviceByOS("Android_Tablet"); }, { "DeviceByOS", "Android_Tablet" } },
        { [] { C::SetTrackingPermission("Denied"); }, { "TrackingPermission", "Denied" } },
        { [] { C::SetMoney(12345678901); }, { "Money", "12345678901" } },
        { [] { C::SetExtraMoneyQuantity(3); }, { "ExtraMoneyQuantity", "3" } },
        { [] { C::SetFreeGiftQuantity(4); }, { "FreeGiftQuantity", "4" } },
        { [] { C::SetStopwatch(5); }, { "ItemStopwatch", "5" } },
        { [] { C::SetHourglassLicense(6); }, { "ItemHourglassLicense", "6" } },
        { [] { C::SetHourglass(7); }, { "ItemHourglass", "7" } },
        { [] { C::SetRocketB1License(8); }, { "ItemRocketB1License", "8" } },
        { [] { C::SetRocketB1(9); }, { "ItemRocketB1", "9" } },
        { [] { C::SetRocketG2License(10); }, { "ItemRocketG2License", "10" } },
        { [] { C::SetRocketG2(11); }, { "ItemRocketG2", "11" } },
        { [] { C::SetClassicLevel(120); }, { "ClassicLevel", "120" } },
        { [] { C::SetClassicNumberOfTimePlayed(13); }, { "ClassicNumPlay", "13" } },
        { [] { C::SetSurvivalLevel(14); }, { "SurvivalLevel", "14" } },
        { [] { C::SetSurvivalNumberOfTimePlayed(15); }, { "SurvivalNumPlay", "15" } },
        { [] { C::SetChallengeLevel(16); }, { "ChallengeLevel", "16" } },
        { [] { C::SetChallengeNumberOfTimePlayed(17); }, { "ChallengeNumPlay", "17" } },
    };
    Ready();
    for (const auto& c : cases) {
        // Moved before each setter, so the comparison sees that setter's property and nothing from
        // start-up or from earlier rows.
        SentProperties = Analytics->Properties().size();
        c.send();
        // Matches only a list of exactly one element, so a setter that also sent a second property
        // would fail, even if the first were right.
        EXPECT_THAT(NewProperties(), ElementsAre(c.expected)) << c.expected.first;
    }
}

TEST_F(AnalyticsTest, LanguagesAreTheSystemsThenTheGamesWithUntrackedOnesAsEnglish)
{
    using L = CloudManager::ELanguage;
    // Pairs the device's language with the one chosen in the game, since both are reported from a
    // single call.
    struct Case {
        engine::SystemLanguage system;
        L game;
        // The expected name and value of each report, in the order in which they are sent: the
        // system's first, then the game's.
        Property systemProperty, gameProperty;
    };
    // The Latvian row shows that the two reports are independent of each other. In the Hungarian
    // row the device's language is reported as it is, but the game's becomes English, because
    // Hungarian is not among the tracked game languages. The Hindi row shows that this is not a
    // rule for less common languages in general.
    const Case cases[] = {
        { engine::SystemLanguage::French, L::French, { "SystemLanguage", "French" }, { "GameLanguage", "French" } },
        { engine::SystemLanguage::Latvian, L::ChineseTraditional, { "SystemLanguage", "Latvian" }, { "GameLanguage", "ChineseTraditional" } },
        { engine::SystemLanguage::Hungarian, L::Hungarian, { "SystemLanguage", "Hungarian" }, { "GameLanguage", "English" } },
        { engine::SystemLanguage::Hindi, L::Hindi, { "SystemLanguage", "Hindi" }, { "GameLanguage", "Hindi" } },
    };
    Ready();
    for (const auto& c : cases) {
        SentProperties = Analytics->Properties().size();
        // Must come before SetLanguage, which takes no system language as an argument and reports
        // the one in force at that moment.
        engine::Application::SetSystemLanguage(c.system);
        CloudManager::SetLanguage(c.game);
        // One call has to give both properties, and nothing more.
        EXPECT_THAT(NewProperties(), ElementsAre(c.systemProperty, c.gameProperty));
    }
}

TEST_F(AnalyticsTest, StartUpSwitchesCollectionOnFetchesAndReportsTheInstallerAndDevice)
{
    Ready();
    // The complete list of calls in order. The dependency check comes first because nothing else
    // may reach the client until it has passed, and collection is switched on before the first
    // event is logged. An additional call during start-up would fail this test.
    EXPECT_THAT(Analytics->Calls(), ElementsAre("CheckAndFixDependencies", "SetCollectionEnabled true",
                                        "LogEvent installer_" + [] {
                                            // The installer's name depends on where the test runs,
                                            // so the expected event is built here by the sender's
                                            // rule: dots become underscores, as a.b.c becomes
                                            // a_b_c. An empty name leaves just installer_.
                                            std::string name = engine::Application::InstallerName();
                                            std::replace(name.begin(), name.end(), '.', '_');
                                            return name;
                                        }(),
                                        "SetUserProperty DeviceByOS=Android_Phone"));
    // Only the first call is fixed; whatever follows the fetch is left open.
    EXPECT_EQ(RemoteConfig->Calls().front(), "Fetch 0");
}

// Events before the client is ready are lost, not held back for later.
TEST_F(AnalyticsTest, EventsBeforeTheClientIsReadyAreDropped)
{
    // With the last argument true the client holds back its answer to the dependency check until
    // Release, which keeps the time before initialization open for as long as the test needs.
    Install(Offline(), platform::DependencyStatus::Available, platform::AnswerThread::Caller, true);
    CloudManager::LoadDefaultConfig();
    // Sent before Init. The survival click further down is sent after Init but before the answer,
    // so both stages of waiting are covered.
    CloudManager::LogClickClassic();
    CloudManager::Init();
    CloudManager::LogClickSurvival();
    CloudManager::SetMoney(5);
    Settle();
    // Settling alone does not finish the start, because the answer is still held back. This proves
    // that the calls above really were made too early.
    EXPECT_FALSE(CloudManager::IsInitialized());

    Analytics->Release();
    // The released answer still has to be handled before the client counts as ready.
    Settle();
    ASSERT_TRUE(CloudManager::IsInitialized());
    CloudManager::LogClickChallenge();
    auto events = Analytics->Events();
    // Only the last event is compared, because start-up logs an event of its own ahead of it. That
    // it arrives shows that sending works now, so the missing clicks below were dropped and are
    // not just late.
    EXPECT_EQ(events.back(), "click_challenge");
    EXPECT_THAT(events, testing::Not(testing::Contains("click_classic")));
    EXPECT_THAT(events, testing::Not(testing::Contains("click_survival")));
    // User properties follow the same rule as events: the money value set while waiting is not
    // sent afterwards.
    EXPECT_THAT(Analytics->Properties(), testing::Not(testing::Contains(Property { "Money", "5" })));
}

TEST_F(AnalyticsTest, UnavailableDependenciesKeepAnalyticsOffForTheRun)
{
    Install(Offline(), platform::DependencyStatus::Unavailable);
    CloudManager::LoadDefaultConfig();
    CloudManager::Init();
    Settle();
    // Sent after the answer has been handled, so its absence below is due to the status and not to
    // timing.
    CloudManager::LogClickClassic();
    EXPECT_FALSE(CloudManager::IsInitialized());
    // The check itself is the only call that reached the client: collection was not switched on,
    // and neither the installer nor the click was logged.
    EXPECT_THAT(Analytics->Calls(), ElementsAre("CheckAndFixDependencies"));
    // The remote configuration depends on the same check, so no fetch is started either.
    EXPECT_TRUE(RemoteConfig->Calls().empty());
}

// An answer from a worker thread is handed to the main thread: nothing happens until the queue is drained.
TEST_F(AnalyticsTest, AnAnswerFromAnotherThreadIsHandledOnTheMainThread)
{
    Install(Offline(), platform::DependencyStatus::Available, platform::AnswerThread::Worker);
    CloudManager::LoadDefaultConfig();
    CloudManager::Init();
    // Confirms that the answer did come from a different thread. Without this the rest would pass
    // for the wrong reason if the client answered directly.
    EXPECT_NE(Analytics->LastAnswerThread(), std::this_thread::get_id());
    EXPECT_FALSE(CloudManager::IsInitialized());
    // The answer is already waiting when Init returns, as exactly one queued task, while the state
    // is still unchanged.
    EXPECT_EQ(engine::MainThread::PendingCount(), 1u);
    // Stepping runs the queued task on this thread, and only then does the client become ready and
    // collection go on.
    Step();
    EXPECT_TRUE(CloudManager::IsInitialized());
    EXPECT_TRUE(Analytics->CollectionEnabled());
}

// A client's late answer after the services were reset must not touch the new ones.
TEST_F(AnalyticsTest, AnswersFromBeforeAResetAreDropped)
{
    Install(Offline(), platform::DependencyStatus::Available, platform::AnswerThread::Worker);
    // Leaves an answer from the first client waiting in the main thread's queue. There is no step
    // before the reset, since that would handle it too early.
    CloudManager::Init();
    CloudManager::Reset();
    // Puts a new client in place without calling Init again, so any call it records could only
    // come from the old answer.
    Install();
    // Runs the old answer now that the new client is installed, which is the moment it could do
    // harm.
    Step();
    EXPECT_FALSE(CloudManager::IsInitialized());
    // Had the old answer been acted on, the manager would count as initialized and the new client
    // would have recorded the start-up calls, beginning with collection being switched on.
    EXPECT_TRUE(Analytics->Calls().empty());
}
