#pragma once
#include <functional>
#include <utility>

namespace engine {

// Keeps one listener attached for as long as it lives: dropping it, or `Reset`, takes the listener
// out. Move-only, so exactly one owner decides when the listener goes; it may outlive what it listens
// to, and then does nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : _remove(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : _remove(std::exchange(other._remove, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _remove = std::exchange(other._remove, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (auto remove = std::exchange(_remove, nullptr))
            remove();
    }
    // Whether it still holds a listener it will remove.
    explicit operator bool() const { return static_cast<bool>(_remove); }

private:
    std::function<void()> _remove;
};

} // namespace engine
