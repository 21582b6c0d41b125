#pragma once
// Builds Q59's scene: a 3D road seen from high behind the camera gate (the mesh renderer's
// flat-shaded boxes and planes), the road templates for one, two and three lanes (each lane
// with its points, check area, billboard, gate flash and ticket camera), the vehicle
// template with a model per type, the light, and the interface: the counters and the three
// ticket buttons with their tickets.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q59_SceneBuilder {
public:
    // The numbers of the scene (world units; the interface in reference units); tests may
    // change them before the scene is built.
    struct SceneData {
        // The camera, high behind the gate, looking down the lanes.
        engine::Vec3 cameraPosition{0, 11, -18};
        engine::Vec3 cameraEuler{22, 0, 0};
        float fieldOfView = 60;
        engine::Color sky = engine::Color::rgba8(150, 196, 232);
        // The road.
        float laneSpacing = 4;
        float laneStartZ = 80, gateZ = 5, laneEndZ = -20;
        float checkAreaStartZ = 5, checkAreaEndZ = 20;
        float checkAreaWidth = 3.2f, checkAreaHeight = 4;
        float roadFromZ = -40, roadToZ = 110;
        float signZ = 28;               // the billboards' gantry
        float signBottom = 6.5f, signSize = 3.4f;
        // The ticket cameras, in front of the gate above each lane, and their photos.
        engine::Vec3 ticketCameraOffset{0, 4, -9};  // from the lane's gate point
        float ticketCameraPitch = 12;
        int photoWidth = 240, photoHeight = 150;
        // The light, its Euler angles at the start of play.
        engine::Vec3 lightEuler{50, -30, 0};
        // Vehicle sizes (width, height, length) by type: car, motorcycle, truck, bus.
        std::vector<engine::Vec3> vehicleSizes{{2, 1.2f, 4}, {0.8f, 1.2f, 2}, {2.5f, 3, 8}, {2.5f, 3, 10}};
        // The interface.
        float buttonY = -800;
        engine::Vec2 buttonSize{300, 150};
        float counterY = 720;
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Highway_Control".
    static void registerScene();
    static void build(engine::Scene& scene);
};
