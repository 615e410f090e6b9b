#include "engine/render/DrawList.h"

#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b
        && a.color.a == b.color.a && a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

template<class T>
bool SameRange(const std::vector<T>& a, size_t firstA, const std::vector<T>& b, size_t firstB, size_t count, bool (*same)(const T&, const T&))
{
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(firstA), a.begin() + static_cast<std::ptrdiff_t>(firstA + count),
        b.begin() + static_cast<std::ptrdiff_t>(firstB), same);
}

bool SameIndex(const int& a, const int& b) { return a == b; }

int64_t Area(const SDL_Rect& r) { return int64_t(r.w) * r.h; }

// Pairing `op` with its step at `at` passes over the last frame's steps [next, at), which then count as
// gone; not pairing it counts it as new and its old step as gone. Whichever damages less. (A graphic
// sent to the back would otherwise pass over everything it used to be drawn after.)
bool CheaperToSkip(const DrawList& last, size_t next, size_t at, const DrawOp& op)
{
    const int64_t unpaired = Area(op.Bounds) + Area(last.Ops[at].Bounds);
    int64_t passed = 0;
    for (size_t k = next; k < at && passed <= unpaired; ++k)
        passed += Area(last.Ops[k].Bounds);
    return passed <= unpaired;
}
} // namespace

void DrawList::Clear()
{
    Ops.clear();
    Vertices.clear();
    Indices.clear();
}

bool DrawList::SameTarget(const DrawList& last) const
{
    return Target == last.Target && FrameLosses == last.FrameLosses && Width == last.Width && Height == last.Height && Generation == last.Generation
        && ClearColor == last.ClearColor;
}

bool DrawList::HasLayers() const
{
    return std::any_of(Ops.begin(), Ops.end(), [](const DrawOp& op) { return op.What != DrawOp::Kind::Mesh; });
}

bool DrawList::SameStep(const DrawOp& a, const DrawList& last, const DrawOp& b) const
{
    return a.What == b.What && SameClip(a.Clipping, b.Clipping) && a.SourceVersion == b.SourceVersion && a.VertexCount == b.VertexCount
        && a.IndexCount == b.IndexCount && a.Depth == b.Depth && a.Flip == b.Flip && a.MaskBox.x == b.MaskBox.x && a.MaskBox.y == b.MaskBox.y
        && a.MaskBox.w == b.MaskBox.w && a.MaskBox.h == b.MaskBox.h
        && SameRange(Vertices, a.FirstVertex, last.Vertices, b.FirstVertex, a.VertexCount, &SameVertex)
        && SameRange(Indices, a.FirstIndex, last.Indices, b.FirstIndex, a.IndexCount, &SameIndex);
}

void DrawList::AddChangesSince(const DrawList& last, DamageRegion& damage) const
{
    // Where each graphic stood in the last frame; made only once the two frames stop lining up.
    std::vector<std::pair<uint64_t, size_t>> lastAt;
    auto find = [&](uint64_t owner) -> std::optional<size_t> {
        if (lastAt.empty()) {
            lastAt.reserve(last.Ops.size());
            for (size_t k = 0; k < last.Ops.size(); ++k)
                lastAt.emplace_back(last.Ops[k].Owner, k);
            std::stable_sort(lastAt.begin(), lastAt.end(), [](auto& a, auto& b) { return a.first < b.first; });
        }
        auto it = std::lower_bound(lastAt.begin(), lastAt.end(), owner, [](auto& entry, uint64_t o) { return entry.first < o; });
        return it != lastAt.end() && it->first == owner ? std::optional(it->second) : std::nullopt;
    };

    size_t next = 0; // the first step of `last` not passed yet
    for (const DrawOp& op : Ops) {
        if (damage.Full())
            return;
        std::optional<size_t> paired;
        if (next < last.Ops.size() && last.Ops[next].Owner == op.Owner)
            paired = next;
        else if (auto at = find(op.Owner); at && *at >= next && CheaperToSkip(last, next, *at, op))
            paired = at;
        if (!paired) {
            damage.Add(op.Bounds);
            continue;
        }
        for (; next < *paired; ++next)
            damage.Add(last.Ops[next].Bounds);
        const DrawOp& before = last.Ops[next++];
        if (!SameStep(op, last, before)) {
            damage.Add(before.Bounds);
            damage.Add(op.Bounds);
        }
    }
    for (; next < last.Ops.size(); ++next)
        damage.Add(last.Ops[next].Bounds);
}

SDL_Rect DrawList::BoundsOf(size_t first, size_t count, const Clip& clip) const
{
    SDL_Rect frame { 0, 0, Width, Height };
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (size_t i = first; i < first + count; ++i) {
        const SDL_FPoint& p = Vertices[i].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Rasterisers round either way at the edges: a pixel of margin covers both. Far-off or broken
    // coordinates count as the whole frame.
    constexpr float LIMIT = 1 << 24;
    SDL_Rect box = frame;
    if (std::abs(x0) < LIMIT && std::abs(y0) < LIMIT && std::abs(x1) < LIMIT && std::abs(y1) < LIMIT) {
        int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
        box = { left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top };
    }
    SDL_Rect onFrame { 0, 0, 0, 0 }, out { 0, 0, 0, 0 };
    if (!SDL_IntersectRect(&box, &frame, &onFrame))
        return out;
    if (!clip)
        return onFrame;
    SDL_IntersectRect(&onFrame, &*clip, &out);
    return out;
}

} // namespace engine
