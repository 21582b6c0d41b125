#pragma once
// Builds Q8's scene: the perspective camera behind the vehicle, the road segment template and
// the four lane lines, the start and finish gate, the vehicle ("Player") with its wheels, dust
// and engine loop, the static, rolling and road-side object templates, the fog, the three
// parallax layers, and the interface (speedometer, lane warnings, arrows, the two lane
// buttons on Left and Right).
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q8_SceneBuilder {
public:
    // The numbers of the scene; tests may change them before the scene is built.
    struct SceneData {
        // Rules the scene may set (the controller's defaults).
        float moving_speed = 20;
        float minimum_speed = 15;
        float acceleration = 7;
        int level = 1;
        float rotationAmount = 0;
        int desiredLane = 1;
        float camYCoorOffset = 5.2f;

        // Camera.
        float fieldOfView = 60;
        float cameraStartHeight = 3;
        float cameraPitch = 20;
        engine::Color sky = engine::Color::rgba8(120, 186, 236);

        // Road segment: 2 long, 8 wide, markers on its far edge.
        float segmentLength = 2;
        float roadHalfWidth = 4;
        float dividerX = 1.33f;
        float vergeWidth = 70;
        engine::Color roadA = engine::Color::rgba8(78, 74, 82), roadB = engine::Color::rgba8(70, 66, 74);
        engine::Color grassA = engine::Color::rgba8(96, 164, 72), grassB = engine::Color::rgba8(86, 152, 64);
        float edgeLineWidth = 0.22f, dividerLineWidth = 0.14f;

        // Vehicle.
        float vehicleStartY = 1;
        engine::Vec3 vehicleCollider{1.7f, 1.3f, 2.4f};
        engine::Color vehicleColor = engine::Color::rgba8(230, 64, 48);
        float engineVolume = 0.5f;

        // Obstacles.
        engine::Vec3 obstacleCollider{1.4f, 1.6f, 1.2f};
        float rollingRadius = 0.8f;

        // Fog (far down the road; moved to z 50 at the finish).
        engine::Vec3 fogStart{0, 0, 120};
    };
    static SceneData& sceneData();

    static void registerScene();
    static void build(engine::Scene& scene);
};
