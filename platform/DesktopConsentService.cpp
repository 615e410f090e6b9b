/*
 * Plays through a consent flow: update the information, load a form, show it, keep the answer on
 * disk. The service and its forms share one State through shared pointers, so an answer given in
 * the dialog shows at once in the service's status. An update has to succeed before a form counts
 * as available or can be loaded. Outcomes and delays come from the behaviour section, and reports
 * go out through DelayedCalls.
 */
#include "platform/DesktopConsentService.h"
#include "engine/JsonUtil.h"

#include "engine/Log.h"
#include "engine/OverlayLayer.h"
#include "platform/DelayedCalls.h"
#include "platform/DialogOverlay.h"
#include "platform/ServiceBehaviour.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
const char* const WHO = "DesktopConsentService";
const ConsentError UPDATE_FAILED { 1, "The consent information could not be updated" };
const ConsentError LOAD_FAILED { 2, "The consent form could not be loaded" };
const ConsentError NO_FORM { 3, "No consent form is available" };

// A missing file and one without a known answer both give None, but just the second is logged
// here, because a first run has no file yet.
ConsentChoice ReadChoice()
{
    auto text = ServiceBehaviour::ReadSmallFile(DesktopConsentService::StateFile(), WHO);
    if (!text)
        return ConsentChoice::None;
    auto state = engine::ParseJson(*text);
    // Both branches can give end(), so the one comparison below covers a document that is no
    // object as well as a missing key. The string check then keeps get() from throwing on another
    // type.
    auto stored = state.is_object() ? state.find("choice") : state.end();
    auto choice = stored != state.end() && stored->is_string() ? stored->get<std::string>() : std::string();
    if (choice == "consented")
        return ConsentChoice::Consented;
    if (choice == "refused")
        return ConsentChoice::Refused;
    engine::Log::Warning(std::string("[") + WHO + "] ReadChoice(): \"" + DesktopConsentService::StateFile().string() + "\" holds no answer; asking again");
    return ConsentChoice::None;
}

void WriteChoice(ConsentChoice choice)
{
    nlohmann::json state { { "choice", choice == ConsentChoice::Consented ? "consented" : "refused" } };
    ServiceBehaviour::WriteFile(DesktopConsentService::StateFile(), state.dump(2), WHO);
}

class DesktopConsentForm : public ConsentForm {
public:
    DesktopConsentForm(std::shared_ptr<DesktopConsentService::State> state, std::shared_ptr<DelayedCalls> later)
        : _state(std::move(state))
        , _later(std::move(later))
    {
    }
    // The button callbacks capture this, so the dialog is hidden when the form goes.
    ~DesktopConsentForm() override
    {
        if (_dialog)
            engine::OverlayLayer::Hide(*_dialog);
    }

    void Show(std::function<void(std::optional<ConsentError>)> onDismissed) override
    {
        // While the dialog is up, a second call is ignored and its onDismissed is dropped. Answer
        // clears _dialog, after which the form can be shown again.
        if (_dialog)
            return;
        _onDismissed = std::move(onDismissed);
        _dialog = std::make_shared<DialogOverlay>();
        _dialog->Title = "Your privacy";
        _dialog->Body = "May Tandeo's ad partners use data from this device to choose the ads you see? "
                        "You can answer differently later by deleting services/consent.json.";
        _dialog->Buttons = { { "Consent", [this] { Answer(ConsentChoice::Consented); } },
            { "Do not consent", [this] { Answer(ConsentChoice::Refused); } } };
        engine::OverlayLayer::Show(_dialog);
    }

private:
    // State and file are updated before the report is queued, so a receiver that asks for the
    // status already gets Obtained. Refusing is a normal end too: the report carries no error
    // either way.
    void Answer(ConsentChoice choice)
    {
        engine::OverlayLayer::Hide(*_dialog);
        _dialog.reset();
        _state->Choice = choice;
        WriteChoice(choice);
        // The callback is moved into the queued call, which therefore does not need the form to be
        // alive when it runs.
        _later->After(0.0, [report = std::move(_onDismissed)] {
            if (report)
                report(std::nullopt);
        });
    }

    std::shared_ptr<DesktopConsentService::State> _state;
    std::shared_ptr<DelayedCalls> _later;
    std::shared_ptr<DialogOverlay> _dialog;
    std::function<void(std::optional<ConsentError>)> _onDismissed;
};
} // namespace

DesktopConsentService::DesktopConsentService()
    : DesktopConsentService(ReadBehaviour())
{
}

DesktopConsentService::DesktopConsentService(const Behaviour& behaviour)
    : _behaviour(behaviour)
    , _state(std::make_shared<State>())
    , _later(std::make_shared<DelayedCalls>())
{
    // A saved answer is taken up here, so the status can be Obtained before an update has run.
    _state->Choice = ReadChoice();
}

DesktopConsentService::~DesktopConsentService() = default;

std::filesystem::path DesktopConsentService::StateFile() { return ServiceBehaviour::Folder() / "consent.json"; }

DesktopConsentService::Behaviour DesktopConsentService::ReadBehaviour()
{
    const auto section = ServiceBehaviour::Section("consent");
    Behaviour b;
    b.Required = ServiceBehaviour::Flag(section, "required", b.Required, "consent.required");
    b.FormAvailable = ServiceBehaviour::Flag(section, "formAvailable", b.FormAvailable, "consent.formAvailable");
    // Choice gives the position in the list, so 1 means "fail" and the default of 0 means
    // "succeed".
    b.UpdateFails = ServiceBehaviour::Choice(section, "update", { "succeed", "fail" }, 0, "consent.update") == 1;
    b.LoadFails = ServiceBehaviour::Choice(section, "load", { "succeed", "fail" }, 0, "consent.load") == 1;
    b.Seconds = ServiceBehaviour::Seconds(section, "seconds", b.Seconds, "consent.seconds");
    return b;
}

void DesktopConsentService::RequestConsentInfoUpdate(const ConsentRequest&, Report onUpdated)
{
    // The shared state is captured instead of this, so a late report does not reach into a
    // destroyed service. A failed update leaves Updated as it was: an earlier success still
    // counts.
    _later->After(_behaviour.Seconds, [state = _state, fails = _behaviour.UpdateFails, onUpdated = std::move(onUpdated)] {
        if (!fails)
            state->Updated = true;
        if (onUpdated)
            onUpdated(fails ? std::optional(UPDATE_FAILED) : std::nullopt);
    });
}

bool DesktopConsentService::IsConsentFormAvailable() const { return _state->Updated && _behaviour.FormAvailable; }

void DesktopConsentService::LoadConsentForm(FormReport onLoaded)
{
    if (!onLoaded)
        return;
    // The checks run when the delay ends, not when the load is asked for. With 0.2 seconds, an
    // update requested at 0 and a load requested at 0.1 work together, as the load is judged at
    // about 0.3. A configured load failure wins over a form that is not available.
    _later->After(_behaviour.Seconds, [state = _state, later = _later, behaviour = _behaviour, onLoaded = std::move(onLoaded)] {
        if (behaviour.LoadFails)
            return onLoaded(nullptr, LOAD_FAILED);
        if (!state->Updated || !behaviour.FormAvailable)
            return onLoaded(nullptr, NO_FORM);
        onLoaded(std::make_unique<DesktopConsentForm>(state, later), std::nullopt);
    });
}

ConsentStatus DesktopConsentService::GetConsentStatus() const
{
    // A stored answer comes first, so it counts before an update and even when consent is not
    // required.
    if (_state->Choice != ConsentChoice::None)
        return ConsentStatus::Obtained;
    if (!_state->Updated)
        return ConsentStatus::Unknown;
    return _behaviour.Required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

ConsentChoice DesktopConsentService::GetConsentChoice() const { return _state->Choice; }

} // namespace platform
