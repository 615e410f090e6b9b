#pragma once
#include "framework/ui/MyGuiAnchorRect.h"
#include "framework/ui/MyGuiRatioSelector.h"

#include <array>
#include <cstdint>

namespace MyClasses::UI {

// Places its object's UI rectangle by the screen's aspect ratio, picking one of up to five rectangles;
// it can be limited to an operating system (with or without a notch) and to an orientation.
class MyGuiAnchor : public MyGuiRatioSelector {
public:
    enum class EOS : int32_t { All = 0, Web = 1, Standalone = 2, Mobile = 3, Android = 4, iOS = 5 };
    enum class EDeviceType : int32_t { Normal = 0, Notch = 1 };

    MyGuiAnchor();

    EOS OS() const { return mOS; }
    void SetOS(EOS value) { mOS = value; }
    EDeviceType DeviceType() const { return mDeviceType; }
    void SetDeviceType(EDeviceType value) { mDeviceType = value; }
    MyGuiAnchorRect& Setting(ESetting setting) { return mSettings[static_cast<size_t>(setting)]; }

    // Applies the rectangle the level picks when the filters pass; an object without a UI rectangle is left alone.
    void Anchor();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void _Evaluate() override { Anchor(); }

private:
    bool _PassesOS() const;

    EOS mOS { EOS::All };
    EDeviceType mDeviceType { EDeviceType::Normal };
    std::array<MyGuiAnchorRect, 5> mSettings;
    bool mIsCurrentAnchorLoaded { false };
};

} // namespace MyClasses::UI
