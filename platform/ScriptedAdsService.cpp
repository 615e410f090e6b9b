/*
 * Plays an ads SDK from queues of scripted outcomes. Every load or show takes the next outcome of
 * its kind and turns it into callbacks, which go out through the core's Answers; an outcome that
 * hangs is parked until a test command ends it. The service, its ads and its banners share one
 * Core, so an ad or banner can outlive the service. Ads and banners list themselves there by raw
 * pointer while they live, which is how the commands find them.
 */
#include "platform/ScriptedAdsService.h"

#include <algorithm>
#include <array>
#include <deque>

namespace platform {

namespace {
using namespace StandInAds;

std::string Name(AdKind kind) { return std::string(AdKindName(kind)); }
} // namespace

class ScriptedAd;
class ScriptedBanner;

// The state shared by the service and all it hands out. Loads and Shows are indexed by the number
// of the AdKind, so a kind numbered 4 or more would run past the arrays.
struct ScriptedAdsService::Core {
    ScriptedAnswers Answers;
    std::array<std::deque<LoadOutcome>, 4> Loads;
    std::array<std::deque<ShowOutcome>, 4> Shows;
    bool InitializeHangs { false };
    std::vector<std::function<void()>> HungInitializations;
    // A load waiting for AnswerLoad. Banner and full-screen loads wait in the same queue, and
    // Answer hides how each is delivered.
    struct Hung {
        AdKind Kind;
        std::function<void(LoadOutcome)> Answer;
    };
    std::deque<Hung> HungLoads;
    std::vector<ScriptedAd*> Ads; // alive ones, each removing itself
    std::vector<ScriptedBanner*> Banners;

    LoadOutcome NextLoad(AdKind kind) { return Next(Loads, kind, LoadOutcome::Fill); }
    ShowOutcome NextShow(AdKind kind) { return Next(Shows, kind, ShowOutcome::WatchedToEnd); }

    // Takes the front outcome, or the fallback once the script has run out. After
    // ScriptLoads(kind, { Hang, Fill }) the first load waits, the second fills, and later ones
    // fill by default.
    template<class Outcome>
    static Outcome Next(std::array<std::deque<Outcome>, 4>& queues, AdKind kind, Outcome fallback)
    {
        auto& queue = queues[static_cast<size_t>(kind)];
        if (queue.empty())
            return fallback;
        auto next = queue.front();
        queue.pop_front();
        return next;
    }
};

class ScriptedAd : public FullScreenAd {
public:
    ScriptedAd(std::shared_ptr<ScriptedAdsService::Core> core, AdKind kind)
        : _core(std::move(core))
        , _kind(kind)
    {
        _core->Ads.push_back(this);
    }
    ~ScriptedAd() override { std::erase(_core->Ads, this); }

    AdKind Kind() const override { return _kind; }
    bool CanShow() const override
    {
        _core->Answers.Record(Name(_kind) + ".CanShow");
        return !_shown && !_destroyed;
    }

    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override
    {
        _core->Answers.Record(Name(_kind) + ".Show");
        // Tested before NextShow, so a refused show uses up no scripted outcome.
        if (_shown || _destroyed)
            return _core->Answers.Answer([this] { Raise(OnFailedToShow, ALREADY_SHOWN); });
        // Set whatever the outcome, so an ad that fails to open cannot be shown again either.
        _shown = true;
        _onReward = std::move(onUserEarnedReward);
        using Outcome = ScriptedAdsService::ShowOutcome;
        switch (_core->NextShow(_kind)) {
        case Outcome::FailsToOpen:
            return _core->Answers.Answer([this] { Raise(OnFailedToShow, SHOW_FAILED); });
        case Outcome::StaysOpen:
            // Set before the answer, so that CloseShow already finds the ad from within its opened
            // event.
            _open = true;
            return _core->Answers.Answer([this] { Open(); });
        case Outcome::Skipped:
            return _core->Answers.Answer([this] {
                Open();
                End(false);
            });
        case Outcome::WatchedToEnd:
            break;
        }
        _core->Answers.Answer([this] {
            Open();
            End(true);
        });
    }

    void Destroy() override
    {
        _core->Answers.Record(Name(_kind) + ".Destroy");
        _destroyed = true;
        // Hides the ad from CloseShow, so a destroyed ad is not closed later.
        _open = false;
    }

    bool IsOpen() const { return _open && !_destroyed; }
    void Close(bool earnedReward)
    {
        // Cleared first, so a CloseShow made from the closing callbacks does not end the same show
        // twice.
        _open = false;
        _core->Answers.Answer([this, earnedReward] { End(earnedReward); });
    }

private:
    void Open()
    {
        Raise(OnOpened);
        if (_kind == AdKind::AppOpen)
            Raise(OnImpression);
    }
    void End(bool earnedReward)
    {
        // The reward goes out before the closed event, and needs all three: an earned end, a
        // rewarded ad and a callback. A skipped show gets here with false and only closes.
        if (earnedReward && _kind == AdKind::Rewarded && _onReward)
            _onReward(REWARD);
        Raise(OnClosed);
    }

    std::shared_ptr<ScriptedAdsService::Core> _core;
    AdKind _kind;
    std::function<void(const AdReward&)> _onReward;
    bool _shown { false };
    bool _destroyed { false };
    bool _open { false };
};

class ScriptedBanner : public BannerView {
public:
    explicit ScriptedBanner(std::shared_ptr<ScriptedAdsService::Core> core)
        : _core(std::move(core))
    {
        _core->Banners.push_back(this);
    }
    ~ScriptedBanner() override { std::erase(_core->Banners, this); }

    void Load(const AdRequest&) override
    {
        _core->Answers.Record("Banner.Load");
        // The call is recorded even on a destroyed banner, but takes no outcome from the script.
        if (_destroyed)
            return;
        LoadOutcome outcome = _core->NextLoad(AdKind::Banner);
        if (outcome != LoadOutcome::Hang)
            return Deliver(outcome);
        // The queue may outlive the banner, so the raw this is used only while _alive can still be
        // locked. For a banner already gone the answer is dropped, though AnswerLoad still returns
        // true.
        _core->HungLoads.push_back({ AdKind::Banner, [alive = std::weak_ptr<bool>(_alive), this](LoadOutcome o) {
                                        if (alive.lock())
                                            Deliver(o);
                                    } });
    }
    void Show() override { _core->Answers.Record("Banner.Show"); }
    void Hide() override { _core->Answers.Record("Banner.Hide"); }
    void Destroy() override
    {
        _core->Answers.Record("Banner.Destroy");
        _destroyed = true;
    }

    bool Fire(bool opened)
    {
        if (_destroyed)
            return false;
        _core->Answers.Answer([this, opened] { Raise(opened ? OnOpened : OnClosed); });
        return true;
    }

private:
    void Deliver(LoadOutcome outcome)
    {
        // Needed for hung loads too: the banner may have been destroyed, yet still exist, by the
        // time the answer comes.
        if (_destroyed)
            return;
        _core->Answers.Answer([this, outcome] {
            if (outcome == LoadOutcome::Fill)
                Raise(OnLoaded);
            else
                Raise(OnFailedToLoad, NO_FILL);
        });
    }

    std::shared_ptr<ScriptedAdsService::Core> _core;
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
    bool _destroyed { false };
};

namespace {
void DeliverLoad(const std::shared_ptr<ScriptedAdsService::Core>& core, AdKind kind, const std::string& unitId, const AdsService::LoadReport& report, LoadOutcome outcome)
{
    // Captures by reference, so it relies on Answer having finished the call when it returns. The
    // order of the tests decides the error: an empty unit id fails as NO_UNIT_ID even when the
    // outcome is Fill.
    core->Answers.Answer([&] {
        if (kind == AdKind::Banner)
            return report(nullptr, NOT_A_FULL_SCREEN_KIND);
        if (unitId.empty())
            return report(nullptr, NO_UNIT_ID);
        if (outcome != LoadOutcome::Fill)
            return report(nullptr, NO_FILL);
        report(std::make_unique<ScriptedAd>(core, kind), std::nullopt);
    });
}
} // namespace

ScriptedAdsService::ScriptedAdsService()
    : _core(std::make_shared<Core>())
{
}

ScriptedAdsService::~ScriptedAdsService() = default;

// Appends to what is still queued, so repeated calls build one longer script.
void ScriptedAdsService::ScriptLoads(AdKind kind, std::vector<LoadOutcome> outcomes)
{
    auto& queue = _core->Loads[static_cast<size_t>(kind)];
    queue.insert(queue.end(), outcomes.begin(), outcomes.end());
}

void ScriptedAdsService::ScriptShows(AdKind kind, std::vector<ShowOutcome> outcomes)
{
    auto& queue = _core->Shows[static_cast<size_t>(kind)];
    queue.insert(queue.end(), outcomes.begin(), outcomes.end());
}

void ScriptedAdsService::SetAnswerThread(AnswerThread thread) { _core->Answers.SetThread(thread); }

// Affects later Initialize calls only; those already waiting stay until FinishInitialize.
void ScriptedAdsService::SetInitializeHangs(bool hangs) { _core->InitializeHangs = hangs; }

bool ScriptedAdsService::FinishInitialize()
{
    // Taken out before the callbacks run, so an Initialize made from one of them waits in the
    // fresh list and does not disturb this loop.
    auto hung = std::move(_core->HungInitializations);
    _core->HungInitializations.clear();
    for (auto& done : hung)
        _core->Answers.Answer(done);
    return !hung.empty();
}

bool ScriptedAdsService::AnswerLoad(AdKind kind, LoadOutcome outcome)
{
    auto& hung = _core->HungLoads;
    auto it = std::find_if(hung.begin(), hung.end(), [&](const Core::Hung& h) { return h.Kind == kind; });
    // Hang is no answer: it is refused and the load goes on waiting.
    if (it == hung.end() || outcome == LoadOutcome::Hang)
        return false;
    // Moved out and erased before the call, because the callback may start another load that
    // hangs, and growing the deque would invalidate the iterator.
    auto answer = std::move(it->Answer);
    hung.erase(it);
    answer(outcome);
    return true;
}

size_t ScriptedAdsService::HungLoads(AdKind kind) const
{
    return static_cast<size_t>(std::count_if(_core->HungLoads.begin(), _core->HungLoads.end(), [&](const Core::Hung& h) { return h.Kind == kind; }));
}

bool ScriptedAdsService::CloseShow(AdKind kind, bool earnedReward)
{
    for (auto* ad : _core->Ads)
        if (ad->Kind() == kind && ad->IsOpen()) {
            ad->Close(earnedReward);
            // Leaves the loop at once: the closing callbacks may have deleted the ad, which
            // changes the list being walked.
            return true;
        }
    return false;
}

// Looks at the newest living banner only. If that one is destroyed but not yet deleted the result
// is false, and no older banner is tried.
bool ScriptedAdsService::OpenBanner() { return !_core->Banners.empty() && _core->Banners.back()->Fire(true); }

bool ScriptedAdsService::CloseBanner() { return !_core->Banners.empty() && _core->Banners.back()->Fire(false); }

std::vector<std::string> ScriptedAdsService::Calls() const { return _core->Answers.Calls(); }

void ScriptedAdsService::ClearCalls() { _core->Answers.ClearCalls(); }

std::thread::id ScriptedAdsService::LastAnswerThread() const { return _core->Answers.LastAnswerThread(); }

void ScriptedAdsService::Initialize(std::function<void()> onComplete)
{
    _core->Answers.Record("Initialize");
    // Wrapped so that an empty onComplete can be queued or answered like any other.
    auto done = [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    };
    if (_core->InitializeHangs)
        return _core->HungInitializations.push_back(std::move(done));
    _core->Answers.Answer(done);
}

void ScriptedAdsService::SetRequestConfiguration(const RequestConfiguration& configuration)
{
    const auto& tag = configuration.TagForChildDirectedTreatment;
    // The tag has three states, and unset is recorded apart from false.
    _core->Answers.Record(std::string("SetRequestConfiguration(childDirected=") + (!tag ? "unset" : *tag ? "true" : "false") + ")");
}

void ScriptedAdsService::SetMediationConsent(const std::string& key, bool value)
{
    _core->Answers.Record("SetMediationConsent(" + key + "=" + (value ? "true" : "false") + ")");
}

std::unique_ptr<BannerView> ScriptedAdsService::CreateBanner(const std::string& unitId, AdSize size, AdPosition position)
{
    _core->Answers.Record("CreateBanner(" + unitId + ", " + std::to_string(size.Width) + "x" + std::to_string(size.Height) + ", " + std::string(AdPositionName(position)) + ")");
    return std::make_unique<ScriptedBanner>(_core);
}

void ScriptedAdsService::Load(AdKind kind, const std::string& unitId, const AdRequest&, LoadReport onLoaded)
{
    _core->Answers.Record("Load(" + Name(kind) + ", " + unitId + ")");
    // Without a receiver the call is only recorded; the script does not advance.
    if (!onLoaded)
        return;
    // Taken before the kind and unit id are checked in DeliverLoad, so a load that fails those
    // checks still uses up an outcome.
    LoadOutcome outcome = _core->NextLoad(kind);
    if (outcome != LoadOutcome::Hang)
        return DeliverLoad(_core, kind, unitId, onLoaded, outcome);
    // Weak: the core keeps what waits.
    _core->HungLoads.push_back({ kind, [weak = std::weak_ptr(_core), kind, unitId, onLoaded](LoadOutcome o) {
                                    if (auto core = weak.lock())
                                        DeliverLoad(core, kind, unitId, onLoaded, o);
                                } });
}

} // namespace platform
