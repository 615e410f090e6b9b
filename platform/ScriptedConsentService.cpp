/*
 * Plays a consent flow from queues of scripted outcomes. A request takes its next outcome from a
 * queue, Step runs or parks the answer, and the answer changes the shared Core before it reports
 * through Core's ScriptedAnswers. A loaded form shares that Core, so what is answered on the form
 * shows up in the service's status and choice. The usual order is update, availability check,
 * load, then show.
 */
#include "platform/ScriptedConsentService.h"

namespace platform {

namespace {
const ConsentError UPDATE_FAILED { 1, "Update failed" };
const ConsentError LOAD_FAILED { 2, "Load failed" };
const ConsentError SHOW_FAILED { 3, "Show failed" };

// Takes the front of a script queue, or the fallback once the script has run out. With Loads
// holding just Hang, the first load waits and the second gets Fill.
template<class T>
T Next(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T next = queue.front();
    queue.pop_front();
    return next;
}
} // namespace

// State shared by the service, its forms and the pending answers. Apart from Answers, these fields
// have no lock: a worker's callback may touch them because the asking thread is waiting in join
// meanwhile.
struct ScriptedConsentService::Core {
    ScriptedAnswers Answers;
    std::deque<LoadOutcome> Updates, Loads;
    std::deque<FormAnswer> Forms;
    ConsentStatus AfterUpdate { ConsentStatus::Required };
    ConsentStatus AfterAnswer { ConsentStatus::Obtained };
    ConsentStatus Status { ConsentStatus::Unknown };
    ConsentChoice Choice { ConsentChoice::None };
    bool FormAvailable { true };
    // Set by the first successful update and not reset by a later failed one.
    bool Updated { false };
    // Updates and loads wait in one queue, so AnswerHung ends them in the order they were asked
    // for, whichever kind they are.
    std::deque<std::function<void(LoadOutcome)>> Hung;
    std::function<void(ConsentChoice)> OpenForm;

    // Choice and status change together. Once Choice is no longer None, later updates leave Status
    // alone.
    void Answered(ConsentChoice choice)
    {
        Choice = choice;
        Status = AfterAnswer;
    }
};

namespace {
class ScriptedForm : public ConsentForm {
public:
    explicit ScriptedForm(std::shared_ptr<ScriptedConsentService::Core> core)
        : _core(std::move(core))
    {
    }

    // Each Show uses up one scripted answer. Three of the four cases finish within the call;
    // StaysOpen parks finish in the core until AnswerForm.
    void Show(std::function<void(std::optional<ConsentError>)> onDismissed) override
    {
        _core->Answers.Record("Form.Show");
        using Answer = ScriptedConsentService::FormAnswer;
        // Weak: an open form's answer is kept in the core itself.
        auto finish = [weak = std::weak_ptr(_core), onDismissed](std::optional<ConsentChoice> choice) {
            auto core = weak.lock();
            if (!core)
                return;
            // An empty choice means the form failed to show, so choice and status keep their
            // values. A real choice is stored before the callback runs, so a callback that asks
            // for the status already sees the new one.
            if (choice)
                core->Answered(*choice);
            core->Answers.Answer([&] {
                if (onDismissed)
                    onDismissed(choice ? std::nullopt : std::optional(SHOW_FAILED));
            });
        };
        switch (Next(_core->Forms, Answer::Consent)) {
        case Answer::Consent:
            return finish(ConsentChoice::Consented);
        case Answer::Refuse:
            return finish(ConsentChoice::Refused);
        case Answer::FailsToShow:
            return finish(std::nullopt);
        case Answer::StaysOpen:
            break;
        }
        // One slot only: a later form that stays open takes the place of an earlier one.
        // AnswerForm turns None away, so an open form ends with a real choice and not with
        // SHOW_FAILED.
        _core->OpenForm = [finish](ConsentChoice choice) { finish(choice); };
    }

private:
    std::shared_ptr<ScriptedConsentService::Core> _core;
};

// Runs now, or keeps it for AnswerHung; what is kept holds the core weakly, as the core keeps it.
void Step(const std::shared_ptr<ScriptedConsentService::Core>& core, LoadOutcome outcome, std::function<void(LoadOutcome)> answer)
{
    // An answer that hangs has changed nothing yet; its state changes and its callback both wait
    // for AnswerHung.
    if (outcome == LoadOutcome::Hang)
        return core->Hung.push_back(std::move(answer));
    answer(outcome);
}
} // namespace

ScriptedConsentService::ScriptedConsentService()
    : _core(std::make_shared<Core>())
{
}

ScriptedConsentService::~ScriptedConsentService() = default;

void ScriptedConsentService::ScriptUpdates(std::vector<LoadOutcome> outcomes) { _core->Updates.insert(_core->Updates.end(), outcomes.begin(), outcomes.end()); }
void ScriptedConsentService::ScriptLoads(std::vector<LoadOutcome> outcomes) { _core->Loads.insert(_core->Loads.end(), outcomes.begin(), outcomes.end()); }
void ScriptedConsentService::ScriptForms(std::vector<FormAnswer> answers) { _core->Forms.insert(_core->Forms.end(), answers.begin(), answers.end()); }
void ScriptedConsentService::SetStatusAfterUpdate(ConsentStatus status) { _core->AfterUpdate = status; }
void ScriptedConsentService::SetStatusAfterAnswer(ConsentStatus status) { _core->AfterAnswer = status; }
void ScriptedConsentService::SetFormAvailable(bool available) { _core->FormAvailable = available; }
void ScriptedConsentService::SetAnswerThread(AnswerThread thread) { _core->Answers.SetThread(thread); }

bool ScriptedConsentService::AnswerHung(LoadOutcome outcome)
{
    // Hang is no way to end a wait, so it is turned down and the entry stays queued.
    if (_core->Hung.empty() || outcome == LoadOutcome::Hang)
        return false;
    // Taken off the queue before it runs, because its callback may make a new request that hangs
    // and is pushed onto the same queue.
    auto answer = std::move(_core->Hung.front());
    _core->Hung.pop_front();
    answer(outcome);
    return true;
}

bool ScriptedConsentService::AnswerForm(ConsentChoice choice)
{
    if (!_core->OpenForm || choice == ConsentChoice::None)
        return false;
    auto answer = std::move(_core->OpenForm);
    // A moved-from std::function has an unspecified value, so the slot is cleared explicitly.
    // Doing it before the answer runs also lets the callback show another form that stays open
    // without losing it.
    _core->OpenForm = nullptr;
    answer(choice);
    return true;
}

std::vector<std::string> ScriptedConsentService::Calls() const { return _core->Answers.Calls(); }
std::thread::id ScriptedConsentService::LastAnswerThread() const { return _core->Answers.LastAnswerThread(); }

void ScriptedConsentService::RequestConsentInfoUpdate(const ConsentRequest& request, Report onUpdated)
{
    _core->Answers.Record(std::string("RequestConsentInfoUpdate(underAge=") + (request.TagForUnderAgeOfConsent ? "true" : "false") + ")");
    Step(_core, Next(_core->Updates, LoadOutcome::Fill), [weak = std::weak_ptr(_core), onUpdated](LoadOutcome outcome) {
        auto core = weak.lock();
        if (!core)
            return;
        // Fill alone counts as success; every other outcome is reported as UPDATE_FAILED and
        // leaves Updated and Status as they were.
        const bool ok = outcome == LoadOutcome::Fill;
        if (ok) {
            core->Updated = true;
            // An update must not undo an answer. With the defaults, the first update gives
            // Required, consenting gives Obtained, and a second update keeps Obtained.
            if (core->Choice == ConsentChoice::None)
                core->Status = core->AfterUpdate;
        }
        core->Answers.Answer([&] {
            if (onUpdated)
                onUpdated(ok ? std::nullopt : std::optional(UPDATE_FAILED));
        });
    });
}

bool ScriptedConsentService::IsConsentFormAvailable() const
{
    _core->Answers.Record("IsConsentFormAvailable");
    // False until an update has succeeded, whatever SetFormAvailable says. LoadConsentForm does
    // not check this, so a load can succeed without it.
    return _core->Updated && _core->FormAvailable;
}

void ScriptedConsentService::LoadConsentForm(FormReport onLoaded)
{
    _core->Answers.Record("LoadConsentForm");
    Step(_core, Next(_core->Loads, LoadOutcome::Fill), [weak = std::weak_ptr(_core), onLoaded](LoadOutcome outcome) {
        auto core = weak.lock();
        if (!core)
            return;
        core->Answers.Answer([&] {
            if (!onLoaded)
                return;
            if (outcome != LoadOutcome::Fill)
                return onLoaded(nullptr, LOAD_FAILED);
            // The form owns a share of the core, so it can still be shown after the service is
            // gone.
            onLoaded(std::make_unique<ScriptedForm>(core), std::nullopt);
        });
    });
}

ConsentStatus ScriptedConsentService::GetConsentStatus() const
{
    _core->Answers.Record("GetConsentStatus");
    return _core->Status;
}

ConsentChoice ScriptedConsentService::GetConsentChoice() const
{
    _core->Answers.Record("GetConsentChoice");
    return _core->Choice;
}

} // namespace platform
