#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Work that finishes over frames (scene loads, resource loads). Completion is observed on the main
// thread in the frame step after the work is done, where the completion callbacks run.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : _progress; }
    // Runs at once when already done.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Registers the operation to be stepped once per frame until it completes.
    static void Track(const std::shared_ptr<AsyncOperation>& operation);
    static void StepAll();
    static void CancelAll();

protected:
    // One frame of work; call Complete() when finished.
    virtual void Step() { }
    void SetProgress(float progress) { _progress = progress; }
    void Complete();

private:
    bool _done { false };
    float _progress { 0 };
    std::vector<std::function<void(AsyncOperation&)>> _callbacks;
};

} // namespace engine
