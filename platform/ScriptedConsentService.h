#pragma once
#include "platform/AdTypes.h"
#include "platform/ConsentService.h"
#include "platform/ScriptedAnswers.h"

#include <deque>
#include <memory>
#include <vector>

namespace platform {

// The consent service for tests, in memory. The update and each form load succeed, fail or hang as
// scripted (unscripted ones succeed; a hung one ends with AnswerHung); each shown form is answered as
// scripted or left open for AnswerForm. Answers come on the chosen thread; every call is recorded.
class ScriptedConsentService : public ConsentService {
public:
    enum class FormAnswer { Consent = 0, Refuse = 1, FailsToShow = 2, StaysOpen = 3 };

    ScriptedConsentService();
    ~ScriptedConsentService() override;

    void ScriptUpdates(std::vector<LoadOutcome> outcomes);
    void ScriptLoads(std::vector<LoadOutcome> outcomes);
    void ScriptForms(std::vector<FormAnswer> answers);
    // The status after a successful update while nothing was answered (Required by default), and
    // after an answer (Obtained by default).
    void SetStatusAfterUpdate(ConsentStatus status);
    void SetStatusAfterAnswer(ConsentStatus status);
    void SetFormAvailable(bool available);
    void SetAnswerThread(AnswerThread thread);
    // Ends the oldest hung update or load; false when none waits.
    bool AnswerHung(LoadOutcome outcome);
    // Answers the form left open; false when none is.
    bool AnswerForm(ConsentChoice choice);

    std::vector<std::string> Calls() const;
    std::thread::id LastAnswerThread() const;

    void RequestConsentInfoUpdate(const ConsentRequest& request, Report onUpdated) override;
    bool IsConsentFormAvailable() const override;
    void LoadConsentForm(FormReport onLoaded) override;
    ConsentStatus GetConsentStatus() const override;
    ConsentChoice GetConsentChoice() const override;

    struct Core;

private:
    std::shared_ptr<Core> _core;
};

} // namespace platform
