#pragma once
// Builds Q41's scene: the perspective camera that follows runner 0, the two road-piece
// templates (24 parts each, laid along their runner path), the ring template (a frame and a
// striped hoop), the runners with their trails, scenery cones that are moved ahead as the
// runners go, the ground, and the interface: the score label and five round colour buttons
// round their reset point, each with the particle effect that shows its colour.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q41_SceneBuilder {
public:
    // The numbers of the scene (world units; the interface in reference units); tests may
    // change them before the scene is built.
    struct SceneData {
        engine::Vec3 cameraEuler{28, 0, 0};
        float fieldOfView = 60;
        engine::Color sky = engine::Color::rgba8(34, 36, 72);
        engine::Color ground = engine::Color::rgba8(52, 60, 96);
        std::vector<engine::Color> colors{
            engine::Color::rgba8(236, 64, 64),  engine::Color::rgba8(250, 204, 40), engine::Color::rgba8(64, 200, 96),
            engine::Color::rgba8(56, 132, 246), engine::Color::rgba8(176, 88, 230),
        };
        int partsPerPiece = 24;
        float partSpacing = 7;
        engine::Vec3 partSize{10, 0.4f, 7};
        float runnerSize = 5;
        float ringOuterRadius = 7, ringInnerRadius = 5.8f, ringHeight = 7;
        // Scenery: cones placed between the bounds, which move with the camera.
        int cones = 12;
        engine::Vec3 sceneryMinOffset{45, 0, 340};   // from the camera
        engine::Vec3 sceneryMaxOffset{150, 0, 560};
        // The interface.
        float buttonDiameter = 190;
        float scoreY = 700;
    };
    static SceneData& sceneData();

    // Registers the scene under the developer launcher's address "Q41".
    static void registerScene();
    static void build(engine::Scene& scene);

    // The x of a road piece's middle at z along the path of a kind (from the piece's start).
    static float pathX(const std::vector<engine::Vec3>& path, float z);
};
