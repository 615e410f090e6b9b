/*
 * Drives dialogs with no, one or two buttons through the popup manager and checks which actions
 * their buttons run, when they hide and whether their object goes away. The fixture puts the
 * shipped templates and a popup config into the test's data folder before it boots into a scene. A
 * test then calls ShowDialog, SetData and UntilUpdate in that order before it taps anything.
 * Actions made by Count raise a local counter and leave their data in Received, so a test can see
 * both that a button fired and what it passed on.
 */
#include "ui/GuiTest.h"

#include "framework/ui/MyGuiPopup0Button.h"
#include "framework/ui/MyGuiPopup1Button.h"
#include "framework/ui/MyGuiPopup2Buttons.h"

#include <any>
#include <filesystem>

using namespace MyClasses::UI;

namespace {

constexpr auto RELOAD = EPopupID::ReloadPopup;
constexpr auto BROKEN = EPopupID::InventoryPopup;

// The three dialogs with their shipped templates, the reload offer as a retained two-button dialog, and
// one dialog whose template is missing.
class DialogTest : public guitest::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        const std::filesystem::path shipped = std::filesystem::path(TANDEO_SOURCE_DATA_DIR) / "Resources";
        for (const char* folder : { "Templates/Gui/Popups", "Animations/Gui", "Sprites/Gui" }) {
            // A recursive copy creates just the last directory of a missing target, so the nested
            // parents have to exist first. With the target in place, the contents of the source
            // folder go straight into it.
            std::filesystem::create_directories(DataDir / "res" / folder);
            std::filesystem::copy(shipped / folder, DataDir / "res" / folder, std::filesystem::copy_options::recursive);
        }
        // ScriptName appears both bare and with its namespace, so the lookup has to accept either
        // form. IDs 2 and 8 share a class and a template, which lets the tests compare a generic
        // dialog with one kept under its own id.
        Files->Write("Configs/Gui/MyGuiConfigPopups.json", R"({ "ListPopup": [
            { "ID": 0, "ScriptName": "MyGuiPopup0Button", "TemplateName": "Dialog0ButtonPopup" },
            { "ID": 1, "ScriptName": "MyClasses.UI.MyGuiPopup1Button", "TemplateName": "Dialog1ButtonPopup" },
            { "ID": 2, "ScriptName": "MyGuiPopup2Buttons", "TemplateName": "Dialog2ButtonsPopup" },
            { "ID": 3, "ScriptName": "MyGuiPopup1Button", "TemplateName": "MissingDialog" },
            { "ID": 8, "ScriptName": "MyGuiPopup2Buttons", "TemplateName": "Dialog2ButtonsPopup" } ] })");
        BootToSceneA();
    }

    // The cast ties the test to the concrete class: a popup of another type gives null and a
    // recorded failure. The returned pointer does not own the dialog.
    template<class T>
    T* ShowDialog(EPopupID id, std::any attachedData = {})
    {
        auto* dialog = dynamic_cast<T*>(Manager()->ShowPopup(id, std::move(attachedData)).get());
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    bool UntilUpdate(MyGuiPopup* dialog)
    {
        return StepUntil([&] { return dialog->State() == EBaseState::Update; });
    }

    // The handle is taken before stepping, because the dialog may go away together with its root.
    // The lambda then reads just the handle, which turns false once the object is destroyed.
    bool UntilGone(MyGuiPopup* dialog)
    {
        engine::Handle<engine::GameObject> root(dialog->RootObject());
        return StepUntil([&] { return !root; });
    }

    // Counts its calls and keeps the attached data it was given.
    MyGuiDialog::DialogAction Count(int& calls)
    {
        // The counter is held by reference, so it has to outlive the dialog that may still call
        // the action.
        return [this, &calls](const std::any& data) {
            ++calls;
            Received = data;
        };
    }

    // Data from the latest action call, whichever button made it; the next call overwrites it.
    std::any Received;
};

} // namespace

TEST_F(DialogTest, TwoButtonDialogActsOnItsButtonsAndHidesByItsAutoHideFlag)
{
    // With auto-hide the tap on the left button already ends the dialog, so nothing else is
    // tapped. Without it the dialog stays in Update through left and right, and the close button
    // ends it despite the flag.
    for (bool autoHide : { true, false }) {
        SCOPED_TRACE(autoHide ? "auto-hide" : "no auto-hide");
        int left = 0;
        int right = 0;
        int close = 0;
        auto* dialog = ShowDialog<MyGuiPopup2Buttons>(EPopupID::Dialog2ButtonsPopup, 7);
        dialog->SetData("Reload?", "Continue the saved game?", Count(left), Count(right), Count(close), autoHide);
        ASSERT_TRUE(UntilUpdate(dialog));
        EXPECT_EQ(dialog->Title()->GetText(), "Reload?");
        EXPECT_EQ(dialog->Body()->GetText(), "Continue the saved game?");
        EXPECT_EQ(dialog->ButtonLeft()->Text()->GetText(), "") << "this form empties both captions";
        EXPECT_TRUE(dialog->ButtonClose()->GetGameObject()->ActiveSelf());

        Tap(dialog->ButtonLeft()->GetGameObject());
        EXPECT_EQ(left, 1);
        EXPECT_EQ(std::any_cast<int>(Received), 7) << "actions get the attached data";
        EXPECT_EQ(dialog->State() == EBaseState::Update, !autoHide);
        if (!autoHide) {
            Tap(dialog->ButtonRight()->GetGameObject());
            EXPECT_EQ(right, 1);
            ASSERT_EQ(dialog->State(), EBaseState::Update);
            Tap(dialog->ButtonClose()->GetGameObject());
            EXPECT_EQ(close, 1);
        }
        // Also keeps the rounds apart, as the second one shows a dialog under the same id.
        ASSERT_TRUE(UntilGone(dialog)) << "a generic dialog is destroyed once it has hidden";
    }
    // Comes after both rounds, so errors logged while hiding and destroying count too.
    for (auto& line : Logs.Lines())
        EXPECT_NE(line.Level, engine::LogLevel::Error) << line.Text;
}

TEST_F(DialogTest, ButtonsCallNothingFromTheExitOn)
{
    int main = 0;
    int close = 0;
    auto* dialog = ShowDialog<MyGuiPopup1Button>(EPopupID::Dialog1ButtonPopup);
    dialog->SetData("Rules", "Match two pieces.", "OK", Count(main), Count(close));
    ASSERT_TRUE(UntilUpdate(dialog));
    EXPECT_EQ(dialog->ButtonMain()->Text()->GetText(), "OK");
    engine::GameObject* button = dialog->ButtonMain()->GetGameObject();
    Tap(dialog->ButtonClose()->GetGameObject());
    EXPECT_EQ(close, 1);
    EXPECT_NE(dialog->State(), EBaseState::Update);
    Tap(button); // during the hide animation
    EXPECT_EQ(main, 0);
    EXPECT_EQ(close, 1);
}

TEST_F(DialogTest, DialogWithoutCloseButtonClosesByTheBackKeyWithoutItsActions)
{
    auto* dialog = ShowDialog<MyGuiPopup0Button>(EPopupID::Dialog0ButtonPopup);
    dialog->SetData("Saved", "Your game was saved.");
    ASSERT_TRUE(UntilUpdate(dialog));
    // No close action was passed to SetData, and the close button stays inactive; the two-button
    // test passes one and finds it active.
    EXPECT_FALSE(dialog->ButtonClose()->GetGameObject()->ActiveSelf());
    PressBack();
    EXPECT_TRUE(UntilGone(dialog));
}

TEST_F(DialogTest, ShowingAShownDialogAgainAttachesItsListenersOnce)
{
    int right = 0;
    auto* dialog = ShowDialog<MyGuiPopup2Buttons>(RELOAD);
    dialog->SetData("Reload?", "", nullptr, Count(right), false);
    ASSERT_TRUE(UntilUpdate(dialog));
    EXPECT_EQ(ShowDialog<MyGuiPopup2Buttons>(RELOAD), dialog) << "a dialog under its own id is reused";
    dialog->SetData("Reload?", "", nullptr, Count(right), false);
    ASSERT_TRUE(UntilUpdate(dialog));
    // Entering once more without an exit in between, as a manager that does not leave first would.
    dialog->OnGuiEnter();
    // If entering again had added another listener, this one tap would count more than 1. The
    // listener count also rules out a duplicate that did nothing.
    Tap(dialog->ButtonRight()->GetGameObject());
    EXPECT_EQ(right, 1);
    EXPECT_EQ(dialog->ButtonRight()->OnEventPointerClick().ListenerCount(), 1u);
}

TEST_F(DialogTest, TemplateWithoutContainerGetsOneBuiltInCode)
{
    int main = 0;
    auto* dialog = ShowDialog<MyGuiPopup1Button>(BROKEN);
    EXPECT_TRUE(Logs.Contains("[MyGuiPopup1Button] OnGuiInit(): Could not find Container. A template was created instead."));
    ASSERT_NE(dialog->ButtonMain(), nullptr);
    ASSERT_NE(dialog->ButtonClose(), nullptr);
    dialog->SetData("Oops", "The template is missing.", "OK", Count(main));
    ASSERT_TRUE(UntilUpdate(dialog));
    EXPECT_EQ(dialog->Title()->GetText(), "Oops");
    Tap(dialog->ButtonMain()->GetGameObject());
    EXPECT_EQ(main, 1);
    // The lambda reads the dialog on each step, so this wait suits a dialog that outlives its
    // hide, unlike UntilGone.
    EXPECT_TRUE(StepUntil([&] { return dialog->State() == EBaseState::Idle; })) << "the player can answer and close it";
}
