#include "engine/physics2d/Physics2DDebugDraw.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DInternal.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/WindowRuntime.h"

namespace engine {

using namespace physics2d;

namespace {

constexpr int kCircleSegments = 24;

Color colorOf(const Collider2D* c, const b2Body* b) {
    if (c->isTrigger()) return Color::rgba8(235, 80, 220);
    switch (b->GetType()) {
    case b2_staticBody: return Color::rgba8(90, 220, 110);
    case b2_kinematicBody: return Color::rgba8(90, 170, 255);
    default: return b->IsAwake() ? Color::rgba8(250, 215, 70) : Color::rgba8(150, 150, 150);
    }
}

void drawWindow() {
    SDL_Renderer* r = WindowRuntime::renderer();
    if (!Physics2D::debugDraw || !r) return;
    std::vector<Physics2DDebugDraw::Outline> outlines;
    Physics2DDebugDraw::collect(outlines);
    if (outlines.empty()) return;
    float h = static_cast<float>(Application::screenHeight);
    std::vector<SDL_FPoint> pts;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (Camera* cam : Camera::allCameras()) {
        if (cam->targetTexture) continue;
        Rect px = cam->pixelRect();
        SDL_Rect clip{static_cast<int>(px.x), static_cast<int>(h - px.yMax()), static_cast<int>(px.width),
                      static_cast<int>(px.height)};
        SDL_RenderSetClipRect(r, &clip);
        for (const auto& o : outlines) {
            pts.clear();
            for (Vec2 p : o.points) {
                Vec3 s = cam->worldToScreenPoint({p.x, p.y, o.z});
                if (s.z <= 0) continue;
                pts.push_back({s.x, h - s.y});
            }
            if (o.closed && !pts.empty()) pts.push_back(pts.front());
            if (pts.size() < 2) continue;
            SDL_SetRenderDrawColor(r, static_cast<Uint8>(o.color.r * 255), static_cast<Uint8>(o.color.g * 255),
                                   static_cast<Uint8>(o.color.b * 255), 230);
            SDL_RenderDrawLinesF(r, pts.data(), static_cast<int>(pts.size()));
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
}

} // namespace

void Physics2DDebugDraw::collect(std::vector<Outline>& out) {
    Physics2D::syncTransforms();
    for (auto& w : state().worlds) {
        for (Collider2D* c : w->colliders()) {
            float z = c->transform()->position().z;
            for (b2Fixture* f : c->fixtures_) {
                const b2Body* b = f->GetBody();
                const b2Transform& xf = b->GetTransform();
                Outline o;
                o.z = z;
                o.color = colorOf(c, b);
                const b2Shape* s = f->GetShape();
                switch (s->GetType()) {
                case b2Shape::e_circle: {
                    auto* cs = static_cast<const b2CircleShape*>(s);
                    Vec2 centre = toVec(b2Mul(xf, cs->m_p));
                    for (int i = 0; i < kCircleSegments; ++i) {
                        float a = 2 * kPi * static_cast<float>(i) / kCircleSegments;
                        o.points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * cs->m_radius);
                    }
                    out.push_back(o);
                    // A spoke shows the rotation.
                    Outline spoke{{centre, toVec(b2Mul(xf, cs->m_p + b2Vec2(cs->m_radius, 0)))}, false, z, o.color};
                    out.push_back(std::move(spoke));
                    continue;
                }
                case b2Shape::e_polygon: {
                    auto* ps = static_cast<const b2PolygonShape*>(s);
                    for (int32 i = 0; i < ps->m_count; ++i) o.points.push_back(toVec(b2Mul(xf, ps->m_vertices[i])));
                    break;
                }
                case b2Shape::e_edge: {
                    auto* es = static_cast<const b2EdgeShape*>(s);
                    o.points = {toVec(b2Mul(xf, es->m_vertex1)), toVec(b2Mul(xf, es->m_vertex2))};
                    o.closed = false;
                    break;
                }
                default: continue;
                }
                out.push_back(std::move(o));
            }
        }
    }
}

void Physics2DDebugDraw::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::install();
    Engine::addHook(Phase::Update, [] {
        if (WindowRuntime::renderer() && Input::getKeyDown(SDLK_F3)) Physics2D::debugDraw = !Physics2D::debugDraw;
    });
    // After the pipeline has drawn the frame into the window, before it is shown.
    Engine::addHook(Phase::Render, [] { drawWindow(); }, 100);
}

} // namespace engine
