/*
 * Advances a clip's time in update() and turns play, pause and stop into a few flags. play() and
 * pause() both start preparation, which finishes in a queued callback, while time may already run
 * before that. stop() resets flags and time, and setClip() and onDisable() go through it.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/video/VideoClip.h"

namespace engine {

namespace {
constexpr double kEndTolerance = 1e-6;
}

VideoPlayer::VideoPlayer(const VideoPlayer& o)
    : Component(o), clip_(o.clip_), looping_(o.looping_), playOnAwake_(o.playOnAwake_) {}

void VideoPlayer::setClip(std::shared_ptr<VideoClip> c) {
    if (c == clip_) return;
    stop();
    clip_ = std::move(c);
}

void VideoPlayer::prepare() {
    if (!clip_ || prepared_ || preparing_) return;
    preparing_ = true;
    Ref<VideoPlayer> self(this);
    // Weak, so the queued callback does not keep a replaced clip alive.
    std::weak_ptr<VideoClip> which = clip_;
    MainThread::post([self, which] {
        VideoPlayer* p = self.get();
        // stop() clears preparing_, which cancels a completion still in the queue.
        if (!p || !p->preparing_ || which.lock() != p->clip_) return;
        p->preparing_ = false;
        p->prepared_ = true;
        p->prepareCompleted_.raise(p);
    });
}

void VideoPlayer::play() {
    if (!clip_) return;
    prepare();
    // Only a finished clip rewinds; after pause() or setTime() playback goes on from the current
    // time.
    if (atEnd_) time_ = 0;
    atEnd_ = false;
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::pause() {
    if (!clip_) return;
    prepare();
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::stop() {
    playing_ = paused_ = atEnd_ = false;
    prepared_ = preparing_ = false;
    time_ = 0;
}

void VideoPlayer::setTime(double seconds) {
    if (!std::isfinite(seconds)) return;
    time_ = std::clamp(seconds, 0.0, length());
    atEnd_ = false;
}

double VideoPlayer::length() const { return clip_ ? clip_->length() : 0.0; }

long long VideoPlayer::frame() const {
    if (!clip_) return -1;
    // At the end of a 2 second clip, time gives frame 60, held to the last index, 59.
    return std::min(static_cast<long long>(time_ * VideoClip::kFrameRate), std::max(0LL, clip_->frameCount() - 1));
}

float VideoPlayer::progress() const {
    double len = length();
    return len > 0 ? static_cast<float>(std::clamp(time_ / len, 0.0, 1.0)) : 0.0f;
}

void VideoPlayer::update() {
    if (!playing_ || !clip_) return;
    time_ += Time::deltaTime;
    const double len = clip_->length();
    if (time_ + kEndTolerance < len) return;
    if (looping_ && len > 0) {
        // Keeps the overshoot: 2.03 in a 2 second clip becomes 0.03.
        time_ = std::fmod(time_, len);
        if (time_ + kEndTolerance >= len) time_ = 0;
    } else {
        time_ = len;
        playing_ = false;
        atEnd_ = true;
    }
    // Raised last, so a handler sees settled state and may call play() or stop().
    loopPointReached_.raise(this);
}

void VideoPlayer::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void VideoPlayer::onDisable() { stop(); }

} // namespace engine
