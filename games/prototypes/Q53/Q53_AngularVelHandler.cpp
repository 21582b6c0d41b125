/*
 * Looks up its own object's Rigidbody2D once and keeps the reference.
 */
#include "games/prototypes/Q53/Q53_AngularVelHandler.h"

#include "engine/core/GameObject.h"

void Q53_AngularVelHandler::start() { _rb2D = gameObject()->getComponent<engine::Rigidbody2D>(); }
