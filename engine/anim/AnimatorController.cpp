/*
 * Turns controller JSON into states, tracks and timed keys, and works out a track's value at a
 * given time. Parsing goes from state to track to key; a part that does not fit is dropped with a
 * warning and the rest is kept, so a mistake costs one key, track or state. A kept track has at
 * least one key and its keys are in time order, which Sample and the default duration rely on.
 * Values share one vec4 whatever the property.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

using json = nlohmann::json;

namespace {
const bool sLoader = [] {
    Resources::RegisterJsonLoader<AnimatorController>({ ".json" }, &AnimatorController::Parse);
    return true;
}();

// Indexes are cast to and from AnimatedProperty, so the order must match the enum's.
constexpr std::array<std::string_view, 8> PROPERTY_NAMES = {
    "localPosition", "anchoredPosition", "localScale", "localEulerAngles", "color", "alpha", "canvasGroupAlpha", "active",
};

std::optional<AnimatedProperty> PropertyFromName(std::string_view name)
{
    for (size_t i = 0; i < PROPERTY_NAMES.size(); ++i)
        if (PROPERTY_NAMES[i] == name)
            return static_cast<AnimatedProperty>(i);
    return std::nullopt;
}

// Up to four numbers from an array; none when an element is not a number or the count is outside [min, max].
std::optional<glm::vec4> Numbers(const json& j, size_t min, size_t max, const glm::vec4& fill)
{
    if (!j.is_array() || j.size() < min || j.size() > max)
        return std::nullopt;
    // Elements the array leaves out keep the fill: a scale of [2, 3] becomes 2, 3, 1.
    glm::vec4 out = fill;
    for (size_t i = 0; i < j.size(); ++i) {
        auto number = JsonNumber<float>(j[i]);
        if (!number)
            return std::nullopt;
        out[static_cast<int>(i)] = *number;
    }
    return out;
}

std::optional<glm::vec4> ParseValue(AnimatedProperty property, const json& j)
{
    switch (property) {
    case AnimatedProperty::LocalPosition:
        return Numbers(j, 2, 3, glm::vec4(0.0f));
    case AnimatedProperty::LocalScale:
        // A bare number scales the three axes alike.
        if (auto number = JsonNumber<float>(j))
            return glm::vec4(glm::vec3(*number), 0.0f);
        return Numbers(j, 2, 3, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    case AnimatedProperty::LocalEulerAngles:
        // A bare number turns about z alone; an array must give three angles.
        if (auto number = JsonNumber<float>(j))
            return glm::vec4(0.0f, 0.0f, *number, 0.0f);
        return Numbers(j, 3, 3, glm::vec4(0.0f));
    case AnimatedProperty::AnchoredPosition:
        return Numbers(j, 2, 2, glm::vec4(0.0f));
    case AnimatedProperty::Color:
        // Three numbers give an opaque colour, as alpha keeps its fill of 1.
        return Numbers(j, 3, 4, glm::vec4(1.0f));
    case AnimatedProperty::Alpha:
    case AnimatedProperty::CanvasGroupAlpha:
        if (auto number = JsonNumber<float>(j))
            return glm::vec4(*number, 0.0f, 0.0f, 0.0f);
        return std::nullopt;
    case AnimatedProperty::Active:
        // Animator::Apply turns this back into a flag by comparing x with 0.5.
        if (j.is_boolean())
            return glm::vec4(j.get<bool>() ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f);
        return std::nullopt;
    }
    return std::nullopt;
}

std::string StringOr(const json& j, const char* key, std::string fallback)
{
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

float NumberOr(const json& j, const char* key, float fallback)
{
    auto it = j.find(key);
    return it != j.end() ? JsonNumber<float>(*it).value_or(fallback) : fallback;
}

class Parser {
public:
    explicit Parser(const std::string& path) : _path(path) { }

    std::optional<AnimatorState> State(const json& j, size_t index) const
    {
        // contains() comes first, since operator[] on a const object with a missing key is
        // undefined.
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
            Warn("state " + std::to_string(index) + " has no name");
            return std::nullopt;
        }
        AnimatorState state;
        state.Name = j["name"].get<std::string>();
        state.Loop = j.contains("loop") && j["loop"].is_boolean() && j["loop"].get<bool>();
        state.Speed = NumberOr(j, "speed", 1.0f);
        if (auto tracks = j.find("tracks"); tracks != j.end() && tracks->is_array())
            for (auto& t : *tracks)
                if (auto track = Track(t, state.Name))
                    state.Tracks.push_back(std::move(*track));
        // Without a "duration" the state ends at its latest key: tracks ending at 0.5 and 1.2 give
        // 1.2. A given duration of 2 holds the last values for 0.8 more, and one below 1.2 cuts
        // off the keys after it.
        float lastKey = 0.0f;
        for (auto& track : state.Tracks)
            lastKey = std::max(lastKey, track.Keys.back().Time);
        state.Duration = std::max(0.0f, NumberOr(j, "duration", lastKey));
        return state;
    }

private:
    std::optional<AnimationTrack> Track(const json& j, const std::string& state) const
    {
        auto property = j.is_object() ? PropertyFromName(StringOr(j, "property", "")) : std::nullopt;
        if (!property) {
            Warn("state \"" + state + "\" has a track without a known property");
            return std::nullopt;
        }
        AnimationTrack track;
        track.Path = StringOr(j, "path", "");
        track.Property = *property;
        if (auto keys = j.find("keys"); keys != j.end() && keys->is_array())
            for (auto& k : *keys)
                if (auto key = Key(k, track, state))
                    track.Keys.push_back(*key);
        if (track.Keys.empty()) {
            Warn("state \"" + state + "\" has a track on \"" + track.Path + "\" without keys");
            return std::nullopt;
        }
        // Stable, so keys at the same time keep their order in the file: of two keys at 1, the
        // first ends the blend before it and the second takes over from 1 on, which makes a jump.
        std::stable_sort(track.Keys.begin(), track.Keys.end(), [](auto& a, auto& b) { return a.Time < b.Time; });
        return track;
    }

    std::optional<AnimationKey> Key(const json& j, const AnimationTrack& track, const std::string& state) const
    {
        std::string where = "state \"" + state + "\", track " + std::string(PROPERTY_NAMES[static_cast<size_t>(track.Property)]) + " on \"" + track.Path + "\"";
        if (!j.is_object() || !j.contains("t") || !JsonNumber<float>(j["t"]) || !j.contains("value")) {
            Warn(where + ": a key needs a time \"t\" and a \"value\"");
            return std::nullopt;
        }
        auto value = ParseValue(track.Property, j["value"]);
        if (!value) {
            Warn(where + ": a key's value does not fit the property");
            return std::nullopt;
        }
        AnimationKey key;
        key.Time = std::max(0.0f, *JsonNumber<float>(j["t"]));
        key.Value = *value;
        if (j.contains("ease")) {
            auto name = StringOr(j, "ease", "");
            if (auto ease = Easing::FromName(name))
                key.EaseIn = *ease;
            else
                Warn(where + ": unknown ease \"" + name + "\", linear used");
        }
        return key;
    }

    void Warn(const std::string& what) const { Log::Warning("[AnimatorController] Load(): \"" + _path + "\": " + what); }

    // A reference, so the parser must not outlive the path given to it.
    const std::string& _path;
};
} // namespace

glm::vec4 AnimationTrack::Sample(float time) const
{
    // Finds the first key later than time, so a time equal to a key's belongs to the span after
    // it. Before the first key and after the last, the end value holds.
    auto next = std::upper_bound(Keys.begin(), Keys.end(), time, [](float t, const AnimationKey& k) { return t < k.Time; });
    if (next == Keys.begin())
        return Keys.front().Value;
    if (next == Keys.end())
        return Keys.back().Value;
    auto& before = *(next - 1);
    // A flag cannot be blended, so it holds until the next key's time.
    if (Property == AnimatedProperty::Active)
        return before.Value;
    // The span is above 0, as before.Time <= time < next.Time. With linear ease, keys of 10 at 0
    // and 20 at 2 give 12.5 at time 0.5, a fraction of 0.25. The ease is that of the key being
    // approached.
    float span = next->Time - before.Time;
    float fraction = Easing::Evaluate(next->EaseIn, (time - before.Time) / span);
    return glm::mix(before.Value, next->Value, fraction);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const json& data, const std::string& path)
{
    if (data.is_discarded() || !data.is_object() || !data.contains("states") || !data["states"].is_array()) {
        Log::Error("[AnimatorController] Load(): \"" + path + "\" is not a valid controller");
        return nullptr;
    }
    Parser parser(path);
    auto controller = std::make_shared<AnimatorController>();
    auto& states = data["states"];
    for (size_t i = 0; i < states.size(); ++i)
        if (auto state = parser.State(states[i], i))
            controller->_states.push_back(std::move(*state));
    // No usable state still gives a controller, just an empty one; null is kept for data of the
    // wrong shape. Returning here also keeps front() off an empty list.
    if (controller->_states.empty())
        return controller;
    controller->_defaultState = StringOr(data, "defaultState", controller->_states.front().Name);
    if (!controller->FindState(controller->_defaultState)) {
        Log::Warning("[AnimatorController] Load(): \"" + path + "\": no default state \"" + controller->_defaultState + "\", the first state is used");
        controller->_defaultState = controller->_states.front().Name;
    }
    return controller;
}

// Returns the first state of that name, so a later duplicate is never found. The pointer leads
// into _states, so it lasts only while the controller lives and the list is left unchanged.
const AnimatorState* AnimatorController::FindState(std::string_view name) const
{
    for (auto& state : _states)
        if (state.Name == name)
            return &state;
    return nullptr;
}

} // namespace engine
