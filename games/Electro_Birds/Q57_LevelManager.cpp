/*
 * Runs one round as a chain of tween sequences, each started when the one before completes.
 * SetLevel copies the level's numbers and starts the intro, whose completion lands the birds; the
 * landing's completion sets timerActive. That flag drives both the pulse routine and the per-frame
 * clock, so clearing it at time-out ends both. The outro then plays, and its completion hands the
 * counters, kept by BirdSaved and BirdElectrocuted, to the game manager.
 */
#include "games/Electro_Birds/Q57_LevelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UITweens.h"
#include "games/Electro_Birds/Q57_Bird.h"
#include "games/Electro_Birds/Q57_BirdPoolController.h"
#include "games/Electro_Birds/Q57_GameManager.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;
using Q57::eQ57FxSoundStates;

void Q57_LevelManager::start() { SetRandomBackground(); }

void Q57_LevelManager::SetRandomBackground() {
    Image* bg = bgImage.get();
    if (!bg || bgSprites.empty()) return;
    bg->setSprite(bgSprites[static_cast<size_t>(Random::range(0, static_cast<int>(bgSprites.size())))]);
}

void Q57_LevelManager::SetLevel(const Q57_LevelConfig& cfg) {
    numberOfBirds = cfg.numberOfBirds;
    flowDuration = cfg.electricFlowDuration;
    flowInterval = cfg.flowInterval;
    StartBackgroundAnimation();
}

void Q57_LevelManager::StartBackgroundAnimation() {
    intro_ = Tweens::sequence(this);
    // Without a background an interval of the same length takes the slide's place, so StartLevel
    // is not called early.
    if (RectTransform* bg = bgRect.get()) intro_.append(tweenAnchorPosY(bg, 0, kBackgroundSlideSeconds));
    else intro_.appendInterval(kBackgroundSlideSeconds);
    // The fade runs from 2.5 to 3.5 s, overlapping the last half second of the 3 s slide.
    if (CanvasGroup* lines = powerLineContainer.get()) intro_.insert(kLinesFadeInAt, tweenFade(lines, 1, kLinesFadeInSeconds));
    intro_.insertCallback(kLinesFadeInAt, [this] {
        if (GameObject* fx = fxContainer.get()) fx->setActive(true);
    });
    intro_.onComplete([this] { StartLevel(); });
}

void Q57_LevelManager::StartLevel() {
    landing_ = Tweens::sequence(this);
    Q57_BirdPoolController* pool = poolController.get();
    // A missing pool skips the loop, but the pause below still runs and the round begins without
    // birds.
    for (int32_t i = 0; i < numberOfBirds && pool; ++i) {
        Q57_Cable::LandingPosition* spot = GetAvailableDestination();
        // Five cables with two usable positions each hold 10 birds, exactly what the last two
        // levels ask for; a larger count ends here with a warning.
        if (!spot) {
            Log::warning(Log::format("Q57: no free landing position is left: {0} of {1} birds fly in",
                                     {std::to_string(i), std::to_string(numberOfBirds)}));
            break;
        }
        Q57_Bird* bird = pool->GetObjectFromPool();
        if (!bird) break;
        bird->gameObject()->setActive(true);
        if (Q57_Cable* cable = spot->parentCable.get()) cable->birdsOnCable.emplace_back(bird);
        // Every flight is inserted at 0, so the birds fly in together and the pause appended after
        // the loop follows the longest flight.
        landing_.insert(0, bird->GoToDestination(spot->landingTransform.get()));
    }
    landing_.appendInterval(kAfterLandingSeconds);
    landing_.onComplete([this] {
        if (GameObject* hint = introHint.get()) hint->setActive(false);
        // Must be set before the routine starts, because SendOverflows tests it first and would
        // otherwise end at once.
        timerActive = true;
        startRoutine(SendOverflows());
    });
}

Q57_LevelManager::Q57_Cable::LandingPosition* Q57_LevelManager::GetAvailableDestination() {
    // The draw is among the free ones of the first two positions of each cable, so that it
    // ends however many birds a level asks for.
    std::vector<Q57_Cable::LandingPosition*> free;
    for (const auto& c : cables) {
        Q57_Cable* cable = c.get();
        if (!cable) continue;
        // The minimum keeps the index in range for a cable with fewer than two positions.
        const size_t n = std::min<size_t>(2, cable->landingPositions.size());
        for (size_t i = 0; i < n; ++i)
            if (!cable->landingPositions[i].isOccupied) free.push_back(&cable->landingPositions[i]);
    }
    if (free.empty()) return nullptr;
    Q57_Cable::LandingPosition* spot = free[static_cast<size_t>(Random::range(0, static_cast<int>(free.size())))];
    // Marked at the draw, not on arrival, so that the next bird of the same loop cannot draw this
    // spot.
    spot->isOccupied = true;
    return spot;
}

Routine Q57_LevelManager::SendOverflows() {
    // The first pulse goes out at once. The flag is read again only after each wait, so a wait
    // running at time-out finishes but sends nothing more.
    while (timerActive) {
        if (!cables.empty()) {
            if (Q57_Cable* cable = cables[static_cast<size_t>(Random::range(0, static_cast<int>(cables.size())))].get())
                cable->StartOverflowSequence(flowDuration);
        }
        auto wait = seconds(flowInterval);
        // The wait lies outside the cable checks, so an empty list or a dead cable costs one
        // interval instead of spinning without a pause.
        co_await wait;
    }
}

void Q57_LevelManager::update() { GameTimeCounter(); }

void Q57_LevelManager::GameTimeCounter() {
    if (!timerActive) return;
    gameTime -= Time::deltaTime;
    // The top bar shows the whole seconds: sent when they change.
    const auto whole = static_cast<int32_t>(gameTime);
    // shownSecond_ starts at -1, so the first counted frame normally sends a text; after that,
    // 49.9 and 49.2 both truncate to 49 and send nothing new.
    if (whole != shownSecond_) {
        shownSecond_ = whole;
        if (Q57_GameManager* gm = gameManager.get()) gm->SetTimerText(games::scene::wholeSecondsText(gameTime));
    }
    if (gameTime < 0) {
        // Cleared before the outro starts, so later frames return early and the outro and EndGame
        // are started once.
        timerActive = false;
        gameTime = 0;
        // The counters are read when the outro completes, so a bird counted during the outro still
        // reaches EndGame.
        StartOutro().onComplete([this] {
            if (Q57_GameManager* gm = gameManager.get()) gm->EndGame(bestStreak, numberOfBirdsSaved, numberOfBirdsElectrocuted);
        });
    }
}

Sequence Q57_LevelManager::StartOutro() {
    outro_ = Tweens::sequence(this);
    if (RectTransform* bg = bgRect.get()) outro_.append(tweenAnchorPosY(bg, kBackgroundHiddenY, kBackgroundSlideSeconds));
    else outro_.appendInterval(kBackgroundSlideSeconds);
    if (CanvasGroup* lines = powerLineContainer.get()) outro_.join(tweenFade(lines, 0, kOutroFadeSeconds));
    if (CanvasGroup* birds = birdPoolContainer.get()) {
        Tween fade = tweenFade(birds, 0, kOutroFadeSeconds);
        // Objects are switched off only once the half-second fade has hidden them, while the
        // background still slides for the rest of its 3 s.
        fade.onComplete([this] {
            if (GameObject* fx = fxContainer.get()) fx->setActive(false);
            for (const auto& c : cables)
                if (Q57_Cable* cable = c.get()) cable->gameObject()->setActive(false);
            if (Q57_BirdPoolController* pool = poolController.get()) pool->SetAllInactive();
        });
        outro_.join(fade);
    }
    return outro_;
}

void Q57_LevelManager::PlaySound(eQ57FxSoundStates state) {
    if (Q57_GameManager* gm = gameManager.get()) gm->playFxBySoundState(state, 0.4f, 1);
}

void Q57_LevelManager::BirdSaved() {
    ++numberOfBirdsSaved;
    ++currentStreak;
    // The best is updated at each save, so a reset loses nothing: three saves, an electrocution
    // and two saves leave a best of 3 and a current streak of 2.
    bestStreak = std::max(bestStreak, currentStreak);
}

void Q57_LevelManager::BirdElectrocuted() {
    currentStreak = 0;
    ++numberOfBirdsElectrocuted;
}
