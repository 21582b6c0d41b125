#pragma once
// A UI graphic that shows a video player's picture, as VideoPosterRenderer does in the
// world: the clip's poster frame on a dark background with a progress bar along its bottom
// edge. Without a clip it shows plain white, as a cleared render target would (tinted by
// the graphic's colour). It redraws itself when the clip or the played fraction changes.
#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class VideoClip;
class VideoPlayer;

class VideoImage : public Graphic {
public:
    VideoImage() = default;
    VideoImage(const VideoImage& o);
    QV_CLONABLE(VideoImage)

    Ref<VideoPlayer> player;
    Color background = Color::rgba8(12, 12, 16);
    Color barBackground{0, 0, 0, 0.55f};
    Color barColor{1, 1, 1, 0.9f};
    float barHeight = 0.05f;  // share of the height

    // Shows plain white until the player next plays (the picture of a cleared target).
    void clear();

    void update() override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override;

protected:
    void populateMesh(UIMesh& m, const Rect& r, float pixelScale) override;

private:
    // The clip whose picture shows: none without a clip and while cleared.
    const VideoClip* shownClip() const;
    const VideoClip* drawnClip_ = nullptr;
    bool cleared_ = false;
    float drawnProgress_ = -1;
};

} // namespace engine
