#pragma once
// Turns the nine screen anchors (corners, edge middles, centre) into world positions
// through the shell's main camera, at the moment of the request, so that they follow the
// window's size. The markers sit on an overlay canvas of their own (createMarkers).
#include <vector>

#include "core/anchors/QAnchorObject.h"
#include "core/models/eAnchorType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class QAnchorManager : public engine::Component {
public:
    static inline engine::Ref<QAnchorManager> inst;

    // The nine markers in eAnchorType order.
    std::vector<engine::Ref<QAnchorObject>> UIAnchorTransformList;
    engine::Color anchorDebugColor = engine::Color(1.0f, 0.2f, 0.8f, 0.85f);
    engine::Color anchorNonVisibleColor = engine::Color(1, 1, 1, 0);

    static constexpr int kMarkerCount = 9;
    static constexpr int kCanvasSortingOrder = -100;

    void awake() override;

    // Builds the anchor canvas under this object with the nine markers, in eAnchorType
    // order, into UIAnchorTransformList (the main scene's builder calls it).
    void createMarkers();

    // The world position of an anchor (z = 0).
    engine::Vec3 getAnchorPositionByType(eAnchorType type) const;
    // The marker's position as a screen point (its own z as the depth) through the main
    // camera; x and y kept, z = 0.
    engine::Vec3 calculateScreenToWorldPosition(const engine::Transform* anchorTr) const;

    bool IsAnchorDebug() const { return isAnchorDebug_; }
    void IsAnchorDebug(bool value);
    // Every marker takes anchorDebugColor (true) or anchorNonVisibleColor (false).
    void setAnchorDebugState(bool isVisualDebug);

private:
    bool isAnchorDebug_ = false;
};
