#pragma once
// One bird of Q17: it flies up from below to its place in the sky, takes the group's one
// counted tap, and flies off to its exit once the group was answered. Its place is drawn
// when it starts: x -1 or 1, y -3 to 2, not the place of the bird placed just before nor the
// group's first bird's. The statics are shared by the birds of the play; the controller
// gives them their start values when the scene wakes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventHandlers.h"

class Q17_MainController;

class Q17_Animal : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float kArrived = 1e-10f;  // squared distance that counts as there
    static constexpr float kArrowZ = 0.8f;

    static inline int middleY = 0;
    static inline engine::Vec3 SpawnPoint{};   // the place of the last bird placed
    static inline engine::Vec3 FinishPoint{};  // the place of the first bird of the group
    static inline bool Selectable = false;     // some bird of the play has reached its place
    static inline int Score = 0;
    static inline int Sayac = 0;
    static inline bool Flag = true;            // the next bird placed is the first of a group
    static void resetStatics();

    int myID = 0;
    engine::Color MyColor = engine::Color::white();
    float moving_speed = 25;
    engine::Vec3 middlePoint{};
    engine::Vec3 exitPoint{};
    bool onItsWayToMiddle = true;
    bool onItsWayToExit = false;
    bool isDone = false;
    bool arrived = false;
    int middleX = 0;
    engine::Ref<Q17_MainController> mainController;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void start() override;
    void update() override;
    void onDestroy() override;
    void onPointerDown(engine::PointerEventData& e) override;

    void Space();
    // One step toward destination at moving_speed; true once there.
    bool MoveAnimal(engine::Vec3 destination);
    // OnAnimalClicked: the group was answered.
    void AnimalClicked();
};
