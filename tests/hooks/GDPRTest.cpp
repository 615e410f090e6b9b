/*
 * Runs the consent flow against a scripted consent service and checks what the ads service is told
 * as a result. A flow starts as a new component, and stepped frames carry it through the update,
 * the form load, the show and the load that follows a shown form. The outcome is read from the
 * consent service's calls, the ads service's calls and the log. The service remembers an answer
 * between flows, so a test that needs a player who was never asked has to install a new one.
 */
#include "HooksFixture.h"

#include "platform/ScriptedConsentService.h"
#include "services/hooks/GDPR.h"

#include <algorithm>

using namespace Tandeo;
using platform::ConsentStatus;
using platform::LoadOutcome;
using Form = platform::ScriptedConsentService::FormAnswer;

namespace {

constexpr const char* CONSENTED = "SetMediationConsent(gdpr.consent=true)";
constexpr const char* REFUSED = "SetMediationConsent(gdpr.consent=false)";

class GDPRTest : public HooksTest {
protected:
    void SetUp() override
    {
        HooksTest::SetUp();
        FreshService();
    }

    // A service that has never asked, and nothing told or logged yet.
    void FreshService()
    {
        auto service = std::make_unique<platform::ScriptedConsentService>();
        // The plain pointer is taken before the move hands ownership to ConsentService. It has to
        // be renewed with each new service, because the previous object is no longer the current
        // one.
        Consent = service.get();
        platform::ConsentService::SetCurrent(std::move(service));
        Ads->ClearCalls();
        Logs.Clear();
    }

    GDPR* StartFlow()
    {
        auto* flow = engine::GameObject::Create("GDPR")->AddComponent<GDPR>();
        // Six frames are enough for a flow whose form is answered at once, including the reload
        // after the show.
        Step(6);
        return flow;
    }

    // What the ads were told of the player's consent.
    std::vector<std::string> AdsConsent() const
    {
        std::vector<std::string> told;
        for (const auto& call : Ads->Calls())
            if (call.starts_with("SetMediationConsent"))
                told.push_back(call);
        return told;
    }

    // Compares the whole recorded text, so a call that takes arguments must be given with them.
    size_t Count(const std::string& call) const
    {
        const auto calls = Consent->Calls();
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }

    platform::ScriptedConsentService* Consent { nullptr };
};

} // namespace

TEST_F(GDPRTest, ThePlayersAnswerAndOnlyThatReachesTheAds)
{
    // An empty Told means that the ads hear nothing, which is different from being told of a
    // refusal. Updates, Loads and Forms script the service's answers in order; a null ErrorLine
    // marks a row without a failure.
    struct Case {
        const char* Name;
        ConsentStatus AfterUpdate;
        bool FormAvailable;
        std::vector<Form> Forms;
        std::vector<LoadOutcome> Updates, Loads;
        std::vector<std::string> Told;
        int Shows;
        const char* ErrorLine;
    } cases[] = {
        { "consent", ConsentStatus::Required, true, { Form::Consent }, {}, {}, { CONSENTED }, 1, nullptr },
        { "refusal", ConsentStatus::Required, true, { Form::Refuse }, {}, {}, { REFUSED }, 1, nullptr },
        { "not required", ConsentStatus::NotRequired, true, {}, {}, {}, {}, 0, nullptr },
        { "no form", ConsentStatus::Required, false, {}, {}, {}, {}, 0, nullptr },
        { "update fails", ConsentStatus::Required, true, {}, { LoadOutcome::Fail }, {}, {}, 0, "[GDPR] OnConsentInfoUpdated(): 1 Update failed" },
        { "load fails", ConsentStatus::Required, true, {}, {}, { LoadOutcome::Fail }, {}, 0, "[GDPR] OnLoadConsentForm(): 2 Load failed" },
        { "show fails", ConsentStatus::Required, true, { Form::FailsToShow }, {}, {}, {}, 1, "[GDPR] OnShowForm(): 3 Show failed" },
        { "reload fails after the answer", ConsentStatus::Required, true, { Form::Refuse }, {}, { LoadOutcome::Fill, LoadOutcome::Fail },
            { REFUSED }, 1, "[GDPR] OnLoadConsentForm(): 2 Load failed" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshService();
        Consent->SetStatusAfterUpdate(c.AfterUpdate);
        Consent->SetFormAvailable(c.FormAvailable);
        Consent->ScriptForms(c.Forms);
        Consent->ScriptUpdates(c.Updates);
        Consent->ScriptLoads(c.Loads);
        auto* flow = StartFlow();
        ASSERT_FALSE(Consent->Calls().empty());
        EXPECT_EQ(Consent->Calls().front(), "RequestConsentInfoUpdate(underAge=false)");
        EXPECT_EQ(AdsConsent(), c.Told);
        EXPECT_EQ(flow->ShowCount(), c.Shows);
        EXPECT_EQ(Count("Form.Show"), static_cast<size_t>(c.Shows));
        // Rows without a failure count the loads instead: an answered form gives one show and two
        // loads, "not required" gives no show and one load, and "no form" gives no load.
        if (c.ErrorLine)
            EXPECT_TRUE(Logs.Contains(c.ErrorLine)) << c.ErrorLine;
        else
            EXPECT_EQ(Count("LoadConsentForm"), c.FormAvailable ? static_cast<size_t>(c.Shows + 1) : 0u) << "a shown form is loaded once more";
        // Ends this row's flow before the next service is installed, so that two flows never run
        // side by side.
        engine::Destroy(flow->GetGameObject());
    }
}

TEST_F(GDPRTest, AServiceThatStaysRequiredGetsTheFormOnceMorePerStart)
{
    Consent->SetStatusAfterAnswer(ConsentStatus::Required);
    // Three answers are scripted but two shows are expected, so it is the limit per start that
    // ends the flow and not a lack of answers.
    Consent->ScriptForms({ Form::Refuse, Form::Consent, Form::Consent });
    auto* flow = StartFlow();
    // The extra frames leave room for a third show, which must not come.
    Step(20);
    EXPECT_EQ(flow->ShowCount(), GDPR::MAX_SHOWS_PER_START);
    EXPECT_EQ(Count("Form.Show"), 2u);
    EXPECT_EQ(AdsConsent(), (std::vector<std::string> { REFUSED, CONSENTED })) << "each answer as it was given";
}

TEST_F(GDPRTest, AnswersOffTheMainThreadAndAnOpenFormWaitForThePlayer)
{
    Consent->SetAnswerThread(platform::AnswerThread::Worker);
    Consent->ScriptForms({ Form::StaysOpen });
    StartFlow();
    // The flow has had its six frames and rests at the open form; more stepping alone would bring
    // no answer.
    EXPECT_EQ(Count("Form.Show"), 1u);
    EXPECT_TRUE(AdsConsent().empty()) << "nothing is set while the player has not answered";
    ASSERT_TRUE(Consent->AnswerForm(platform::ConsentChoice::Refused));
    EXPECT_TRUE(AdsConsent().empty()) << "the answer waits for the main thread";
    Step(6);
    EXPECT_EQ(AdsConsent(), std::vector<std::string> { REFUSED });

    // The next start finds the answer kept: the form is loaded but not shown, and the answer is passed on.
    Ads->ClearCalls();
    StartFlow();
    // The same service is still installed and its calls were not cleared, so a count of one covers
    // both starts.
    EXPECT_EQ(Count("Form.Show"), 1u);
    EXPECT_EQ(AdsConsent(), std::vector<std::string> { REFUSED });
}
