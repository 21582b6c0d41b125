#pragma once
// Anti-aliased shape painting into a texture (pixel coordinates from the top-left): the
// procedural sprites, icons and covers are drawn with it.
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Painter {
public:
    explicit Painter(Texture& t) : t_(t) {}

    void clear(Color c);
    // Vertical (top to bottom) or horizontal (left to right) linear gradient over the texture.
    void gradient(Color from, Color to, bool vertical = true);
    void circle(Vec2 center, float radius, Color c);
    void ring(Vec2 center, float radius, float thickness, Color c);
    // Arc of a ring between two angles in degrees (0 = right, counter-clockwise, y up).
    void arc(Vec2 center, float radius, float thickness, float fromDeg, float toDeg, Color c);
    void roundedRect(Rect r, float radius, Color c);
    void roundedRectOutline(Rect r, float radius, float thickness, Color c);
    // Regular polygon (sides >= 3); rotation in degrees.
    void polygon(Vec2 center, float radius, int sides, float rotationDeg, Color c);
    void star(Vec2 center, float outer, float inner, int points, float rotationDeg, Color c);
    void convex(const std::vector<Vec2>& pts, Color c);
    void line(Vec2 a, Vec2 b, float thickness, Color c);
    // Text centred on a point (white glyphs tinted c).
    void text(const std::string& utf8, Vec2 center, int pixelSize, Color c, bool bold = true);

private:
    template <class F>
    void coverage(int x0, int y0, int x1, int y1, Color c, F&& sdf);
    void blend(int x, int y, Color c, float cov);
    Texture& t_;
};

} // namespace engine
