#pragma once
// A ship of Q32: its Morse code on a label that faces the camera, a selection ring, an arrow
// that points to it while it is out of view, a warning zone that flags a near collision, and
// the outcome of its collisions (the target guides it, a wall loses it, another ship wrecks it).
#include <string>
#include <vector>

#include "core/framework/BaseGameObject.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class Q32_MainController;

class Q32_Ship : public BaseGameObject {
public:
    engine::Ref<Q32_MainController> mc;
    int id = 0;
    std::string idString;
    engine::Ref<engine::Rigidbody> rb;
    std::vector<engine::Ref<engine::GameObject>> ships;  // the model variants; one is shown
    engine::Ref<engine::SpriteRenderer> activeShipModel;
    engine::Ref<engine::GameObject> shipTextObject;
    engine::Ref<engine::Text> shipText;
    engine::Ref<engine::GameObject> selectedIndicator;
    engine::Ref<engine::GameObject> directionIndicator;
    engine::Ref<engine::GameObject> collisionWarningIndicator;
    bool collisionWarningSoundAlreadyPlayed = false;
    bool crashed = false;
    bool viewedOnce = false;
    std::vector<engine::Ref<engine::ParticleSystem>> explosions;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void setSprite(int shipID);
    void destroyShip();
    // The model has come into view of a camera or left every camera's view.
    void modelVisible(bool visible);
    // Whether the model's point on the sea lies in the part of the view where ships count as seen.
    bool inView() const;
    // Whether the ship is destroyed or about to be.
    bool gone() const { return destroyRequested() || !gameObject() || gameObject()->destroyRequested(); }

private:
    void showWarning(bool on);
    engine::Tween spin_, sink_;
    float arrowAngle_ = 0;  // the direction arrow's turn about the world z axis, degrees
};
