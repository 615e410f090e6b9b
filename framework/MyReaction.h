#pragma once
#include "framework/MyReactionCondition.h"

#include <functional>
#include <vector>

namespace MyClasses {

// Conditions on a controller's parameters plus an action that runs every frame while all of them
// hold. Add the reaction to its controller once its conditions are complete: binding happens then.
class MyReaction {
public:
    using Action = std::function<void()>;

    virtual ~MyReaction() = default;

    std::vector<MyReactionCondition>& ListCondition() { return mListCondition; }
    bool IsActive() const { return mIsActive; }

    virtual void AddCondition(int parameterID, MyReactionCondition::EComparedType conditionType, MyReactionValue comparedValue = {});
    // Every condition on that parameter.
    virtual void RemoveCondition(int parameterID);
    virtual void RemoveAllConditions() { mListCondition.clear(); }
    virtual void SetAction(Action action) { mAction = std::move(action); }
    virtual void SetActive(bool isActive) { mIsActive = isActive; }
    virtual void Run();
    // Active when every condition passes, also when there are none; stops at the first failure.
    virtual void CheckConditionsAndActive();

private:
    std::vector<MyReactionCondition> mListCondition;
    Action mAction;
    bool mIsActive { false };
};

} // namespace MyClasses
