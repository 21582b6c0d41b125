#pragma once
// Bakes the navigation mesh from the active NavMeshSource and NavMeshObstacle components (all
// of them, or only those on this object and its children), for agents of the given size:
//
//   auto* s = ground->addComponent<NavMeshSurface>();
//   s->plane = NavMeshPlane::XY;   // a harbour seen from above, in x-y
//   s->agentRadius = 0.3f;
//   s->buildNavMesh();             // at the end of the scene builder
//
// The bake replaces any earlier mesh; agents already placed are placed again on the new one.
#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace engine {

enum class CollectObjects { All, Children };

class NavMeshSurface : public Component {
public:
    QV_CLONABLE(NavMeshSurface)

    NavMeshPlane plane = NavMeshPlane::XZ;
    CollectObjects collectObjects = CollectObjects::All;
    float agentRadius = 0.5f;   // kept off walls and obstacles
    float agentHeight = 2.0f;   // clearance needed under overhangs
    float agentClimb = 0.4f;    // highest step walked up
    float agentMaxSlope = 45;   // degrees
    float cellSize = 0;         // voxel size; 0: a third of the radius (at most 0.3, at least 0.02)

    // False (with a log line) when there is nothing walkable or the bake fails.
    bool buildNavMesh();
    void onDestroy() override;
};

} // namespace engine
