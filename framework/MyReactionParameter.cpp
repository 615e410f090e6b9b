/*
 * Each kind keeps its own alternative of the variant in mValue: constructors and SetValue go
 * through Or, which replaces everything else with the kind's zero. The methods rely on this when
 * they call std::get unchecked, as it throws on another alternative. A comparison type that
 * belongs to another kind fails.
 */
#include "framework/MyReactionParameter.h"

#include <cmath>
#include <limits>

namespace MyClasses {

namespace {

// Nothing is converted: an int 3 given to a float parameter yields 0.0f, not 3.0f. The zero
// argument also fixes T, which is why callers write 0.0f, 0 or false.
template<class T>
T Or(const MyReactionValue& value, T zero)
{
    const T* held = std::get_if<T>(&value);
    return held ? *held : zero;
}

} // namespace

MyReactionFloatParameter::MyReactionFloatParameter(std::string name, const MyReactionValue& defaultValue)
    : MyReactionParameter(EType::Float, std::move(name))
{
    // Moves mValue off its empty start. A virtual call inside a constructor runs this class's
    // version, not one from a class derived from it.
    SetValue(defaultValue);
}

void MyReactionFloatParameter::SetValue(const MyReactionValue& value) { mValue = Or(value, 0.0f); }

bool MyReactionFloatParameter::IsEqual(const MyReactionValue& comparedValue) const
{
    const float* v = std::get_if<float>(&comparedValue);
    // The tolerance is the smallest positive float, so the test is practically exact and even tiny
    // changes count. NaN equals nothing, so setting it again counts as a change.
    return v && std::fabs(std::get<float>(mValue) - *v) <= std::numeric_limits<float>::denorm_min();
}

bool MyReactionFloatParameter::IsPass(EReactionComparedType comparedType, const MyReactionValue& comparedValue) const
{
    const float* v = std::get_if<float>(&comparedValue);
    if (!v)
        return false;
    float value = std::get<float>(mValue);
    // Both tests are strict: a value of 2.0 compared with 2.0 passes neither.
    switch (comparedType) {
    case EReactionComparedType::FloatGreater: return value > *v;
    case EReactionComparedType::FloatLess: return value < *v;
    default: return false;
    }
}

MyReactionIntParameter::MyReactionIntParameter(std::string name, const MyReactionValue& defaultValue)
    : MyReactionParameter(EType::Int, std::move(name))
{
    SetValue(defaultValue);
}

void MyReactionIntParameter::SetValue(const MyReactionValue& value) { mValue = Or(value, 0); }

bool MyReactionIntParameter::IsEqual(const MyReactionValue& comparedValue) const
{
    const int* v = std::get_if<int>(&comparedValue);
    return v && *v == std::get<int>(mValue);
}

bool MyReactionIntParameter::IsPass(EReactionComparedType comparedType, const MyReactionValue& comparedValue) const
{
    const int* v = std::get_if<int>(&comparedValue);
    if (!v)
        return false;
    int value = std::get<int>(mValue);
    switch (comparedType) {
    case EReactionComparedType::IntGreater: return value > *v;
    case EReactionComparedType::IntLess: return value < *v;
    case EReactionComparedType::IntEquals: return value == *v;
    case EReactionComparedType::IntNotEqual: return value != *v;
    default: return false;
    }
}

MyReactionBoolParameter::MyReactionBoolParameter(std::string name, const MyReactionValue& defaultValue)
    : MyReactionBoolParameter(EType::Bool, std::move(name), defaultValue)
{
}

// Lets the trigger kind reuse the bool storage under its own type, by which the controller finds
// the parameters to reset.
MyReactionBoolParameter::MyReactionBoolParameter(EType type, std::string name, const MyReactionValue& defaultValue)
    : MyReactionParameter(type, std::move(name))
{
    SetValue(defaultValue);
}

void MyReactionBoolParameter::SetValue(const MyReactionValue& value) { mValue = Or(value, false); }

bool MyReactionBoolParameter::IsEqual(const MyReactionValue& comparedValue) const
{
    const bool* v = std::get_if<bool>(&comparedValue);
    return v && *v == std::get<bool>(mValue);
}

// The compared value is ignored, since the comparison type already names the wanted state.
bool MyReactionBoolParameter::IsPass(EReactionComparedType comparedType, const MyReactionValue&) const
{
    bool value = std::get<bool>(mValue);
    switch (comparedType) {
    case EReactionComparedType::BoolTrue: return value;
    case EReactionComparedType::BoolFalse: return !value;
    default: return false;
    }
}

MyReactionTriggerParameter::MyReactionTriggerParameter(std::string name, const MyReactionValue& defaultValue)
    : MyReactionBoolParameter(EType::Trigger, std::move(name), defaultValue)
{
}

// BoolTrue and BoolFalse fail here, so a condition on a trigger must use Trigger, and it passes
// only while the trigger is raised.
bool MyReactionTriggerParameter::IsPass(EReactionComparedType comparedType, const MyReactionValue&) const
{
    return comparedType == EReactionComparedType::Trigger && std::get<bool>(mValue);
}

} // namespace MyClasses
