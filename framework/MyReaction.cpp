/*
 * Evaluating and running are separate steps: CheckConditionsAndActive stores its verdict through
 * the virtual SetActive, and Run only reads that flag, so the action repeats with each call until
 * something sets the flag to false.
 */
#include "framework/MyReaction.h"

#include <algorithm>

namespace MyClasses {

void MyReaction::AddCondition(int parameterID, MyReactionCondition::EComparedType conditionType, MyReactionValue comparedValue)
{
    mListCondition.emplace_back(parameterID, conditionType, std::move(comparedValue));
}

void MyReaction::RemoveCondition(int parameterID)
{
    std::erase_if(mListCondition, [parameterID](const MyReactionCondition& c) { return c.ParameterID() == parameterID; });
}

void MyReaction::Run()
{
    if (mIsActive && mAction)
        mAction();
}

void MyReaction::CheckConditionsAndActive()
{
    SetActive(std::all_of(mListCondition.begin(), mListCondition.end(), [](const MyReactionCondition& c) { return c.IsPass(); }));
}

} // namespace MyClasses
