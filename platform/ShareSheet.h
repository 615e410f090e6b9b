#pragma once
#include <memory>
#include <string>

namespace platform {

// The system share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // `title` heads the sheet; `text` is what goes out. False, with a log line, when nothing could take it.
    virtual bool ShareText(const std::string& title, const std::string& text) = 0;

    // The one the game uses: the desktop one unless another was put in; dropped at engine shutdown.
    static ShareSheet& Current();
    static void SetCurrent(std::unique_ptr<ShareSheet> sheet);
};

// On the desktop, sharing copies the text to the clipboard. The title asks the player where to send it;
// pasted into a message it would only be in the way, so it names the copy in the log line instead.
class DesktopShareSheet : public ShareSheet {
public:
    bool ShareText(const std::string& title, const std::string& text) override;
};

} // namespace platform
