#pragma once
#include "engine/Behaviour.h"
#include "platform/ConsentService.h"

#include <memory>
#include <optional>

namespace Tandeo {

// The consent flow, once per start of the component: update the consent information, load the form
// when one is available, and show it while the service says consent is required. The player's answer
// is what the ads' mediated networks are told. Reports reach the flow on the main thread, whatever
// thread the service answers on.
class GDPR : public engine::Behaviour {
public:
    // The form is shown once, and once more if the service still asks for consent after the answer: a
    // service that keeps answering "required" must not hold the player in front of it.
    static constexpr int MAX_SHOWS_PER_START = 2;

    void OnConsentInfoUpdated(std::optional<platform::ConsentError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::unique_ptr<platform::ConsentForm> form, std::optional<platform::ConsentError> error);
    void OnShowForm(std::optional<platform::ConsentError> error);

    int ShowCount() const { return _showCount; }

protected:
    void Start() override;

private:
    // Tells the ads what the player chose, once per choice; nothing while no answer is known.
    void _ReportChoice();

    std::unique_ptr<platform::ConsentForm> _consentForm;
    int _showCount { 0 };
    std::optional<platform::ConsentChoice> _reportedChoice;
};

} // namespace Tandeo
