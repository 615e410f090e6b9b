#pragma once
#include <memory>
#include <string>

namespace platform {

// The system share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // False, with a log line, when nothing could take the text.
    virtual bool ShareText(const std::string& text) = 0;

    // The one the game uses: the desktop one unless another was put in; dropped at engine shutdown.
    static ShareSheet& Current();
    static void SetCurrent(std::unique_ptr<ShareSheet> sheet);
};

// On the desktop, sharing copies the text to the clipboard.
class DesktopShareSheet : public ShareSheet {
public:
    bool ShareText(const std::string& text) override;
};

} // namespace platform
