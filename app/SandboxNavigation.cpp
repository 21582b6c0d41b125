// The sandbox's navigation section: a walker that crosses the box to where the player taps
// (anywhere but on a body), round the ramps, on a mesh baked over the box's inside.
#include "app/PhysicsSandbox.h"

#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"

namespace quorvel::app {

using namespace engine;

namespace {

const Color kWalker = Color::rgba8(255, 255, 255);
const Color kWalkerEye = Color::rgba8(40, 48, 72);
const Color kMarker = Color::rgba8(120, 240, 200);

// Sends the walker to a tapped point that is on the mesh and not on a body or the UI, and
// marks it; the mark fades when the walker gets there.
class WalkToTap : public Component {
public:
    QV_CLONABLE(WalkToTap)
    Ref<NavMeshAgent> walker;
    Ref<SpriteRenderer> marker;

    void update() override {
        NavMeshAgent* agent = walker.get();
        SpriteRenderer* mark = marker.get();
        if (!agent || !mark) return;
        for (const Touch& t : Input::touches()) {
            if (t.fingerId != 0 || t.phase != TouchPhase::Began) continue;
            if (!EventSystem::raycastAll(t.position).empty()) continue;  // a body (or the UI) took it
            Camera* cam = Camera::main();
            if (!cam) continue;
            Vec3 p = cam->screenToWorldPoint({t.position.x, t.position.y, -cam->transform()->position().z});
            NavMeshHit hit;
            if (!NavMesh::samplePosition({p.x, p.y, 0}, hit, 0.6f)) continue;
            agent->setDestination(hit.position);
            mark->transform()->setPosition({hit.position.x, hit.position.y, -0.4f});
            mark->color = kMarker;
        }
        if (agent->hasPath() && agent->remainingDistance() < 0.05f) mark->color = Color::clear();
    }
};

}  // namespace

void buildSandboxNavigation(const SandboxLayout& L) {
    GameObject* root = L.root;
    float width = L.right - L.left;
    float midX = (L.left + L.right) * 0.5f;
    float top = L.dropHeight + 0.8f;
    // The box's inside is walkable; the ramps stand in the way.
    auto* ground = GameObject::create("NavGround", root);
    ground->transform()->setPosition({midX, (L.floorTop + top) * 0.5f, 0});
    ground->addComponent<NavMeshSource>()->size = {width, top - L.floorTop, 0};
    for (const char* name : {"RampLeft", "RampRight"}) {
        GameObject* ramp = root->findChild(name);
        if (!ramp) continue;
        auto* o = ramp->addComponent<NavMeshObstacle>();
        o->size = {2.2f, 0.18f, 1};
    }
    auto* surface = ground->addComponent<NavMeshSurface>();
    surface->plane = NavMeshPlane::XY;
    surface->collectObjects = CollectObjects::All;
    surface->agentRadius = 0.16f;

    auto* walker = GameObject::create("Walker", root);
    walker->transform()->setPosition({midX, L.floorTop + 0.3f, -0.5f});
    sandboxArt(walker, SpriteFactory::circle(96), {0.32f, 0.32f}, kWalker, 6);
    auto* eye = GameObject::create("Eye", walker);
    eye->transform()->setLocalPosition({0.05f, 0.05f, -0.01f});
    sandboxArt(eye, SpriteFactory::circle(48), {0.1f, 0.1f}, kWalkerEye, 7);
    auto* agent = walker->addComponent<NavMeshAgent>();
    agent->radius = 0.16f;
    agent->speed = 2.2f;
    agent->acceleration = 12;
    agent->updateUpAxis = false;  // stays in front of the bodies
    agent->updateRotation = false;
    surface->buildNavMesh();

    auto* markGo = GameObject::create("WalkTarget", root);
    auto* mark = sandboxArt(markGo, SpriteFactory::ring(96, 10), {0.36f, 0.36f}, Color::clear(), 5);
    auto* tap = GameObject::create("WalkToTap", root)->addComponent<WalkToTap>();
    tap->walker = Ref<NavMeshAgent>(agent);
    tap->marker = Ref<SpriteRenderer>(mark);
}

}  // namespace quorvel::app
