#pragma once
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How a graphic is drawn. There are no shaders: each kind is a colour modulation, a cached
// CPU-made variant of the texture, or a masking pass. Loaded from JSON ("Materials/MyGrayscale"):
//   { "kind": "Grayscale", "tint": [r, g, b, a], "floats": { "_Radius": 2 }, "colors": { "_Min": [0, 0, 0, 0] } }
// "kind" is a name or its number.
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
    // Integers share the float table, as flags ("_FlipAlphaMask") are read back either way.
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(const std::string& name, int fallback = 0) const { return static_cast<int>(GetFloat(name, static_cast<float>(fallback))); }
    void SetColor(const std::string& name, const Color& value) { _colors[name] = value; }
    Color GetColor(const std::string& name, const Color& fallback = Color(1.0f)) const
    {
        auto it = _colors.find(name);
        return it == _colors.end() ? fallback : it->second;
    }
    // Vectors share the colour table ("_Min", "_Max", "_AlphaUV").
    void SetVector(const std::string& name, const glm::vec4& value) { SetColor(name, value); }
    glm::vec4 GetVector(const std::string& name, const glm::vec4& fallback = glm::vec4(0.0f)) const { return GetColor(name, fallback); }
    void SetTexture(const std::string& name, std::shared_ptr<engine::Texture> texture) { _textures[name] = std::move(texture); }
    std::shared_ptr<engine::Texture> GetTexture(const std::string& name) const
    {
        auto it = _textures.find(name);
        return it == _textures.end() ? nullptr : it->second;
    }
    const std::map<std::string, float>& Floats() const { return _floats; }

    static std::optional<Kind> KindFromName(std::string_view name);

private:
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
    std::map<std::string, std::shared_ptr<engine::Texture>> _textures;
};

} // namespace engine
