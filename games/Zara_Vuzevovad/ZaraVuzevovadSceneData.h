#pragma once
// The atom game's scene numbers: world units (the camera shows 12.8 units of height, 150
// canvas units to a world unit on the 1080 x 1920 reference), canvas units for the interface.
#include <array>

#include "engine/core/Math.h"

namespace Quorvel_ZaraVuzevovad {

struct RingData {
    float radius;
    int capacity;
    float rotateSpeed;
};

struct ZaraVuzevovadSceneData {
    static constexpr float kOrthographicSize = 6.4f;
    static constexpr float kGameTime = 60;

    // The atom: its centre, the nucleus's drawn size and collider, the rings (21 electrons).
    static constexpr engine::Vec3 kAtomPosition{0, 0.6f, 0};
    static constexpr float kNucleusSize = 1.25f;
    static constexpr float kNucleusRadius = 0.52f;
    static constexpr std::array<RingData, 4> kRings{{{1.0f, 2, 1.0f}, {1.6f, 8, -0.8f}, {2.2f, 8, 0.6f}, {2.8f, 3, -0.5f}}};
    static constexpr float kElectronSize = 0.44f;
    static constexpr float kElectronRadius = 0.2f;

    // The proton gun and its shots.
    static constexpr engine::Vec3 kGunPosition{0, -4.7f, 0};
    static constexpr engine::Vec2 kGunSize{1.6f, 2.0f};
    static constexpr engine::Vec3 kMuzzle{0, 1.05f, 0};
    static constexpr engine::Vec3 kHeatBar{0, -1.22f, 0};
    static constexpr engine::Vec2 kHeatBarSize{1.7f, 0.2f};
    static constexpr float kProtonSize = 0.3f;
    static constexpr float kProtonRadius = 0.13f;

    // The collider that ends a proton's flight, above the top of the screen.
    static constexpr engine::Vec3 kFinishPosition{0, 7.2f, 0};
    static constexpr engine::Vec2 kFinishSize{12, 1};

    // Interface (canvas units from the centre): the bar panel under the shell's top bar.
    static constexpr engine::Vec2 kBarPanelSize{1000, 230};
    static constexpr float kBarPanelY = 960 - 170 - 24 - 115;
    static constexpr float kBadgeSize = 170;
    static constexpr float kBadgeX = 390;
    static constexpr engine::Vec2 kSliderSize{540, 54};
    static constexpr float kSliderY = 28;
    static constexpr float kTimerY = -58;
};

} // namespace Quorvel_ZaraVuzevovad
