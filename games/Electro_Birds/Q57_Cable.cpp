/*
 * Runs a cable's cycle of warning, pulse and verdict. StartOverflowSequence raises isOverflowing
 * and replays the prepared flicker; its completion calls SendElectric, which moves the pulse along
 * the wire and then lets the birds report. The flag drops only when the pulse ends or cannot
 * start, so one cable never runs two cycles at once.
 */
#include "games/Electro_Birds/Q57_Cable.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "games/Electro_Birds/Q57_Bird.h"
#include "games/Electro_Birds/Q57_LevelManager.h"

using namespace engine;

namespace Game_Scripts::Q57 {

void Q57_Cable::start() { InitFlickerLightSequence(); }

void Q57_Cable::InitFlickerLightSequence() {
    if (flicker.isActive()) flicker.kill();
    flicker = Tweens::sequence(this);
    // A finished sequence must survive, because every later warning restarts this same one.
    flicker.setAutoKill(false);
    if (Image* light = warningLight.get()) {
        flicker.append(tweenColor(light, kWarningRed, 0.1f));
        flicker.append(tweenColor(light, kWarningWhite, 0.05f));
        flicker.append(tweenColor(light, kWarningRed, 0.15f));
        // The fade runs alongside the third colour change and adds no time. The steps last 0.1 +
        // 0.05 + 0.15 + 0.1 s, so with the default delay of 0.5 s the pulse leaves 0.9 s after the
        // warning begins.
        flicker.join(tweenFade(light, 0.5f, 0.1f));
        flicker.append(tweenFade(light, 1, 0.1f));
    }
    flicker.appendInterval(overflowDelayAfterWarning);
    flicker.onComplete([this] {
        // The callback is set once, before any duration is known, so it reads the value that
        // StartOverflowSequence stored last.
        SendElectric(pendingDuration_);
        flicker.rewind();
        if (GameObject* spark = sparkExplosion.get()) spark->setActive(false);
    });
    flicker.pause();
}

void Q57_Cable::StartOverflowSequence(float duration) {
    if (isOverflowing) return;
    isOverflowing = true;
    if (Q57_LevelManager* lm = levelManager.get()) lm->PlaySound(::Q57::eQ57FxSoundStates::ELECTRIC);
    if (GameObject* spark = sparkExplosion.get()) spark->setActive(true);
    pendingDuration_ = duration;
    flicker.restart();
    flicker.play();
}

std::vector<Vec3> Q57_Cable::UpdateCablePath() const {
    std::vector<Vec3> path;
    path.reserve(cablePos.size());
    for (auto it = cablePos.rbegin(); it != cablePos.rend(); ++it)
        if (Transform* t = it->get()) path.push_back(t->position());
    return path;
}

void Q57_Cable::SendElectric(float duration) {
    GameObject* flow = electricFlow.get();
    const std::vector<Vec3> path = UpdateCablePath();
    if (!flow || path.empty()) {
        // Without this release the cable would refuse every later warning.
        isOverflowing = false;
        return;
    }
    flow->setActive(false);
    flow->transform()->setPosition(path.front());
    flow->setActive(true);
    // At an even pace along the wire, so that a hop saves a bird wherever it sits.
    pulse_ = tweenPath(flow->transform(), std::vector<Vec3>(path.begin() + 1, path.end()), duration);
    pulse_.setEase(Ease::Linear).bindTo(this);
    // Clears the birds' marks as the pulse sets off; the completion below then asks each bird on
    // the cable at that moment for its result.
    pulse_.onStart([this] {
        for (const auto& b : birdsOnCable)
            if (Q57_Bird* bird = b.get()) bird->OverflowingStarted();
    });
    pulse_.onComplete([this] {
        for (const auto& b : birdsOnCable)
            if (Q57_Bird* bird = b.get()) bird->OverflowingCompleted();
        isOverflowing = false;
        // The spent pulse leaves the wire.
        if (GameObject* f = electricFlow.get()) f->setActive(false);
    });
}

} // namespace Game_Scripts::Q57
