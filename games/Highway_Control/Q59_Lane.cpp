/*
 * Shows a lane's admitted type on its billboard and plays the gate flash with the ticket photo.
 * Explode starts both; the photo ends in a routine that outlives the call.
 */
#include "games/Highway_Control/Q59_Lane.h"

#include "engine/device/Haptics.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void Q59_Lane::SetType(VEHICLE_TYPE type) {
    for (auto& b : billboardContainers)
        if (GameObject* go = b.get()) go->setActive(false);
    acceptedType = type;
    const auto i = static_cast<size_t>(type);
    if (i < billboardContainers.size())
        if (GameObject* go = billboardContainers[i].get()) go->setActive(true);
    Haptics::warning();
}

void Q59_Lane::Explode() {
    if (GameObject* flash = flashExplosion.get()) {
        flash->setActive(false);
        flash->setActive(true);
        // The flash fades out on its own.
        if (auto* glow = flash->getComponent<SpriteRenderer>()) {
            // An earlier fade still running would keep lowering the alpha that the next line
            // resets to 1.
            if (flash_.isActive()) flash_.kill();
            glow->color.a = 1;
            flash_ = tweenFade(glow, 0, kFlashSeconds);
            flash_.setEase(Ease::InQuad);
        }
    }
    TakePhoto();
}

void Q59_Lane::TakePhoto() {
    Camera* cam = ticketCamera.get();
    if (!cam) return;
    cam->setEnabled(true);
    startRoutine(photoTaken());
}

Routine Q59_Lane::photoTaken() {
    auto frameEnd = endOfFrame();
    co_await frameEnd;
    // The camera is fetched again because it may have gone during the wait.
    if (Camera* cam = ticketCamera.get()) cam->setEnabled(false);
}
