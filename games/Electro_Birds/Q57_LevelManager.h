#pragma once
// Game Q57's play flow: the background slide, the birds' landing, the pulses sent along
// random cables, the counters of saved and electrocuted birds, the 50 s clock and the outro.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Electro_Birds/Q57_Cable.h"
#include "games/Electro_Birds/Q57_Constants.h"
#include "games/Electro_Birds/Q57_LevelConfig.h"

class Q57_BirdPoolController;
class Q57_GameManager;

class Q57_LevelManager : public engine::Component {
public:
    using Q57_Cable = Game_Scripts::Q57::Q57_Cable;

    static constexpr float kPlayTime = 50;
    static constexpr float kBackgroundHiddenY = -3500;  // anchored y of the background out of view
    static constexpr float kBackgroundSlideSeconds = 3;
    static constexpr float kLinesFadeInAt = 2.5f, kLinesFadeInSeconds = 1;
    static constexpr float kAfterLandingSeconds = 1;
    static constexpr float kOutroFadeSeconds = 0.5f;

    std::vector<engine::Ref<Q57_Cable>> cables;
    engine::Ref<Q57_BirdPoolController> poolController;
    engine::Ref<Q57_GameManager> gameManager;
    std::vector<engine::SpritePtr> bgSprites;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::RectTransform> bgRect;
    engine::Ref<engine::CanvasGroup> powerLineContainer;
    engine::Ref<engine::CanvasGroup> birdPoolContainer;
    engine::Ref<engine::GameObject> fxContainer;
    engine::Ref<engine::GameObject> introHint;  // shown until the birds have landed

    int32_t numberOfBirds = 0;
    float flowDuration = 0;
    float flowInterval = 0;
    int32_t currentStreak = 0;
    int32_t bestStreak = 0;
    int32_t numberOfBirdsSaved = 0;
    int32_t numberOfBirdsElectrocuted = 0;
    float gameTime = kPlayTime;  // remaining seconds
    bool timerActive = false;

    void start() override;
    void update() override;

    void SetRandomBackground();
    void SetLevel(const Q57_LevelConfig& cfg);
    void StartBackgroundAnimation();
    void StartLevel();
    // A free landing position among the first two of every cable, marked occupied; nullptr
    // when none is free. Valid while its cable lives (taken at once).
    Q57_Cable::LandingPosition* GetAvailableDestination();
    engine::Routine SendOverflows();
    void GameTimeCounter();
    engine::Sequence StartOutro();
    void PlaySound(Q57::eQ57FxSoundStates state);
    void BirdSaved();
    void BirdElectrocuted();

    // Whether the birds have landed and the pulses run (the clock is on).
    bool isPlaying() const { return timerActive; }

private:
    engine::Sequence intro_;
    engine::Sequence landing_;
    engine::Sequence outro_;
    int32_t shownSecond_ = -1;
};
