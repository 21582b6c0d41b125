#pragma once
// Game Q31's interface: the start panel (a burger-shaped cover that opens, decorations, the
// sign and "Touch to continue"), the order monitor with its loading cover, and the planets
// drifting behind the booth.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Q31_MainController;
class Q31_LevelController;

class Q31_UIController : public engine::Component {
public:
    engine::Ref<Q31_MainController> mc;
    engine::Ref<Q31_LevelController> lc;

    // Start panel.
    engine::Ref<engine::GameObject> startPanelContainer;
    engine::Ref<engine::Button> startPanel;
    engine::Ref<engine::Image> startPanelImage;
    engine::Ref<engine::GameObject> touchToContinueContainer;
    engine::Ref<engine::RectTransform> panelBurgerTop;
    engine::Ref<engine::RectTransform> panelBurgerBottom;
    engine::Ref<engine::GameObject> panelObjectContainer;
    std::vector<engine::Ref<engine::RectTransform>> panelObjects;
    engine::Ref<engine::Image> signTextImage;
    engine::Ref<engine::Image> signLightImage;
    engine::Ref<engine::RectTransform> ring;

    // Order monitor.
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> correctOrderText;
    engine::Ref<engine::Text> wrongOrderText;
    engine::Ref<engine::Image> monitorLoading;

    std::vector<engine::Ref<engine::RectTransform>> planets;
    bool isAlreadyClicked = false;

    static constexpr float kCoverOpenY = 2500;

    void start() override;

    void setUI();
    void playPanelTween();
    void updateMonitorInfo();

    // How many times the start panel's touch started the game (tests).
    int startsRequested() const { return starts_; }

private:
    engine::Routine startRandomPlanetMovement();

    engine::Tween openingSequence_;
    engine::Tween monitorSequence_;
    int starts_ = 0;
};
