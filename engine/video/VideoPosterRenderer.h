#pragma once
// Draws a video player's picture in the world: the clip's poster frame (the cover art of
// the last part of its address, so "Assets/Videos/Math" shows the "Math" cover) with a
// progress bar along its bottom edge. Centred on the object, `size` world units large.
// Reads the VideoPlayer on its own object unless `player` names another.
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class VideoClip;
class VideoPlayer;

class VideoPosterRenderer : public Renderer {
public:
    QV_CLONABLE(VideoPosterRenderer)

    Vec2 size{4.8f, 2.7f};
    Color background = Color::rgba8(12, 12, 16);
    Color barBackground{0, 0, 0, 0.55f};
    Color barColor{1, 1, 1, 0.9f};
    float barHeight = 0.05f;  // share of the height
    Ref<VideoPlayer> player;

    // The poster of a clip (cached by the render module's art cache).
    static SpritePtr posterFor(const VideoClip& clip);

    bool worldBounds(Vec3& center, float& radius) const override;
    void draw(RenderContext& ctx, const Camera& cam) override;

private:
    VideoPlayer* source() const;
};

} // namespace engine
