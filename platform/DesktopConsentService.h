#pragma once
#include "platform/ConsentService.h"

#include <filesystem>
#include <memory>

namespace platform {

class DelayedCalls;

// The consent form as a platform dialog with consent and refusal. The player's answer is kept in
// <data folder>/services/consent.json, so it is asked once per install, as the real service does.
// The "consent" section of the behaviour file chooses the rest:
//   { "required": false, "formAvailable": true, "update": "succeed" | "fail",
//     "load": "succeed" | "fail", "seconds": 0.2 }
// Reports come on the main thread, from the frame loop.
class DesktopConsentService : public ConsentService {
public:
    struct Behaviour {
        bool Required { false };
        bool FormAvailable { true };
        bool UpdateFails { false };
        bool LoadFails { false };
        double Seconds { 0.2 };
    };

    DesktopConsentService();
    explicit DesktopConsentService(const Behaviour& behaviour);
    ~DesktopConsentService() override;

    static Behaviour ReadBehaviour();
    static std::filesystem::path StateFile();

    void RequestConsentInfoUpdate(const ConsentRequest& request, Report onUpdated) override;
    bool IsConsentFormAvailable() const override;
    void LoadConsentForm(FormReport onLoaded) override;
    ConsentStatus GetConsentStatus() const override;
    ConsentChoice GetConsentChoice() const override;

    struct State {
        ConsentChoice Choice { ConsentChoice::None };
        bool Updated { false };
    };

private:
    Behaviour _behaviour;
    std::shared_ptr<State> _state;
    std::shared_ptr<DelayedCalls> _later;
};

} // namespace platform
