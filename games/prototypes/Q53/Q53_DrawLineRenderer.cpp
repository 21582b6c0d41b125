/*
 * Reshapes a line between two end transforms: update moves Point2 to the middle, samples curve and
 * passes the points to the renderer.
 */
#include "games/prototypes/Q53/Q53_DrawLineRenderer.h"

using namespace engine;

std::vector<Vec3> Q53_DrawLineRenderer::curve(Vec3 p1, Vec3 p2, Vec3 p3, int vertexCount) {
    std::vector<Vec3> pts;
    if (vertexCount <= 0) return pts;
    for (int i = 0; i <= vertexCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(vertexCount);
        // At t = 0.5 this gives p1/4 + p2/2 + p3/4, so the line rises just halfway towards Point2.
        pts.push_back(Vec3::lerp(Vec3::lerp(p1, p2, t), Vec3::lerp(p2, p3, t), t));
    }
    return pts;
}

void Q53_DrawLineRenderer::update() {
    Transform* a = Point1.get();
    Transform* b = Point2.get();
    Transform* c = Point3.get();
    LineRenderer* lr = lineRenderer.get();
    if (!a || !b || !c || !lr) return;
    const Vec3 p1 = a->position(), p3 = c->position();
    b->setPosition({(p1.x + p3.x) / 2, Point2Yposition, (p1.z + p3.z) / 2});
    const auto pts = curve(p1, b->position(), p3, vertexCount);
    lr->setPositions(pts);
}
