#pragma once
// Builds Q57's scene: the game camera, a world-space canvas that holds the sky, the poles
// and five cables (each with its warning lamp, spark, points along the wire, landing
// positions and pulse), the effects layer and the bird pool, and the controllers wired to
// them. The canvas is laid out in reference units, `unitsPerWorldUnit` of them to a world
// unit; the game's distances (the hop, the bird, the cable spacing) are world units.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

class Q57_SceneBuilder {
public:
    // The numbers of the scene; tests may change them before the scene is built.
    struct SceneData {
        float cameraSize = 30;          // half the view height, world units
        float unitsPerWorldUnit = 32;   // canvas reference units per world unit
        engine::Color background = engine::Color::rgba8(14, 18, 40);
        engine::Vec2 canvasSize{1080, 1920};    // reference units
        engine::Vec2 backgroundSize{1500, 2000};
        // Cables (world units from the view's centre), bottom to top, 10 apart.
        std::vector<float> cableY{-26, -16, -6, 4, 14};
        float poleX = 15.5f;            // the poles stand at -poleX and +poleX
        float poleWidth = 1.1f;
        float wireEnd = 15.2f;          // the wire's points run from -wireEnd to +wireEnd
        int cablePoints = 8;
        // Landing positions of each cable (x, world units); at least two per cable.
        std::vector<std::vector<float>> landingX{{-9, 5}, {-4, 10}, {-11, 2}, {-6, 8}, {-1, 11}};
        float perchHeight = 1.6f;       // a sitting bird's centre above its wire
        float birdDiameter = 3.2f;
        float birdHitSize = 4.4f;       // the square a press on the bird lands in
        // The collider round the bird's feet and belly, the part that sits on the wire: a pulse
        // meets it over 3.4 units of its run, which a hop of 6 units clears at every level.
        engine::Vec2 birdColliderSize{1.4f, 1.2f};
        float birdColliderOffsetY = -1.0f;
        engine::Vec2 pulseSize{2, 1};
        engine::Vec2 pulseGlowSize{3.4f, 1.8f};  // the drawn pulse, round its collider
        float lampSize = 1.7f;
        float lampHeight = 2.4f;        // above its wire, on the right pole
        std::vector<engine::Color> birdColors{
            engine::Color::rgba8(70, 150, 235), engine::Color::rgba8(240, 90, 80),  engine::Color::rgba8(250, 200, 60),
            engine::Color::rgba8(110, 200, 110), engine::Color::rgba8(190, 110, 220), engine::Color::rgba8(255, 150, 60),
        };
        engine::Color lampOff = engine::Color::rgba8(90, 60, 60);
    };
    static SceneData& sceneData();

    // Registers the scene under the game id "Electro_Birds".
    static void registerScene();
    static void build(engine::Scene& scene);
};
