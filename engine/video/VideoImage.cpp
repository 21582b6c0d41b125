/*
 * Builds the player's picture as a stack of quads: background, poster, bar back, bar fill.
 * populateMesh() records the clip and progress it drew, and update() compares the current ones
 * with that record to decide whether the mesh must be rebuilt.
 */
#include "engine/video/VideoImage.h"

#include "engine/ui/UIBehaviour.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoPosterRenderer.h"

namespace engine {

// The cleared flag and the drawn record are not copied, so a copy starts uncleared.
VideoImage::VideoImage(const VideoImage& o)
    : Graphic(o), player(o.player), background(o.background), barBackground(o.barBackground), barColor(o.barColor),
      barHeight(o.barHeight) {}

void VideoImage::remapAfterClone(const std::function<Object*(Object*)>& remap) { remapRef(player, remap); }

void VideoImage::clear() {
    cleared_ = true;
    setVerticesDirty();
}

const VideoClip* VideoImage::shownClip() const {
    VideoPlayer* p = player.get();
    if (cleared_ || !p || !p->clip()) return nullptr;
    return p->clip().get();
}

void VideoImage::update() {
    Graphic::update();
    VideoPlayer* p = player.get();
    if (cleared_ && p && p->isPlaying()) cleared_ = false;
    const VideoClip* clip = shownClip();
    // -1 lies outside the 0 to 1 range, so "no clip" differs from a clip at its start.
    const float progress = clip && p ? p->progress() : -1;
    if (clip != drawnClip_ || progress != drawnProgress_) setVerticesDirty();
}

void VideoImage::populateMesh(UIMesh& m, const Rect& r, float) {
    const VideoClip* clip = shownClip();
    VideoPlayer* p = player.get();
    drawnClip_ = clip;
    drawnProgress_ = clip && p ? p->progress() : -1;
    if (!clip) {
        m.addQuad(nullptr, r, 0, 0, 1, 1, Color::white());
        return;
    }
    m.addQuad(nullptr, r, 0, 0, 1, 1, background);
    if (SpritePtr poster = VideoPosterRenderer::posterFor(*clip))
        m.addQuad(poster->texture(), r, poster->u0(), poster->v0(), poster->u1(), poster->v1(), Color::white());
    // With a height of 200 and the default share of 0.05 the bar is 10 high.
    const float bh = r.height * barHeight;
    m.addQuad(nullptr, Rect{r.x, r.y, r.width, bh}, 0, 0, 1, 1, barBackground);
    if (drawnProgress_ > 0) m.addQuad(nullptr, Rect{r.x, r.y, r.width * drawnProgress_, bh}, 0, 0, 1, 1, barColor);
}

} // namespace engine
