#pragma once
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace engine {

struct UIVertex {
    glm::vec3 Position { 0.0f }; // in the graphic's local units
    Color VertexColor { 1.0f };
    glm::vec2 UV { 0.0f }; // 0..1 over the texture, origin top-left
};

// A graphic's triangles, rebuilt when the graphic says its vertices are dirty.
class MeshBuilder {
public:
    void Clear()
    {
        Vertices.clear();
        Indices.clear();
    }
    int AddVertex(const UIVertex& v)
    {
        Vertices.push_back(v);
        return static_cast<int>(Vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c)
    {
        Indices.push_back(a);
        Indices.push_back(b);
        Indices.push_back(c);
    }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex corners[4])
    {
        int base = static_cast<int>(Vertices.size());
        for (int i = 0; i < 4; ++i)
            Vertices.push_back(corners[i]);
        AddTriangle(base, base + 1, base + 2);
        AddTriangle(base + 2, base + 3, base);
    }

    std::vector<UIVertex> Vertices;
    std::vector<int> Indices;
};

} // namespace engine
