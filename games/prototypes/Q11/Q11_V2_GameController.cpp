/*
 * Runs the rounds of a memory game. TileGenerator takes tiles from the pool, SetPatternTiles picks
 * the flashing ones, and showPattern turns them blue, then white, and opens the player's turn.
 * Tiles report taps through tileFound and wrongTile, which lead after a delay to
 * TrueInputBehaviour or FalseInputBehaviour; these build the next grid through levelUp or
 * levelDown. Delayed calls can outlive the play, so they check ended_, which handOver sets.
 */
#include "games/prototypes/Q11/Q11_V2_GameController.h"

#include <algorithm>

#include "core/QManagers.h"
#include "core/audio/QAudioManager.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/prototypes/Q11/Q11_Hearts.h"
#include "games/prototypes/Q11/Q11_V2_ObjectPool.h"
#include "games/prototypes/Q11/Q11_V2_Tile.h"

using namespace engine;

namespace {

void playByKey(const char* key) {
    if (QAudioManager* audio = QManagers::QAUM.get()) audio->PlayFX(key, 1, 1);
}

// Goes through the pool and not the grid lists, because a found tile has left both lists and must
// still be blocked and reset.
std::vector<Q11_V2_Tile*> poolTiles() {
    std::vector<Q11_V2_Tile*> out;
    if (Q11_V2_ObjectPool* pool = Q11_V2_ObjectPool::SharedInstance.get())
        for (const auto& r : pool->pooledObjects)
            if (Q11_V2_Tile* t = r.get()) out.push_back(t);
    return out;
}

} // namespace

Q11_V2_GameController::Q11_V2_GameController()
    : ControllerGameManager({.gameId = {}, .levelChangeLog = games::controller::LevelChangeLog::None}) {}

Camera* Q11_V2_GameController::shellCamera() {
    Camera* c = Seam<IQUIManager>::get().mainCamera.get();
    return c ? c : Camera::main();
}

// Level 1 gives 2x2, level 3 gives 4x4, and from level 4 on the grid stays at 5x4, 20 tiles.
int32_t Q11_V2_GameController::colsAt(int32_t atLevel) { return atLevel < 1 ? 2 : std::min(atLevel + 1, 5); }
int32_t Q11_V2_GameController::rowsAt(int32_t atLevel) { return atLevel < 1 ? 2 : std::min(atLevel + 1, 4); }

// Five grids solved in a row from level 1 add 2 + 2 + 4 + 4 + 4 = 16.
int32_t Q11_V2_GameController::scoreStep(int32_t atLevel) {
    if (atLevel <= 2) return 2;
    if (atLevel <= 5) return 4;
    if (atLevel <= 8) return 6;
    if (atLevel <= 11) return 8;
    return 10;
}

void Q11_V2_GameController::start() {
    level = gameScoreViewModel.level;
    SetInGameTopbarTimerStatus(false);  // the game shows its own timer
    cam = shellCamera();
    if (Canvas* c = gameCanvas.get()) {
        c->renderMode = RenderMode::ScreenSpaceCamera;
        c->worldCamera = cam;
    }
    TileGenerator();
}

void Q11_V2_GameController::update() {
    // A mark shows for about a second after a solved or a lost grid.
    if (!flagControllerTrue && !flagControllerFalse) return;
    timer -= Time::deltaTime;
    // showMark sets the timer to 3, so a mark is hidden after one second.
    if (timer > 2) return;
    if (GameObject* t = tick.get()) t->setActive(false);
    if (GameObject* w = wrong.get()) w->setActive(false);
    flagControllerTrue = flagControllerFalse = false;
    timer = 3;
}

// --- The grid ------------------------------------------------------------------------------

void Q11_V2_GameController::TileGenerator() {
    if (ended_) return;
    // Rows run along x, so the camera centres on them at half the level: level 3 has rows at x 0
    // to 3 and the camera at 1.5. Beyond level 3 the row count no longer grows, and the camera
    // stays.
    if (level <= 3)
        if (Camera* c = cam.get()) c->transform()->setPosition({0.5f * static_cast<float>(level), 0, -10});
    cols = colsAt(level);
    rows = rowsAt(level);
    if (Text* t = rowXcolText.get()) t->setText(std::to_string(cols) + "x" + std::to_string(rows));

    Q11_V2_ObjectPool* pool = Q11_V2_ObjectPool::SharedInstance.get();
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) {
            Q11_V2_Tile* tile = pool ? pool->GetPooledObject() : nullptr;
            if (!tile) {
                Log::warning("Q11: the tile pool is empty; the grid stays short of a tile");
                continue;
            }
            currentTilesList.emplace_back(tile);
            tile->transform()->setPosition({static_cast<float>(r) * tileSize, -static_cast<float>(c) * tileSize, 0});
            // Activation marks the tile as taken. Without it the next GetPooledObject would return
            // the same tile.
            tile->gameObject()->setActive(true);
        }
    SetPatternTiles();
    showPattern();
}

void Q11_V2_GameController::SetPatternTiles() {
    for (int32_t i = 0; i < desiredBlueTile && !currentTilesList.empty(); ++i) {
        const auto k = static_cast<size_t>(Random::range(0, static_cast<int>(currentTilesList.size())));
        Ref<Q11_V2_Tile> tile = currentTilesList[k];
        // Moving the tile from one list to the other keeps it from being picked twice. The loop
        // ends early if the grid runs out of tiles.
        currentTilesList.erase(currentTilesList.begin() + static_cast<long>(k));
        if (Q11_V2_Tile* t = tile.get()) t->isInList = true;
        patternTilesList.push_back(tile);
    }
}

void Q11_V2_GameController::showPattern() {
    for (const auto& r : patternTilesList)
        if (Q11_V2_Tile* t = r.get()) t->blendTo(Q11_V2_Tile::kBlue);
    // takesTaps stays false until this call sets PlayerTurn, so taps are not judged while the
    // pattern shows. The timer may end the play in between, hence the check.
    invoke(showTime, [this] {
        if (ended_) return;
        for (const auto& r : patternTilesList)
            if (Q11_V2_Tile* t = r.get()) t->blendTo(Color::white());
        gameState = GameState::PlayerTurn;
    });
}

// --- Taps ----------------------------------------------------------------------------------

void Q11_V2_GameController::tileFound(Q11_V2_Tile* tile) {
    ++trueCounter;
    // References to destroyed tiles are dropped too, since they could never be found and would
    // keep the grid unsolved.
    std::erase_if(patternTilesList, [tile](const Ref<Q11_V2_Tile>& r) { return r.get() == tile || !r; });
    if (!patternTilesList.empty()) return;
    // Solved: no tile takes a tap meanwhile (a wrong tap could still lose the solved grid).
    stopTaps();
    invoke(kSolvedDelay, [this] { TrueInputBehaviour(); });
}

// Taps stop at once, so a second wrong tap cannot be charged during the delay. lives is 1 in each
// new grid, so one wrong tap loses it.
void Q11_V2_GameController::wrongTile() {
    stopTaps();
    invoke(kWrongDelay, [this] {
        if (ended_) return;
        --lives;
        playByKey(kErrorSound);
        if (lives <= 0) FalseInputBehaviour();
    });
}

void Q11_V2_GameController::stopTaps() {
    for (Q11_V2_Tile* t : poolTiles()) t->alreadyClick = true;
}

void Q11_V2_GameController::showMark(bool right) {
    (right ? flagControllerTrue : flagControllerFalse) = true;
    // Restarts the full second even if an earlier mark is still showing.
    timer = 3;
    GameObject* mark = (right ? tick : wrong).get();
    GameObject* other = (right ? wrong : tick).get();
    if (other) other->setActive(false);
    if (!mark) return;
    mark->setActive(true);
}

void Q11_V2_GameController::TrueInputBehaviour() {
    if (ended_) return;
    showMark(true);
    stopTaps();
    playByKey(kSolvedSound);
    // Added before levelUp, so the step belongs to the level just solved. The total stops at the
    // maximum: 96 + 10 gives 100.
    score = std::clamp(score + scoreStep(level), 0, kMaxScore);
    levelUp();
}

void Q11_V2_GameController::FalseInputBehaviour() {
    if (ended_) return;
    showMark(false);
    stopTaps();
    playByKey(kWrongGridSound);
    --life;
    // life starts at 4: the first three lost grids leave 3, 2 and 1 and destroy heart1, heart2 and
    // heart3. The fourth leaves 0 and ends the play here, with no heart left to remove.
    if (life <= 0) {
        handOver(eGameOverStatus::GAMEOVER);
        return;
    }
    if (Q11_Hearts* h = hearts.get()) {
        Ref<GameObject>& heart = life == 3 ? h->heart1 : life == 2 ? h->heart2 : h->heart3;
        if (GameObject* go = heart.get()) GameObject::destroy(go);
    }
    levelDown();
}

// Must run before TileGenerator: the pool hands out only inactive tiles, and flags left from the
// last grid would block taps or mark the wrong tiles.
void Q11_V2_GameController::resetPool() {
    currentTilesList.clear();
    patternTilesList.clear();
    for (Q11_V2_Tile* t : poolTiles()) {
        t->alreadyClick = false;
        // Hidden at once, so the blend back to white is done at once too.
        t->setColor(Color::white());
        t->isInList = false;
        t->gameObject()->setActive(false);
    }
}

void Q11_V2_GameController::levelUp() {
    resetPool();
    ++level;
    lives = 1;
    // Grows by one for each solved grid, from 2 up to 8.
    if (desiredBlueTile <= 7) ++desiredBlueTile;
    trueCounter = 0;
    gameState = GameState::ComputerTurn;
    TileGenerator();
}

void Q11_V2_GameController::levelDown() {
    resetPool();
    // The level stops falling at 1 and the flashing tiles at 2, so repeated losses still leave a
    // playable grid.
    if (level != 1) --level;
    lives = 1;
    if (desiredBlueTile != 2) --desiredBlueTile;
    trueCounter = 0;
    TileGenerator();
    gameState = GameState::ComputerTurn;
}

// --- The end -------------------------------------------------------------------------------

void Q11_V2_GameController::timeUp() {
    if (ended_) return;
    // Hiding the tiles takes the grid off the screen even in the middle of a pattern or a tap
    // delay.
    for (Q11_V2_Tile* t : poolTiles()) t->gameObject()->setActive(false);
    handOver(eGameOverStatus::TIMESUP);
}

void Q11_V2_GameController::handOver(eGameOverStatus status) {
    // Set first, so solved, lost and pattern calls still waiting do nothing, and a later timeUp
    // cannot submit again.
    ended_ = true;
    gameState = GameState::ComputerTurn;
    gameScoreViewModel.score = score;
    SubmitScore(gameScoreViewModel, gameScoreConfigModel, status);
    GameOver();
}
