#include "games/Icy_Road/Q58_Floe.h"

#include "engine/core/Transform.h"

using namespace engine;

void Q58_Floe::fixedUpdate() {
    Rigidbody* body = rb.get();
    if (!body || body->isKinematic()) return;
    // The z part of the rotation grows with the tilt about the forward axis: turn it back.
    const Quat q = transform()->rotation();
    body->addTorque({0, 0, -q.z * dragCoef}, ForceMode::Impulse);
}

void Q58_Floe::ResetFloe() {
    Rigidbody* body = rb.get();
    if (body) body->setIsKinematic(true);
    transform()->setEulerAngles(kRestEuler);
    if (body) body->setIsKinematic(false);
}

void Q58_Floe::ChangeFloeModel(const MeshPtr& mesh, const Material& mat) {
    ResetFloe();
    if (MeshFilter* f = meshFilter.get()) f->mesh = mesh;
    if (MeshCollider* c = meshCollider.get()) c->setSharedMesh(mesh);
    if (MeshRenderer* r = meshRenderer.get()) r->material = mat;
}
