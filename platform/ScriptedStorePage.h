#pragma once
#include "platform/StorePage.h"

#include <vector>

namespace platform {

// Store pages for tests: keeps every address asked for, in order; refuses what the desktop refuses.
class ScriptedStorePage : public StorePage {
public:
    const std::vector<std::string>& Asked() const { return _asked; }

    bool Open(const std::string& address) override
    {
        _asked.push_back(address);
        return IsWebAddress(address);
    }

private:
    std::vector<std::string> _asked;
};

} // namespace platform
