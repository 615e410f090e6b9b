/*
 * Drives the consent services through the same update, availability, load and show sequence a game
 * would run, and checks the trail of notes left by each callback. The desktop service is tested by
 * tapping its real dialog and looking at the stored file, the scripted one by queueing outcomes
 * and answering by hand. Flow appends to the shared Notes list, so a test has to clear that list
 * before running Flow again.
 */
#include "PlatformTest.h"

#include "engine/OverlayLayer.h"
#include "engine/Time.h"
#include "platform/DesktopConsentService.h"
#include "platform/DialogOverlay.h"
#include "platform/ScriptedConsentService.h"

using namespace platform;
using Strings = std::vector<std::string>;

namespace {
class ConsentTest : public PlatformTest {
protected:
    // Runs update, availability, load and show as the game's consent flow would; notes each step.
    std::unique_ptr<ConsentForm> Flow(ConsentService& service, bool show = true)
    {
        // The wait below ends as soon as Notes holds anything, so Notes must be empty on entry. A
        // leftover note would end it before the update has answered.
        service.RequestConsentInfoUpdate({}, [&](std::optional<ConsentError> e) { Notes.push_back(e ? "update failed" : "updated"); });
        StepUntil([&] { return !Notes.empty(); });
        if (!service.IsConsentFormAvailable()) {
            Notes.push_back("no form");
            return nullptr;
        }
        std::unique_ptr<ConsentForm> form;
        // A failed load hands over a null form, so the form itself cannot tell "failed" from "not
        // answered yet"; this flag can.
        bool loaded = false;
        service.LoadConsentForm([&](std::unique_ptr<ConsentForm> f, std::optional<ConsentError> e) {
            Notes.push_back(e ? "load failed" : "loaded");
            form = std::move(f);
            loaded = true;
        });
        StepUntil([&] { return loaded; });
        // The answer to Show may come long after Flow has returned, so its callback touches the
        // fixture's Notes and none of the locals here.
        if (form && show)
            form->Show([&](std::optional<ConsentError> e) { Notes.push_back(e ? "show failed" : "dismissed"); });
        return form;
    }

    // Lays out an overlay that is never shown to find where a button of the real dialog is. The
    // button count shapes the layout, so it must match the two buttons of the consent dialog.
    static glm::vec2 DialogButton(size_t index)
    {
        DialogOverlay probe;
        probe.Buttons.resize(2);
        return probe.ButtonRect(index).Center();
    }

    // One entry per answered step, in order of arrival. It belongs to the fixture so that late
    // callbacks can still write to it.
    Strings Notes;
};
} // namespace

TEST_F(ConsentTest, DesktopDialogAsksOnceAndKeepsThePlayersAnswer)
{
    struct Case {
        size_t Button;
        ConsentChoice Choice;
        const char* Stored;
    };
    const Case cases[] = { { 0, ConsentChoice::Consented, "consented" }, { 1, ConsentChoice::Refused, "refused" } };
    for (auto& c : cases) {
        // The answer is kept on disk, so without this the second case would start with the first
        // one's answer and its status would be Obtained instead of Unknown.
        std::filesystem::remove_all(ServiceBehaviour::Folder());
        Notes.clear();
        DesktopConsentService::Behaviour required;
        required.Required = true;
        DesktopConsentService service(required);
        EXPECT_EQ(service.GetConsentStatus(), ConsentStatus::Unknown);
        auto form = Flow(service);
        ASSERT_TRUE(form);
        // The form has been shown but not answered, so the status still asks for consent.
        EXPECT_EQ(service.GetConsentStatus(), ConsentStatus::Required);
        Step();
        EXPECT_TRUE(engine::OverlayLayer::AnyFullScreen());
        EXPECT_TRUE(engine::Time::Suspended());
        Shoot("consent-dialog.png");
        PressBack();
        EXPECT_TRUE(engine::OverlayLayer::AnyFullScreen()) << "the back key does not answer for the player";
        Tap(DialogButton(c.Button));
        Step();
        EXPECT_EQ(Notes, (Strings { "updated", "loaded", "dismissed" }));
        EXPECT_EQ(service.GetConsentStatus(), ConsentStatus::Obtained);
        EXPECT_EQ(service.GetConsentChoice(), c.Choice);
        EXPECT_NE(ReadServiceFile("consent.json").find(c.Stored), std::string::npos);
        EXPECT_FALSE(engine::Time::Suspended());

        // A second service on the same folder stands for the next run. It is asked without any
        // update request, so status and choice must come from the stored file.
        DesktopConsentService next(required);
        EXPECT_EQ(next.GetConsentStatus(), ConsentStatus::Obtained) << "asked once per install";
        EXPECT_EQ(next.GetConsentChoice(), c.Choice);
    }
}

TEST_F(ConsentTest, DesktopBehaviourChoosesStatusAndFailures)
{
    struct Case {
        const char* Name;
        DesktopConsentService::Behaviour Behaviour;
        Strings Notes;
        ConsentStatus Status;
    };
    // Starts from the default behaviour and changes one setting, so each case differs from the
    // first in a single way.
    auto with = [](auto change) {
        DesktopConsentService::Behaviour b;
        change(b);
        return b;
    };
    // A failed update leaves the status Unknown and no form available, so Flow stops there. A
    // failed load comes after a good update, so the status from that update stays.
    const Case cases[] = {
        { "not required", {}, { "updated", "loaded" }, ConsentStatus::NotRequired },
        { "update fails", with([](auto& b) { b.UpdateFails = true; }), { "update failed", "no form" }, ConsentStatus::Unknown },
        { "no form", with([](auto& b) { b.FormAvailable = false; }), { "updated", "no form" }, ConsentStatus::NotRequired },
        { "load fails", with([](auto& b) { b.LoadFails = true; }), { "updated", "load failed" }, ConsentStatus::NotRequired },
    };
    for (auto& c : cases) {
        Notes.clear();
        DesktopConsentService service(c.Behaviour);
        // Nothing is shown, which keeps a dialog from staying open across cases; the returned form
        // is dropped at once.
        Flow(service, false);
        EXPECT_EQ(Notes, c.Notes) << c.Name;
        EXPECT_EQ(service.GetConsentStatus(), c.Status) << c.Name;
    }
}

TEST_F(ConsentTest, DamagedStoredAnswerAsksAgain)
{
    // Valid JSON with a number where the service stores a word such as "refused". It has to read
    // as no choice at all and leave a line in the log.
    WriteServiceFile("consent.json", "{\"choice\": 7}");
    DesktopConsentService service(DesktopConsentService::Behaviour {});
    EXPECT_EQ(service.GetConsentChoice(), ConsentChoice::None);
    EXPECT_TRUE(Logs.Contains("[DesktopConsentService] ReadChoice(): "));
}

TEST_F(ConsentTest, ScriptedServiceFollowsItsScriptAndRecordsEveryCall)
{
    ScriptedConsentService service;
    // Each list is used up front to back, one entry per call, and calls past its end succeed.
    // Updates therefore fail, hang, then fill; loads fail once, then fill; the first Show fails
    // and the second stays open.
    service.ScriptUpdates({ LoadOutcome::Fail, LoadOutcome::Hang });
    service.ScriptLoads({ LoadOutcome::Fail });
    service.ScriptForms({ ScriptedConsentService::FormAnswer::FailsToShow, ScriptedConsentService::FormAnswer::StaysOpen });
    service.SetStatusAfterAnswer(ConsentStatus::Required);

    Flow(service);
    EXPECT_EQ(Notes, (Strings { "update failed", "no form" }));

    Notes.clear();
    // Called directly because Flow would wait for an answer that a hung update does not give by
    // itself.
    service.RequestConsentInfoUpdate({ true }, [&](std::optional<ConsentError> e) { Notes.push_back(e ? "update failed" : "updated"); });
    EXPECT_TRUE(Notes.empty()) << "hung";
    EXPECT_TRUE(service.AnswerHung(LoadOutcome::Fill));
    EXPECT_EQ(service.GetConsentStatus(), ConsentStatus::Required);

    Notes.clear();
    auto form = Flow(service); // the update fills; the load fails
    EXPECT_EQ(Notes, (Strings { "updated", "load failed" }));
    Notes.clear();
    // The load script is used up, so this load succeeds and Show takes the first scripted form
    // answer.
    form = Flow(service);
    EXPECT_EQ(Notes, (Strings { "updated", "loaded", "show failed" }));
    Notes.clear();
    // The same form is shown again after its failure and takes the second scripted answer, which
    // leaves it open until AnswerForm.
    form->Show([&](std::optional<ConsentError> e) { Notes.push_back(e ? "show failed" : "dismissed"); });
    EXPECT_TRUE(Notes.empty()) << "open";
    // None is not an answer: the call is turned down and the form stays open, so the refusal on
    // the next line still finds it.
    EXPECT_FALSE(service.AnswerForm(ConsentChoice::None));
    EXPECT_TRUE(service.AnswerForm(ConsentChoice::Refused));
    EXPECT_EQ(Notes, (Strings { "dismissed" }));
    EXPECT_EQ(service.GetConsentChoice(), ConsentChoice::Refused);
    EXPECT_EQ(service.GetConsentStatus(), ConsentStatus::Required) << "as scripted: still required after the answer";

    auto calls = service.Calls();
    // Stops the test before the indexing below could run past the end. The first two calls come
    // from the first Flow, which never reached a load; the third is the hung request.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "RequestConsentInfoUpdate(underAge=false)");
    EXPECT_EQ(calls[1], "IsConsentFormAvailable");
    EXPECT_EQ(calls[2], "RequestConsentInfoUpdate(underAge=true)");
}

TEST_F(ConsentTest, ScriptedAnswersComeOnTheChosenThread)
{
    ScriptedConsentService service;
    service.SetAnswerThread(AnswerThread::Worker);
    std::thread::id updatedOn, dismissedOn;
    service.RequestConsentInfoUpdate({}, [&](std::optional<ConsentError>) { updatedOn = std::this_thread::get_id(); });
    std::unique_ptr<ConsentForm> form;
    service.LoadConsentForm([&](std::unique_ptr<ConsentForm> f, std::optional<ConsentError>) { form = std::move(f); });
    // There is no stepping between the calls, so the test relies on the worker having run each
    // callback by the time the call returns.
    ASSERT_TRUE(form);
    form->Show([&](std::optional<ConsentError>) { dismissedOn = std::this_thread::get_id(); });
    EXPECT_NE(updatedOn, std::this_thread::get_id());
    EXPECT_NE(dismissedOn, std::this_thread::get_id());
    EXPECT_EQ(service.GetConsentChoice(), ConsentChoice::Consented) << "unscripted forms get consent";
}
