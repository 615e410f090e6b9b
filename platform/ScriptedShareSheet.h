#pragma once
#include "platform/ShareSheet.h"

#include <vector>

namespace platform {

// The share sheet for tests: keeps what was shared, in order, and answers as told.
class ScriptedShareSheet : public ShareSheet {
public:
    struct Share {
        std::string Title;
        std::string Text;
    };

    bool Succeeds { true };
    const std::vector<Share>& Shared() const { return _shared; }

    bool ShareText(const std::string& title, const std::string& text) override
    {
        _shared.push_back({ title, text });
        return Succeeds;
    }

private:
    std::vector<Share> _shared;
};

} // namespace platform
