#pragma once
// A curve drawer: each frame its line renderer shows the quadratic Bezier curve from Point1
// to Point3 whose control point sits midway between them at height Point2Yposition.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

class Q53_DrawLineRenderer : public engine::Component {
public:
    engine::Ref<engine::Transform> Point1, Point2, Point3;
    engine::Ref<engine::LineRenderer> lineRenderer;
    int vertexCount = 12;
    float Point2Yposition = 2;

    void update() override;
    // The curve's points for t = 0, 1/n, .. while t <= 1.
    static std::vector<engine::Vec3> curve(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, int vertexCount);
};
