#pragma once
// Builds Q1's scene: the orthographic camera (size 20, the harbour plane at depth 10), the
// sea with its moving water strip, three docks with their cranes, the clouds, the ship,
// decoy and trail templates, the buttons on a panel at the bottom (the colour set, the
// service set and the switch), the interface canvas with the elapsed seconds, and the
// controller on the object named "PathController".
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q1_SceneBuilder {
public:
    // The numbers of the scene (world units; the interface in reference units); tests may
    // change them before the scene is built.
    struct SceneData {
        float cameraSize = 20;
        engine::Color sea = engine::Color::rgba8(22, 96, 150);
        engine::Color deepSea = engine::Color::rgba8(10, 52, 98);
        // The docks (their x comes from the viewport when play starts) and the angle of each
        // crane's arm at rest; a working crane turns 90 degrees clockwise from it.
        std::array<engine::Vec3, 3> docks{engine::Vec3{0, 2, 0}, engine::Vec3{0, -6, 0}, engine::Vec3{0, 11, 0}};
        std::array<float, 3> pontoonAngles{0, 0, 90};
        std::array<float, 3> craneAngles{270, 90, 0};
        float craneReach = 2.7f;  // arm length
        // The water strip moves in a layer of this scale (its steps are local units).
        float waterLayerScale = 0.15f;
        // The clouds drift in a layer of this scale (their points are local units).
        float cloudLayerScale = 0.1f;
        engine::Vec2 shipSize{4.4f, 1.8f};
        engine::Vec2 decoySize{2.6f, 1.1f};
        float engineVolume = 0.2f;
        // The buttons: one row on the panel at the bottom.
        float buttonRowY = -16.7f;
        float buttonDiameter = 3.4f;
        std::array<float, 4> buttonSlotsX{-8.4f, -4.2f, 0, 4.2f};
        float switchX = 8.4f;
        float panelTop = -13.9f;
        // The interface.
        engine::Vec2 timePosition{-390, 690};
    };
    static SceneData& sceneData();

    // Registers the scene as the controller version of "Rurudi_Zurezudazo", also under the
    // developer launcher's address "Q1".
    static void registerScene();
    static void build(engine::Scene& scene);
};
