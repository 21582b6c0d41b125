#pragma once
// An ice floe of a Q58 lane: a body that only rocks about the world's forward axis (its
// position is the lane's to move), levelled each physics step by a righting torque, and one
// of the lane's models (its mesh drawn and colliding, its material drawn).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

class Q58_FloeLane;

class Q58_Floe : public engine::Component {
public:
    // The floe models lie flat in this rotation.
    static constexpr engine::Vec3 kRestEuler{-90, 0, 0};

    engine::Ref<Q58_FloeLane> lane;
    engine::Ref<engine::Rigidbody> rb;
    float dragCoef = 5;  // strength of the righting torque
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::MeshCollider> meshCollider;

    void fixedUpdate() override;

    // Levels the floe, then takes the model: the mesh for drawing and colliding, the
    // material for drawing.
    void ChangeFloeModel(const engine::MeshPtr& mesh, const engine::Material& mat);
    // Back to its rest rotation, with no motion.
    void ResetFloe();
    Q58_FloeLane* GetLane() const { return lane.get(); }
};
