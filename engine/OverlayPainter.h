#pragma once
#include "engine/RectTransform.h"

#include <glm/glm.hpp>
#include <string_view>

struct SDL_Renderer;

namespace engine {

// Draws an overlay straight into the frame, in screen pixels with the origin at the bottom left.
class OverlayPainter {
public:
    OverlayPainter(SDL_Renderer* renderer, int width, int height)
        : _renderer(renderer)
        , _width(width)
        , _height(height)
    {
    }

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Blended over what is there.
    void Fill(const Rect& rect, const glm::vec4& color);
    // Centred in the box, wrapped to its width, in the default font; what does not fit is cut off.
    void Label(std::string_view text, const Rect& box, int pixelSize, const glm::vec4& color);

    // Drops label images no frame has drawn lately.
    static void EndFrame();
    static void Clear();

private:
    SDL_Renderer* _renderer;
    int _width;
    int _height;
};

} // namespace engine
