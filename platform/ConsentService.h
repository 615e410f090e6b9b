#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Values as the consent service numbers them.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
// What the player answered on the last form: the status only says that an answer was given.
enum class ConsentChoice { None = 0, Consented = 1, Refused = 2 };

struct ConsentRequest {
    bool TagForUnderAgeOfConsent { false };
};

struct ConsentError {
    int Code { 0 };
    std::string Message;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // The report comes once the player has answered (or the form could not show).
    virtual void Show(std::function<void(std::optional<ConsentError> error)> onDismissed) = 0;
};

// The consent-form service. Reports may run on the service's own thread, not the main one.
class ConsentService {
public:
    using Report = std::function<void(std::optional<ConsentError> error)>;
    using FormReport = std::function<void(std::unique_ptr<ConsentForm> form, std::optional<ConsentError> error)>;

    virtual ~ConsentService() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequest& request, Report onUpdated) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadConsentForm(FormReport onLoaded) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual ConsentChoice GetConsentChoice() const = 0;

    // The one the game uses: the desktop one unless another was put in; dropped at engine shutdown.
    static ConsentService& Current();
    static void SetCurrent(std::unique_ptr<ConsentService> service);
};

} // namespace platform
