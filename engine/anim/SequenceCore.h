#pragma once
#include "engine/anim/TweenCore.h"

namespace engine {

// Parts laid out on one timeline. Going forward, parts are driven in the order they were added and
// their callbacks run; going back (a yoyo's return) they are rendered in reverse order without callbacks.
// At a restart every part goes back to its start values, last added first, then plays again.
class SequenceCore : public TweenCore {
public:
    SequenceCore();
    ~SequenceCore() override;

    // Places `part` to start `time` seconds into one loop; the loop grows to cover it.
    void Insert(double time, std::shared_ptr<TweenCore> part);
    // Start of the last tween added: where a joined tween goes.
    double LastInsertTime() const { return _lastInsert; }
    void SetLastInsertTime(double time) { _lastInsert = time; }

protected:
    bool Render(float time, float eased, int64_t loop, bool fire) override;
    void RenderStart() override;

private:
    struct Part {
        double Start;
        std::shared_ptr<TweenCore> Core;
    };
    bool Move(double to, bool fire, uint64_t serial);
    void ResetParts();

    std::vector<Part> _parts;
    double _lastInsert { 0 };
    double _playhead { 0 };
    int64_t _loop { 0 };
};

} // namespace engine
