/*
 * Turns the current level's points into a drawn line and a matching edge collider when the
 * component starts. Control runs from start through CreateLevelLines, which asks the manager for
 * the points, to CreateBeginnerLineWithCollider, which copies them into both. After that the shape
 * stays as it is and the trigger callbacks just recolour it, so another level needs a fresh path
 * object.
 */
#include "games/prototypes/Q53/Q53_LineCreator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/prototypes/Q53/Q53_GameManager.h"

using namespace engine;

void Q53_LineCreator::start() {
    _lineRenderer = gameObject()->getComponent<LineRenderer>();
    _collider2D = gameObject()->getComponent<EdgeCollider2D>();
    if (EdgeCollider2D* c = _collider2D.get()) c->setPoints({});
    _lineVector.clear();
    if (!manager) manager = Engine::findObjectOfType<Q53_GameManager>();
    if (Q53_GameManager* gm = manager.get()) {
        // A path that starts at level 21 gets no points; the time scale of 0 then halts whatever
        // runs on scaled time.
        if (gm->level <= Q53_GameManager::kLastLevel) CreateLevelLines();
        else Time::timeScale = 0;  // play is over
    }
    if (SpriteRenderer* s = lineSprite.get()) SetWidthHeightOfLineSprite(s, ascendMax, s->size.y);
    if (LineRenderer* lr = _lineRenderer.get()) lr->startWidth = lr->endWidth = ascendMax;
}

void Q53_LineCreator::update() {
    if (EdgeCollider2D* c = _collider2D.get(); c && !c->isTrigger()) c->setIsTrigger(true);
}

void Q53_LineCreator::CreateLevelLines() {
    Q53_GameManager* gm = manager.get();
    const std::vector<Vec3>* pts = gm ? gm->pathOf(gm->level) : nullptr;
    if (pts) CreateBeginnerLineWithCollider(*pts, static_cast<int>(pts->size()));
}

// Appends to _lineVector without clearing it, so start empties the list first. A second call
// without that would join old and new points in the collider, while the renderer held just the new
// ones.
void Q53_LineCreator::CreateBeginnerLineWithCollider(const std::vector<Vec3>& path, int length) {
    LineRenderer* lr = _lineRenderer.get();
    // The smaller of the two counts keeps the index inside path even when length is too large.
    const int n = std::min(length, static_cast<int>(path.size()));
    if (lr) lr->setPositionCount(n);
    pathLength = n;
    for (int i = 0; i < n; ++i) {
        const Vec3 p = path[static_cast<size_t>(i)];
        if (lr) lr->setPosition(i, {p.x, p.y, 0});
        _lineVector.push_back({p.x, p.y});
        if (EdgeCollider2D* c = _collider2D.get()) c->setPoints(_lineVector);
    }
}

void Q53_LineCreator::SetWidthHeightOfLineSprite(SpriteRenderer* sprite, float width, float height) {
    if (sprite) sprite->size = {width, height};
}

void Q53_LineCreator::onTriggerEnter2D(Collider2D* other) {
    if (!other || !other->gameObject()->compareTag("Player")) return;
    if (LineRenderer* lr = _lineRenderer.get()) lr->startColor = lr->endColor = Color(0, 1, 0, 1);
    if (EdgeCollider2D* c = _collider2D.get()) c->setIsTrigger(true);
}

void Q53_LineCreator::onTriggerExit2D(Collider2D* other) {
    if (!other || !other->gameObject()->compareTag("Player")) return;
    if (LineRenderer* lr = _lineRenderer.get()) lr->startColor = lr->endColor = Color(1, 0, 0, 1);
}
