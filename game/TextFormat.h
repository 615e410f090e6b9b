#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Tandeo {

// Fills "{0}", "{1}", ... with the given values. Localized texts can come from a file a player edits,
// so anything else in braces, an index without a value or a stray brace stays as it is.
std::string FormatText(std::string_view format, const std::vector<std::string>& values);

} // namespace Tandeo
