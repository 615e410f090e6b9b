#pragma once
#include "engine/render/Material.h"

#include <memory>

namespace engine {

// CPU-made copies of textures for the materials that change pixels (grayscale, blur), cached per
// texture and parameters; an entry goes when its source texture does.
class TextureVariants {
public:
    // What `texture` looks like under `material`: itself, or a cached copy. Null stays null.
    static std::shared_ptr<Texture> For(const std::shared_ptr<Texture>& texture, const Material* material);

    // `amount` 1 is fully grey (Rec. 601 luma), 0 leaves the colours.
    static std::shared_ptr<Texture> MakeGrayscale(const Texture& source, float amount);
    // A box blur of `radius` pixels each way, on premultiplied colour so edges do not darken.
    static std::shared_ptr<Texture> MakeBlur(const Texture& source, int radius);
    static Color Grayscale(const Color& color, float amount);

    static float GrayscaleAmount(const Material& material) { return material.GetFloat("_Amount", 1.0f); }
    static int BlurRadius(const Material& material);

    static void DropUnused();
    static size_t CachedCount();
};

} // namespace engine
