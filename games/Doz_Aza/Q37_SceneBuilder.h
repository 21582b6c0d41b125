#pragma once
// Builds Q37's scene: the orthographic camera that follows the plane, the cloud background,
// the plane ("Player") with its trails, shield ring, fire and explosion, the star with its
// marker, the missile, rocket, power-up, flares and explosion templates, the star counter
// and the joystick (its own arrows and WASD on a desktop).
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q37_SceneBuilder {
public:
    // The numbers of the scene; tests may change them before the scene is built.
    struct SceneData {
        float cameraSize = 9;
        engine::Color sky = engine::Color::rgba8(112, 176, 232);
        float planeSize = 1.8f;
        float planeCollider = 0.55f;  // radius
        engine::Vec2 missileSize{1.2f, 0.48f}, missileCollider{1.1f, 0.36f};
        engine::Vec2 rocketSize{2.0f, 0.72f}, rocketCollider{1.9f, 0.5f};
        float pickUpSize = 1.4f, pickUpCollider = 0.65f;
        float markerSize = 0.9f;
        float shieldSize = 2.8f;
        float flaresRadius = 2;  // the ring burst
        int cloudOffsetX = 20, cloudOffsetY = 30;
        float cloudSpacingX = 8, cloudSpacingY = 9;  // the cloud field covers the view round every jump
        float cloudAlpha = 0.8f;
        // Plane colours (0 the plane's own) and missile colours (0 unused by missiles).
        std::vector<engine::Color> planeColors{engine::Color::white(), engine::Color::rgba8(255, 214, 64),
                                               engine::Color::rgba8(120, 220, 120), engine::Color::rgba8(255, 130, 130)};
        std::vector<engine::Color> missileColors{engine::Color::white(), engine::Color::rgba8(235, 70, 70),
                                                 engine::Color::rgba8(70, 130, 240), engine::Color::rgba8(250, 160, 40)};
        engine::Vec2 starPanelAt{0, 690};
        engine::Vec2 joystickAt{0, -650};
        float joystickSize = 340;
        float engineVolume = 0.35f;
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Doz_Aza".
    static void registerScene();
    static void build(engine::Scene& scene);
};
