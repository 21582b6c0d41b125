#pragma once
// The radar and the edge arrows. A sweep line turns clockwise at _scanSpeed degrees a second;
// each boat's dot lights up as the sweep passes over it (with the RadarScan sound). Dots sit
// where the boats are, seen from the camera, scaled so that _area's half size reaches the
// disc's rim, and far boats sit on the rim. Arrows at the edge of the visible area point at
// boats and at the dock once they lie more than 50 units beyond it; the anchor icon stands
// next to the dock's arrow. The first MaxBoats boats get a dot and an arrow.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorvel_VazozirorEvuv {

class Boat;

class MinimapBehaviour : public engine::Component {
public:
    static constexpr int MaxBoats = 10;
    // How far beyond the visible area (reference units) a target must lie to get an arrow.
    static constexpr float kArrowMargin = 50;
    // The anchor icon's distance from the dock's arrow, towards the screen's inside.
    static constexpr float kAnchorOffset = 100;
    // A dot is lit while the sweep lies within about 11.5 degrees of it.
    static constexpr float kScanCone = 0.98f;
    static constexpr float kBlinkIn = 0.1f;
    static constexpr float kBlinkOut = 0.3f;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::BoxCollider2D> _area;
    engine::Ref<engine::GameObject> _boatArrowPrefab;  // an Image template
    engine::Ref<engine::GameObject> _dotPrefab;        // an Image template
    engine::Ref<engine::Image> _dockArrow;
    engine::Ref<engine::Transform> _dockTransform;
    engine::Ref<engine::RectTransform> _dotsParent;  // the radar disc
    engine::Ref<engine::GameObject> _anchorSprite;
    engine::Ref<engine::RectTransform> _scanTransform;
    float _scanSpeed = 90;
    engine::Color _scanDefaultColor = engine::Color::white();
    engine::Color _scanBlinkColor{0, 1, 0, 1};

    bool Active = false;

    void Initialize();
    void OnFinish();
    // Each frame, with the fleet's live boats in spawn order.
    void UpdateMinimap(const std::vector<Boat*>& boats);
    // Shows the arrow at the edge towards target while target lies beyond the visible area.
    void DrawArrow(engine::Image* arrow, engine::Transform* target);

    const std::vector<engine::Ref<engine::Image>>& dots() const { return _dots; }
    const std::vector<engine::Ref<engine::Image>>& arrows() const { return _arrows; }

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void sweep();
    void blink(engine::Image* dot);

    std::vector<engine::Ref<engine::Image>> _arrows;
    std::vector<engine::Ref<engine::Image>> _dots;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;  // the root canvas the minimap is drawn on
};

} // namespace Quorvel_VazozirorEvuv
