/*
 * Runs a play as a chain of rounds. StartLevel copies the level's record and starts a coroutine
 * that passes the shapes one by one and then deals the cards; the round timer starts when the last
 * card has landed. A round ends in CheckResult or, when time runs out, in update; both raise a
 * level change, mark the round ended and call StartLevel again, which ends the play once kRounds
 * rounds are done. The id lists keep shown, dealt and new shapes apart, so no shape is on two
 * cards of a round.
 */
#include "games/Ru_Dozu_Ro_Dadov/Q3_GameManager.h"

#include <algorithm>

#include "core/kit/IListExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_Shape.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_ShapeCard.h"
#include "games/Ru_Dozu_Ro_Dadov/Q3_UIManager.h"

using namespace engine;
using Q3::eQ3FxSoundStates;

namespace {

bool contains(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

} // namespace

Q3_GameManager::Q3_GameManager()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 1,
                             .maxLevel = 10,
                             .levelChangeLog = games::controller::LevelChangeLog::ClampedLevel,
                             .logSoundStates = true}) {
    levelScores = {0, 75, 150, 250, 375, 460, 580, 665, 770, 890, 1000};
    statDescriptions = {
        {"0-numberOfCorrectAnswers", "Given correct answers "},
        {"1-numberOfIncorrectAnswers", "Given incorrect answers "},
        {"2-bestStreakCorrectAnswers", "Best streak of correct answers "},
        {"3-numberOfCorrectAnswersToThreeOptions", "Number of correct answers to three option questions"},
        {"4-numberOfCorrectAnswersToFourOptions", "Number of correct answers to four option questions"},
        {"5-numberOfCorrectAnswersToFiveOptions", "Number of correct answers to five option questions"},
        {"6-numberOfCorrectAnswersToSixOptions", "Number of correct answers to six option questions"},
        {"7-numberOfCorrectAnswersToSevenOptions", "Number of correct answers to seven option questions"},
    };
}

void Q3_GameManager::awake() {
    initBaseOperations(kGameId);
    GenerateLevels();
}

void Q3_GameManager::start() {
    takeSavedLevel();
    // LevelUp only raises this event; the handler added here is what steps the level.
    onChangeLevelEvent.add(this, [this](eGameLevelChangeStatus s) { ChangeLevelByAction(s); });
}

// Entry 0 is a filler, so a level number is its own index. The entry added at i is level i - 1,
// and the shape count cycles through 3, 4, 5, 6 and 7.
void Q3_GameManager::GenerateLevels() {
    levels.clear();
    levels.addEmptyEntry();
    int32_t shapes = 3, wrong = 1;
    float width = 3, height = 1.4f, gap = 1.6f, slot = 3.0f, move = 0.8f;
    for (int i = 2; i - 2 < _maxLevel; ++i) {
        levels.add(Q3_Scripts::Q3_Level(shapes, wrong, {width, height}, gap, {0, -6, 1}, {0, slot, 1}, move));
        // Tested after the entry is added, so i = 5, which adds level 4, changes level 5 onwards.
        // Levels 1 to 4 have one new shape and 0.8 s moves, 5 to 9 have two and 0.6 s, and level
        // 10 has three and 0.4 s.
        if (i % 5 == 0) {
            wrong += 1;
            move -= 0.2f;
        }
        // Prepares the next level's layout. More cards are lower and closer together: three run
        // from y 3.0 to -0.2, seven from 3.54 to -2.28. A case that doesn't set the width keeps
        // the last one.
        switch (shapes) {
        case 3: shapes = 4, height = 1.4f, gap = 1.6f, slot = 3.0f; break;
        case 4: shapes = 5, width = 2.5f, height = 1.1f, gap = 1.3f, slot = 3.2f; break;
        case 5: shapes = 6, height = 1.0f, gap = 1.1f, slot = 3.4f; break;
        case 6: shapes = 7, height = 0.9f, gap = 0.97f, slot = 3.54f; break;
        default: shapes = 3, height = 1.4f, gap = 1.6f, slot = 3.0f; break;
        }
    }
}

void Q3_GameManager::CustomStart() {
    ControllerGameManager::CustomStart();
    StartLevel();
}

void Q3_GameManager::StartLevel() {
    // Drops a call made while a round is still running. After the play has ended the flag stays
    // false, so later calls do nothing either.
    if (!_isLevelEnd) return;
    _isLevelEnd = false;
    ++_timesPlayed;
    // The round is counted before the test, so with kRounds = 2 the third call ends the play.
    if (_timesPlayed > kRounds) {
        _levelTimerStatue = false;
        gameOver();
        return;
    }
    appearedIds.clear();
    nonAppearedIds.clear();
    idsOnScreen.clear();

    // Prepare (the time-over sign goes with the round's leftovers, after the pause).
    _wrongsCount = 0;
    // The deal uses up some of these values, so they are copied and the record stays whole for
    // another round at this level.
    const Q3_Scripts::Q3_Level& record = levels[_level];
    _shapeCount = record.ShapeCount;
    _wrongShapeCount = record.WrongShapeCount;
    _shapeCardSize = record.ShapeCardSize;
    _shapeCardYDistance = record.ShapeCardYDistance;
    _shapeCardStartPos = record.ShapeCardStartPos;
    _shapeCardMidPos = record.ShapeCardMidPos;
    _moveSpeed = record.MoveSpeed;

    startRoutine(roundRoutine());
}

Routine Q3_GameManager::roundRoutine() {
    _levelTimerStatue = false;
    // Leaves the last round's cards, markers and time-over sign in view for a second before they
    // are removed.
    co_await seconds(1.0);
    removeLeftovers();
    _levelTime = kRoundTime;
    for (int i = 0; i < _shapeCount; ++i) {
        const int32_t id = drawShapeIndex({&tempAppearedIds});
        if (id < 0) break;
        tempAppearedIds.push_back(id);
        // Without a template the shape is null; the wait below is then skipped and the loop goes
        // on to the next shape.
        Ref<Q3_Shape> shape(shapeTemplate ? shapeTemplate(shapeParent.get()) : nullptr);
        if (Q3_Shape* s = shape.get()) {
            s->_gameManager = Ref<Q3_GameManager>(this);
            s->_id = id;
            s->setSprite(static_cast<size_t>(id) < shapes.size() ? shapes[static_cast<size_t>(id)] : nullptr);
        }
        while (shape && !shape->_isModelExit) co_await nextFrame();
    }
    co_await seconds(1.0);
    cardsToBeShown.clear();
    DealCards();
}

void Q3_GameManager::removeLeftovers() {
    if (Q3_UIManager* ui = uiManager.get()) ui->showTimeOver(false);
    for (auto& c : instantiatedShapeCards)
        if (Q3_ShapeCard* card = c.get()) GameObject::destroy(card->gameObject());
    instantiatedShapeCards.clear();
    for (auto& r : instantiatedResultObjects)
        if (GameObject* go = r.get()) GameObject::destroy(go);
    instantiatedResultObjects.clear();
}

// Draws at random until an id is in none of the lists. That ends only if a free id exists: lists
// with fewer than n entries together can't cover all n, so the slow scan is needed only from n
// entries on, where duplicates may still leave one free. With 12 shapes, 7 shown and 2 new ones on
// cards, 9 are used and 3 are free.
int32_t Q3_GameManager::drawShapeIndex(std::initializer_list<const std::vector<int32_t>*> taken) const {
    const int32_t n = static_cast<int32_t>(shapes.size());
    size_t used = 0;
    for (auto* l : taken) used += l->size();
    if (n == 0 || used >= static_cast<size_t>(n)) {
        bool free = false;
        for (int32_t i = 0; i < n && !free; ++i)
            free = std::none_of(taken.begin(), taken.end(), [i](const std::vector<int32_t>* l) { return contains(*l, i); });
        if (!free) {
            Log::warning("Q3: every shape is taken; no shape can be drawn");
            return -1;
        }
    }
    while (true) {
        const int32_t id = Random::range(0, n);
        if (std::none_of(taken.begin(), taken.end(), [id](const std::vector<int32_t>* l) { return contains(*l, id); })) return id;
    }
}

void Q3_GameManager::DealCards() {
    for (int i = 0; i < _shapeCount; ++i) {
        Q3_ShapeCard* card = cardTemplate ? cardTemplate(cardParent.get()) : nullptr;
        if (!card) continue;
        card->_gameManager = Ref<Q3_GameManager>(this);
        card->transform()->setPosition(_shapeCardStartPos);
        instantiatedShapeCards.emplace_back(card);
        SetShapeCard(card);
    }
    // SetShapeCard gives the new shapes to the cards made first; without the shuffle they would
    // take the top slots.
    IListExtensions::Shuffle(cardsToBeShown);
    deal_ = Tweens::sequence(this);
    for (auto& r : cardsToBeShown) {
        Q3_ShapeCard* card = r.get();
        if (!card) continue;
        // The moves run one after another. Each card takes the current slot, which is then lowered
        // for the next: y 3.0, 1.4 and -0.2 at level 1.
        deal_.append(tweenMove(card->transform(), _shapeCardMidPos, _moveSpeed));
        card->_basePosition = _shapeCardMidPos;
        _shapeCardMidPos.y -= _shapeCardYDistance;
    }
    // Drops the shown shapes that got no card, one for each new shape dealt. StartLevel doesn't
    // clear this list, so leftovers would count as shown in the next round.
    tempAppearedIds.clear();
    // Keeps the sequence from being empty when no card got a shape, since the timer is started by
    // its completion.
    if (cardsToBeShown.empty()) deal_.appendInterval(0);
    deal_.onComplete([this] {
        PlayFxBySoundState(eQ3FxSoundStates::GO);
        _levelTimerStatue = true;
    });
}

// The first _wrongShapeCount cards get a shape that is in none of the lists, so it is new even
// against shown shapes that stay undealt. The others take a random shown id, which moves to
// appearedIds so that it can't be dealt twice. A card left without an id is not queued and stays
// at the start position.
void Q3_GameManager::SetShapeCard(Q3_ShapeCard* shapeCard) {
    if (!shapeCard) return;
    int32_t id = -1;
    if (_wrongShapeCount > 0) {
        --_wrongShapeCount;
        id = drawShapeIndex({&nonAppearedIds, &appearedIds, &tempAppearedIds});
        if (id >= 0) nonAppearedIds.push_back(id);
    } else if (!tempAppearedIds.empty()) {
        const int pick = Random::range(0, static_cast<int>(tempAppearedIds.size()));
        id = tempAppearedIds[static_cast<size_t>(pick)];
        tempAppearedIds.erase(tempAppearedIds.begin() + pick);
        appearedIds.push_back(id);
    }
    if (id < 0) {
        Log::warning("Q3: a card got no shape");
        return;
    }
    idsOnScreen.push_back(id);
    shapeCard->SetShapeCard(id, static_cast<size_t>(id) < shapes.size() ? shapes[static_cast<size_t>(id)] : nullptr, _shapeCardSize);
    cardsToBeShown.emplace_back(shapeCard);
}

// Returns a pointer so that the caller can raise the counter in place; null for a count that has
// no statistic.
int32_t* Q3_GameManager::optionsCounter(int32_t shapeCount) {
    switch (shapeCount) {
    case 3: return &numberOfCorrectAnswersToThreeOptions;
    case 4: return &numberOfCorrectAnswersToFourOptions;
    case 5: return &numberOfCorrectAnswersToFiveOptions;
    case 6: return &numberOfCorrectAnswersToSixOptions;
    case 7: return &numberOfCorrectAnswersToSevenOptions;
    default: return nullptr;
    }
}

void Q3_GameManager::IncDecScore(bool isIncreased) {
    if (isIncreased) {
        ++numberOfCorrectAnswers;
        ++currentStreakCorrectAnswers;
        if (int32_t* c = optionsCounter(_shapeCount)) ++*c;
    } else {
        // CheckResult reads this count: one wrong answer is enough to lower the level.
        ++_wrongsCount;
        ++numberOfIncorrectAnswers;
        bestStreakCorrectAnswers = std::max(bestStreakCorrectAnswers, currentStreakCorrectAnswers);
        currentStreakCorrectAnswers = 0;
    }
}

void Q3_GameManager::CheckResult() {
    Log::info(_wrongsCount > 0 ? "LevelDown" : "LevelUP");
    // The level change comes before StartLevel, which reads the record of _level, and _isLevelEnd
    // must be true by then or StartLevel returns at once.
    LevelUp(_wrongsCount == 0);
    _isLevelEnd = true;
    StartLevel();
}

void Q3_GameManager::update() {
    if (!_levelTimerStatue) return;
    _levelTime -= Time::deltaTime;
    if (_levelTime > 0) return;
    // Stopped first, so the time-out is handled once. It lowers the level even if the answers
    // given so far were right.
    _levelTimerStatue = false;
    PlayFxBySoundState(eQ3FxSoundStates::TIMEISUP);
    LevelUp(false);
    if (Q3_UIManager* ui = uiManager.get()) ui->showTimeOver(true);
    _isLevelEnd = true;
    StartLevel();
}

void Q3_GameManager::LevelUp(bool isUp) {
    if (isUp) {
        PlayFxBySoundState(eQ3FxSoundStates::LEVELUP);
        onChangeLevelEvent.raise(eGameLevelChangeStatus::LEVELUP);
    } else {
        // Silent after a time-out: the round timer has stopped by then.
        if (_levelTimerStatue) PlayFxBySoundState(eQ3FxSoundStates::LEVELDOWN);
        onChangeLevelEvent.raise(eGameLevelChangeStatus::LEVELDOWN);
    }
}

void Q3_GameManager::addResultObject(int index, Vec3 position) {
    if (index < 0 || index > 1 || !resultObjects[static_cast<size_t>(index)]) return;
    GameObject* marker = resultObjects[static_cast<size_t>(index)](resultParent.get());
    if (!marker) return;
    marker->transform()->setPosition(position);
    marker->transform()->setRotation(Quat::identity());
    // Remembered so that removeLeftovers can destroy it in the next round.
    instantiatedResultObjects.emplace_back(marker);
}

// The burst is not remembered like the answer markers: the scene's template already schedules its
// destruction.
void Q3_GameManager::addPopEffect(Vec3 position) {
    if (!popEffect) return;
    GameObject* pop = popEffect(popsParent.get());
    if (!pop) return;
    pop->transform()->setPosition(position);
    pop->transform()->setRotation(Quat::identity());
}

void Q3_GameManager::gameOver() {
    endPlayAtLevel([this] { PlayFxBySoundState(eQ3FxSoundStates::GOODSCORE); });
}

// The keys must stay the same as those in statDescriptions without their number and dash.
IQRealtimeDB::StatData Q3_GameManager::statValues() const {
    return {
        {"numberOfCorrectAnswers", numberOfCorrectAnswers},
        {"numberOfIncorrectAnswers", numberOfIncorrectAnswers},
        {"bestStreakCorrectAnswers", bestStreakCorrectAnswers},
        {"numberOfCorrectAnswersToThreeOptions", numberOfCorrectAnswersToThreeOptions},
        {"numberOfCorrectAnswersToFourOptions", numberOfCorrectAnswersToFourOptions},
        {"numberOfCorrectAnswersToFiveOptions", numberOfCorrectAnswersToFiveOptions},
        {"numberOfCorrectAnswersToSixOptions", numberOfCorrectAnswersToSixOptions},
        {"numberOfCorrectAnswersToSevenOptions", numberOfCorrectAnswersToSevenOptions},
    };
}
