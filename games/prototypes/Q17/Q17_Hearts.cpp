/*
 * Polls Haksayisi in update: 5 and 4 leave all three hearts, and a heart already removed is
 * skipped through its empty Ref.
 */
#include "games/prototypes/Q17/Q17_Hearts.h"

#include "engine/core/Time.h"
#include "games/prototypes/Q17/Q17_PointSystem.h"

using namespace engine;

void Q17_Hearts::update() {
    const int left = Q17_PointSystem::Haksayisi;
    Ref<GameObject>* heart = left == 3 ? &heart1 : left == 2 ? &heart2 : left == 1 ? &heart3 : nullptr;
    if (heart && *heart) GameObject::destroy(heart->get());
    if (left <= 0) Time::timeScale = 0;
}
