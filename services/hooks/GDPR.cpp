#include "services/hooks/GDPR.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/MainThread.h"
#include "services/MyAdsManager.h"

#include <functional>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(GDPR, "Tandeo::GDPR");

namespace {

using platform::ConsentError;
using platform::ConsentService;

void LogError(const char* step, const ConsentError& error)
{
    engine::Log::Error(std::string("[GDPR] ") + step + "(): " + std::to_string(error.Code) + " " + error.Message);
}

// Runs `work` on the main thread while the component lives; a report for a destroyed one is dropped.
// The handle is taken on the main thread, before the service is asked, and only read back there.
template<class Work>
void OnMainThread(const engine::Handle<GDPR>& self, Work work)
{
    engine::Dispatch([self, work = std::move(work)]() mutable {
        if (self)
            work(*self);
    });
}

} // namespace

void GDPR::Start()
{
    // The game never asks the player's age, so it never says the player is under the age of consent.
    platform::ConsentRequest request;
    request.TagForUnderAgeOfConsent = false;
    ConsentService::Current().RequestConsentInfoUpdate(request, [self = engine::Handle<GDPR>(this)](std::optional<ConsentError> error) {
        OnMainThread(self, [error](GDPR& flow) { flow.OnConsentInfoUpdated(error); });
    });
}

void GDPR::OnConsentInfoUpdated(std::optional<ConsentError> error)
{
    if (error)
        return LogError("OnConsentInfoUpdated", *error);
    if (ConsentService::Current().IsConsentFormAvailable())
        return LoadConsentForm();
    _ReportChoice();
}

void GDPR::LoadConsentForm()
{
    ConsentService::Current().LoadConsentForm([self = engine::Handle<GDPR>(this)](std::unique_ptr<platform::ConsentForm> form,
                                                 std::optional<ConsentError> error) {
        // The queue copies what it runs, so the form rides in a shared holder.
        auto held = std::make_shared<std::unique_ptr<platform::ConsentForm>>(std::move(form));
        OnMainThread(self, [held, error](GDPR& flow) { flow.OnLoadConsentForm(std::move(*held), error); });
    });
}

void GDPR::OnLoadConsentForm(std::unique_ptr<platform::ConsentForm> form, std::optional<ConsentError> error)
{
    if (error)
        return LogError("OnLoadConsentForm", *error);
    _consentForm = std::move(form);
    if (!_consentForm || ConsentService::Current().GetConsentStatus() != platform::ConsentStatus::Required)
        return _ReportChoice();
    ++_showCount;
    _consentForm->Show([self = engine::Handle<GDPR>(this)](std::optional<ConsentError> showError) {
        OnMainThread(self, [showError](GDPR& flow) { flow.OnShowForm(showError); });
    });
}

void GDPR::OnShowForm(std::optional<ConsentError> error)
{
    if (error)
        return LogError("OnShowForm", *error);
    _ReportChoice();
    if (_showCount < MAX_SHOWS_PER_START)
        LoadConsentForm();
}

void GDPR::_ReportChoice()
{
    const platform::ConsentChoice choice = ConsentService::Current().GetConsentChoice();
    if (choice == platform::ConsentChoice::None || _reportedChoice == choice)
        return;
    _reportedChoice = choice;
    MyAdsManager::Instance()->SetConsentChoice(choice);
}

} // namespace Tandeo
