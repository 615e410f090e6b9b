/*
 * Checks which addresses a store page agrees to open and what sharing a text does on the desktop.
 * The address rule is tested by itself first, then through a page whose opener is a function of
 * the test, so no browser starts. Sharing is tested against SDL's real clipboard, once without and
 * once with the video subsystem it depends on.
 */
#include "support/EngineTest.h"

#include "platform/ScriptedStorePage.h"
#include "platform/ShareSheet.h"
#include "platform/StorePage.h"

#include <SDL.h>

using namespace platform;

TEST(StorePageTest, OnlyWebAddressesAreWebAddresses)
{
    struct Case {
        const char* Address;
        bool Web;
    };
    const Case cases[] = {
        { "https://example.org/app?id=tandeo", true },
        { "http://example.org", true },
        { "HTTPS://Example.org/x", true },
        { "https://", false },
        { "https:///path", false },
        { "ftp://example.org", false },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "market://details?id=x", false },
        { "-https://example.org", false },
        { "https://example.org/a b", false },
        { "https://example.org/\n--flag", false },
        { "", false },
        { "https", false },
    };
    for (auto& c : cases)
        EXPECT_EQ(StorePage::IsWebAddress(c.Address), c.Web) << c.Address;
}

class DesktopStorePageTest : public EngineTest { };

TEST_F(DesktopStorePageTest, RefusedAddressesNeverReachTheBrowser)
{
    std::vector<std::string> opened;
    bool works = true;
    // Stands in for the browser: it notes the address and returns the current value of works,
    // which the test changes later to play a failed launch.
    DesktopStorePage page([&](const std::string& address) {
        opened.push_back(address);
        return works;
    });
    EXPECT_TRUE(page.Open("https://example.org/tandeo"));
    EXPECT_FALSE(page.Open("file:///etc/passwd"));
    EXPECT_TRUE(Logs.Contains("[DesktopStorePage] Open(): refused \"file:///etc/passwd\": only http and https addresses open"));
    EXPECT_FALSE(page.Open("mailto:a@b\n[Fake] line"));
    // The line break in the address is logged as "?", so one refusal stays one log line and the
    // address cannot start a line of its own.
    EXPECT_TRUE(Logs.Contains("refused \"mailto:a@b?[Fake] line\""));
    works = false;
    EXPECT_FALSE(page.Open("https://example.org/down"));
    EXPECT_TRUE(Logs.Contains("[DesktopStorePage] Open(): could not open \"https://example.org/down\""));
    // The address that failed to open is listed because it was tried; the refused ones never got
    // this far.
    EXPECT_EQ(opened, (std::vector<std::string> { "https://example.org/tandeo", "https://example.org/down" }));

    ScriptedStorePage scripted;
    EXPECT_FALSE(scripted.Open("ftp://x"));
    EXPECT_TRUE(scripted.Open("https://x"));
    // The scripted page keeps refused addresses as well as accepted ones.
    EXPECT_EQ(scripted.Asked().size(), 2u);
}

TEST_F(DesktopStorePageTest, SharingCopiesTheTextToTheClipboard)
{
    // SDL's clipboard needs the video subsystem. It is shut down here to make the copy fail, and
    // the state found on entry is restored at the end.
    const bool hadVideo = SDL_WasInit(SDL_INIT_VIDEO);
    if (hadVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    DesktopShareSheet sheet;
    EXPECT_FALSE(sheet.ShareText("Share", "no display"));
    EXPECT_TRUE(Logs.Contains("[DesktopShareSheet] ShareText(): could not copy to the clipboard: no display"));

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(sheet.ShareText("Share your result", "I cleared level 12 of Tandeo"));
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "I cleared level 12 of Tandeo") << "the clipboard holds the message alone, ready to paste";
    EXPECT_TRUE(Logs.Contains("[DesktopShareSheet] ShareText(): \"Share your result\" copied to the clipboard"));
    // SDL hands over this string as a copy that the caller has to free with SDL_free().
    SDL_free(text);
    if (!hadVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
