#pragma once
#include "framework/MyReactionParameter.h"

#include <functional>

namespace MyClasses {

// One test on one parameter. The controller binds it to its parameter when the reaction is added;
// an unbound condition never passes.
class MyReactionCondition {
public:
    using EComparedType = EReactionComparedType;
    using ComparedFunction = std::function<bool(EComparedType, const MyReactionValue&)>;

    MyReactionCondition(int parameterID, EComparedType comparedType, MyReactionValue comparedValue = {})
        : mParameterID(parameterID), mComparedType(comparedType), mComparedValue(std::move(comparedValue))
    {
    }

    int ParameterID() const { return mParameterID; }
    EComparedType ComparedType() const { return mComparedType; }
    const MyReactionValue& ComparedValue() const { return mComparedValue; }
    const ComparedFunction& GetComparedFunction() const { return mComparedFunction; }
    void SetComparedFunction(ComparedFunction comparedFunction) { mComparedFunction = std::move(comparedFunction); }

    bool IsPass() const { return mComparedFunction && mComparedFunction(mComparedType, mComparedValue); }

private:
    int mParameterID;
    EComparedType mComparedType;
    MyReactionValue mComparedValue;
    ComparedFunction mComparedFunction;
};

} // namespace MyClasses
