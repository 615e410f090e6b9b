#pragma once
#include "platform/ShareSheet.h"

#include <vector>

namespace platform {

// The share sheet for tests: keeps what was shared, in order, and answers as told.
class ScriptedShareSheet : public ShareSheet {
public:
    bool Succeeds { true };
    const std::vector<std::string>& Shared() const { return _shared; }

    bool ShareText(const std::string& text) override
    {
        _shared.push_back(text);
        return Succeeds;
    }

private:
    std::vector<std::string> _shared;
};

} // namespace platform
