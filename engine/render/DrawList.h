#pragma once
#include "engine/render/Texture.h"

#include <SDL_rect.h>
#include <SDL_render.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class DamageRegion;
class Display;

using Clip = std::optional<SDL_Rect>;

inline bool SameClip(const Clip& a, const Clip& b) { return a.has_value() == b.has_value() && (!a || SDL_RectEquals(&*a, &*b)); }

// One step of a frame. Graphics are recorded first and drawn afterwards, so that only what differs
// from the last frame drawn need be drawn again.
struct DrawOp {
    enum class Kind : uint8_t { Mesh, OpenLayer, CloseLayer };
    Kind What { Kind::Mesh };
    Clip Clipping; // Mesh: its clip; OpenLayer: the layer's area; CloseLayer: the clip around the layer
    std::shared_ptr<Texture> Source; // Mesh: its texture; CloseLayer: the mask. Let go of once drawn.
    uint64_t SourceVersion { 0 }; // names the pixels, as the pointer above does not outlive the frame
    uint64_t Owner { 0 }; // the graphic's instance id, to pair the step with its step of the last frame
    SDL_Rect Bounds { 0, 0, 0, 0 }; // every pixel the step can write, its clip included
    size_t FirstVertex { 0 }, VertexCount { 0 }, FirstIndex { 0 }, IndexCount { 0 };
    int Depth { 0 }; // layers
    SDL_FRect MaskBox { 0, 0, 0, 0 };
    bool Flip { false };
};

// A frame's steps, with their vertices (in SDL pixels) and indices, and what the frame is drawn onto.
class DrawList {
public:
    const Display* Target { nullptr };
    uint64_t FrameLosses { 0 };
    int Width { 0 }, Height { 0 };
    uint64_t Generation { 0 };
    glm::vec4 ClearColor { 0.0f };
    std::vector<DrawOp> Ops;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;

    void Clear();
    // Whether this frame goes onto the same pixels as `last`, so that they can be kept where nothing
    // changed: same display, size, renderer and clear colour, and no frame lost in between.
    bool SameTarget(const DrawList& last) const;
    bool HasLayers() const;
    // Where this frame's pixels can differ from `last`'s, drawn on the same target: around each step
    // that changed, came or went. Steps of the same graphic are paired in order; any pairing in order
    // is exact, as every other pixel sees the same steps, unchanged and in the same order.
    void AddChangesSince(const DrawList& last, DamageRegion& damage) const;

    // The pixel box of vertices [first, first + count), grown to whole pixels, cut to `clip` and the frame.
    SDL_Rect BoundsOf(size_t first, size_t count, const Clip& clip) const;

private:
    bool SameStep(const DrawOp& mine, const DrawList& last, const DrawOp& theirs) const;
};

} // namespace engine
