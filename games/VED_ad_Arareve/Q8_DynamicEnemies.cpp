/*
 * Drives one obstacle toward roadObstacleDestination while it drifts sideways to its line on the
 * assigned road segment. start chooses the visible model and sets it rolling, update moves the
 * object and removes it at the end, and the first collision with the player slows the foreground
 * and informs the player.
 */
#include "games/VED_ad_Arareve/Q8_DynamicEnemies.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "games/VED_ad_Arareve/Q8_ForegroundManager.h"
#include "games/VED_ad_Arareve/Q8_Math.h"
#include "games/VED_ad_Arareve/Q8_Player.h"
#include "games/VED_ad_Arareve/Q8_RoadSegment.h"

using namespace engine;

float Q8_DynamicEnemies::targetLineX() const {
    const Q8_RoadSegment* s = assignedSegment.get();
    return (s ? s->transform()->position().x : 0) + laneOffset;
}

void Q8_DynamicEnemies::start() {
    if (!obstacles.empty()) {
        // The upper bound is exclusive, so pick is a valid index.
        const int pick = Random::range(0, static_cast<int>(obstacles.size()));
        for (int i = 0; i < static_cast<int>(obstacles.size()); ++i)
            if (MeshRenderer* r = obstacles[static_cast<size_t>(i)].get()) r->gameObject()->setActive(i == pick);
        currentActiveObstacleModel = obstacles[static_cast<size_t>(pick)];
    }
    const float x = transform()->position().x, line = targetLineX();
    rollDirection = x < line ? -1.0f : (x > line ? 1.0f : 0.0f);
    MeshRenderer* model = currentActiveObstacleModel.get();
    // An obstacle already on its line does not roll.
    if (rollDirection == 0 || !model) return;
    rotationSeq = Tweens::sequence(this);
    // FastBeyond360 is needed for a full turn, since the shortest way to 360 degrees is no
    // movement.
    rotationSeq.append(tweenLocalRotate(model->transform(), {0, 0, 360 * rollDirection}, 1, RotateMode::FastBeyond360)
                           .setEase(Ease::Linear));
    rotationSeq.setLoops(-1, LoopType::Restart);
}

void Q8_DynamicEnemies::update() {
    Transform* t = transform();
    previousPos = t->position();
    if (const Q8_ForegroundManager* m = fm.get()) moving_speed = m->moving_speed;
    Vec3 p = t->position();
    const float line = targetLineX(), step = lateral_speed * Time::deltaTime;
    // Within one step x snaps to the line, which prevents swinging around it.
    p.x = std::fabs(line - p.x) <= step ? line : p.x + (line > p.x ? step : -step);
    p = Q8::moveTowards(p, roadObstacleDestination, moving_speed * Time::deltaTime);
    t->setPosition(p);
    // A z that grew during this frame means the destination was already passed.
    if (Vec3::distance(p, roadObstacleDestination) < 0.00001f || p.z > previousPos.z) GameObject::destroy(gameObject());
}

void Q8_DynamicEnemies::onDestroy() {
    // The endless roll must be stopped here, or it would outlive its transform.
    rotationSeq.kill();
    Tweens::kill(transform());
    if (MeshRenderer* m = currentActiveObstacleModel.get()) Tweens::kill(m->transform());
}

void Q8_DynamicEnemies::onCollisionEnter(const Collision& collision) {
    const GameObject* other = collision.gameObject.get();
    if (!other || other->name() != "Player" || alreadyCollided) return;
    hitPlayer();
}

void Q8_DynamicEnemies::hitPlayer() {
    // Checked again so that a direct call also counts once.
    if (alreadyCollided) return;
    if (Q8_ForegroundManager* m = fm.get()) m->decreaseSpeed();
    alreadyCollided = true;
    if (Q8_Player* p = player.get()) p->playerCollided(Random::range(0, 5));
}
