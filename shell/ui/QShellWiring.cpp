/*
 * Looks up the account manager's overlay, hangs a ring image under it, builds a looping clip that
 * turns the ring, then adds the blocker and hands it the overlay's own image and the animator.
 */
#include "shell/ui/QShellWiring.h"

#include <memory>

#include "cloud/auth/QAuthManager.h"
#include "core/QManagers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/UI.h"
#include "shell/ui/BlockerController.h"
#include "shell/ui/QShellLayout.h"

using namespace engine;

void QShellWiring::start() {
    QAuthManager* auth = QManagers::QAUTH.get();
    GameObject* overlay = auth ? auth->blockerContainer.get() : nullptr;
    // A blocker already present means the overlay is wired, so a repeated start adds no second
    // ring.
    if (!overlay || overlay->getComponent<BlockerController>()) return;

    Image* ring = UI::image(overlay, "Spinner", QShellPalette::primarySoft, SpriteFactory::ring(160, 18), {120, 120});
    ring->raycastTarget = false;
    ring->setType(ImageType::Filled);
    ring->setFillMethod(FillMethod::Radial360);
    // 0.75 draws 270 of 360 degrees; the gap makes the turning visible.
    ring->setFillAmount(0.75f);
    ring->rectTransform()->setAnchoredPosition({0, 180});

    auto spin = std::make_shared<AnimationClip>("Spin", 1.0f);
    // The name must match the ring's; -360 equals 0, so the loop restarts without a jump.
    spin->rotation("Spinner", AnimationCurve<Vec3>({{0, {0, 0, 0}}, {0.5f, {0, 0, -180}}, {1, {0, 0, -360}}}));
    spin->setLoop(true);
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Spin", spin);

    auto* blocker = overlay->addComponent<BlockerController>();
    blocker->blockerBG = overlay->getComponent<Image>();
    blocker->loadingAnimator = overlay->addComponent<Animator>(controller);
}
