/*
 * Passes a press on the button to Q1_PathController as an id; onPointerDown() goes through the
 * virtual pressed(), so a button kind can change what happens.
 */
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"

#include "engine/core/GameObject.h"
#include "games/Rurudi_Zurezudazo_Q1/Q1_PathController.h"

using namespace engine;

void Q1_Button::start() {
    if (!findsControllerByName_) return;
    if (GameObject* go = GameObject::find(Q1_PathController::kObjectName)) pathController = go->getComponent<Q1_PathController>();
}

void Q1_Button::onPointerDown(PointerEventData&) { pressed(); }

void Q1_Button::pressed() {
    // Without a controller the press is dropped.
    if (Q1_PathController* pc = pathController.get()) pc->setButtonID(button_ID);
}
