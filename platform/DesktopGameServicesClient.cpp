/*
 * Keeps achievements and best scores in two maps mirrored to one JSON file. Initialize fills the
 * maps, and each accepted change writes the whole file again before its result is queued. Changes,
 * the achievement list and the screens need a successful SignIn first; without it changes answer
 * false. The two screens turn the maps into lines of text and share one overlay pointer.
 */
#include "platform/DesktopGameServicesClient.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/OverlayLayer.h"
#include "platform/GameServicesOverlay.h"
#include "platform/ServiceBehaviour.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
constexpr const char* STATE_FILE = "game_services.json";
constexpr const char* LOG_CLASS = "[DesktopGameServicesClient] ";

} // namespace

DesktopGameServicesClient::DesktopGameServicesClient() : _folder(ServiceBehaviour::Folder()) { }

void DesktopGameServicesClient::Initialize() { _Load(); }

void DesktopGameServicesClient::_Load()
{
    // Clearing first makes a repeated Initialize replace what is in memory instead of merging with
    // it. A missing file is the normal first run and leaves both maps empty without a warning.
    _achievements.clear();
    _leaderboards.clear();
    std::error_code ec;
    if (!std::filesystem::exists(_folder / STATE_FILE, ec))
        return;
    auto text = ServiceBehaviour::ReadSmallFile(_folder / STATE_FILE, "DesktopGameServicesClient");
    // An unreadable file becomes a null value, which is no object, so it takes the same warning
    // path as malformed content.
    const auto data = text ? engine::ParseJson(*text) : nlohmann::json();
    if (!data.is_object()) {
        engine::Log::Warning(std::string(LOG_CLASS) + "\"" + (_folder / STATE_FILE).string() + "\" is no JSON object; starting without achievements");
        return;
    }
    if (auto it = data.find("achievements"); it != data.end() && it->is_object()) {
        for (const auto& [id, entry] : it->items()) {
            // A damaged entry is skipped alone; the others are still loaded.
            if (!entry.is_object())
                continue;
            AchievementState state { id };
            const auto completed = entry.find("completed");
            state.Completed = completed != entry.end() && completed->is_boolean() && completed->get<bool>();
            const auto steps = entry.find("steps");
            // A missing or non-integer count reads as 0, and so does a negative one: -5 becomes 0.
            // IncrementAchievement relies on this, since its overflow test needs a count that is
            // not below zero.
            state.Steps = steps != entry.end() && steps->is_number_integer() ? std::max(0, steps->get<int>()) : 0;
            _achievements[id] = state;
        }
    }
    if (auto it = data.find("leaderboards"); it != data.end() && it->is_object())
        for (const auto& [id, score] : it->items())
            if (score.is_number_integer())
                _leaderboards[id] = score.get<int64_t>();
}

void DesktopGameServicesClient::_Store() const
{
    // Both sections start as empty objects, so they are in the file even when a map has no
    // entries.
    nlohmann::json data = { { "achievements", nlohmann::json::object() }, { "leaderboards", nlohmann::json::object() } };
    for (const auto& [id, state] : _achievements)
        data["achievements"][id] = { { "completed", state.Completed }, { "steps", state.Steps } };
    for (const auto& [id, score] : _leaderboards)
        data["leaderboards"][id] = score;
    ServiceBehaviour::WriteFile(_folder / STATE_FILE, data.dump(2), "DesktopGameServicesClient");
}

bool DesktopGameServicesClient::_SignInAllowed() const
{
    return ServiceBehaviour::Choice(ServiceBehaviour::Section("gameServices"), "signIn", { "succeed", "fail" }, 0, "gameServices.signIn") == 0;
}

// Static, and the queued call captures no client, so an answer can still be delivered after the
// client is gone. An empty callback is simply skipped.
void DesktopGameServicesClient::_Answer(OnResult onResult, bool success)
{
    if (onResult)
        engine::Dispatch([onResult = std::move(onResult), success] { onResult(success); });
}

void DesktopGameServicesClient::SignIn(bool, OnResult onResult)
{
    // The silent flag makes no difference here. A failed attempt also ends an earlier sign-in,
    // because the result overwrites the flag.
    _signedIn = _SignInAllowed();
    _Answer(std::move(onResult), _signedIn);
}

void DesktopGameServicesClient::UnlockAchievement(const std::string& id, OnResult onResult)
{
    if (!_signedIn || id.empty())
        return _Answer(std::move(onResult), false);
    // The lookup creates the entry on first use, which is why Id is set each time. Steps already
    // counted are kept, and unlocking again succeeds without changing anything.
    auto& state = _achievements[id];
    state.Id = id;
    state.Completed = true;
    _Store();
    _Answer(std::move(onResult), true);
}

void DesktopGameServicesClient::IncrementAchievement(const std::string& id, int steps, OnResult onResult)
{
    if (!_signedIn || id.empty() || steps <= 0)
        return _Answer(std::move(onResult), false);
    auto& state = _achievements[id];
    state.Id = id;
    // The room left is compared instead of the sum, so the addition cannot overflow. With
    // 2147483640 steps stored and 10 more, 10 is above the 7 left and the count stops at
    // 2147483647. Completed is not touched, however many steps there are.
    state.Steps = steps > INT32_MAX - state.Steps ? INT32_MAX : state.Steps + steps;
    _Store();
    _Answer(std::move(onResult), true);
}

void DesktopGameServicesClient::LoadAchievements(OnAchievements onLoaded)
{
    if (!onLoaded)
        return;
    // No list at all means nobody is signed in; an empty list means signed in without
    // achievements. The entries are copied, so later changes do not alter a queued answer.
    std::optional<std::vector<AchievementState>> list;
    if (_signedIn) {
        list.emplace();
        for (const auto& [id, state] : _achievements)
            list->push_back(state);
    }
    engine::Dispatch([onLoaded = std::move(onLoaded), list = std::move(list)] { onLoaded(list); });
}

void DesktopGameServicesClient::_Present(const char* operation, std::string title, std::vector<std::string> lines, std::string emptyText)
{
    if (!_signedIn) {
        engine::Log::Warning(std::string(LOG_CLASS) + operation + "(): nobody is signed in");
        return;
    }
    // The earlier screen is hidden before its pointer is replaced, since afterwards there would be
    // no handle here to hide it with.
    if (_screen)
        engine::OverlayLayer::Hide(*_screen);
    _screen = std::make_shared<GameServicesOverlay>(std::move(title), std::move(lines), std::move(emptyText));
    engine::OverlayLayer::Show(_screen);
}

void DesktopGameServicesClient::ShowAchievements()
{
    std::vector<std::string> lines;
    size_t unlocked = 0;
    for (const auto& [id, state] : _achievements) {
        unlocked += state.Completed ? 1 : 0;
        // Completion hides the step count: an entry with 30 steps reads "30 steps: " and its id
        // until it is unlocked, then "Unlocked: " and the id. The map gives the lines sorted by
        // id.
        lines.push_back((state.Completed ? std::string("Unlocked: ") : std::to_string(state.Steps) + " steps: ") + id);
    }
    _Present("ShowAchievements", "Achievements, " + std::to_string(unlocked) + " unlocked", std::move(lines), "No achievements yet.");
}

void DesktopGameServicesClient::ShowLeaderboards(const std::string& leaderboardId)
{
    std::vector<std::string> lines;
    for (const auto& [id, score] : _leaderboards)
        if (leaderboardId.empty() || id == leaderboardId)
            lines.push_back(id + ": " + std::to_string(score));
    // A board asked for by name gets its own line when it has no score, which leaves the general
    // empty text to the full list.
    if (lines.empty() && !leaderboardId.empty())
        lines.push_back(leaderboardId + ": no score yet");
    _Present("ShowLeaderboards", leaderboardId.empty() ? "Leaderboards" : "Leaderboard", std::move(lines), "No scores yet.");
}

void DesktopGameServicesClient::ReportScore(int64_t score, const std::string& leaderboardId, OnResult onResult)
{
    if (!_signedIn || leaderboardId.empty())
        return _Answer(std::move(onResult), false);
    // emplace leaves an existing score alone, so the best one survives: with 120 stored, 90
    // changes nothing and 150 replaces it. A first score is kept whatever its value, and a lower
    // one still answers true.
    auto [it, added] = _leaderboards.emplace(leaderboardId, score);
    if (!added && score > it->second)
        it->second = score;
    _Store();
    _Answer(std::move(onResult), true);
}

} // namespace platform
