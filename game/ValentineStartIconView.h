#pragma once
#include "engine/ui/Image.h"
#include "game/StartIconView.h"

namespace Tandeo {

// The festive start icon: while it is up, its mouth relaxes, its cheeks blush and it stretches a little.
class ValentineStartIconView : public StartIconView {
public:
    float Duration() const override { return 1.35f; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    engine::Sequence _Build() override;

private:
    engine::Handle<engine::Image> _imgBlushLeft;
    engine::Handle<engine::Image> _imgBlushRight;
    engine::Handle<engine::Transform> _trfMouth;
};

} // namespace Tandeo
