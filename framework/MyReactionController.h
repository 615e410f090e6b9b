#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "framework/MyReaction.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MyClasses {

// Typed parameters under integer ids and reactions on them. After a parameter change the reactions
// are evaluated late in the frame; every frame the active ones run; a trigger falls back to false
// right after the evaluation that saw it. Set up parameters first, then reactions, then set values.
// Misuse is reported with a warning and otherwise ignored.
class MyReactionController : public engine::Behaviour {
public:
    using EType = MyReactionParameter::EType;

    const std::map<int, std::shared_ptr<MyReactionParameter>>& DictionaryParameter() const { return mDictionaryParameter; }

    // An absent default is the kind's zero.
    void AddParameter(int id, EType type, std::string name = "", MyReactionValue defaultValue = {});
    void AddReaction(std::shared_ptr<MyReaction> reaction);

    void SetFloat(int parameterID, float newValue) { _SetParameterValue(parameterID, newValue); }
    void SetInt(int parameterID, int newValue) { _SetParameterValue(parameterID, newValue); }
    void SetBool(int parameterID, bool newValue) { _SetParameterValue(parameterID, newValue); }
    void SetTrigger(int parameterID) { _SetParameterValue(parameterID, true); }

protected:
    void LateUpdate() override;

private:
    void _SetParameterValue(int parameterID, const MyReactionValue& value);
    void _CheckConditionAndActiveReactions();
    void _RunReactions();
    void _ResetAllTriggerPamameters();

    std::map<int, std::shared_ptr<MyReactionParameter>> mDictionaryParameter;
    std::vector<std::shared_ptr<MyReaction>> mListReaction;
    int mCountParameter { 0 };
    int mCountReaction { 0 };
    bool mIsHasParameterChange { false };
    bool mIsHasTriggerParameterChange { false };
};

} // namespace MyClasses
