/*
 * Runs a video intro and then starts play, whether the clip ends or the player skips. IntroRoutine
 * waits, starts the video and schedules EndReached. SkipIntro cancels that call through
 * pendingEnd_, and both ends meet in begin, where started_ lets startPlay run once.
 */
#include "games/common/singleton/SingletonIntro.h"

#include "engine/prefs/Prefs.h"
#include "engine/video/VideoClip.h"

namespace games::singleton {

engine::Routine SingletonIntro::IntroRoutine(engine::Ref<engine::Component> owner) {
    owner_ = owner;
    auto wait = engine::realSeconds(kWaitBeforeVideo);
    co_await wait;
    engine::Component* o = owner_.get();
    // The owner may have been destroyed during the wait, so it is looked up again only afterwards.
    if (!o) co_return;
    // Without a player or clip the length stays 0, and the end is scheduled with no delay instead
    // of never.
    double length = 0;
    if (auto* v = videoPlayer.get()) {
        v->play();
        if (v->clip()) length = v->clip()->length();
    }
    pendingEnd_ = o->invoke(static_cast<float>(length), [this] { EndReached(); });
    // Read before EndReached writes 1, so the first viewing keeps the button hidden. A skip need
    // not write the key: the button shows only when it already reads 1.
    introWatchedBefore = engine::Prefs::getInt(prefKey, 0);
    if (introWatchedBefore == 1)
        if (auto* b = skipButton.get()) b->setActive(true);
}

void SingletonIntro::EndReached() {
    pendingEnd_ = 0;
    if (auto* v = videoOnCanvas.get()) v->setActive(false);
    engine::Prefs::setInt(prefKey, 1);
    if (auto* b = skipButton.get()) b->setActive(false);
    if (auto* p = videoPlayer.get()) p->stop();
    begin();
}

void SingletonIntro::SkipIntro() {
    if (auto* o = owner_.get(); o && pendingEnd_) o->cancelInvoke(pendingEnd_);
    // 0 means that no end is pending.
    pendingEnd_ = 0;
    if (auto* p = videoPlayer.get()) p->stop();
    if (auto* b = skipButton.get()) b->setActive(false);
    if (auto* v = videoOnCanvas.get()) v->setActive(false);
    begin();
}

void SingletonIntro::begin() {
    if (started_) return;
    started_ = true;
    if (startPlay) startPlay();
}

} // namespace games::singleton
