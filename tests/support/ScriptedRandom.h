#pragma once
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// One draw a test expects or saw: an int in [min, max) or a float in [min, max].
struct RandomDraw {
    enum class EKind { Int, Float };
    EKind Kind { EKind::Int };
    double Value { 0 };
    double Min { 0 };
    double Max { 0 };

    static RandomDraw Int(int value) { return { EKind::Int, static_cast<double>(value), 0, 0 }; }
    static RandomDraw Float(float value) { return { EKind::Float, value, 0, 0 }; }

    // Kind and bounds only: what the code asked for, whatever value came back.
    static RandomDraw IntIn(int min, int max) { return { EKind::Int, 0, static_cast<double>(min), static_cast<double>(max) }; }
    static RandomDraw FloatIn(float min, float max) { return { EKind::Float, 0, min, max }; }
    bool SameRequest(const RandomDraw& other) const { return Kind == other.Kind && Min == other.Min && Max == other.Max; }
    bool operator==(const RandomDraw& other) const { return SameRequest(other); }
};

inline std::ostream& operator<<(std::ostream& out, const RandomDraw& d)
{
    if (d.Kind == RandomDraw::EKind::Int)
        return out << "int [" << d.Min << ", " << d.Max << ")";
    return out << "float [" << d.Min << ", " << d.Max << "]";
}

// A script of whole numbers.
inline std::vector<RandomDraw> Ints(std::initializer_list<int> values)
{
    std::vector<RandomDraw> draws;
    for (int value : values)
        draws.push_back(RandomDraw::Int(value));
    return draws;
}

// Hands out the scripted values in order and records every draw. A value outside the asked bounds, a
// draw of the other kind, or a draw past the end of the script fails the test, naming both.
class ScriptedRandom final : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<RandomDraw> script) : _script(std::move(script)) {}

    int Range(int min, int max) override
    {
        return static_cast<int>(_Take(RandomDraw::EKind::Int, min, max, min));
    }

    float Range(float min, float max) override
    {
        return static_cast<float>(_Take(RandomDraw::EKind::Float, min, max, min));
    }

    const std::vector<RandomDraw>& Draws() const { return _draws; }
    size_t Remaining() const { return _script.size() - _next; }

private:
    double _Take(RandomDraw::EKind kind, double min, double max, double fallback)
    {
        RandomDraw seen { kind, fallback, min, max };
        if (_next >= _script.size()) {
            ADD_FAILURE() << "random draw #" << _draws.size() + 1 << " " << seen << " is past the end of the script ("
                          << _script.size() << " values)";
            _draws.push_back(seen);
            return fallback;
        }
        const RandomDraw& want = _script[_next++];
        const bool inside = kind == RandomDraw::EKind::Int ? (want.Value >= min && want.Value < max)
                                                          : (want.Value >= min && want.Value <= max);
        if (want.Kind != kind || !inside) {
            ADD_FAILURE() << "random draw #" << _draws.size() + 1 << " asked " << seen << " but the script gives "
                          << (want.Kind == RandomDraw::EKind::Int ? "int " : "float ") << want.Value;
            _draws.push_back(seen);
            return fallback;
        }
        seen.Value = want.Value;
        _draws.push_back(seen);
        return want.Value;
    }

    std::vector<RandomDraw> _script;
    size_t _next { 0 };
    std::vector<RandomDraw> _draws;
};

// Installs a script for the scope of a test and puts the source it replaced back after it; `Draws`
// stays readable while it lives.
class ScriptedRandomScope {
public:
    explicit ScriptedRandomScope(std::vector<RandomDraw> script)
    {
        auto source = std::make_unique<ScriptedRandom>(std::move(script));
        _source = source.get();
        _previous = engine::Random::SetSource(std::move(source));
    }
    ~ScriptedRandomScope() { engine::Random::SetSource(std::move(_previous)); }
    ScriptedRandomScope(const ScriptedRandomScope&) = delete;
    ScriptedRandomScope& operator=(const ScriptedRandomScope&) = delete;

    const std::vector<RandomDraw>& Draws() const { return _source->Draws(); }
    size_t Remaining() const { return _source->Remaining(); }

private:
    ScriptedRandom* _source;
    std::unique_ptr<engine::RandomSource> _previous;
};
