/*
 * Registers the controller with the rebuilder while it is enabled, marks the layout dirty on
 * enabling and disabling, and detects outside changes by comparing a fresh hash with the stored
 * one.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include <bit>

namespace engine {

LayoutController::~LayoutController() { LayoutRebuilder::Unregister(this); }

void LayoutController::OnEnable()
{
    LayoutRebuilder::Register(this);
    SetDirty();
}

void LayoutController::OnDisable()
{
    LayoutRebuilder::Unregister(this);
    // Rects around this one may be laid out differently without it.
    SetDirty();
}

void LayoutController::SetDirty() { MarkLayoutDirty(GetRectTransform()); }

bool LayoutController::InputsChanged() const { return InputsHash() != _inputs; }

uint64_t LayoutController::Combine(uint64_t hash, uint64_t value)
{
    // splitmix64's finaliser over the running hash: cheap, and every input bit reaches every output bit.
    uint64_t z = hash ^ (value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Hashes the bit pattern, so 0.0 and -0.0 differ here although they compare equal.
uint64_t LayoutController::Combine(uint64_t hash, float value) { return Combine(hash, static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }

} // namespace engine
