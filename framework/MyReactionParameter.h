#pragma once
#include <string>
#include <variant>

namespace MyClasses {

// A value that carries its kind, or nothing.
using MyReactionValue = std::variant<std::monostate, float, int, bool>;

enum class EReactionComparedType {
    FloatGreater = 0,
    FloatLess = 1,
    IntGreater = 2,
    IntLess = 3,
    IntEquals = 4,
    IntNotEqual = 5,
    BoolTrue = 6,
    BoolFalse = 7,
    Trigger = 8,
};

// One typed parameter of a MyReactionController. A value of another kind than the parameter's is
// never equal to it and sets it to its kind's zero. The four kinds below are one family.
class MyReactionParameter {
public:
    enum class EType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

    virtual ~MyReactionParameter() = default;

    EType Type() const { return mType; }
    const std::string& Name() const { return mName; }
    const MyReactionValue& Value() const { return mValue; }
    void SetName(std::string name) { mName = std::move(name); }

    virtual void SetValue(const MyReactionValue& value) = 0;
    virtual bool IsEqual(const MyReactionValue& comparedValue) const = 0;
    virtual bool IsPass(EReactionComparedType comparedType, const MyReactionValue& comparedValue) const = 0;

protected:
    MyReactionParameter(EType type, std::string name) : mType(type), mName(std::move(name)) { }

    EType mType;
    std::string mName;
    MyReactionValue mValue;
};

class MyReactionFloatParameter : public MyReactionParameter {
public:
    MyReactionFloatParameter(std::string name, const MyReactionValue& defaultValue);
    void SetValue(const MyReactionValue& value) override;
    bool IsEqual(const MyReactionValue& comparedValue) const override;
    bool IsPass(EReactionComparedType comparedType, const MyReactionValue& comparedValue) const override;
};

class MyReactionIntParameter : public MyReactionParameter {
public:
    MyReactionIntParameter(std::string name, const MyReactionValue& defaultValue);
    void SetValue(const MyReactionValue& value) override;
    bool IsEqual(const MyReactionValue& comparedValue) const override;
    bool IsPass(EReactionComparedType comparedType, const MyReactionValue& comparedValue) const override;
};

class MyReactionBoolParameter : public MyReactionParameter {
public:
    MyReactionBoolParameter(std::string name, const MyReactionValue& defaultValue);
    void SetValue(const MyReactionValue& value) override;
    bool IsEqual(const MyReactionValue& comparedValue) const override;
    bool IsPass(EReactionComparedType comparedType, const MyReactionValue& comparedValue) const override;

protected:
    MyReactionBoolParameter(EType type, std::string name, const MyReactionValue& defaultValue);
};

// A bool that the controller sets back to false once its reactions have been evaluated.
class MyReactionTriggerParameter : public MyReactionBoolParameter {
public:
    MyReactionTriggerParameter(std::string name, const MyReactionValue& defaultValue);
    bool IsPass(EReactionComparedType comparedType, const MyReactionValue& comparedValue) const override;
};

} // namespace MyClasses
