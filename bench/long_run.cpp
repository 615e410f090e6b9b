// The game played for a long while, headless, through its real screens and only by injected taps and
// keys: a player who goes round the three modes a few levels at a time, joins the pairs the board itself
// reports, uses an item now and then, pauses and resumes, and sometimes quits midway and takes the saved
// game up again from the menu. It prints the levels played, the frames, the slowest frame and the memory
// at the start and at the end, so that a leak shows as growth.
//
//     bench/long_run.sh [levels] [seed]      (300 levels and seed 1 unless given; JOBS=n builds with n jobs)
#include "bench/support/HeadlessGame.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/OverlayLayer.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/render/SoftwareQuads.h"
#include "engine/render/TextureVariants.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiPopup2Buttons.h"
#include "game/BoardView.h"
#include "game/GameEnums.h"
#include "game/PieceView.h"
#include "game/ResultModel.h"
#include "game/TreasuryBoxView.h"
#include "game/screens/GameScene.h"
#include "game/screens/LevelPopup.h"
#include "game/screens/PausePopup.h"
#include "game/screens/ReloadPopup.h"
#include "game/screens/ResultPopup.h"
#include "game/screens/RewardPopup.h"
#include "support/TestDriver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using MyClasses::UI::EBaseState;
using MyClasses::UI::ESceneID;
using MyClasses::UI::MyGuiManager;
using Tandeo::EGameMode;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int DEFAULT_LEVELS = 300;
constexpr int MAX_LEVELS = 100000;
// Levels won in a mode before the player goes on to the next one.
constexpr int WINS_PER_VISIT = 4;
// Frames without a level won before the run counts as stuck: several minutes of game time.
constexpr int STUCK_FRAMES = 30000;

struct Memory {
    long RssKb { 0 };
    long PeakKb { 0 };
};

// This process's resident and peak resident memory, from the kernel's own account.
Memory ReadMemory()
{
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        const auto read = [&line](std::string_view key, long& into) {
            if (line.rfind(key, 0) == 0)
                into = std::strtol(line.c_str() + key.size(), nullptr, 10);
        };
        read("VmRSS:", memory.RssKb);
        read("VmHWM:", memory.PeakKb);
    }
    return memory;
}

int CountObjects(const engine::Transform* transform)
{
    int count = 1;
    for (int i = 0; i < transform->ChildCount(); ++i)
        count += CountObjects(transform->GetChild(i));
    return count;
}

// Every object of every loaded scene and of the persistent set, active or not: pooled views included.
int CountObjects()
{
    std::vector<engine::Scene*> scenes;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        scenes.push_back(engine::SceneManager::GetSceneAt(i));
    if (auto* persistent = engine::SceneManager::PersistentScene(); persistent && std::find(scenes.begin(), scenes.end(), persistent) == scenes.end())
        scenes.push_back(persistent);
    int count = 0;
    for (auto* scene : scenes)
        for (auto* root : scene->GetRootGameObjects())
            count += CountObjects(root->GetTransform());
    return count;
}

std::optional<int> ParseCount(const char* text, int max)
{
    int value = 0;
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size() || value < 1 || value > max)
        return std::nullopt;
    return value;
}

class LongRun {
public:
    LongRun(HeadlessGame& game, int levels)
        : _game(game)
        , _levels(levels)
    {
    }

    // 0 once every level is played; 1 when the game stopped moving on; 130 when interrupted.
    int Run()
    {
        _Report("start");
        _warm = _last;
        for (int64_t acts = 0; _won < _levels; ++acts) {
            // Nothing else reads the window's events here: an interrupt would go unheard.
            if (acts % 60 == 0 && SDL_QuitRequested()) {
                _Report("stopped");
                return 130;
            }
            const int before = _won;
            _Act();
            if (_won != before) {
                _framesSinceWin = 0;
                if (_won == 3 * WINS_PER_VISIT)
                    _Report("warm");
                if (_won % 50 == 0 && _won < _levels)
                    _Report("level " + std::to_string(_won));
            } else if (_framesSinceWin > STUCK_FRAMES) {
                std::printf("stuck after %d levels: %s\n", _won, _Where().c_str());
                return 1;
            }
        }
        _Report("end");
        std::printf("levels %d (classic %d, survival %d, challenge %d), defeats %d, pauses %d, quits %d, items %d\n", _won, _wonBy[0], _wonBy[1],
            _wonBy[2], _defeats, _pauses, _quits, _items);
        std::printf("frames %lld, slowest frame %.2f ms (frame %lld, %s), mean frame %.3f ms\n", static_cast<long long>(_frames), _slowestMs,
            static_cast<long long>(_slowestFrame), _slowestWhere.c_str(), _totalMs / static_cast<double>(std::max<int64_t>(_frames, 1)));
        std::printf("slowest frame in main-thread CPU time %.2f ms\n", _slowestCpuMs);
        const long grown = _last.RssKb - _warm.RssKb;
        std::printf("memory: RSS %ld kB warm, %ld kB at the end (%+ld kB)\n", _warm.RssKb, _last.RssKb, grown);
        return 0;
    }

private:
    enum class PauseIntent { Resume = 0, Quit = 1 };

    void _Report(const std::string& when)
    {
        const Memory memory = ReadMemory();
        if (when == "warm")
            _warm = memory;
        _last = memory;
        std::printf("%-10s levels %4d  frames %8lld  RSS %7ld kB  peak RSS %7ld kB  objects %5d  routines %4zu  cached: resources %4zu, "
                    "texture copies %3zu, drawn copies %4zu\n",
            when.c_str(), _won, static_cast<long long>(_frames), memory.RssKb, memory.PeakKb, CountObjects(), engine::RoutineScheduler::ActiveCount(),
            engine::Resources::CachedCount(), engine::TextureVariants::CachedCount(), engine::SoftwareQuads::CachedCount());
        std::fflush(stdout);
    }

    // On a busy machine a frame's wall time also counts the time others ran; the main thread's own CPU
    // time is the frame's work.
    static double _ThreadCpuMs()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    void _Frame()
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = _ThreadCpuMs();
        _game.Frame();
        const double cpuMs = _ThreadCpuMs() - cpuStart;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++_frames;
        ++_framesSinceWin;
        _totalMs += ms;
        _slowestCpuMs = std::max(_slowestCpuMs, cpuMs);
        if (ms > _slowestMs) {
            _slowestMs = ms;
            _slowestFrame = _frames;
            _slowestWhere = _Where();
        }
        _CountLevelEnd();
    }

    void _Tap(const engine::GameObject* go)
    {
        if (!go)
            return _Frame();
        _Touched(go->Name());
        const glm::vec2 at = TestDriver::ScreenCentre(go);
        engine::Input::InjectPointerDown(at, 0);
        _Frame();
        engine::Input::InjectPointerUp(at, 0);
        _Frame();
    }

    void _Tap(const MyClasses::UI::MyGuiButton* button) { _Tap(button ? button->GetGameObject() : nullptr); }

    void _Key(engine::KeyCode key)
    {
        _Touched("key " + std::to_string(static_cast<int>(key)));
        engine::Input::InjectKeyDown(key);
        _Frame();
        engine::Input::InjectKeyUp(key);
        _Frame();
    }

    // What the player last did, for the report of a slow frame.
    void _Touched(std::string what)
    {
        _lastTouch = std::move(what);
        _lastTouchFrame = _frames;
    }

    void _Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            _Frame();
    }

    static MyGuiManager* _Manager() { return MyGuiManager::Instance(); }

    Tandeo::GameScene* _Play() const
    {
        auto* scene = _Manager()->CurrentScene();
        return scene && scene->ID() == ESceneID::GameScene ? dynamic_cast<Tandeo::GameScene*>(scene) : nullptr;
    }

    EGameMode _Mode() const { return static_cast<EGameMode>(_visit % 3); }

    // A won level is the running level ending with nothing left to join; a lost one ends on a result.
    void _CountLevelEnd()
    {
        auto* play = _Play();
        if (!play || play->State() != EBaseState::Update) {
            _wasRunning = false;
            return;
        }
        const bool isRunning = play->IsStarted();
        if (_wasRunning && !isRunning && play->Board() && !play->Board()->IsHasAvailablePair()) {
            ++_won;
            ++_wonInVisit;
            ++_wonBy[static_cast<int>(play->Mode()) % 3];
            _pairsInLevel = 0;
        }
        _wasRunning = isRunning;
    }

    std::string _Where() const
    {
        auto* scene = _Manager()->CurrentScene();
        auto* popup = _Manager()->CurrentPopup();
        std::string where = scene ? "scene " + std::to_string(static_cast<int>(scene->ID())) : "no scene";
        if (popup)
            where += ", popup " + std::to_string(static_cast<int>(popup->ID())) + " in state " + std::to_string(static_cast<int>(popup->State()));
        if (auto* play = _Play())
            where += std::string(", ") + GameModeName(play->Mode()) + " level " + std::to_string(play->Level()) + (play->IsStarted() ? " running" : "");
        if (engine::OverlayLayer::AnyFullScreen())
            where += ", a platform screen up";
        if (!_lastTouch.empty())
            where += ", " + std::to_string(_frames - _lastTouchFrame) + " frames after " + _lastTouch;
        return where;
    }

    // One thing a player would do next, or a frame of waiting.
    void _Act()
    {
        // A full-screen ad or platform dialog: the back key closes it.
        if (engine::OverlayLayer::AnyFullScreen())
            return _Key(engine::KeyCode::Escape);
        if (auto* popup = _Manager()->CurrentPopup()) {
            if (popup->State() != EBaseState::Update)
                return _Frame();
            return _Answer(*popup);
        }
        auto* scene = _Manager()->CurrentScene();
        if (!scene || scene->State() != EBaseState::Update)
            return _Frame();
        if (scene->ID() == ESceneID::MainMenuScene)
            return _PickMode(*scene);
        if (auto* play = _Play())
            return _PlayOn(*play);
        _Frame();
    }

    void _PickMode(MyClasses::UI::MyGuiScene& menu)
    {
        static constexpr std::array<const char*, 3> BUTTONS { "ButtonClassic", "ButtonSurvival", "ButtonChallenge" };
        const std::string path = std::string("Mid/") + BUTTONS[static_cast<size_t>(_Mode())] + "/Background/ButtonPosition/Button";
        _Tap(MyClasses::MyUtilities::FindObject(menu.RootObject(), path));
        _Frames(2);
    }

    void _PlayOn(Tandeo::GameScene& play)
    {
        if (!play.IsStarted() || play.IsProcessing() || !play.Board())
            return _Frame();
        if (play.Mode() != _Mode()) {
            // The menu resumed a game of the mode the player meant to leave: leave it again.
            _pauseIntent = PauseIntent::Quit;
            return _Pause(play);
        }
        ++_pairsInLevel;
        if (_wonInVisit >= WINS_PER_VISIT && _IsLeavingMidway() && _pairsInLevel == 2) {
            _pauseIntent = PauseIntent::Quit;
            return _Pause(play);
        }
        if (_wonInVisit == 0 && _pairsInLevel == 3) {
            _pauseIntent = PauseIntent::Resume;
            return _Pause(play);
        }
        if (_Mode() != EGameMode::Classic && _won % 3 == 1 && _pairsInLevel == 4)
            return _UseItem(play);
        _JoinReportedPair(play);
    }

    // Survival has no result to leave by, and every other classic visit ends midway: both quit from the
    // pause, which leaves the game saved for the next visit.
    bool _IsLeavingMidway() const { return _Mode() == EGameMode::Survival || (_Mode() == EGameMode::Classic && _visit % 2 == 1); }

    void _JoinReportedPair(Tandeo::GameScene& play)
    {
        auto pair = play.Board()->GetValidPairView();
        if (!pair)
            return _Frame();
        for (auto* piece : *pair)
            _Tap(piece->Button());
        for (int i = 0; i < 600 && play.IsProcessing() && play.IsStarted(); ++i)
            _Frame();
    }

    void _Pause(Tandeo::GameScene& play)
    {
        ++_pauses;
        _Tap(MyClasses::MyUtilities::FindObject(play.RootObject(), "TopBarRight/Pause/ButtonPause"));
    }

    // The three items in turn; the group rocket is aimed at the first piece it marks.
    void _UseItem(Tandeo::GameScene& play)
    {
        static constexpr std::array<const char*, 3> ITEMS { "ButtonHourglass", "ButtonRocketB1", "ButtonRocketG2" };
        const char* item = ITEMS[static_cast<size_t>(_items++ % 3)];
        _Tap(MyClasses::MyUtilities::FindObject(play.RootObject(), std::string("TopBarRight/Skills/") + item));
        for (const auto& view : play.Board()->PieceViews())
            if (view && view->IsSuggest()) {
                _Tap(view->Button());
                break;
            }
        for (int i = 0; i < 900 && play.IsProcessing() && play.IsStarted(); ++i)
            _Frame();
    }

    void _Answer(MyClasses::UI::MyGuiPopup& popup)
    {
        if (auto* result = dynamic_cast<Tandeo::ResultPopup*>(&popup))
            return _AnswerResult(*result);
        if (auto* pause = dynamic_cast<Tandeo::PausePopup*>(&popup)) {
            _Frames(20);
            const bool isQuit = _pauseIntent == PauseIntent::Quit;
            _Tap(MyClasses::MyUtilities::FindObject(pause->RootObject(), isQuit ? "Container/Buttons/ButtonQuit/Button" : "Container/Buttons/ButtonResume/Button"));
            if (isQuit) {
                ++_quits;
                _NextVisit();
            }
            _pauseIntent = PauseIntent::Resume;
            return _Frames(2);
        }
        if (auto* reward = dynamic_cast<Tandeo::RewardPopup*>(&popup))
            return _OpenOneBox(*reward);
        if (auto* reload = dynamic_cast<Tandeo::ReloadPopup*>(&popup))
            return _Tap(reload->ButtonRight());
        if (auto* choice = dynamic_cast<Tandeo::LevelPopup*>(&popup)) {
            _Tap(MyClasses::MyUtilities::FindObject(choice->RootObject(), "Container/ButtonCur"));
            return _Frames(30);
        }
        // The offers of time for a video: the player goes on without.
        if (auto* offer = dynamic_cast<MyClasses::UI::MyGuiPopup2Buttons*>(&popup))
            return _Tap(offer->ButtonLeft());
        // The rules and anything else that closes with the back key.
        _Key(engine::KeyCode::Escape);
        _Frames(10);
    }

    void _AnswerResult(Tandeo::ResultPopup& result)
    {
        const auto* model = std::any_cast<Tandeo::ResultModel>(&result.AttachedData());
        if (model && !model->IsWin && &result != _lastDefeat) {
            ++_defeats;
            _lastDefeat = &result;
        }
        // The first tap only finishes the count-up.
        _Frames(30);
        const auto shown = [](const MyClasses::UI::MyGuiButton* button) { return button && button->GetGameObject()->ActiveInHierarchy(); };
        const bool isLeaving = _wonInVisit >= WINS_PER_VISIT && !_IsLeavingMidway();
        if (!isLeaving && shown(result.ButtonNext()))
            _Tap(result.ButtonNext());
        else if (!isLeaving && shown(result.ButtonRetry()))
            _Tap(result.ButtonRetry());
        else {
            _Tap(result.ButtonMainMenu());
            if (result.State() != EBaseState::Update)
                _NextVisit();
            return _Frames(2);
        }
        _Frames(2);
        if (result.State() == EBaseState::Update)
            _Tap(shown(result.ButtonNext()) ? result.ButtonNext() : result.ButtonRetry());
        _lastDefeat = nullptr;
        _Frames(2);
    }

    // One box picked, then the popup closed. Each copy of the popup is dropped once hidden, so each
    // step is one action and the next finds the popup again.
    void _OpenOneBox(Tandeo::RewardPopup& reward)
    {
        if (&reward == _pickedIn) {
            _Tap(MyClasses::MyUtilities::FindObject(reward.RootObject(), "Container/ButtonClose"));
            _pickedIn = nullptr;
            return _Frames(10);
        }
        _pickedIn = &reward;
        if (auto* boxes = MyClasses::MyUtilities::FindObject(reward.RootObject(), "Container/TreasuryBoxes"))
            for (int i = 0; i < boxes->GetTransform()->ChildCount(); ++i)
                if (auto* box = boxes->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<Tandeo::TreasuryBoxView>();
                    box && box->GetGameObject()->ActiveInHierarchy()) {
                    _Tap(box->ButtonOpen());
                    break;
                }
        _Frames(90);
    }

    void _NextVisit()
    {
        ++_visit;
        _wonInVisit = 0;
        _pairsInLevel = 0;
    }

    HeadlessGame& _game;
    int _levels;
    int _won { 0 };
    std::array<int, 3> _wonBy {};
    int _defeats { 0 };
    int _pauses { 0 };
    int _quits { 0 };
    int _items { 0 };
    int _visit { 0 };
    int _wonInVisit { 0 };
    int _pairsInLevel { 0 };
    bool _wasRunning { false };
    PauseIntent _pauseIntent { PauseIntent::Resume };
    const Tandeo::ResultPopup* _lastDefeat { nullptr };
    const Tandeo::RewardPopup* _pickedIn { nullptr };
    int64_t _frames { 0 };
    int _framesSinceWin { 0 };
    double _totalMs { 0 };
    double _slowestMs { 0 };
    double _slowestCpuMs { 0 };
    int64_t _slowestFrame { 0 };
    std::string _slowestWhere;
    std::string _lastTouch;
    int64_t _lastTouchFrame { 0 };
    Memory _warm;
    Memory _last;
};

} // namespace

int main(int argc, char** argv)
{
    const std::optional<int> levels = argc > 1 ? ParseCount(argv[1], MAX_LEVELS) : std::optional<int>(DEFAULT_LEVELS);
    const std::optional<int> seed = argc > 2 ? ParseCount(argv[2], 1 << 30) : std::optional<int>(1);
    if (argc > 3 || !levels || !seed) {
        std::fprintf(stderr, "usage: long_run [levels, 1 to %d] [seed, a positive whole number]\n", MAX_LEVELS);
        return 2;
    }
    // The game's own lines would bury the figures: errors still show, and every warning and error is counted.
    engine::Log::SetMinimumConsoleLevel(engine::LogLevel::Error);
    std::array<int, 3> logged {};
    auto counting = engine::Log::AddSink([&logged](engine::LogLevel level, const std::string&) { ++logged[static_cast<size_t>(level)]; });
    // A data folder of its own, so that two runs at once don't share a profile.
    HeadlessGame game("tandeo-long-run-" + std::to_string(getpid()), WIDTH, HEIGHT, static_cast<uint32_t>(*seed));
    const int status = LongRun(game, *levels).Run();
    std::printf("log: %d warnings, %d errors\n", logged[1], logged[2]);
    return status;
}
