/*
 * Generates one board and runs it from intro to outro. The build routine creates grid and buttons,
 * picks the ball's entry, lays a random path of deflectors and passages, traces the ball along it
 * to find the right answer, and then adds decoys off that path. The intro shows the objects for a
 * while and hides them again; a click goes to SolveLevel, which judges it and sends the ball along
 * the traced path. Steps hand over by starting the next routine, and the trace in usedPath and
 * usedPathBlocks drives both decoy placement and the ball's run.
 */
#include "games/Mini_Golf/Q50_LevelController.h"

#include <algorithm>
#include <memory>

#include "core/kit/KitList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "games/Mini_Golf/Q50_MainController.h"

using namespace engine;
using Q50::BlockPosition;
using Q50::eQ50_BALL_DIRECTION;
using Q50::eQ50_OBJECT_TYPE;
using Q50::eQ50_OBSTACLE_TYPE;
using Q50::eQ50_START_POSITION;

namespace {

// Callers rely on b being excluded: R(0, 4) picks one of the four entry sides, and R(0, size) is a
// valid index.
int R(int a, int b) { return Random::range(a, b); }

BlockPosition next(BlockPosition p, eQ50_BALL_DIRECTION d) {
    const BlockPosition s = Q50::step(d);
    return {p.x + s.x, p.y + s.y};
}

// A new object of a template, or a bare one with the component when the board has none.
template <class T>
T* makeFrom(const std::function<T*(GameObject*)>& templ, GameObject* parent, const char* name) {
    T* made = templ ? templ(parent) : nullptr;
    if (!made) made = GameObject::create(name, parent, std::make_unique<RectTransform>())->template addComponent<T>();
    return made;
}

void removeObject(Component* c) {
    if (!c) return;
    // Tweens are stopped first, so that none goes on driving a transform that is being destroyed.
    Tweens::kill(c->transform());
    c->gameObject()->setActive(false);
    GameObject::destroy(c->gameObject());
}

} // namespace

void Q50_LevelController::awake() {
    // Out of view to the left until the intro slides the board in.
    float boardWidth = 0;
    if (Q50_GridController* g = currentGridController.get())
        if (RectTransform* r = g->levelRect.get()) boardWidth = r->width();
    float screenWidth = kScreenWidth;
    // A parent with a positive width takes the place of the default screen width. With a parent
    // 1000 wide and a board 800 wide, the board starts at x = -1800.
    if (GameObject* p = gameObject()->parent())
        if (RectTransform* pr = RectTransform::of(p); pr && pr->width() > 0) screenWidth = pr->width();
    setBoardX(-screenWidth - boardWidth);
}

void Q50_LevelController::InitLevel(int xSize, int ySize, int obstacleCount, int fakeObstacleCount, int passageCount,
                                    int fakePassageCount, float previewLength) {
    // The work is spread over several frames, so the level is not ready when this call returns.
    startRoutine(buildRoutine(xSize, ySize, obstacleCount, fakeObstacleCount, passageCount, fakePassageCount, previewLength));
}

// The order matters. The entry point is read from a button's position, so the buttons must exist
// and be laid out before SetBallEntrance. The decoys come after CalculateAnswer because they must
// avoid the traced path, and a reset during path building would remove decoy deflectors as well.
Routine Q50_LevelController::buildRoutine(int xSize, int ySize, int obstacleCount, int fakeObstacleCount, int passageCount,
                                          int fakePassageCount, float previewLength) {
    if (Q50_GridController* g = currentGridController.get()) g->CreateGrid(xSize, ySize);
    co_await endOfFrame();

    Q50_GridController* gridController = currentGridController.get();
    if (!gridController) co_return;
    // Copies the table of references; the blocks themselves stay shared with the grid controller,
    // so isOccupied is the same flag in both.
    grid = gridController->grid;
    xGridSize = gridController->xGridSize;
    yGridSize = gridController->yGridSize;
    numberOfObstacles = obstacleCount;
    numberOfFakeObstacles = fakeObstacleCount;
    numberOfPassages = passageCount;
    numberOfFakePassages = fakePassageCount;
    previewTime = previewLength;
    if (Q50_ButtonController* buttons = buttonController.get()) startRoutine(buttons->CreateButtons());
    co_await endOfFrame();

    SetBallEntrance();
    CreatePath(numberOfObstacles, numberOfPassages);
    CalculateAnswer();
    AddFakeObstaclesToGrid(numberOfFakeObstacles);
    AddFakePassageToGrid(numberOfFakePassages);
    startRoutine(introRoutine());
}

// --- Generation ---------------------------------------------------------------------------

Q50_Block* Q50_LevelController::blockAt(BlockPosition p) const {
    if (p.x < 0 || p.y < 0 || p.x >= xGridSize || p.y >= yGridSize) return nullptr;
    if (static_cast<size_t>(p.x) >= grid.size() || static_cast<size_t>(p.y) >= grid[static_cast<size_t>(p.x)].size())
        return nullptr;
    return grid[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)].get();
}

eQ50_BALL_DIRECTION Q50_LevelController::GetOppositeBallDirection(eQ50_BALL_DIRECTION d) {
    // Half a turn is two steps in the enumeration: right 0 becomes left 2, and up 3 becomes 5 % 4
    // = 1, down.
    return static_cast<eQ50_BALL_DIRECTION>((static_cast<int>(d) + 2) % 4);
}

// Picks a random side and a random block along it, with the ball heading inward. Buttons are
// stored by outward direction, so the entry button is found with the opposite one: a ball entering
// from the right edge moves left and starts at the button facing right.
void Q50_LevelController::SetBallEntrance() {
    BlockPosition p;
    eQ50_BALL_DIRECTION d = eQ50_BALL_DIRECTION::MOVING_RIGHT;
    switch (static_cast<eQ50_START_POSITION>(R(0, 4))) {
    case eQ50_START_POSITION::RIGHT_BLOCK:
        p = {xGridSize - 1, R(0, yGridSize)};
        d = eQ50_BALL_DIRECTION::MOVING_LEFT;
        break;
    case eQ50_START_POSITION::TOP_BLOCK:
        p = {R(0, xGridSize), yGridSize - 1};
        d = eQ50_BALL_DIRECTION::MOVING_DOWN;
        break;
    case eQ50_START_POSITION::LEFT_BLOCK:
        p = {0, R(0, yGridSize)};
        d = eQ50_BALL_DIRECTION::MOVING_RIGHT;
        break;
    case eQ50_START_POSITION::BOTTOM_BLOCK:
        p = {R(0, xGridSize), 0};
        d = eQ50_BALL_DIRECTION::MOVING_UP;
        break;
    }
    const Vec3 at = buttonController ? buttonController->GetAnswerButtonPosition(p, GetOppositeBallDirection(d)) : Vec3{};
    if (Q50_Ball* b = ball.get()) b->SetBallState(blockAt(p), at, d);
}

// Lists the free blocks ahead of a position, nearest first and without the starting block itself.
// Occupied blocks are skipped but do not end the search, so a later object can lie beyond an
// earlier one. That is why the real route is found by tracing and not taken from the order of
// placement.
std::vector<Q50_Block*> Q50_LevelController::candidates(BlockPosition from, eQ50_BALL_DIRECTION d) const {
    std::vector<Q50_Block*> out;
    auto add = [&](BlockPosition p) {
        if (Q50_Block* b = blockAt(p); b && !b->isOccupied) out.push_back(b);
    };
    switch (d) {
    case eQ50_BALL_DIRECTION::MOVING_RIGHT:  // the right column never
        // With 5 columns and a start at x = 0 this offers x = 1, 2 and 3.
        for (int x = from.x + 1; x <= xGridSize - 2; ++x) add({x, from.y});
        break;
    case eQ50_BALL_DIRECTION::MOVING_UP:  // the top row never
        for (int y = from.y + 1; y <= yGridSize - 2; ++y) add({from.x, y});
        break;
    case eQ50_BALL_DIRECTION::MOVING_DOWN:
        for (int y = from.y - 1; y >= 0; --y) add({from.x, y});
        break;
    case eQ50_BALL_DIRECTION::MOVING_LEFT:
        for (int x = from.x - 1; x >= 0; --x) add({x, from.y});
        break;
    }
    return out;
}

// Lays the path objects one after another, each on the line the previous one sends the ball along.
// When one cannot be placed, everything is cleared and a new attempt starts from the ball's entry.
// Attempts are not limited, so the counts must be ones the board can hold; negative counts are
// taken as 0.
void Q50_LevelController::CreatePath(int obstacleCount, int passageCount) {
    // Remembered so that CalculateAnswer can ask for another path with the same counts.
    pathObstacleCount_ = obstacleCount;
    pathPassageCount_ = passageCount;
    Q50_Ball* b = ball.get();
    for (;;) {
        currentEndOfPath = b ? b->position : Ref<Q50_Block>();
        currentPathDirection = b ? b->direction : eQ50_BALL_DIRECTION::MOVING_RIGHT;
        // The trace starts from these two, so each attempt sets them back to the entry.
        answerEndOfPath = currentEndOfPath;
        answerDirection = currentPathDirection;
        // Without a ball, or with the ball on no block, there is nowhere to start and no path is
        // made.
        if (!currentEndOfPath) return;

        std::vector<eQ50_OBJECT_TYPE> objects(static_cast<size_t>(std::max(obstacleCount, 0)), eQ50_OBJECT_TYPE::OBSTACLE);
        objects.insert(objects.end(), static_cast<size_t>(std::max(passageCount, 0)), eQ50_OBJECT_TYPE::PASSAGE);
        Kit::KitList::_Shuffle(objects);
        bool placed = true;
        for (eQ50_OBJECT_TYPE o : objects) {
            placed = o == eQ50_OBJECT_TYPE::OBSTACLE ? placeObstacle() : placePassage();
            if (!placed) break;
        }
        if (placed) return;
        ResetLevel();
    }
}

// Picks a random free block ahead and reserves it together with the free blocks before it, so that
// later objects are not put on the stretch leading there. With four candidates and k = 2, the
// first three become occupied, the third is returned and the fourth stays free.
Q50_Block* Q50_LevelController::takeCandidate() {
    Q50_Block* cursor = currentEndOfPath.get();
    if (!cursor) return nullptr;
    const std::vector<Q50_Block*> line = candidates(cursor->position, currentPathDirection);
    if (line.empty()) return nullptr;
    const int k = R(0, static_cast<int>(line.size()));
    for (int i = 0; i <= k; ++i) line[static_cast<size_t>(i)]->isOccupied = true;
    return line[static_cast<size_t>(k)];
}

bool Q50_LevelController::placeObstacle() {
    Q50_Block* at = takeCandidate();
    if (!at) return false;
    Q50_Obstacle* o = createObstacle(at, static_cast<eQ50_OBSTACLE_TYPE>(R(0, 2)));
    currentEndOfPath = at;
    // The next object is sought along the deflected line: a ball moving right meets a 45 degree
    // deflector and goes on upward.
    currentPathDirection = Q50::deflect(o->Type(), currentPathDirection);
    return true;
}

bool Q50_LevelController::placePassage() {
    Q50_Block* entranceBlock = takeCandidate();
    if (!entranceBlock) return false;
    Q50_PassageEntrance* entrance = createEntrance(entranceBlock);
    // Recorded before an exit is found, so that ResetLevel can remove the entrance if the
    // placement fails further down.
    createdPassageEntrance = entrance;
    currentEndOfPath = entranceBlock;

    // The exit's block: drawn until a free one comes up. With none free the placement fails
    // (the draw could not end).
    bool anyFree = false;
    for (int x = 0; x < xGridSize && !anyFree; ++x)
        for (int y = 0; y < yGridSize && !anyFree; ++y)
            if (Q50_Block* bl = blockAt({x, y}); bl && !bl->isOccupied) anyFree = true;
    if (!anyFree) return false;
    Q50_Block* exitBlock = nullptr;
    do {
        const int x = R(0, xGridSize);
        const int y = R(0, yGridSize);
        exitBlock = blockAt({x, y});
    } while (!exitBlock || exitBlock->isOccupied);

    std::vector<int> facings{0, 1, 2, 3};
    Kit::KitList::_Shuffle(facings);
    // The table is indexed by counter-clockwise quarter turns, which is not the order of the
    // direction enumeration. One number v therefore gives both heading and picture: v = 1 means
    // up, and 90 degrees turns the right-facing arrow upward.
    static constexpr eQ50_BALL_DIRECTION kByQuarterTurns[4] = {eQ50_BALL_DIRECTION::MOVING_RIGHT, eQ50_BALL_DIRECTION::MOVING_UP,
                                                               eQ50_BALL_DIRECTION::MOVING_LEFT, eQ50_BALL_DIRECTION::MOVING_DOWN};
    const int v = facings.front();
    const eQ50_BALL_DIRECTION out = kByQuarterTurns[v];
    // The whole line from the exit to the board's edge must be free. One occupied block on it
    // fails the placement, and CreatePath then starts over.
    for (BlockPosition p = exitBlock->position; Q50_Block* bl = blockAt(p); p = next(p, out))
        if (bl->isOccupied) return false;

    Q50_PassageExit* exit = createExit(exitBlock);
    exit->transform()->setLocalEulerAngles({0, 0, 90.0f * static_cast<float>(v)});
    exit->exitDirection = out;
    exitBlock->isOccupied = true;
    createdPassageExit = exit;
    // The trace and the ball's run both reach the exit through the entrance's pairedExit, so an
    // entrance without this link carries nothing.
    entrance->pairedExit = exit;
    exit->pairedEntrance = entrance;
    // The next object is placed on the line leading out of the exit, as if the ball had started
    // there.
    currentEndOfPath = exitBlock;
    currentPathDirection = out;
    return true;
}

// Used for path deflectors and decoys alike. Both go into createdObstacles, where obstacleOn finds
// them, so a decoy on the ball's route would count as a real deflector.
Q50_Obstacle* Q50_LevelController::createObstacle(Q50_Block* block, eQ50_OBSTACLE_TYPE type) {
    Q50_Obstacle* o = makeFrom(obstacleInstance, block->gameObject(), "Obstacle");
    o->block = block;
    o->SetType(type);
    block->isOccupied = true;
    createdObstacles.emplace_back(o);
    return o;
}

// Leaves createdPassageEntrance alone; placePassage sets it for the path. An entrance made as a
// decoy is therefore unknown to the trace and to the ball's run.
Q50_PassageEntrance* Q50_LevelController::createEntrance(Q50_Block* block) {
    Q50_PassageEntrance* e = makeFrom(PassageEntranceInstance, block->gameObject(), "PassageEntrance");
    e->block = block;
    block->isOccupied = true;
    return e;
}

Q50_PassageExit* Q50_LevelController::createExit(Q50_Block* block) {
    Q50_PassageExit* e = makeFrom(passageExitInstance, block->gameObject(), "PassageExit");
    e->block = block;
    block->isOccupied = true;
    return e;
}

// Brings the board back to empty blocks for another attempt. The blocks stay and only their flags
// are cleared, while the recorded objects are destroyed and the trace is dropped.
void Q50_LevelController::ResetLevel() {
    for (auto& column : grid)
        for (auto& b : column)
            if (b) b->isOccupied = false;
    for (auto& o : createdObstacles) removeObject(o.get());
    removeObject(createdPassageEntrance.get());
    removeObject(createdPassageExit.get());
    createdPassageEntrance.reset();
    createdPassageExit.reset();
    createdObstacles.clear();
    usedPath.clear();
    usedPathBlocks.clear();
}

Q50_Obstacle* Q50_LevelController::obstacleOn(const Q50_Block* block) const {
    if (!block) return nullptr;
    for (const auto& r : createdObstacles)
        if (Q50_Obstacle* o = r.get(); o && o->block.get() == block) return o;
    return nullptr;
}

// Follows the ball from its entry until it leaves the board and returns false if it would loop.
// Take a 3 by 3 board, entry (0, 1) moving right and a 45 degree deflector at (1, 1). The steps
// are (0, 1) right, (1, 1) up and (1, 2) up; (1, 3) lies outside, so the answer is block (1, 2)
// with direction up, and the path length is 3.
bool Q50_LevelController::traceOnce() {
    numberOfObstacleHit = 0;
    usedPath.clear();
    usedPathBlocks.clear();
    Q50_Block* start = answerEndOfPath.get();
    if (!start) return true;
    BlockPosition at = start->position;
    eQ50_BALL_DIRECTION d = answerDirection;
    auto record = [this](Q50_Block* b, eQ50_BALL_DIRECTION dir) {
        const PathStep s{b->position, dir};
        // The same block in the same direction again means a loop. Crossing a block in another
        // direction is allowed and recorded as a step of its own.
        if (std::find(usedPath.begin(), usedPath.end(), s) != usedPath.end()) return false;
        usedPath.push_back(s);
        usedPathBlocks.emplace_back(b);
        return true;
    };
    while (Q50_Block* b = blockAt(at)) {
        if (Q50_Obstacle* o = obstacleOn(b)) {
            // Turned before recording, so a step holds the direction in which the ball leaves the
            // block.
            d = Q50::deflect(o->Type(), d);
            ++numberOfObstacleHit;
        }
        Q50_PassageEntrance* entrance = createdPassageEntrance.get();
        if (entrance && entrance->block.get() == b && !entrance->passageEntranceAlreadyUsed) {
            // The entrance is recorded here and the exit by the common code below, which makes
            // them neighbours in the path. The ball's run recognises the flight by that.
            if (!record(b, d)) return false;
            if (Q50_PassageExit* exit = entrance->pairedExit.get(); exit && exit->block) {
                b = exit->block.get();
                at = b->position;
                d = exit->exitDirection;
            }
            // The entrance works once; when the ball crosses it again it rolls straight on.
            entrance->passageEntranceAlreadyUsed = true;
        }
        // Overwritten at each step, so when the ball leaves the board these hold the last block
        // and the outward direction, the pair that identifies a button.
        correctAnswer = b;
        correctAswerDirection = d;
        if (!record(b, d)) return false;
        answerEndOfPath = b;
        answerDirection = d;
        at = next(at, d);
    }
    longestPathTraveled = static_cast<int>(usedPath.size());
    return true;
}

void Q50_LevelController::CalculateAnswer() {
    while (!traceOnce()) {
        // The ball would circle for ever: a new path, and the trace again.
        ResetLevel();
        numberOfObstacleHit = 0;
        // CreatePath also puts the trace's starting block and direction back to the entry, which
        // the failed trace had moved.
        CreatePath(pathObstacleCount_, pathPassageCount_);
    }
}

// The occupied flag is not enough to keep decoys out of the ball's way: the entry block and the
// stretch from the last object to the edge are not reserved by takeCandidate. Blocks on the traced
// path are therefore left out as well.
std::vector<Q50_Block*> Q50_LevelController::freeBlocks() const {
    std::vector<Q50_Block*> out;
    for (int x = 0; x < xGridSize; ++x)
        for (int y = 0; y < yGridSize; ++y) {
            Q50_Block* b = blockAt({x, y});
            if (!b || b->isOccupied) continue;
            bool onPath = false;
            for (const auto& p : usedPathBlocks) onPath = onPath || p.get() == b;
            if (!onPath) out.push_back(b);
        }
    return out;
}

void Q50_LevelController::AddFakeObstaclesToGrid(int count) {
    for (int i = 0; i < count; ++i) {
        // Collected anew each round, since the decoy just placed has taken a block.
        const std::vector<Q50_Block*> free = freeBlocks();
        if (free.empty()) {
            Log::info("Mini_Golf: no free block left for a decoy deflector; " + std::to_string(count - i) + " not placed");
            return;
        }
        Q50_Block* b = free[static_cast<size_t>(R(0, static_cast<int>(free.size())))];
        createObstacle(b, static_cast<eQ50_OBSTACLE_TYPE>(R(0, 2)));
    }
}

void Q50_LevelController::AddFakePassageToGrid(int count) {
    for (int i = 0; i < count; ++i) {
        std::vector<Q50_Block*> free = freeBlocks();
        // A passage needs one block for the entrance and another for the exit. With two free at
        // this point, at least one is left for the second draw.
        if (free.size() < 2) {
            Log::info("Mini_Golf: no free blocks left for a decoy passage; " + std::to_string(count - i) + " not placed");
            return;
        }
        createEntrance(free[static_cast<size_t>(R(0, static_cast<int>(free.size())))]);
        free = freeBlocks();
        createExit(free[static_cast<size_t>(R(0, static_cast<int>(free.size())))]);
    }
}

bool Q50_LevelController::CheckAnswerCorrect(const Q50_AnswerButton* selectedButton) const {
    if (!selectedButton || !selectedButton->position || !correctAnswer) return false;
    // The direction is compared too, because a corner block has two buttons and only one of them
    // is right.
    return selectedButton->position->position == correctAnswer->position && selectedButton->direction == correctAswerDirection;
}

// --- Play ---------------------------------------------------------------------------------

void Q50_LevelController::setBoardX(float x) {
    Vec3 p = transform()->localPosition();
    p.x = x;
    transform()->setLocalPosition(p);
}

void Q50_LevelController::fadeObjectImages(float alpha, float seconds) {
    for (const auto& r : createdObjectImages)
        if (Image* img = r.get()) tweenFade(img, alpha, seconds);
}

void Q50_LevelController::HideMapObjects() {
    for (const auto& r : createdObjectImages)
        if (Image* img = r.get()) img->setAlpha(0);
}

// Slides the board in, shows the objects for the preview and then opens the answer phase. It must
// start after the decoys are placed, as it collects the images of the objects present at that
// moment.
Routine Q50_LevelController::introRoutine() {
    createdObjectImages.clear();
    for (const auto& column : grid)
        for (const auto& r : column) {
            Q50_Block* b = r.get();
            if (!b) continue;
            // The block's own picture is left out, so the later fades hide the objects and not the
            // turf.
            for (Image* img : b->gameObject()->getComponentsInChildren<Image>())
                if (img != b->blockImage.get()) createdObjectImages.emplace_back(img);
        }
    // Hidden at once, before the slide, so that the objects do not show ahead of the preview.
    HideMapObjects();

    slideTween_ = tweenLocalMoveX(transform(), 0, kSlideSeconds);
    co_await until([this] { return !slideTween_.isPlaying(); });

    if (Q50_ButtonController* buttons = buttonController.get()) buttons->SetButtonsClickable(false);
    fadeObjectImages(1, kObjectFadeInSeconds);
    // The fade is added to the wait, so previewTime counts from the moment the objects are fully
    // visible.
    co_await seconds(kObjectFadeInSeconds + previewTime);

    // The answer phase.
    Q50_ButtonController* buttons = buttonController.get();
    Q50_Ball* b = ball.get();
    if (buttons && b && b->position)
        if (Q50_AnswerButton* entry = buttons->GetAnswerButton(b->position->position, GetOppositeBallDirection(b->direction)))
            entry->SetButtonAsStart();
    if (b) b->SetBallVisibility(true);
    if (Text* t = timeToPlayText.get()) tweenFade(t, 1, kTimeToPlayFadeSeconds);
    fadeObjectImages(0, kObjectFadeOutSeconds);
    if (buttons) buttons->SetButtonsClickable(true);
    // SolveLevel ignores clicks until this is set.
    waitingForAnswer_ = true;
}

// Accepts one answer per level. The verdict is shown before the ball moves, and the ball then
// follows the traced path whichever button was chosen.
void Q50_LevelController::SolveLevel(Q50_AnswerButton* selectedButton) {
    if (!waitingForAnswer_ || answered_) return;
    waitingForAnswer_ = false;
    answered_ = true;
    if (Q50_ButtonController* buttons = buttonController.get()) buttons->SetButtonsClickable(false);
    if (Q50_MainController* main = mainController.get()) main->playFxBySoundState(Q50::eQ50FxSoundStates::BALL_START);
    isAnswerCorrect = CheckAnswerCorrect(selectedButton);
    if (Image* f = feedbackIndicator.get()) {
        // Picture 0 stands for a correct answer, 1 for a wrong one.
        f->setSprite(feedbackIndicatorSprites[isAnswerCorrect ? 0 : 1]);
        tweenFade(f, 1, kFeedbackFadeSeconds);
    }
    if (Text* t = timeToPlayText.get()) tweenFade(t, 0, kTimeToPlayFadeSeconds);
    fadeObjectImages(1, kObjectFadeInSeconds);
    startRoutine(ballRunRoutine());
}

// Moves the ball through the traced blocks to the button where it really leaves the board, with
// sounds on the way, and then starts the outro. Positions are collected once at the start, so the
// board must stay still during the run.
Routine Q50_LevelController::ballRunRoutine() {
    Q50_Ball* b = ball.get();
    if (!b) co_return;
    std::vector<Vec3> points;
    for (const auto& r : usedPathBlocks) points.push_back(r ? r->transform()->position() : b->transform()->position());
    if (!usedPath.empty() && buttonController) {
        const PathStep& last = usedPath.back();
        points.push_back(buttonController->GetAnswerButtonPosition(last.position, last.direction));
    }
    auto play = [this](Q50::eQ50FxSoundStates s) {
        if (Q50_MainController* main = mainController.get()) main->playFxBySoundState(s);
    };

    size_t target = 0;
    while (target < points.size()) {
        co_await nextFrame();
        // Looked up again after each wait, since the ball may be gone by then.
        Q50_Ball* running = ball.get();
        if (!running) co_return;
        Transform* t = running->transform();
        float budget = kBallSpeed * Time::deltaTime;
        // Spends the frame's distance across as many points as it reaches, so speed stays even at
        // corners. With a budget of 30 and the next point 12 away, the ball lands there and has 18
        // left.
        while (budget > 0 && target < points.size()) {
            const Vec3 from = t->position();
            const Vec3 to = points[target];
            const float dist = Vec3::distance(from, to);
            // The budget is above zero here, so dist is too and the division below is valid. With
            // dist 50 and budget 18 the ball covers 0.36 of the way.
            if (dist > budget) {
                t->setPosition(from + (to - from) * (budget / dist));
                break;
            }
            t->setPosition(to);
            budget -= dist;

            // The last point is the answer button and has no block, so nothing is reached there.
            Q50_Block* reached = target < usedPathBlocks.size() ? usedPathBlocks[target].get() : nullptr;
            if (reached && obstacleOn(reached)) play(Q50::eQ50FxSoundStates::BALL_HIT_OBSTACLE);
            Q50_PassageEntrance* entrance = createdPassageEntrance.get();
            Q50_PassageExit* exit = entrance ? entrance->pairedExit.get() : nullptr;
            // The next recorded block must be the exit, because a later crossing of the entrance
            // does not fly.
            const bool intoPassage = reached && entrance && exit && entrance->block.get() == reached &&
                                     target + 1 < usedPathBlocks.size() && usedPathBlocks[target + 1].get() == exit->block.get();
            ++target;
            if (!intoPassage) continue;

            // The passage carries the ball to its exit.
            play(Q50::eQ50FxSoundStates::BALL_HIT_PASSAGE_FLY);
            entrance->StopRotating();
            // The target has already moved on to the exit. Movement and scaling run side by side,
            // growing for the first half of the flight and shrinking for the second.
            tweenMove(t, points[target], kPassageFlightSeconds).setEase(Ease::Linear);
            Tween grow = tweenScale(t, kPassageFlightScale, kPassageFlightSeconds / 2);
            Sequence scale = Tweens::sequence(t);
            scale.append(grow).append(tweenScale(t, 1.0f, kPassageFlightSeconds / 2));
            co_await seconds(kPassageFlightSeconds);
            // Sets the exact size in case the tween has not quite finished when the wait ends.
            if (Q50_Ball* landed = ball.get()) landed->transform()->setLocalScale({1, 1, 1});
            if (Q50_PassageExit* e = createdPassageExit.get()) e->gameObject()->setActive(false);
            ++target;  // the exit block is reached
            // The budget dates from before the flight. Clearing it ends the inner loop, so the
            // next frame starts with a fresh distance and a fresh look at the ball.
            budget = 0;
        }
    }
    play(Q50::eQ50FxSoundStates::BALL_DROP);
    startRoutine(outroRoutine());
}

// Clears the board away and reports completion last, after the slide has ended, so that the main
// controller is not called while the board is still moving.
Routine Q50_LevelController::outroRoutine() {
    runFinished_ = true;
    fadeObjectImages(0, kOutroObjectFadeSeconds);
    if (Q50_Ball* b = ball.get()) b->SetBallVisibility(false);
    if (Q50_ButtonController* buttons = buttonController.get()) buttons->SetButtonsClickable(false);
    co_await seconds(kOutroPauseSeconds);
    slideTween_ = tweenLocalMoveX(transform(), kSlideOutX, kSlideSeconds);
    co_await until([this] { return !slideTween_.isPlaying(); });
    if (Q50_MainController* main = mainController.get()) main->OnLevelCompleted(this);
}
