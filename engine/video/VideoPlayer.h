#pragma once
// A video player on a scene object. Its time runs on the engine's scaled clock in the
// player's update, so a time scale of 0 holds it. At the end of the clip it raises
// loopPointReached; a looping player starts over, any other stops there (time stays at
// the length, isPlaying turns false). Pause keeps the time and shows that frame; stop
// goes back to the start. Disabling the player stops it. prepare() readies the clip and
// raises prepareCompleted from the main-thread queue.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class VideoClip;

class VideoPlayer : public Component {
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& o);  // the settings, not the state or the handlers
    QV_CLONABLE(VideoPlayer)

    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    // A new clip (or none) stops the player.
    void setClip(std::shared_ptr<VideoClip> c);
    bool isLooping() const { return looping_; }
    void setLooping(bool on) { looping_ = on; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void prepare();
    void play();
    void pause();
    void stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    void setTime(double seconds);
    double length() const;
    long long frame() const;
    // Played fraction, 0 to 1.
    float progress() const;

    Event<VideoPlayer*>& loopPointReached() { return loopPointReached_; }
    Event<VideoPlayer*>& prepareCompleted() { return prepareCompleted_; }

    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<VideoClip> clip_;
    bool looping_ = false;
    bool playOnAwake_ = false;
    bool prepared_ = false;
    bool preparing_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool atEnd_ = false;
    double time_ = 0;
    Event<VideoPlayer*> loopPointReached_;
    Event<VideoPlayer*> prepareCompleted_;
};

} // namespace engine
