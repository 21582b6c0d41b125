/*
 * Adds up frame times until lifetime is reached; destroyRequested keeps a second destroy request
 * from following.
 */
#include "games/Darozov_Irave/Q33_DestroyByTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Q33_Scripts {

void Q33_DestroyByTime::update() {
    age_ += engine::Time::deltaTime;
    if (age_ >= lifetime && !gameObject()->destroyRequested()) engine::GameObject::destroy(gameObject());
}

} // namespace Q33_Scripts
