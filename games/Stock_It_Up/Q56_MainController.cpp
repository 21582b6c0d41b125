/*
 * Runs one play: start fills the bins and the queue, CustomStart starts the clock, and each throw
 * then goes through throwTo. The throw is judged against the bins as they stand, the queue moves
 * up, and switchCheck and levelCheck act on answeredCount. The flight tween of the thrown item
 * later refills the queue and returns the item to the pool. availableTypes and usedTypes split the
 * kinds into those without and with a bin, and new items are drawn from usedTypes.
 */
#include "games/Stock_It_Up/Q56_MainController.h"

#include <algorithm>
#include <climits>
#include <string>
#include <cstdlib>

#include "core/kit/KitList.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "games/Stock_It_Up/Q56_LevelConfigs.h"
#include "games/common/GameStats.h"
#include "games/common/scene/TimerTexts.h"

using namespace engine;
using Q56::eQ56FxSoundStates;
using Q56::MATERIAL_TYPE;
using Q56::SIDE;

namespace {

// The upper bound is excluded: callers index with R(0, size), and R(0, 2) gives 0 or 1.
int R(int a, int b) { return Random::range(a, b); }

} // namespace

Q56_MainController::Q56_MainController()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 0,
                             .maxLevel = static_cast<int32_t>(Q56_LevelConfigs::levelConfigs.size()) - 1,
                             .levelChangeLog = games::controller::LevelChangeLog::None,
                             .logSoundStates = false}) {
    statDescriptions = {
        {"0-bestStreak", "Longest correct answer streak"},
        {"1-correctCount", "Number of correct answers"},
        {"2-successRate", "Success rate"},
    };
}

// The saved level must be in place before start, which reads levelCFG[level] to build bins and
// switch points.
void Q56_MainController::awake() {
    initBaseOperations(kGameId);
    SetInGameTopbarTimerStatus(true);
    takeSavedLevel();
}

void Q56_MainController::start() {
    // The queue and the bins are on screen during the count-down.
    levelCFG = games::controller::LevelTable<Q56_LevelConfig>::fromRows(Q56_LevelConfigs::levelConfigs, 0);
    // One bin on each side comes first, so that both sides have something to take and to switch.
    // The bins must precede AddMaterialToQueue, which adds nothing while usedTypes is empty.
    takeType(SIDE::LEFT);
    takeType(SIDE::RIGHT);
    while (static_cast<int>(usedTypes.size()) < levelCFG[level].numberOfTypes && !availableTypes.empty()) addBinBySideRule();
    // The slots come before the pool and the queue, since both index queuePositions.
    CreateQueuePositions();
    CreatePool();
    for (int i = 0; i < kQueueLength; ++i) AddMaterialToQueue();
    if (RectTransform* ring = targetCircleBG.get())
        tweenLocalRotate(ring, {0, 0, 360}, kRingTurnSeconds).setRelative().setEase(Ease::Linear).setLoops(-1, LoopType::Incremental);
    CreateSwitchIndexes();
}

void Q56_MainController::CustomStart() { timerActive = true; }

// --- Bins ---------------------------------------------------------------------------------

void Q56_MainController::takeType(SIDE side) {
    if (availableTypes.empty()) return;
    const int i = R(0, static_cast<int>(availableTypes.size()));
    const MATERIAL_TYPE type = availableTypes[static_cast<size_t>(i)];
    availableTypes.erase(availableTypes.begin() + i);
    usedTypes.push_back(type);
    addBin(side, type);
}

// Draws a kind like takeType, but picks the side with fewer bins; a tie is decided at random. From
// one bin on each side, the third goes either way and the fourth then goes to the other side.
void Q56_MainController::addBinBySideRule() {
    if (availableTypes.empty()) return;
    const int i = R(0, static_cast<int>(availableTypes.size()));
    const MATERIAL_TYPE type = availableTypes[static_cast<size_t>(i)];
    availableTypes.erase(availableTypes.begin() + i);
    usedTypes.push_back(type);
    SIDE side;
    if (leftSideBins.size() != rightSideBins.size()) side = leftSideBins.size() < rightSideBins.size() ? SIDE::LEFT : SIDE::RIGHT;
    else side = R(0, 2) == 1 ? SIDE::RIGHT : SIDE::LEFT;
    addBin(side, type);
}

void Q56_MainController::addBin(SIDE side, MATERIAL_TYPE type) {
    RectTransform* container = (side == SIDE::LEFT ? leftBinContainer : rightBinContainer).get();
    GameObject* parent = container ? container->gameObject() : gameObject();
    Q56_Bin* bin = binInstance ? binInstance(parent) : nullptr;
    if (!bin) bin = GameObject::create("Bin", parent, std::make_unique<RectTransform>())->addComponent<Q56_Bin>();
    if (container) bin->transform()->setPosition(container->position());
    bin->type = type;
    // The kind's number is the index into binSprites, so that list must follow the enumeration's
    // order; a kind beyond its end gets a null picture.
    const auto k = static_cast<size_t>(type);
    bin->SetSprite(k < binSprites.size() ? binSprites[k] : nullptr);
    binsOf(side).emplace_back(bin);
}

bool Q56_MainController::sideTakes(SIDE side, MATERIAL_TYPE type) const {
    for (const auto& r : binsOf(side))
        if (Q56_Bin* b = r.get(); b && b->type == type) return true;
    return false;
}

// --- Queue --------------------------------------------------------------------------------

void Q56_MainController::CreateQueuePositions() {
    // At least one slot exists even for a pool size of 0, so that slot 0 can be written and size()
    // - 1 does not wrap.
    queuePositions.assign(static_cast<size_t>(std::max(objectPoolSize, 1)), Vec3{});
    queuePositions[0] = queueContainer ? queueContainer->position() : Vec3{};
    // Each step up and back is smaller than the one before: 370 and 490, then 340 and 480. The
    // upward step is 10 at slot 13 and -20 at slot 14, so the line bends over; slot 14 ends 2450
    // above and 5950 behind slot 0.
    for (size_t i = 1; i < queuePositions.size(); ++i) {
        const float k = static_cast<float>(i - 1);
        queuePositions[i] = queuePositions[i - 1] + Vec3{0, 370 - 30 * k, 490 - 10 * k};
    }
}

void Q56_MainController::CreatePool() {
    GameObject* parent = queueContainer ? queueContainer->gameObject() : gameObject();
    for (int i = 0; i < objectPoolSize; ++i) {
        Q56_Material* m = materialInstance ? materialInstance(parent) : nullptr;
        if (!m) m = GameObject::create("Material", parent, std::make_unique<RectTransform>())->addComponent<Q56_Material>();
        m->gameObject()->setActive(false);
        m->transform()->setPosition(queuePositions[static_cast<size_t>(i) % queuePositions.size()]);
        objectPool.emplace_back(m);
    }
}

// Being inactive is what marks an item as free. With none free the pool grows by one, so
// objectPoolSize is a starting size and not a limit.
Q56_Material* Q56_MainController::parkedMaterial() {
    for (const auto& r : objectPool)
        if (Q56_Material* m = r.get(); m && !m->gameObject()->activeSelf()) return m;
    GameObject* parent = queueContainer ? queueContainer->gameObject() : gameObject();
    Q56_Material* m = materialInstance ? materialInstance(parent) : nullptr;
    if (!m) m = GameObject::create("Material", parent, std::make_unique<RectTransform>())->addComponent<Q56_Material>();
    m->gameObject()->setActive(false);
    objectPool.emplace_back(m);
    return m;
}

void Q56_MainController::AddMaterialToQueue() {
    if (usedTypes.empty()) return;
    const MATERIAL_TYPE type = usedTypes[static_cast<size_t>(R(0, static_cast<int>(usedTypes.size())))];
    SpritePtr picture;
    for (const MaterialSpritePair& p : materialsPairs)
        if (p.type == type) {
            if (auto s = Kit::KitList::_RandomItem(p.sprites)) picture = *s;
            break;
        }
    Q56_Material* m = parkedMaterial();
    m->type = type;
    m->SetSprite(picture);
    // Index 0 puts the newest item behind the others, which matches its place at the far end of
    // the queue.
    m->gameObject()->setSiblingIndex(0);
    m->transform()->setLocalEulerAngles({0, 0, Random::range(-15.0f, 16.0f)});
    // Taken before the item is appended, the size is the index it is about to get; items beyond
    // the slot list share the last slot.
    const size_t slot = std::min(createdMaterials.size(), queuePositions.size() - 1);
    m->transform()->setLocalPosition(queuePositions[slot]);
    m->gameObject()->setActive(true);
    createdMaterials.emplace_back(m);
}

Q56_Material* Q56_MainController::frontMaterial() const {
    for (const auto& r : createdMaterials)
        if (Q56_Material* m = r.get()) return m;
    return nullptr;
}

// --- Throws -------------------------------------------------------------------------------

void Q56_MainController::OnLeftButtonClicked() { throwTo(SIDE::LEFT); }
void Q56_MainController::OnRightButtonClicked() { throwTo(SIDE::RIGHT); }

// The order is fixed: the bins judge the item before switchCheck can swap them, and levelCheck
// comes last because it resets the answeredCount that switchCheck compares. The queue refills when
// the item lands, so quick throws shorten it for a while.
void Q56_MainController::throwTo(SIDE side) {
    // Throws count while the clock runs; a throw with no item waiting is ignored.
    if (!timerActive || playEnded()) return;
    while (!createdMaterials.empty() && !createdMaterials.front()) createdMaterials.erase(createdMaterials.begin());
    if (createdMaterials.empty()) return;
    Q56_Material* m = createdMaterials.front().get();
    ++answeredCount;
    createdMaterials.erase(createdMaterials.begin());
    m->gameObject()->setSiblingIndex(INT_MAX);
    throwMaterial(m, side);
    for (size_t i = 0; i < createdMaterials.size(); ++i)
        if (Q56_Material* q = createdMaterials[i].get()) {
            // A quick next throw can arrive within the 0.25 s of the last move, so the old tween
            // is stopped first. Targets are fixed slots, so cut-off moves leave no drift.
            Tweens::kill(q->transform());
            tweenLocalMove(q->transform(), queuePositions[std::min(i, queuePositions.size() - 1)], kMoveUpSeconds)
                .setEase(Ease::InOutCubic);
        }
    switchCheck();
    levelCheck();
}

void Q56_MainController::throwMaterial(Q56_Material* m, SIDE side) {
    const bool isCorrect = sideTakes(side, m->type);
    RectTransform* destination = (side == SIDE::LEFT ? leftThrowDestination : rightThrowDestination).get();
    if (isCorrect && destination)
        for (const auto& r : binsOf(side))
            if (Q56_Bin* b = r.get(); b && b->type == m->type) {
                // The side's marker moves onto the matching bin, so that the item lands there and
                // not just somewhere on that side.
                destination->setPosition(b->transform()->position());
                break;
            }
    playFxBySoundState(isCorrect ? eQ56FxSoundStates::CORRECT_ANSWER : eQ56FxSoundStates::WRONG_ANSWER, kThrowVolume);

    Transform* t = m->transform();
    Tweens::kill(t);
    tweenScale(t, kShrinkScale, kShrinkSeconds);
    RectTransform* target = isCorrect ? destination : middleThrowDestination.get();
    const Vec3 to = target ? target->position() : t->position();
    Ref<Q56_Material> item(m);
    Ref<GameObject> sparks = isCorrect ? (side == SIDE::LEFT ? leftBinSparkContainer : rightBinSparkContainer) : Ref<GameObject>();
    // The callback checks its references at landing, as the item or the sparks may be gone by
    // then. The copied position holds even if a later throw moves the marker during the flight.
    tweenMove(t, to, kFlySeconds).setEase(Ease::OutBack).bindTo(this).onComplete([this, item, sparks, to] {
        // The side's sparks flash where the item landed.
        if (GameObject* s = sparks.get()) {
            s->transform()->setPosition(to);
            s->setActive(true);
        }
        if (Q56_Material* landed = item.get()) {
            // Undoes what the flight changed, since the item is reused. Flight and fade take 0.5 +
            // 0.15 s, as long as the 0.65 s shrink, so that tween is stopped before the scale is
            // restored. Going inactive comes last and frees the item for parkedMaterial.
            auto park = [item, sparks] {
                if (GameObject* s = sparks.get()) s->setActive(false);
                Q56_Material* p = item.get();
                if (!p) return;
                Tweens::kill(p->transform());
                if (Image* img = p->image.get()) img->setAlpha(1);
                p->transform()->setLocalScale({1, 1, 1});
                p->gameObject()->setActive(false);
            };
            if (Image* img = landed->image.get()) tweenFade(img, 0, kFadeOutSeconds).bindTo(this).onComplete(park);
            else park();
        }
        AddMaterialToQueue();
    });

    if (isCorrect) {
        Haptics::success();
        ++currentNumberOfCorrectAnswers;
        ++numberOfCorrectAnswers;
        ++streakCounter;
    } else {
        Haptics::failure();
        streakCounter = 0;
        ++currentNumberOfWrongAnswers;
        ++numberOfWrongAnswers;
    }
    updateStreakDisplay();
}

// Grows by one per right throw from 60 and stops at 120: a streak of 7 gives 67, and 60 or more
// gives 120.
int Q56_MainController::streakFontSize(int32_t streak) { return std::clamp(streak + 60, 60, 120); }

void Q56_MainController::updateStreakDisplay() {
    bestStreak = std::max(bestStreak, streakCounter);
    if (GameObject* c = streakContainer.get()) c->setActive(streakCounter != 0);
    if (GameObject* s = streakSparkContainer.get()) s->setActive(streakCounter > 10);
    if (Text* t = streakText.get()) {
        t->setText("x" + std::to_string(streakCounter));
        t->setFontSize(streakFontSize(streakCounter));
    }
}

// --- Side switches and level --------------------------------------------------------------

void Q56_MainController::CreateSwitchIndexes() {
    const Q56_LevelConfig& row = levelCFG[level];
    // Points are drawn from 10 to 39 for a block of 50 and redrawn until each is more than 3
    // throws from the others; a point at 20 rules out 17 to 23. With at most four switches, the
    // three points already set block at most 21 of the 30 values, so the loop can end. A row with
    // more switches or a shorter block must still leave a free value.
    for (int i = 0; i < row.numberOfSideSwitches; ++i) {
        int32_t s = 0;
        bool tooClose = true;
        while (tooClose) {
            s = R(10, row.numberOfQuestions - 10);
            tooClose = std::any_of(switchIndexes.begin(), switchIndexes.end(), [s](int32_t e) { return std::abs(e - s) <= 3; });
        }
        switchIndexes.push_back(s);
        // switchCheck looks at the front alone, so the nearest point must come first.
        std::sort(switchIndexes.begin(), switchIndexes.end());
    }
}

// With a point at 20, the warning shows 3, 2 and 1 after throws 17, 18 and 19; throw 20 swaps the
// bins, drops the point and hides the warning. Points of a block lie at least 4 apart, so the next
// countdown starts after that.
void Q56_MainController::switchCheck() {
    GameObject* warning = switchWarningContainer.get();
    if (switchIndexes.empty()) return;
    const int32_t s = switchIndexes.front();
    if (s - answeredCount < kSwitchWarningThrows) {
        if (warning) warning->setActive(true);
        if (Text* t = switchWarningCounterText.get()) t->setText(std::to_string(s - answeredCount));
        if (s == answeredCount) {
            switchSides();
            switchIndexes.erase(switchIndexes.begin());
            if (warning) warning->setActive(false);
        }
    } else if (warning) {
        warning->setActive(false);
    }
}

// Swaps one random bin of each side by making new ones; the kinds are read first, as the old bins
// are destroyed. Each side keeps its number of bins and usedTypes is unchanged, so items already
// queued still have a bin.
void Q56_MainController::switchSides() {
    playFxBySoundState(eQ56FxSoundStates::SWITCH, 1);
    if (leftSideBins.empty() || rightSideBins.empty()) return;
    const int li = R(0, static_cast<int>(leftSideBins.size()));
    const int ri = R(0, static_cast<int>(rightSideBins.size()));
    Q56_Bin* leftBin = leftSideBins[static_cast<size_t>(li)].get();
    Q56_Bin* rightBin = rightSideBins[static_cast<size_t>(ri)].get();
    if (!leftBin || !rightBin) return;
    const MATERIAL_TYPE leftType = leftBin->type, rightType = rightBin->type;
    leftSideBins.erase(leftSideBins.begin() + li);
    rightSideBins.erase(rightSideBins.begin() + ri);
    for (Q56_Bin* old : {leftBin, rightBin}) {
        old->gameObject()->setActive(false);
        GameObject::destroy(old->gameObject());
    }
    addBin(SIDE::RIGHT, leftType);
    addBin(SIDE::LEFT, rightType);
    Haptics::warning();
}

void Q56_MainController::levelCheck() {
    const Q56_LevelConfig& row = levelCFG[level];
    if (answeredCount != row.numberOfQuestions) return;
    const float percent = static_cast<float>(currentNumberOfCorrectAnswers) / static_cast<float>(row.numberOfQuestions) * 100.0f;
    // The test is strict: 45 right of 50 is 90 % and fails, 46 is 92 % and passes.
    if (percent > kPassPercent) {
        blockPassed_ = true;
        level = levelInRange(level + 1);
        // The new points go into an empty list: the old ones lie at 39 or below and were used up
        // before throw 50.
        CreateSwitchIndexes();
        while (static_cast<int>(usedTypes.size()) < levelCFG[level].numberOfTypes && !availableTypes.empty()) addBinBySideRule();
    }
    answeredCount = 0;
    currentNumberOfCorrectAnswers = 0;
    currentNumberOfWrongAnswers = 0;
}

// --- Time and end -------------------------------------------------------------------------

void Q56_MainController::update() {
    if (!timerActive) return;
    gameTime -= Time::deltaTime;
    // The text changes once a second: only then does it go to the top bar.
    if (std::string text = games::scene::wholeSecondsText(gameTime); text != shownTime_) {
        shownTime_ = text;
        SetTimerText(text);
    }
    // Stopping the clock first makes endGame run once and turns further throws away.
    if (gameTime <= 0) {
        timerActive = false;
        gameTime = 0;
        endGame();
    }
}

void Q56_MainController::endGame() {
    // One level down at the end unless a block of this play passed (a pass at the top level
    // cannot raise the level, and still keeps it).
    if (!blockPassed_) level = levelInRange(level - 1);
    // The score is that of the level after the change: a play at level 3 without a passed block
    // ends at level 2 with 300.
    endPlay({.level = level, .score = levelCFG[level].levelScore});
}

IQRealtimeDB::StatData Q56_MainController::statValues() const {
    return {{"bestStreak", bestStreak},
            {"correctCount", numberOfCorrectAnswers},
            {"successRate", games::truncatedPercent(numberOfCorrectAnswers, numberOfCorrectAnswers + numberOfWrongAnswers)}};
}
