/*
 * Draws a player's poster and progress bar as world-space quads, built in local units around the
 * object's centre and moved by its transform. source() picks the player on each draw; without a
 * player or clip only the background is drawn.
 */
#include "engine/video/VideoPosterRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/ProceduralArt.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

SpritePtr VideoPosterRenderer::posterFor(const VideoClip& clip) {
    const std::string& a = clip.address();
    size_t slash = a.find_last_of('/');
    // An address ending in a slash leaves an empty key, and then the whole address is used.
    std::string key = slash == std::string::npos ? a : a.substr(slash + 1);
    return ProceduralArt::cover(key.empty() ? a : key, 512, 288);
}

VideoPlayer* VideoPosterRenderer::source() const {
    if (VideoPlayer* p = player.get()) return p;
    return getComponent<VideoPlayer>();
}

bool VideoPosterRenderer::worldBounds(Vec3& center, float& radius) const {
    const Transform* t = transform();
    Vec3 sc = t->lossyScale();
    center = t->position();
    // Half the diagonal of the scaled rectangle: 4.8 by 2.7 at scale 1 gives about 2.75.
    radius = 0.5f * Vec2{size.x * std::fabs(sc.x), size.y * std::fabs(sc.y)}.length();
    return size.x > 0 && size.y > 0;
}

void VideoPosterRenderer::draw(RenderContext& ctx, const Camera&) {
    const Transform* t = transform();
    Matrix4x4 m = Matrix4x4::trs(t->position(), t->rotation(), t->lossyScale());
    auto quad = [&](const Texture* tex, float x0, float y0, float x1, float y1, Color c) {
        Vec3 p[4] = {m.multiplyPoint3x4({x0, y0, 0}), m.multiplyPoint3x4({x0, y1, 0}), m.multiplyPoint3x4({x1, y1, 0}),
                     m.multiplyPoint3x4({x1, y0, 0})};
        // Corners run bottom left, top left, top right, bottom right, with v = 0 at the top edge.
        Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        uint32_t col = packColor(c);
        uint32_t cols[4] = {col, col, col, col};
        ctx.addWorldPolygon(tex, p, uv, cols, 4, material.blend);
    };
    const float hx = size.x / 2, hy = size.y / 2;
    VideoPlayer* p = source();
    // The quads share the plane z = 0, so depth cannot separate them; they are added back to
    // front.
    quad(nullptr, -hx, -hy, hx, hy, background);
    if (!p || !p->clip()) return;
    if (SpritePtr poster = posterFor(*p->clip())) quad(poster->texture().get(), -hx, -hy, hx, hy, Color::white());
    const float bh = size.y * barHeight;
    quad(nullptr, -hx, -hy, hx, -hy + bh, barBackground);
    float f = p->progress();
    // At a quarter played, a 4.8 wide picture fills from -2.4 to -1.2.
    if (f > 0) quad(nullptr, -hx, -hy, -hx + size.x * f, -hy + bh, barColor);
}

} // namespace engine
