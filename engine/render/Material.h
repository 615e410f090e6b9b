#pragma once
#include "engine/render/Texture.h"

#include <map>
#include <string>

namespace engine {

// How a graphic is drawn. There are no shaders: each kind is a colour modulation, a cached
// CPU-made variant of the texture, or a masking pass. Loaded from JSON ("Materials/MyGrayscale").
class Material : public Asset {
public:
    enum class Kind { Default = 0, Darkening = 1, Grayscale = 2, Blur = 3, AlphaMask = 4 };

    Kind MaterialKind { Kind::Default };
    Color Tint { 1.0f };

    // Named parameters that effects set and read ("_Radius", "_Amount", "_Color"...).
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const
    {
        auto it = _floats.find(name);
        return it == _floats.end() ? fallback : it->second;
    }
    void SetColor(const std::string& name, const Color& value) { _colors[name] = value; }
    Color GetColor(const std::string& name, const Color& fallback = Color(1.0f)) const
    {
        auto it = _colors.find(name);
        return it == _colors.end() ? fallback : it->second;
    }
    const std::map<std::string, float>& Floats() const { return _floats; }

private:
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
};

} // namespace engine
