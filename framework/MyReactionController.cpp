/*
 * Setters only store a value and raise a flag; the work waits for LateUpdate, which evaluates the
 * reactions if something changed, runs the active ones and then lowers the triggers. Several
 * changes before one LateUpdate thus cost a single evaluation. Conditions reach their parameters
 * through functions bound in AddReaction, so a parameter has to exist before a reaction that tests
 * it is added.
 */
#include "framework/MyReactionController.h"

#include "engine/Log.h"
#include "engine/Registry.h"

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyReactionController, "MyClasses::MyReactionController");

namespace {

// Wrapped in std::string where it is used, because + cannot join two plain character pointers.
constexpr const char* PREFIX = "[MyReactionController] ";

// A value outside the four cases, such as a cast integer, gives null, which AddParameter reports.
std::shared_ptr<MyReactionParameter> MakeParameter(MyReactionParameter::EType type, std::string name, const MyReactionValue& defaultValue)
{
    using EType = MyReactionParameter::EType;
    switch (type) {
    case EType::Float: return std::make_shared<MyReactionFloatParameter>(std::move(name), defaultValue);
    case EType::Int: return std::make_shared<MyReactionIntParameter>(std::move(name), defaultValue);
    case EType::Bool: return std::make_shared<MyReactionBoolParameter>(std::move(name), defaultValue);
    case EType::Trigger: return std::make_shared<MyReactionTriggerParameter>(std::move(name), defaultValue);
    }
    return nullptr;
}

} // namespace

void MyReactionController::AddParameter(int id, EType type, std::string name, MyReactionValue defaultValue)
{
    // The first parameter under an id stays, since conditions bound earlier hold that very object.
    if (mDictionaryParameter.contains(id)) {
        engine::Log::Warning(std::string(PREFIX) + "AddParameter(): Duplicate parameterID=" + std::to_string(id) + ".");
        return;
    }
    auto parameter = MakeParameter(type, std::move(name), defaultValue);
    if (!parameter) {
        engine::Log::Warning(std::string(PREFIX) + "AddParameter(): Unknown type of parameterID=" + std::to_string(id) + ".");
        return;
    }
    mDictionaryParameter.emplace(id, std::move(parameter));
    mCountParameter = static_cast<int>(mDictionaryParameter.size());
}

void MyReactionController::AddReaction(std::shared_ptr<MyReaction> reaction)
{
    if (mDictionaryParameter.empty()) {
        engine::Log::Warning(std::string(PREFIX) + "AddReaction(): You must setup parameters first.");
        return;
    }
    if (!reaction) {
        engine::Log::Warning(std::string(PREFIX) + "AddReaction(): Null reaction.");
        return;
    }
    for (MyReactionCondition& condition : reaction->ListCondition()) {
        auto found = mDictionaryParameter.find(condition.ParameterID());
        if (found == mDictionaryParameter.end()) {
            engine::Log::Warning(std::string(PREFIX) + "AddReaction(): Could not find parameterID=" + std::to_string(condition.ParameterID()));
            // The reaction is still added. A condition left unbound fails, and one failing
            // condition keeps the whole reaction inactive.
            continue;
        }
        // Shared, so a reaction kept beyond its controller never calls into freed memory.
        std::shared_ptr<MyReactionParameter> parameter = found->second;
        condition.SetComparedFunction([parameter](MyReactionCondition::EComparedType type, const MyReactionValue& value) { return parameter->IsPass(type, value); });
    }
    mListReaction.push_back(std::move(reaction));
    mCountReaction = static_cast<int>(mListReaction.size());
}

void MyReactionController::_SetParameterValue(int parameterID, const MyReactionValue& value)
{
    auto found = mDictionaryParameter.find(parameterID);
    if (found == mDictionaryParameter.end()) {
        engine::Log::Warning(std::string(PREFIX) + "_SetParameterValue(): Could not find parameterID=" + std::to_string(parameterID));
        return;
    }
    MyReactionParameter& parameter = *found->second;
    // Setting the present value again raises no flag, so it causes no evaluation.
    if (parameter.IsEqual(value))
        return;
    parameter.SetValue(value);
    mIsHasParameterChange = true;
    if (parameter.Type() == EType::Trigger)
        mIsHasTriggerParameterChange = true;
}

void MyReactionController::LateUpdate()
{
    if (mIsHasParameterChange) {
        _CheckConditionAndActiveReactions();
        mIsHasParameterChange = false;
    }
    // Outside the check above, so active reactions also run in frames without a change.
    _RunReactions();
    if (mIsHasTriggerParameterChange) {
        // Comes after the evaluation, which must see the triggers raised. The reset bypasses
        // _SetParameterValue, so the change flag is raised by hand; without it a reaction on a
        // trigger would stay active. SetTrigger before frame 1 gives: evaluate, run, reset; frame
        // 2 evaluates with false and the reaction stops.
        _ResetAllTriggerPamameters();
        mIsHasParameterChange = true;
        mIsHasTriggerParameterChange = false;
    }
}

void MyReactionController::_CheckConditionAndActiveReactions()
{
    // A copy: an action or a condition may add reactions.
    auto reactions = mListReaction;
    for (auto& reaction : reactions)
        reaction->CheckConditionsAndActive();
}

void MyReactionController::_RunReactions()
{
    // An action that calls AddReaction could move the vector's storage under this loop. A reaction
    // added that way gets its first run in the next frame at the earliest.
    auto reactions = mListReaction;
    for (auto& reaction : reactions)
        reaction->Run();
}

void MyReactionController::_ResetAllTriggerPamameters()
{
    for (auto& [id, parameter] : mDictionaryParameter)
        if (parameter->Type() == EType::Trigger)
            parameter->SetValue(false);
}

} // namespace MyClasses
