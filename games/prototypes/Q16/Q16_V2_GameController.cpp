/*
 * Runs a memory game as a chain of delayed calls and tweens, while update handles the clock and
 * the taps. SetUpBeforeLevelStart draws a pattern, then the card slides in and out twice: in stage
 * 1 with the pattern filled, in stage 2 empty for the player to fill. The end of the second exit
 * leads to checkAnswer, which compares clickedList with the card's patternList, and
 * setNextLevelVariables picks the next difficulty and starts the chain again. Once gameState is
 * Finish, no new round is set up.
 */
#include "games/prototypes/Q16/Q16_V2_GameController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/tween/Tweens.h"
#include "games/prototypes/Q16/Q16_V2_Card.h"
#include "games/prototypes/Q16/Q16_V2_CircleButton.h"

using namespace engine;
using Q16::GameState;

Q16_V2_GameController::Q16_V2_GameController()
    : ControllerGameManager({.gameId = {}, .levelChangeLog = games::controller::LevelChangeLog::None}) {}

// Prefers the interface manager's camera and falls back to the engine's main one; the result can
// still be null, which takeTap checks.
Camera* Q16_V2_GameController::camera() const {
    Camera* c = Seam<IQUIManager>::get().mainCamera.get();
    return c ? c : Camera::main();
}

// Negative time counts as zero and fractions are cut off, not rounded: 75.9 gives 1 minute and 15
// seconds, "Time : 01:15".
std::string Q16_V2_GameController::timeLabel(float seconds) {
    const float left = std::max(seconds, 0.0f);
    const int minutes = static_cast<int>(std::trunc(left / 60));
    const int secs = static_cast<int>(std::trunc(std::fmod(left, 60.0f)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "Time : %02d:%02d", minutes, secs);
    return buf;
}

void Q16_V2_GameController::start() {
    SetInGameTopbarTimerStatus(false);  // the game shows its own clock
    if (Canvas* c = UICanvas.get()) {
        c->renderMode = RenderMode::ScreenSpaceCamera;
        c->worldCamera = camera();
    }
    if (Text* t = scoreText.get()) t->setText(scoreLabel(point));
    DisplayTime(timeRemaining);
    SetUpBeforeLevelStart();
}

void Q16_V2_GameController::update() {
    if (gameState == GameState::Playing && timerIsRunning) {
        if (timeRemaining > 0) {
            timeRemaining -= Time::deltaTime;
            // The subtraction may pass below zero; timeLabel shows that as 00:00, and the next
            // update takes the branch that ends the game.
            DisplayTime(timeRemaining);
        } else {
            Log::info("Time has run out!");
            timeRemaining = 0;
            if (Text* t = timeText.get()) t->setText("Time : 00:00 ");
            EndGameSettings();
            timerIsRunning = false;
        }
    }
    // Tested after the clock, so a press in the very frame that ends the game is ignored.
    if (stage == 2 && gameState == GameState::Playing && Input::getMouseButtonDown(0)) takeTap();
}

void Q16_V2_GameController::DisplayTime(float seconds) {
    if (Text* t = timeText.get()) {
        std::string s = timeLabel(seconds);
        // The label changes about once a second, so most frames leave the text untouched.
        if (t->text() != s) t->setText(std::move(s));
    }
}

void Q16_V2_GameController::takeTap() {
    Camera* cam = camera();
    if (!cam) return;
    const Vec2 p = Input::mousePosition();
    RaycastHit hit;
    if (!Physics::raycast(cam->screenPointToRay({p.x, p.y, 0}), hit)) return;
    GameObject* go = hit.gameObject();
    // Only the card's circles take taps; any other collider is passed over.
    Q16_V2_CircleButton* circle = go ? go->getComponent<Q16_V2_CircleButton>() : nullptr;
    if (circle) toggle(circle);
}

// The fill decides the direction and clickedList follows it, so both must change together. Tapping
// circles 2, 4 and 2 again leaves only 4 in the list. References that have gone null are dropped
// on the same pass.
void Q16_V2_GameController::toggle(Q16_V2_CircleButton* circle) {
    PlayFx(kTapSound, 1, 1);
    if (circle->isInsideSpriteEnabled()) {
        std::erase_if(clickedList, [circle](const Ref<Q16_V2_CircleButton>& r) { return r.get() == circle || !r; });
        circle->setInsideSpriteEnable(false);
    } else {
        clickedList.emplace_back(circle);
        circle->setInsideSpriteEnable(true);
    }
}

void Q16_V2_GameController::SetUpBeforeLevelStart() {
    if (gameState != GameState::Playing) return;
    isEqual = false;
    // The pattern is drawn while the card waits at spawnPos, before the delayed slide brings it
    // in.
    if (Q16_V2_Card* card = currentCard.get()) card->setPatternOnCard();
    invoke(kChooseDelay, [this] { MoveCardToWaitPos(); });
}

// Serves both stages. showTime runs from the start of the slide, so with 2 seconds and a slide of
// 0.5 the card rests for about 1.5 seconds.
void Q16_V2_GameController::MoveCardToWaitPos() {
    Log::info("GameController - MoveCardToWaitPos");
    PlayFx(kSlideSound, 0.5f, 1);
    if (Q16_V2_Card* card = currentCard.get()) tweenMove(card->transform(), waitPos, slideTime);
    invoke(showTime, [this] { MoveCardToEndPos(); });
}

void Q16_V2_GameController::MoveCardToEndPos() {
    Log::info("GameController - MoveCardToEndPos");
    PlayFx(kSlideSound, 0.5f, 1);
    Q16_V2_Card* card = currentCard.get();
    if (!card) return;
    Ref<Q16_V2_GameController> self(this);
    Ref<Q16_V2_Card> cardRef(card);
    // The stage is read when the slide ends, not when it begins. The card first jumps back to
    // spawnPos and loses its pattern fills, so its next entry is empty. Stage 1 then opens the
    // player's turn and brings the card back; stage 2 judges the copy. The references are checked
    // again because either object may be gone by then.
    tweenMove(card->transform(), endPos, slideTime).bindTo(this).onComplete([self, cardRef] {
        Q16_V2_GameController* gc = self.get();
        Q16_V2_Card* c = cardRef.get();
        if (!gc || !c) return;
        c->transform()->setPosition(gc->spawnPos);
        c->ResetPatternInsideSprite();
        if (gc->stage == 1) {
            gc->stage = 2;
            gc->invoke(kReturnDelay, [gc] { gc->MoveCardToWaitPos(); });
        } else if (gc->stage == 2) {
            gc->checkAnswer();
        }
    });
}

// Null references go first, because the comparison dereferences its entries. IDs 3, 0, 2 become 0,
// 3, 2 and then 0, 2, 3.
void Q16_V2_GameController::InsertionSort(std::vector<Ref<Q16_V2_CircleButton>>& list) {
    std::erase_if(list, [](const Ref<Q16_V2_CircleButton>& r) { return !r; });
    for (size_t i = 1; i < list.size(); ++i) {
        Ref<Q16_V2_CircleButton> key = list[i];
        size_t j = i;
        while (j > 0 && list[j - 1]->CompareTo(*key) > 0) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = key;
    }
}

// Compares position by position, so both lists must be sorted first; otherwise the order of the
// taps would count.
bool Q16_V2_GameController::compareTwoLists(const std::vector<Ref<Q16_V2_CircleButton>>& a,
                                            const std::vector<Ref<Q16_V2_CircleButton>>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].get() != b[i].get()) return false;
    return true;
}

void Q16_V2_GameController::ResetClickedListInsideSprites() {
    for (const auto& r : clickedList)
        if (Q16_V2_CircleButton* b = r.get()) b->setInsideSpriteEnable(false);
    clickedList.clear();
}

// Both lists are emptied before setNextLevelVariables, which at once draws the next pattern.
// Clearing afterwards would wipe that new pattern.
void Q16_V2_GameController::checkAnswer() {
    Q16_V2_Card* card = currentCard.get();
    if (!card) return;
    InsertionSort(clickedList);
    InsertionSort(card->patternList);
    isEqual = compareTwoLists(clickedList, card->patternList);
    Log::info(std::string("is Lists are equal? ") + (isEqual ? "True" : "False"));
    ResetClickedListInsideSprites();
    card->ResetPatternInsideSprite();
    card->patternList.clear();
    setNextLevelVariables();
}

void Q16_V2_GameController::setNextLevelVariables() {
    int& c = currentCircleNum;
    int& d = desiredInsideCircleNum;
    if (isEqual) {
        PlayFx(kRightSound, 1, 1);
        // Uses the count just copied, before it is raised: three filled circles earn 300.
        point += d * 100;
        if (Text* t = scoreText.get()) t->setText(scoreLabel(point));
        if (Image* mark = wrongOrTrue.get(); mark && !wrongOrTruesSprites.empty()) mark->setSprite(wrongOrTruesSprites[0]);
        startRoutine(ShowAndDisappear());
        ++d;
        // A pattern never fills the whole card: after 3 circles with 2 filled comes 4 with 1.
        if (d == c) {
            ++c;
            d = 1;
        }
        // Reached after 5 circles with 4 filled. The Finish phase makes the SetUpBeforeLevelStart
        // call below return at once, so the count of 6 is never used for a card.
        if (c == 6) {
            Log::info("GAME OVERRRRRRRRRRRRR");
            if (Q16_V2_Card* card = currentCard.get()) card->gameObject()->setActive(false);
            showEndText("Every pattern copied!");
            gameState = GameState::Finish;
        }
    } else {
        PlayFx(kWrongSound, 1, 1);
        if (Image* mark = wrongOrTrue.get(); mark && wrongOrTruesSprites.size() > 1) mark->setSprite(wrongOrTruesSprites[1]);
        startRoutine(ShowAndDisappear());
        if (d > 1) {
            --d;
        } else if (c > 3) {
            // Steps back to the hardest pattern of the smaller card: 4 circles with 1 filled
            // becomes 3 with 2.
            --c;
            d = c - 1;
        } else {
            d = 2;
        }
    }
    stage = 1;
    SetUpBeforeLevelStart();
}

Routine Q16_V2_GameController::ShowAndDisappear() {
    Ref<Image> mark = wrongOrTrue;
    if (Image* m = mark.get()) m->gameObject()->setActive(true);
    auto wait = seconds(kMarkSeconds);
    co_await wait;
    // The image is looked up again because it may have been destroyed during the wait.
    if (Image* m = mark.get()) m->gameObject()->setActive(false);
}

void Q16_V2_GameController::EndGameSettings() {
    if (Q16_V2_Card* card = currentCard.get()) card->gameObject()->setActive(false);
    gameState = GameState::Finish;
    Time::timeScale = 0;
    showEndText("Time has run out!");
}

void Q16_V2_GameController::showEndText(const std::string& text) {
    if (Text* t = endText.get()) {
        t->setText(text);
        t->gameObject()->setActive(true);
    }
}
