#include "games/Highway_Control/Q59_AnswerButton.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "games/Highway_Control/Q59_Lane.h"
#include "games/Highway_Control/Q59_LevelController.h"

using namespace engine;

namespace {

Rect worldRect(const GameObject* go) {
    const RectTransform* rt = RectTransform::of(go);
    return rt ? rt->worldRect() : Rect{};
}

} // namespace

void Q59_AnswerButton::Assign(Q59_Lane* lane) {
    assignedLane = lane;
    gameObject()->setActive(true);
    if (!lane) return;
    // Under the lane: where the lane runs at the button's height on the screen (the button
    // sits on an overlay canvas, whose positions are screen pixels).
    if (Camera* cam = viewCamera.get(); cam && lane->laneGatePassPoint) {
        UISystem::updateLayout();
        Vec3 at = transform()->position();
        const Ray ray = cam->screenPointToRay({at.x, at.y, 0});
        const Vec3 gate = lane->laneGatePassPoint->position();
        if (ray.direction.y < -1e-4f) {
            const float t = (gate.y - ray.origin.y) / ray.direction.y;
            const Vec3 ground = ray.getPoint(t);
            at.x = cam->worldToScreenPoint({gate.x, gate.y, ground.z}).x;
            // Whole on the screen, with a margin of a tenth of its width.
            const float half = 0.6f * worldRect(gameObject()).width;
            const float screenW = cam->pixelWidth();
            if (screenW > 4 * half) at.x = std::clamp(at.x, half, screenW - half);
            transform()->setPosition(at);
        }
    }
    if (Image* photo = ticketPhoto.get()) {
        Camera* shot = lane->ticketCamera.get();
        if (shot && shot->targetTexture) photo->setSprite(Sprite::create(shot->targetTexture, "TicketPhoto"));
    }
}

void Q59_AnswerButton::OnAnswerSelected() {
    if (Q59_LevelController* lc = levelController.get()) lc->CheckAnswer(this);
}

void Q59_AnswerButton::ShowTicket(bool isCorrect) {
    if (Image* mark = ticketIndicator.get()) mark->setSprite(indicatorSprites[isCorrect ? 0 : 1]);
    if (GameObject* ticket = ticketContainer.get()) ticket->setActive(true);
    // Each ticket stays its full time, even when the one before is still up.
    if (closing_) cancelInvoke(closing_);
    closing_ = invoke(kTicketSeconds, [this] {
        closing_ = 0;
        CloseTicket();
    });
}

void Q59_AnswerButton::CloseTicket() {
    if (GameObject* ticket = ticketContainer.get()) ticket->setActive(false);
}
