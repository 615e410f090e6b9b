#pragma once
#include "engine/SdlHandles.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <vector>

namespace engine {

// Draws laid-out lines into one RGBA image with straight alpha.
class TextRasterizer {
public:
    struct Image {
        SurfacePtr Pixels; // null when nothing is drawn
        // Where the image's top-left pixel sits, from the block's top-left (y down).
        int Left { 0 };
        int Top { 0 };
    };

    // The first `lineCount` lines, line i shifted right by lineOffsets[i]. Runs without a markup
    // colour are drawn in `plainRgba`; colour emoji keep theirs.
    static Image Draw(const TextBlock& block, size_t lineCount, const std::vector<float>& lineOffsets, uint32_t plainRgba);
};

} // namespace engine
