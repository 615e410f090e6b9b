/*
 * Plays the part of an ads SDK on the desktop: banners are strips and full-screen ads are cards,
 * both drawn on the overlay layer. ReadBehaviour settles for each ad kind whether loads succeed,
 * how long they take and whether showing fails. Answers go through one DelayedCalls queue shared
 * by the service and its ads, so they come from the frame loop and not from inside the call that
 * asked. Each banner and ad owns an alive flag, and Later checks it before running a report that
 * uses the object.
 */
#include "platform/DesktopAdsService.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Overlay.h"
#include "engine/OverlayLayer.h"
#include "engine/OverlayPainter.h"
#include "platform/DelayedCalls.h"
#include "platform/DialogOverlay.h"
#include "platform/ServiceBehaviour.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
using namespace StandInAds;

// Reports go through here, so that one that comes after its ad or banner is gone is dropped.
void Later(DelayedCalls& later, const std::shared_ptr<bool>& alive, std::function<void()> work, double seconds = 0.0)
{
    // Only a weak pointer to the flag is kept, so a waiting report does not prolong anything. It
    // is dropped when the owner has been freed and also when Destroy has set the flag to false on
    // an owner that still exists.
    later.After(seconds, [alive = std::weak_ptr<bool>(alive), work = std::move(work)] {
        if (auto held = alive.lock(); held && *held)
            work();
    });
}

// A strip at the top or bottom of the screen; it takes no input.
class BannerOverlay : public engine::Overlay {
public:
    BannerOverlay(AdSize size, AdPosition position)
        : _size(size)
        , _position(position)
    {
    }
    bool IsFullScreen() const override { return false; }
    bool OnBackKey() override { return false; }
    void Draw(engine::OverlayPainter& painter) override
    {
        const float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height());
        // Points as a phone has them: 360 across the shorter side.
        const float point = std::min(w, h) / 360.0f;
        // On a 1080 x 1920 screen a point is 3 pixels, so a 320 x 50 banner becomes 960 x 150 with
        // 60 pixels free on either side. The strip is cut to the screen if it would be larger.
        const float stripW = std::min(w, static_cast<float>(_size.Width) * point), stripH = std::min(h, static_cast<float>(_size.Height) * point);
        // The origin is at the bottom: Top gives 1920 - 150 = 1770 and Bottom gives 0.
        const float y = _position == AdPosition::Top ? h - stripH : _position == AdPosition::Bottom ? 0.0f : (h - stripH) * 0.5f;
        const engine::Rect strip { (w - stripW) * 0.5f, y, stripW, stripH };
        painter.Fill(strip, { 0.99f, 0.85f, 0.25f, 1.0f });
        painter.Label("Test ad: banner", strip, static_cast<int>(stripH * 0.35f), { 0.12f, 0.12f, 0.14f, 1.0f });
    }

private:
    AdSize _size;
    AdPosition _position;
};

// Being loaded and being hidden are kept apart, so Show and Hide may come before the load ends.
// Hide then keeps the strip off the screen although OnLoaded is still raised, and a later Show
// brings it up.
class DesktopBanner : public BannerView {
public:
    DesktopBanner(std::shared_ptr<DelayedCalls> later, DesktopAdsService::KindBehaviour behaviour, std::string unitId, AdSize size, AdPosition position)
        : _later(std::move(later))
        , _behaviour(behaviour)
        , _unitId(std::move(unitId))
        , _strip(std::make_shared<BannerOverlay>(size, position))
    {
    }
    // The layer is handed a shared pointer to the strip, so freeing the banner alone need not take
    // it off the screen.
    ~DesktopBanner() override { Destroy(); }

    void Load(const AdRequest&) override
    {
        // A destroyed banner and one set to hang report nothing, neither success nor failure.
        if (!*_alive || _behaviour.Load == LoadOutcome::Hang)
            return;
        Later(*_later, _alive, [this] {
            // An empty unit id fails even where the behaviour says fill, and its error goes before
            // the one for no fill.
            if (_unitId.empty() || _behaviour.Load == LoadOutcome::Fail)
                return Raise(OnFailedToLoad, _unitId.empty() ? NO_UNIT_ID : NO_FILL);
            _loaded = true;
            if (!_hidden)
                engine::OverlayLayer::Show(_strip);
            // Raised last, since a handler may destroy the banner and no member is touched after
            // it.
            Raise(OnLoaded);
        }, _behaviour.LoadSeconds);
    }
    void Show() override
    {
        _hidden = false;
        if (*_alive && _loaded)
            engine::OverlayLayer::Show(_strip);
    }
    void Hide() override
    {
        _hidden = true;
        engine::OverlayLayer::Hide(*_strip);
    }
    void Destroy() override
    {
        *_alive = false;
        engine::OverlayLayer::Hide(*_strip);
    }

private:
    std::shared_ptr<DelayedCalls> _later;
    DesktopAdsService::KindBehaviour _behaviour;
    std::string _unitId;
    std::shared_ptr<BannerOverlay> _strip;
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
    bool _loaded { false };
    bool _hidden { false };
};

// A full-screen ad has the sound to itself.
class AdCard : public DialogOverlay {
public:
    bool PausesAudio() const override { return true; }
};

// An ad can be shown once. Show puts up a card, the card's buttons and back key lead to Close, and
// a rewarded ad also counts its watching time in Watch. The handlers hear of each step through the
// queue.
class DesktopAd : public FullScreenAd {
public:
    DesktopAd(std::shared_ptr<DelayedCalls> later, AdKind kind, DesktopAdsService::KindBehaviour behaviour, std::string unitId)
        : _later(std::move(later))
        , _kind(kind)
        , _behaviour(behaviour)
        , _unitId(std::move(unitId))
    {
    }
    ~DesktopAd() override { Destroy(); }

    AdKind Kind() const override { return _kind; }
    bool CanShow() const override { return *_alive && !_shown; }

    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override
    {
        // After Destroy this branch is taken too, but Later then drops the report, so only a
        // second Show of a living ad hears ALREADY_SHOWN.
        if (!CanShow())
            return Later(*_later, _alive, [this] { Raise(OnFailedToShow, ALREADY_SHOWN); });
        // Set before the failure test, so a show that fails uses the ad up as well.
        _shown = true;
        if (_behaviour.ShowFails)
            return Later(*_later, _alive, [this] { Raise(OnFailedToShow, SHOW_FAILED); });
        _onReward = std::move(onUserEarnedReward);
        _card = MakeCard();
        engine::OverlayLayer::Show(_card);
        Later(*_later, _alive, [this] {
            Raise(OnOpened);
            if (_kind == AdKind::AppOpen)
                Raise(OnImpression);
        });
    }

    void Destroy() override
    {
        *_alive = false;
        TakeDown();
    }

private:
    // The callbacks hold a plain pointer to this ad, which is why Destroy, also run by the
    // destructor, takes the card down.
    std::shared_ptr<DialogOverlay> MakeCard()
    {
        auto card = std::make_shared<AdCard>();
        card->Title = "Test ad";
        // The back key does the same as the button; on a rewarded ad that has not been watched to
        // the end it closes without a reward.
        card->OnBack = [this] { Close(); };
        switch (_kind) {
        case AdKind::Rewarded:
            card->Body = "Rewarded video (" + _unitId + ")\nWatch it to the end for the reward.";
            card->Progress = 0.0f;
            card->Buttons = { { "Skip", [this] { Close(); } } };
            card->OnAdvance = [this](float dt) { Watch(dt); };
            break;
        case AdKind::AppOpen:
            card->Splash = true;
            card->CardColour = { 0.13f, 0.16f, 0.24f, 1.0f };
            card->InkColour = { 0.95f, 0.95f, 0.97f, 1.0f };
            card->Title = "Test ad: welcome back";
            card->Body = "App-open ad (" + _unitId + ")";
            card->Buttons = { { "Continue", [this] { Close(); } } };
            break;
        default:
            card->Body = "Interstitial (" + _unitId + ")\nA stand-in for a full-screen ad.";
            card->Buttons = { { "Close", [this] { Close(); } } };
            break;
        }
        return card;
    }

    // The progress bar fills in real time; once full the reward is earned and Skip turns into Close.
    void Watch(float dt)
    {
        // Time that comes in after the reward or after the card is gone is ignored, so the reward
        // is given at most once.
        if (_earned || !_card)
            return;
        // The lower limit of a millisecond keeps the division below from dividing by zero when the
        // watching time is 0. With 5 seconds to watch, 2 seconds watched put the bar at 0.4.
        const double watch = std::max(_behaviour.WatchSeconds, 1e-3);
        _watched += dt;
        _card->Progress = static_cast<float>(std::min(1.0, _watched / watch));
        if (_watched < watch)
            return;
        _earned = true;
        // Only the label changes; the button's action is Close from the start.
        _card->Buttons[0].Label = "Close";
        // Queued as soon as it is earned, so it comes before the OnClosed of a Close that follows,
        // as calls run in order of their due time.
        Later(*_later, _alive, [this] {
            if (_onReward)
                _onReward(REWARD);
        });
    }

    void Close()
    {
        // The card exists only while the ad is up, so a second close finds none and OnClosed is
        // not raised twice.
        if (!_card)
            return;
        TakeDown();
        Later(*_later, _alive, [this] { Raise(OnClosed); });
    }

    // Reports nothing, so Destroy can use it without raising OnClosed.
    void TakeDown()
    {
        if (_card)
            engine::OverlayLayer::Hide(*_card);
        _card.reset();
    }

    std::shared_ptr<DelayedCalls> _later;
    AdKind _kind;
    DesktopAdsService::KindBehaviour _behaviour;
    std::string _unitId;
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
    std::shared_ptr<DialogOverlay> _card;
    std::function<void(const AdReward&)> _onReward;
    bool _shown { false };
    bool _earned { false };
    double _watched { 0 };
};

DesktopAdsService::KindBehaviour ReadKind(const nlohmann::json& ads, std::string_view key, const DesktopAdsService::KindBehaviour& fallback)
{
    const std::string path = "ads." + std::string(key);
    const auto& section = ServiceBehaviour::Object(ads, key, path);
    DesktopAdsService::KindBehaviour kind;
    // The position of the word is cast to LoadOutcome, so the list must keep the enum's order:
    // "hang" is 2, which is Hang.
    kind.Load = static_cast<LoadOutcome>(ServiceBehaviour::Choice(section, "load", { "fill", "fail", "hang" }, static_cast<size_t>(fallback.Load), path + ".load"));
    kind.LoadSeconds = ServiceBehaviour::Seconds(section, "loadSeconds", fallback.LoadSeconds, path + ".loadSeconds");
    // The same by position: "fail" is 1 and gives true.
    kind.ShowFails = ServiceBehaviour::Choice(section, "show", { "open", "fail" }, fallback.ShowFails ? 1 : 0, path + ".show") == 1;
    kind.WatchSeconds = ServiceBehaviour::Seconds(section, "watchSeconds", fallback.WatchSeconds, path + ".watchSeconds");
    return kind;
}
} // namespace

DesktopAdsService::DesktopAdsService()
    : DesktopAdsService(ReadBehaviour())
{
}

DesktopAdsService::DesktopAdsService(const Behaviour& behaviour)
    : _behaviour(behaviour)
    , _later(std::make_shared<DelayedCalls>())
{
}

DesktopAdsService::~DesktopAdsService() = default;

DesktopAdsService::Behaviour DesktopAdsService::ReadBehaviour()
{
    const auto ads = ServiceBehaviour::Section("ads");
    Behaviour b;
    b.InitializeSeconds = ServiceBehaviour::Seconds(ads, "initializeSeconds", b.InitializeSeconds, "ads.initializeSeconds");
    // In the order of AdKind, because Kinds is indexed by its values: "rewarded" is 2, as
    // AdKind::Rewarded is. The values already in b serve as fallbacks.
    const char* const keys[] = { "banner", "interstitial", "rewarded", "appOpen" };
    for (size_t i = 0; i < b.Kinds.size(); ++i)
        b.Kinds[i] = ReadKind(ads, keys[i], b.Kinds[i]);
    return b;
}

void DesktopAdsService::Initialize(std::function<void()> onComplete)
{
    // Even with a delay of 0 the answer waits for the queue to run, so the caller has returned by
    // then. An empty callback is accepted.
    _later->After(_behaviour.InitializeSeconds, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

void DesktopAdsService::SetRequestConfiguration(const RequestConfiguration& configuration)
{
    const auto& tag = configuration.TagForChildDirectedTreatment;
    // The tag has three states, so its presence is tested before its value is read.
    engine::Log::Info(std::string("[DesktopAdsService] SetRequestConfiguration(): child-directed treatment ") + (!tag ? "unset" : *tag ? "true" : "false"));
}

void DesktopAdsService::SetMediationConsent(const std::string& key, bool value)
{
    engine::Log::Info("[DesktopAdsService] SetMediationConsent(): \"" + key + "\" = " + (value ? "true" : "false"));
}

std::unique_ptr<BannerView> DesktopAdsService::CreateBanner(const std::string& unitId, AdSize size, AdPosition position)
{
    return std::make_unique<DesktopBanner>(_later, _behaviour.Kinds[static_cast<size_t>(AdKind::Banner)], unitId, size, position);
}

void DesktopAdsService::Load(AdKind kind, const std::string& unitId, const AdRequest&, LoadReport onLoaded)
{
    const KindBehaviour& behaviour = _behaviour.Kinds[static_cast<size_t>(kind)];
    // Without a callback there is no one to give the ad to, so nothing is queued; a hanging load
    // is not queued either and its callback is not called.
    if (!onLoaded || behaviour.Load == LoadOutcome::Hang)
        return;
    // Takes copies of the behaviour and the unit id, as the references they come from may be gone
    // when the delay ends.
    _later->After(behaviour.LoadSeconds, [later = _later, kind, behaviour, unitId, onLoaded = std::move(onLoaded)] {
        // Tested first, so a banner gets this error whatever its unit id and whether its behaviour
        // says fill or fail.
        if (kind == AdKind::Banner)
            return onLoaded(nullptr, AdError { 2, "Banners load through their view" });
        if (unitId.empty())
            return onLoaded(nullptr, NO_UNIT_ID);
        if (behaviour.Load == LoadOutcome::Fail)
            return onLoaded(nullptr, NO_FILL);
        onLoaded(std::make_unique<DesktopAd>(later, kind, behaviour, unitId), std::nullopt);
    });
}

} // namespace platform
