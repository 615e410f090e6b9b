/*
 * Passes a RectOffset through a FieldVisitor as one JSON object, the same function serving reading
 * and writing.
 */
#include "engine/ui/layout/RectOffset.h"

#include "engine/FieldVisitor.h"

#include <cmath>
#include "engine/JsonUtil.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
void ReadSide(const nlohmann::json& from, const char* key, int& side)
{
    auto it = from.find(key);
    if (it == from.end())
        return;
    // Fractions round to the nearest whole number, 2.6 to 3; a value that yields no int leaves the
    // side unchanged.
    if (auto number = JsonNumber<double>(*it))
        side = NumberCast<int>(std::round(*number)).value_or(side);
}
} // namespace

void Field(FieldVisitor& v, std::string_view name, RectOffset& offset)
{
    // Filled before the visit, because writing takes its data from here.
    nlohmann::json value { { "left", offset.Left }, { "right", offset.Right }, { "top", offset.Top }, { "bottom", offset.Bottom } };
    v.Visit(name, value);
    if (!v.IsReading() || !value.is_object())
        return;
    ReadSide(value, "left", offset.Left);
    ReadSide(value, "right", offset.Right);
    ReadSide(value, "top", offset.Top);
    ReadSide(value, "bottom", offset.Bottom);
}

} // namespace engine
