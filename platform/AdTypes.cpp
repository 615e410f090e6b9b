/*
 * Turns ad kinds and banner positions into fixed names. In each switch the last enumerator breaks
 * out to the final return, which also names any value outside the enum.
 */
#include "platform/AdTypes.h"

namespace platform {

std::string_view AdKindName(AdKind kind)
{
    switch (kind) {
    case AdKind::Banner:
        return "Banner";
    case AdKind::Interstitial:
        return "Interstitial";
    case AdKind::Rewarded:
        return "Rewarded";
    case AdKind::AppOpen:
        break;
    }
    return "AppOpen";
}

std::string_view AdPositionName(AdPosition position)
{
    switch (position) {
    case AdPosition::Top:
        return "Top";
    case AdPosition::Bottom:
        return "Bottom";
    case AdPosition::Center:
        break;
    }
    return "Center";
}

} // namespace platform
