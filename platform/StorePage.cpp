#include "platform/StorePage.h"

#include "engine/Log.h"
#include "platform/ServiceSlot.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace platform {

namespace {
struct MakeDesktop {
    std::unique_ptr<StorePage> operator()() const { return std::make_unique<DesktopStorePage>(); }
};
using Slot = ServiceSlot<StorePage, MakeDesktop>;

constexpr size_t LOGGED_LENGTH = 200;

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Logged in part and with what cannot be printed shown as '?', so a hostile address cannot forge lines.
std::string Printable(std::string_view address)
{
    std::string shown(address.substr(0, LOGGED_LENGTH));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return address.size() > LOGGED_LENGTH ? shown + "..." : shown;
}
} // namespace

StorePage& StorePage::Current() { return Slot::Get(); }

void StorePage::SetCurrent(std::unique_ptr<StorePage> page) { Slot::Set(std::move(page)); }

bool StorePage::IsWebAddress(std::string_view address)
{
    size_t rest = 0;
    if (StartsWithNoCase(address, "https://"))
        rest = 8;
    else if (StartsWithNoCase(address, "http://"))
        rest = 7;
    else
        return false;
    if (rest >= address.size() || address[rest] == '/' || address[rest] == '?' || address[rest] == '#')
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

DesktopStorePage::DesktopStorePage()
    : DesktopStorePage([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; })
{
}

DesktopStorePage::DesktopStorePage(Opener opener)
    : _opener(std::move(opener))
{
}

bool DesktopStorePage::Open(const std::string& address)
{
    if (!IsWebAddress(address)) {
        engine::Log::Warning("[DesktopStorePage] Open(): refused \"" + Printable(address) + "\": only http and https addresses open");
        return false;
    }
    if (!_opener || !_opener(address)) {
        engine::Log::Warning("[DesktopStorePage] Open(): could not open \"" + Printable(address) + "\"");
        return false;
    }
    return true;
}

} // namespace platform
