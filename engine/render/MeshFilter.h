#pragma once
// Holds the mesh a MeshRenderer on the same object draws (swappable at run time).
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    QV_CLONABLE(MeshFilter)
    bool isBehaviour() const override { return false; }
    MeshPtr mesh;
};

} // namespace engine
