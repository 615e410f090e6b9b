#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Opens store pages (and other web pages) by address. Only http and https addresses open: an
// address comes from remote configuration and tables, and anything else could start a program.
class StorePage {
public:
    virtual ~StorePage() = default;
    // False, with a log line, when the address is refused or nothing could open it.
    virtual bool Open(const std::string& address) = 0;

    // "http://" or "https://" (any case) and a host, with no spaces or control characters.
    static bool IsWebAddress(std::string_view address);

    // The one the game uses: the desktop one unless another was put in; dropped at engine shutdown.
    static StorePage& Current();
    static void SetCurrent(std::unique_ptr<StorePage> page);
};

// Opens the address with the desktop's browser (SDL_OpenURL), or with what a test puts in.
class DesktopStorePage : public StorePage {
public:
    using Opener = std::function<bool(const std::string& address)>;
    DesktopStorePage();
    explicit DesktopStorePage(Opener opener);

    bool Open(const std::string& address) override;

private:
    Opener _opener;
};

} // namespace platform
