#pragma once
// Q53's dot: its velocity from the wheels' speeds while play runs, and its reactions to the
// triggers it enters by their tags.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

class Q53_GameManager;

class Q53_dotMovement : public engine::Component {
public:
    static constexpr const char* kTag = "Player";
    float horVel = 0, verVel = 0;
    float finalSapmaValue = 0;
    engine::Ref<Q53_GameManager> _gameManager;
    engine::Ref<engine::Rigidbody2D> rb;
    // Whether the dot overlaps the path (reset when the scene wakes).
    static inline bool inLine = true;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(engine::Collider2D* other) override;
    void onTriggerExit2D(engine::Collider2D* other) override;

private:
    void setVelocity(float dt);
    void setTrigger(bool on);
};
