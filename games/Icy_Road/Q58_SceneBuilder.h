#pragma once
// Builds Q58's scene: the game's perspective camera, the water, the snowy start area with
// its trigger and two friends, eight lanes of floes with their boundaries, the side walls,
// the finish (a trigger with its line, flags and the shore beyond), the penguin with its body,
// animator and splash, the white flash, and the controllers wired together.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"

class Q58_SceneBuilder {
public:
    // The numbers of the scene; tests may change them before the scene is built.
    struct SceneData {
        // Camera: behind and above the start, looking up the lanes.
        engine::Vec3 cameraPosition{7, 25, -28};
        engine::Vec3 cameraLookAt{7, 0, 14};
        engine::Color sky = engine::Color::rgba8(150, 196, 232);
        // Lanes at z 0, 7, ..., so that forward jumps land on lane centres; their floes line
        // up from laneX toward -x and wrap at the boundaries.
        int laneCount = 8;
        float firstLaneZ = 0;
        float laneStep = 7;
        float laneX = 25;
        float leftBoundaryX = -25;
        float rightBoundaryX = 39;
        int floesPerLane = 5;
        // The floe models: flat slabs of these lengths (x), 5 deep (z), 0.5 thick.
        std::vector<float> floeLengths{6, 8, 10};
        float floeDepth = 5;
        float floeThickness = 0.5f;
        float dragCoef = 5;
        float floeMass = 1;
        float floeAngularDrag = 2;
        // The start area: z -10..-3.5 across the lanes' width.
        float startNearZ = -10;
        float startFarZ = -3.5f;
        // Side walls just outside the boundaries.
        float wallGap = 1.5f;
        // The penguin's feet: a sphere at its origin, reaching the floe tops.
        float feetRadius = 0.15f;
        engine::Color water = engine::Color::rgba8(38, 104, 178);
        engine::Color waterBand = engine::Color::rgba8(46, 116, 190);
        engine::Color snow = engine::Color::rgba8(238, 244, 250);
        engine::Color snowSide = engine::Color::rgba8(190, 212, 232);
    };
    static SceneData& sceneData();

    // The floe meshes, as the lanes take them (local x the length, y the depth, z the
    // thickness: they lie flat in the floes' rest rotation).
    static const std::vector<engine::MeshPtr>& floeMeshes();

    // Registers the scene under the game id "Icy_Road".
    static void registerScene();
    static void build(engine::Scene& scene);
};
