#include "platform/ShareSheet.h"

#include "engine/Log.h"
#include "platform/ServiceSlot.h"

#include <SDL.h>

namespace platform {

namespace {
struct MakeDesktop {
    std::unique_ptr<ShareSheet> operator()() const { return std::make_unique<DesktopShareSheet>(); }
};
using Slot = ServiceSlot<ShareSheet, MakeDesktop>;
} // namespace

ShareSheet& ShareSheet::Current() { return Slot::Get(); }

void ShareSheet::SetCurrent(std::unique_ptr<ShareSheet> sheet) { Slot::Set(std::move(sheet)); }

bool DesktopShareSheet::ShareText(const std::string& title, const std::string& text)
{
    // The clipboard belongs to the video subsystem: without a display there is none.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Log::Warning(std::string("[DesktopShareSheet] ShareText(): could not copy to the clipboard: ") + (SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetError() : "no display"));
        return false;
    }
    engine::Log::Info("[DesktopShareSheet] ShareText(): \"" + title + "\" copied to the clipboard");
    return true;
}

} // namespace platform
