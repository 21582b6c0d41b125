/*
 * Runs the rounds of an arithmetic game in which two number slots must combine to a shown result.
 * StartLevel resets the round, slides the board in, picks an operation and spreads the numbers
 * over the tiles; the clocks in update run only once the board is in place. Submit judges the
 * slots, and enough correct answers or a spent level time lead to LevelUp, which slides the board
 * out and then calls Reload, which starts the next round. When the general time runs out, the play
 * ends instead.
 */
#include "games/Math/Q14_GameManager.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "games/Math/Q14_GridManager.h"
#include "games/Math/Q14_Tile.h"
#include "games/Math/Q14_UIManager.h"

using namespace engine;
using Q14::eQ14FxSoundStates;

namespace {

// A slot's text as a 16-bit number; none when it is not one.
std::optional<int16_t> slotValue(const Text* t) {
    if (!t) return std::nullopt;
    const std::string& s = t->text();
    int16_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end test turns down "12x"; a
    // number beyond 16 bits, such as 40000, is reported through ec.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

} // namespace

Q14_GameManager::Q14_GameManager()
    : ControllerGameManager({.gameId = kGameId,
                             .minLevel = 1,
                             .maxLevel = 10,
                             .levelChangeLog = games::controller::LevelChangeLog::SumBeforeClamp,
                             .logSoundStates = true}) {
    // Eleven entries: a leading 0, then one for each level from 1 to 10, the range set above.
    levelScores = {0, 110, 240, 360, 475, 570, 695, 765, 870, 960, 1000};
    // The part of each key after the dash matches a name in statValues, and the numbers follow the
    // order there, so the two lists change together.
    statDescriptions = {
        {"0-numberOfCorrectAnswersTotal", "Correct answers"},
        {"1-numberOfIncorrectAnswersTotal", "Incorrect answers"},
        {"2-numberOfCorrectAddition", "Correct additions"},
        {"3-numberOfCorrectSubtraction", "Correct subtractions"},
        {"4-numberOfCorrectDivision", "Correct divisions"},
        {"5-numberOfCorrectMultiplication", "Correct multiplications"},
        {"6-numberOfIncorrectAddition", "Incorrect additions"},
        {"7-numberOfIncorrectSubtraction", "Incorrect subtractions"},
        {"8-numberOfIncorrectDivision", "Incorrect divisions"},
        {"9-numberOfIncorrectMultiplication", "Incorrect multiplications"},
    };
}

void Q14_GameManager::awake() {
    initBaseOperations(kGameId);
    _numberGenerator.gameManager = Ref<Q14_GameManager>(this);
    generalTime = kPlayTime;
    GenerateLevels();
}

void Q14_GameManager::start() {
    takeSavedLevel();
    // LevelUp changes the level only by raising this event, so without the handler the next round
    // would keep the old level.
    onChangeLevelEvent.add(this, [this](eGameLevelChangeStatus s) { ChangeLevelByAction(s); });
}

void Q14_GameManager::GenerateLevels() {
    levels.clear();
    // The empty entry takes index 0, so that levels[_level] works with levels counted from 1.
    levels.addEmptyEntry();
    // The integer division raises the second value at every even level: level 1 passes 3 and 12,
    // level 2 passes 4 and 15, level 3 passes 5 and 15, and level 10 passes 12 and 27.
    for (int32_t l = 1; l <= _maxLevel; ++l) levels.add(Q14_Level(l + 2, 12.0f + 3.0f * static_cast<float>(l / 2)));
}

void Q14_GameManager::CustomStart() {
    ControllerGameManager::CustomStart();
    onStartGameEvent.raise();
    StartLevel();
}

void Q14_GameManager::StartLevel() {
    // 1. Prepare.
    const Q14_Level& record = levels[_level];
    // A copy, because update counts it down while the record must stay whole for later rounds. The
    // general time is not reset here and so runs on across rounds.
    levelTime = record.Time;
    questionCount = record.QuestionCount;
    _correctsCount = 0;
    _wrongsCount = 0;

    // 2. The grid and the panel come in from below; the timers start once they are in place.
    PlayFxBySoundState(eQ14FxSoundStates::TRANSITION_ENTRY);
    Q14_GridManager* grid = _gridManager.get();
    Q14_UIManager* ui = _uiManager.get();
    if (GameObject* g = grid ? grid->tileParent.get() : nullptr) {
        g->transform()->setPosition(gridStartPos);
        g->setActive(true);
    }
    if (GameObject* p = ui ? ui->operationPanel.get() : nullptr) p->transform()->setPosition(oPanelStartPos);
    // The timers start in the callback, so the slide-in costs the player no time.
    moveBoard(gridMidPos, oPanelMidPos, kEntrySeconds, [this] { _isTimersOn = true; });

    // 3. Operation.
    _operationSign = RandomOperationSign();
    if (ui) ui->SetOperationSign(_operationSign);

    // 4-5. Numbers.
    GetNumbers();
    // The steps build on each other: the sign sets the number range, and the numbers must exist
    // before they can be placed.
    PlaceNumbers();
}

char Q14_GameManager::RandomOperationSign() const {
    // The upper bound is exclusive: levels 1 to 3 draw 1 or 2, plus or minus; levels 4 to 6 draw 3
    // or 4, division or multiplication; from level 7 on all four can come up.
    const int lo = (_level >= 4 && _level <= 6) ? 3 : 1;
    const int hi = _level < 4 ? 3 : 5;
    switch (Random::range(lo, hi)) {
    case 1: return '+';
    case 2: return '-';
    case 3: return ':';
    default: return 'x';
    }
}

void Q14_GameManager::GetNumbers() {
    int32_t lo = 1, hi = 0;
    switch (_operationSign) {
    // Addition at level 2 spans 2 to 16, and division at level 4 spans 1 to 39.
    case '+': lo = _level, hi = 5 * _level + 6; break;
    case ':': lo = 1, hi = 5 * _level + 19; break;
    case 'x': lo = 1, hi = 11; break;
    default: lo = 1, hi = 0; break;
    }
    // The result comes first because both number lists are made to fit it, and the second list is
    // made from the first.
    _result = _numberGenerator.GetRandomResult(_operationSign, _level, hi);
    if (Q14_UIManager* ui = _uiManager.get())
        if (Text* t = ui->txtResult.get()) t->setText(std::to_string(_result));
    firstNumbers = _numberGenerator.GetFirstNumbers(lo, hi, _level, _result, _operationSign);
    secondNumbers = _numberGenerator.GetSecondNumbers(firstNumbers, _result, _operationSign);
    numberPool = firstNumbers;
    numberPool.insert(numberPool.end(), secondNumbers.begin(), secondNumbers.end());
}

void Q14_GameManager::PlaceNumbers() {
    // Counted by the same test that the search below uses to turn tiles down. It must be kept in
    // step with each placement, since the search would never end on a full grid.
    int emptyTiles = 0;
    for (const auto& t : tiles)
        if (t && !t->hasNumber()) ++emptyTiles;
    for (int32_t n : numberPool) {
        if (emptyTiles == 0) {
            Log::warning("Q14: no empty tile left for the number " + std::to_string(n));
            return;
        }
        // Random tiles until one without a number.
        while (true) {
            Q14_Tile* tile = tiles[static_cast<size_t>(Random::range(0, static_cast<int>(tiles.size())))].get();
            if (!tile || tile->hasNumber()) continue;
            tile->setNumber(std::to_string(n));
            --emptyTiles;
            break;
        }
    }
}

void Q14_GameManager::update() {
    if (!_isTimersOn) return;
    generalTime -= Time::deltaTime;
    levelTime -= Time::deltaTime;
    // The general time is tested first, so when both clocks run out in one frame the play ends and
    // no level change follows. Clearing the flag makes either ending happen once.
    if (generalTime <= 0) {
        _isTimersOn = false;
        generalTime = 0;
        gameOver();
    } else if (levelTime <= 0) {
        _isTimersOn = false;
        levelTime = 0;
        LevelUp(false);
    }
}

// The wider return type holds the product of two 16-bit numbers.
int32_t Q14_GameManager::equationValue(int16_t a, int16_t b, char operation) {
    switch (operation) {
    case '+': return a + b;
    case '-': return a - b;
    case 'x': return a * b;
    // Division counts only when it is exact: 12 and 4 give 3, while 7 and 2 give -1. Testing b
    // first keeps the remainder from dividing by zero.
    case ':': return (b != 0 && a % b == 0) ? a / b : -1;
    default: return -1;
    }
}

void Q14_GameManager::Submit() {
    Q14_UIManager* ui = _uiManager.get();
    PlayFxBySoundState(eQ14FxSoundStates::BUTTON_CLICK);
    if (!ui) return;
    ui->pulseSubmit();
    Text* slotA = ui->txtNumber.get();
    Text* slotB = ui->txtNumber2.get();
    // With a slot still empty the press has its sound and pulse but is not counted as an answer.
    if (!slotA || !slotB || slotA->text() == Q14_UIManager::kEmptySlot || slotB->text() == Q14_UIManager::kEmptySlot) return;

    auto a = slotValue(slotA), b = slotValue(slotB);
    // The equation is worked out afresh, so two numbers that reach the result are correct even if
    // they were not generated as a pair.
    const bool correct = a && b && equationValue(*a, *b, _operationSign) == _result;
    if (correct) {
        ui->pulseResult();
        ui->ShowResult(true);
        PlayFxBySoundState(eQ14FxSoundStates::CORRECT_ANSWER);
        ++_correctsCount;
        ++numberOfCorrectAnswersTotal;
        for (auto& r : selectedTiles)
            if (Q14_Tile* t = r.get()) {
                // The used numbers leave the board for the rest of the round.
                t->setNumber("");
                t->showNumber(true);
            }
        selectedTiles.clear();
        if (_correctsCount >= questionCount) {
            // Stopped before the exit move, or update could run the level time out and fail a
            // round already won.
            _isTimersOn = false;
            LevelUp(true);
        }
    } else {
        ui->ShowResult(false);
        PlayFxBySoundState(eQ14FxSoundStates::WRONG_ANSWER);
        ++_wrongsCount;
        ++numberOfIncorrectAnswersTotal;
        for (auto& r : selectedTiles)
            if (Q14_Tile* t = r.get()) {
                // The tiles get their numbers back for another try. The animation is finished
                // first because one ending later would hide the number again.
                t->finishAnimation();
                t->_isEnable = true;
                t->showNumber(true);
            }
        selectedTiles.clear();
    }
    // On the last correct answer this runs after LevelUp, yet the sign is still the one just
    // played, as the next is drawn only after the exit move.
    countAnswer(correct);
    ui->clearSlots();
}

void Q14_GameManager::countAnswer(bool correct) {
    switch (_operationSign) {
    // The conditional yields the member itself, not a copy, so the increment reaches the chosen
    // counter.
    case '+': ++(correct ? numberOfCorrectAddition : numberOfIncorrectAddition); break;
    case '-': ++(correct ? numberOfCorrectSubtraction : numberOfIncorrectSubtraction); break;
    case ':': ++(correct ? numberOfCorrectDivision : numberOfIncorrectDivision); break;
    case 'x': ++(correct ? numberOfCorrectMultiplication : numberOfIncorrectMultiplication); break;
    default: break;
    }
}

void Q14_GameManager::LevelUp(bool isLevelUp) {
    if (!isLevelUp) LevelOver();
    PlayFxBySoundState(isLevelUp ? eQ14FxSoundStates::WIN : eQ14FxSoundStates::FAIL);
    // Raised before the board moves out, so that the round started by Reload reads the new level.
    onChangeLevelEvent.raise(isLevelUp ? eGameLevelChangeStatus::LEVELUP : eGameLevelChangeStatus::LEVELDOWN);
    moveBoard(gridExitPos, oPanelExitPos, kExitSeconds, [this] { Reload(); });
    PlayFxBySoundState(eQ14FxSoundStates::TRANSITION_EXIT);
}

void Q14_GameManager::LevelOver() {
    Q14_UIManager* ui = _uiManager.get();
    if (!ui) return;
    ui->clearSlots();
    // GetNumbers writes the next result over this, and Reload makes the submit button usable
    // again.
    if (Text* r = ui->txtResult.get()) r->setText(Q14_UIManager::kEmptySlot);
    if (Text* s = ui->txtOpSign.get()) s->gameObject()->setActive(false);
    if (Button* b = ui->submitBtn.get()) b->setInteractable(false);
}

void Q14_GameManager::Reload() {
    firstNumbers.clear();
    secondNumbers.clear();
    numberPool.clear();
    selectedTiles.clear();
    for (auto& r : tiles)
        if (Q14_Tile* t = r.get()) {
            // A tap animation still running would hide the tile's next number when it ends.
            t->finishAnimation();
            // PlaceNumbers passes over tiles that hold a number, so they must be emptied before
            // StartLevel runs.
            t->setNumber("");
            t->showNumber(true);
            t->_isEnable = true;
        }
    if (Q14_UIManager* ui = _uiManager.get()) {
        // A tile tapped while the grid was leaving must not carry its number into this round.
        ui->clearSlots();
        if (Button* b = ui->submitBtn.get()) b->setInteractable(true);
    }
    StartLevel();
}

void Q14_GameManager::TryAgainBtn() {
    PlayFxBySoundState(eQ14FxSoundStates::BUTTON_CLICK);
    // Goes straight to Reload, with no level event, so the current level is dealt again.
    Reload();
}

void Q14_GameManager::moveBoard(Vec3 gridTo, Vec3 panelTo, float seconds, std::function<void()> done) {
    // A move still under way is stopped first, so that two never pull the same objects at once.
    if (boardMove_.isActive()) boardMove_.kill();
    boardMove_ = Tweens::sequence(this);
    Q14_GridManager* grid = _gridManager.get();
    Q14_UIManager* ui = _uiManager.get();
    bool first = true;
    auto add = [&](Tween t) {
        // The first tween is appended and the second joined to it, so grid and panel move
        // together.
        if (first) boardMove_.append(t);
        else boardMove_.join(t);
        first = false;
    };
    if (GameObject* g = grid ? grid->tileParent.get() : nullptr) add(tweenMove(g->transform(), gridTo, seconds));
    if (GameObject* p = ui ? ui->operationPanel.get() : nullptr) add(tweenMove(p->transform(), panelTo, seconds));
    // With neither object to move, an empty wait of the same length keeps the callback coming;
    // otherwise the timers would not start or the next round would not load.
    if (first) boardMove_.appendInterval(seconds);
    boardMove_.onComplete(std::move(done));
}

void Q14_GameManager::gameOver() {
    endPlayAtLevel([this] { PlayFxBySoundState(eQ14FxSoundStates::GAME_OVER); });
}

IQRealtimeDB::StatData Q14_GameManager::statValues() const {
    return {
        {"numberOfCorrectAnswersTotal", numberOfCorrectAnswersTotal},
        {"numberOfIncorrectAnswersTotal", numberOfIncorrectAnswersTotal},
        {"numberOfCorrectAddition", numberOfCorrectAddition},
        {"numberOfCorrectSubtraction", numberOfCorrectSubtraction},
        {"numberOfCorrectDivision", numberOfCorrectDivision},
        {"numberOfCorrectMultiplication", numberOfCorrectMultiplication},
        {"numberOfIncorrectAddition", numberOfIncorrectAddition},
        {"numberOfIncorrectSubtraction", numberOfIncorrectSubtraction},
        {"numberOfIncorrectDivision", numberOfIncorrectDivision},
        {"numberOfIncorrectMultiplication", numberOfIncorrectMultiplication},
    };
}
