#pragma once
// A triangle mesh in local space. Triangles wind so that cross(b - a, c - a) points out of
// the surface (the face is seen from that side). Primitives: box, sphere, cylinder, plane.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh {
public:
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;  // three indices per triangle
    std::vector<Color> colors;        // optional, per vertex
    bool doubleSided = false;

    static std::shared_ptr<Mesh> box(Vec3 size = {1, 1, 1});
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 16, int rings = 10);
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2, int segments = 16);
    // A plane in x/z facing +y (the ground), size x size units.
    static std::shared_ptr<Mesh> plane(float size = 10);
    // A quad in x/y facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> quad(float size = 1);

    // Bounding sphere around the local origin.
    float radius() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace engine
