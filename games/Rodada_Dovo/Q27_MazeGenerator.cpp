/*
 * Builds one round's maze and plays it. A random walk over the grid is recorded in FinalLongLine;
 * that trace decides which walls open, how far each cell lies from the start and which path the
 * rival follows. setLevelParameters does all the building, then update runs each frame: held
 * buttons start a move, the runner and the rival advance, and the view turns according to
 * ghostStep, the rival's place on shortestPath. When a round ends, levelCompleted reports to the
 * controller and shows the result; clearLevel then asks for the next banner and destroys this
 * object, so no round state is carried over in it.
 */
#include "games/Rodada_Dovo/Q27_MazeGenerator.h"
#include "games/common/AppSound.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "games/Rodada_Dovo/Q27_Block.h"
#include "games/Rodada_Dovo/Q27_Facing.h"
#include "games/Rodada_Dovo/Q27_GameController.h"
#include "games/Rodada_Dovo/Q27_Ghost.h"
#include "games/Rodada_Dovo/Q27_Player.h"
#include "games/Rodada_Dovo/Q27_Target.h"

using namespace engine;
using Q27::eQ27Direction;

namespace {

constexpr float kArrived = 0.00001f;       // a move has arrived within this
// Looser than kArrived, as it compares stored positions with each other and not a move with its
// goal.
constexpr float kSamePoint = 0.0001f;      // two trail points are the same
constexpr float kFacingMargin = 0.3f;      // the rival's facing needs this much way left
constexpr float kResultScale = 1.4f;
constexpr float kWallReturnSeconds = 0.1f;
constexpr float kCameraZ = -15;

// Cells hold whole numbers in their floats, so a plain comparison finds them.
bool contains(const std::vector<Vec2>& v, Vec2 c) { return std::find(v.begin(), v.end(), c) != v.end(); }

// Direction codes used throughout: 0 is +x, 1 is -x, 2 is +y and 3 is -y. openings, makeCells and
// startMove rely on the same numbers.
Vec2 neighbour(Vec2 c, int direction) {
    switch (direction) {
    case 0: return {c.x + 1, c.y};
    case 1: return {c.x - 1, c.y};
    case 2: return {c.x, c.y + 1};
    default: return {c.x, c.y - 1};
    }
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDelta) {
    const Vec3 d = to - from;
    const float len = d.length();
    // Returns the goal itself once it is within reach, so a move ends exactly on a cell centre
    // without overshooting. With maxDelta 0.5, a point 2 away advances by 0.5 and a point 0.3 away
    // lands.
    if (len <= maxDelta || len == 0) return to;
    return from + d / len * maxDelta;
}

// The normalised linear blend of two rotations, the short way round.
Quat blendRotation(Quat a, Quat b, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign picks the one nearer
    // to a, without which the blend could go the long way round.
    if (Quat::dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.normalized();
}

// Covers a share of the turn that is left, so repeated calls slow down towards the target. A null
// transform is ignored.
void turnTowards(Transform* t, Quat target, float factor) {
    if (t) t->setRotation(blendRotation(t->rotation(), target, factor));
}

} // namespace

// --- Generation ---------------------------------------------------------------------------

void Q27_MazeGenerator::makeWalk() {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Three records of one walk: visited holds each reached cell once, LongLine is the stack for
    // going back, and FinalLongLine is the full trace, in which a cell returned to appears again.
    visited.clear();
    LongLine.clear();
    FinalLongLine.clear();
    tried.clear();
    backtracking = false;
    currentPoint = {0, 0};
    visited.push_back(currentPoint);
    LongLine.push_back(currentPoint);
    FinalLongLine.push_back(currentPoint);
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Each move adds one new cell, so a 4 x 4 maze takes 15 moves after the start.
    while (visited.size() < cells) {
        currentPoint = makeMove(currentPoint);
        visited.push_back(currentPoint);
        LongLine.push_back(currentPoint);
        FinalLongLine.push_back(currentPoint);
    }
}

Vec2 Q27_MazeGenerator::makeMove(Vec2 cell) {
    // Each pass tries the four directions from one cell; after a dead end the walk goes back
    // down its stack (the first pop yields the dead end itself) to a cell with an unvisited
    // neighbour.
    while (true) {
        tried.clear();
        while (tried.size() < 4) {
            const int direction = Random::range(0, 4);
            // Draws repeat until all four directions have come up; a repeated draw just tests the
            // same neighbour again.
            if (std::find(tried.begin(), tried.end(), direction) == tried.end()) tried.push_back(direction);
            const Vec2 candidate = neighbour(cell, direction);
            const bool inside = candidate.x >= 0 && candidate.y >= 0 && candidate.x < static_cast<float>(width) &&
                                candidate.y < static_cast<float>(height);
            if (inside && !contains(visited, candidate)) {
                if (backtracking) {
                    // Records the branch cell again before the new one. If B, C, D is a dead end
                    // and the walk goes on from B to N, the trace reads B, C, D, B, N. The repeat
                    // of B is what lets removeExcursions cut the dead end out, and it puts B next
                    // to N so that openings joins them.
                    FinalLongLine.push_back(cell);
                    backtracking = false;
                }
                return candidate;
            }
        }
        backtracking = true;
        if (LongLine.empty()) {
            // The stack ran out with cells left unvisited: the walk resumes from the first
            // cell reached that still has an unvisited neighbour.
            auto open = std::find_if(visited.begin(), visited.end(), [this](Vec2 v) {
                for (int d = 0; d < 4; ++d) {
                    const Vec2 n = neighbour(v, d);
                    if (n.x >= 0 && n.y >= 0 && n.x < static_cast<float>(width) && n.y < static_cast<float>(height) &&
                        !contains(visited, n))
                        return true;
                }
                return false;
            });
            if (open == visited.end()) return cell;  // nothing is left to reach
            Log::info("Q27: the maze walk's stack ran out; it resumes from a reached cell");
            cell = *open;
            continue;
        }
        // The cell gone back to leaves the stack as well and is not pushed again, so it serves as
        // a branch from the stack once. That is how the stack can run out while cells are still
        // unvisited.
        cell = LongLine.back();
        LongLine.pop_back();
    }
}

// Cuts each stretch between two entries of the same cell and keeps the later entry: A, B, C, D, B,
// N becomes A, B, N. Stretches are marked on the untouched list first, so overlapping ones merge,
// and no cell is left twice.
std::vector<Vec2> Q27_MazeGenerator::removeExcursions(const std::vector<Vec2>& list) {
    std::vector<bool> removed(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[i] == list[j])
                for (size_t k = i; k < j; ++k) removed[k] = true;
    std::vector<Vec2> out;
    for (size_t i = 0; i < list.size(); ++i)
        if (!removed[i]) out.push_back(list[i]);
    return out;
}

// Needs shortestPathList filled from the start to the target. The result stays in shortestPath,
// which the rival walks; the count returned includes both end cells.
int32_t Q27_MazeGenerator::calculateShortestPath() {
    shortestPath = removeExcursions(shortestPathList);
    return static_cast<int32_t>(shortestPath.size());
}

std::vector<int32_t> Q27_MazeGenerator::prefixPathLengths() const {
    // The stretches removed from a prefix are those between two of its own entries, so the
    // lengths of every prefix come from one pass that marks each stretch once its second
    // entry is reached.
    const size_t n = FinalLongLine.size();
    std::vector<bool> removed(n, false);
    std::vector<int32_t> lengths(n, 0);
    size_t removedCount = 0;
    for (size_t j = 0; j < n; ++j) {
        for (size_t i = 0; i < j; ++i) {
            if (!(FinalLongLine[i] == FinalLongLine[j])) continue;
            for (size_t k = i; k < j; ++k)
                if (!removed[k]) {
                    removed[k] = true;
                    ++removedCount;
                }
        }
        // For A, B, C, D, B, N the lengths are 1, 2, 3, 4, 2, 3: the second B removes three
        // entries, leaving 5 - 3 = 2. Each value equals the size removeExcursions would give for
        // that prefix.
        lengths[j] = static_cast<int32_t>(j + 1 - removedCount);
    }
    return lengths;
}

int32_t Q27_MazeGenerator::pathLengthTo(Vec2 cell) const {
    auto it = std::find(FinalLongLine.begin(), FinalLongLine.end(), cell);
    // 0 means the cell is not in the trace; a cell that is there has a length of at least 1.
    if (it == FinalLongLine.end()) return 0;
    return prefixPathLengths()[static_cast<size_t>(it - FinalLongLine.begin())];
}

// Must judge cells as pickTarget does, by the first entry and the same bounds; otherwise a maze
// could be accepted here in which pickTarget finds no target.
bool Q27_MazeGenerator::anyTargetQualifies() const {
    const std::vector<int32_t> lengths = prefixPathLengths();
    for (size_t j = 0; j < FinalLongLine.size(); ++j) {
        // A cell's path is the one to its first entry.
        if (std::find(FinalLongLine.begin(), FinalLongLine.begin() + static_cast<long>(j), FinalLongLine[j]) !=
            FinalLongLine.begin() + static_cast<long>(j))
            continue;
        if (inBounds(lengths[j])) return true;
    }
    return false;
}

Vec2 Q27_MazeGenerator::pickTarget() {
    // One draw in width x height qualifies at least, so this ends at once in practice; the
    // cap keeps it finite whatever the draws.
    constexpr int kDraws = 100000;
    Vec2 cell{0, 0};
    for (int draw = 0; draw < kDraws; ++draw) {
        // Each draw overwrites the path and distance, so when a cell is returned they describe
        // that cell. makeRotations and moveGhost depend on this.
        shortestPathList.clear();
        shortestPath.clear();
        distance = 0;
        const int tx = Random::range(0, width);
        const int ty = Random::range(0, height);
        cell = {static_cast<float>(tx), static_cast<float>(ty)};
        auto end = std::find(FinalLongLine.begin(), FinalLongLine.end(), cell);
        // The end of the range is one past the target, so the target itself belongs to the path.
        shortestPathList.assign(FinalLongLine.begin(), end == FinalLongLine.end() ? end : end + 1);
        distance = calculateShortestPath();
        if (inBounds(distance)) return cell;
    }
    Log::warning("Q27: no target cell was drawn within the path bounds; the first that fits is taken");
    for (const Vec2& c : FinalLongLine) {
        shortestPathList.assign(FinalLongLine.begin(), std::find(FinalLongLine.begin(), FinalLongLine.end(), c) + 1);
        distance = calculateShortestPath();
        if (inBounds(distance)) return c;
    }
    return cell;
}

// Walks new mazes until one has a cell within the bounds, at most kMazeTries times. On every way
// out the trace, shortestPath and distance belong to the same maze and target.
Vec2 Q27_MazeGenerator::walkUntilTargetFits() {
    for (int attempt = 0; attempt < kMazeTries; ++attempt) {
        makeWalk();
        if (anyTargetQualifies()) return pickTarget();
        Log::info(Log::format("Q27: no cell of the maze lies {0} to {1} cells along its path from the start; a new maze is walked",
                              {std::to_string(targetDistanceMin), std::to_string(targetDistanceMax)}));
    }
    // The farthest cell of the last maze.
    const std::vector<int32_t> lengths = prefixPathLengths();
    // On equal lengths the earlier entry in the trace wins.
    size_t best = 0;
    for (size_t j = 0; j < lengths.size(); ++j)
        if (lengths[j] > lengths[best]) best = j;
    Log::warning("Q27: no maze offered a target within the path bounds; the farthest cell is the target");
    shortestPathList.assign(FinalLongLine.begin(), FinalLongLine.begin() + static_cast<long>(best) + 1);
    distance = calculateShortestPath();
    return FinalLongLine.empty() ? Vec2{0, 0} : FinalLongLine[best];
}

void Q27_MazeGenerator::makeRotations() {
    static constexpr int32_t kAngles[4] = {0, 90, -90, 180};
    rotationSteps.clear();
    // -1 is far enough from the lowest step, 3, that the first turn is accepted without a redraw.
    int32_t previous = -1;
    for (int32_t i = 0; i < numberOfRotations; ++i) {
        const int32_t angle = kAngles[Random::range(0, 4)];
        // Steps 3 to distance - 3.
        int32_t step = Random::range(3, distance - 2);
        // Redraws until the step is at least 2 from the turn drawn just before: after 7, the steps
        // 6, 7 and 8 are drawn again and 5 or 9 is kept. Earlier turns are not compared, and after
        // kTurnStepTries the last draw stands, so a short path cannot loop forever.
        for (int tries = 1; std::abs(step - previous) < 2 && tries < kTurnStepTries; ++tries) step = Random::range(3, distance - 2);
        rotationSteps.push_back({step, angle});
        previous = step;
    }
    Q27_GameController* g = gm.get();
    if (g && g->tutorialRuns() && g->tutorialStepID == 3 && !tutorialStep3Set) {
        // In tutorial step 3 the turn follows the runner's trail in handleRotation, so the turns
        // tied to the rival's walk are dropped.
        rotationSteps.clear();
        tutorialStep3Set = true;
    }
}

// Reads the passages off the trace: each pair of neighbouring entries gives the cell left and the
// direction taken.
std::vector<Q27_MazeGenerator::Opening> Q27_MazeGenerator::openings() const {
    std::vector<Opening> out;
    for (size_t i = 1; i < FinalLongLine.size(); ++i) {
        const Vec2 previous = FinalLongLine[i - 1], current = FinalLongLine[i];
        // Entries further than one cell apart are a jump from a dead end back to a branch cell,
        // not a step, so no wall opens there.
        if (Vec2::distance(previous, current) > 1.1f) continue;
        if (std::fabs(previous.x - current.x) < 0.1f) {
            if (previous.y > current.y) out.push_back({previous, 3});
            else if (previous.y < current.y) out.push_back({previous, 2});
        } else {
            if (previous.x > current.x) out.push_back({previous, 1});
            else if (previous.x < current.x) out.push_back({previous, 0});
        }
    }
    return out;
}

// Local position of a cell's middle. With a blockSize of 2 and a width of 4, columns 0 to 3 lie at
// x = -3, -1, 1 and 3, evenly about the maze's own origin. blockCenterOffset must be set first.
Vec3 Q27_MazeGenerator::cellCentre(Vec2 cell) const {
    return {blockSize * cell.x - static_cast<float>(width) + blockCenterOffset,
            blockSize * cell.y - static_cast<float>(height) + blockCenterOffset, 0};
}

// --- Building -----------------------------------------------------------------------------

void Q27_MazeGenerator::setLevelParameters(int32_t w, int32_t h, int32_t rotations, int32_t minDistance,
                                           int32_t maxDistance, float speed, float size) {
    // The result image is shared between rounds and the last result left it enlarged, so it goes
    // back to its plain size.
    if (Image* result = levelCompleteIndicator.get()) result->transform()->setLocalScale({1, 1, 1});
    width = std::max(w, 1);
    height = std::max(h, 1);
    numberOfRotations = std::max(rotations, 0);
    targetDistanceMin = minDistance;
    targetDistanceMax = maxDistance;
    ghostSpeed = speed;
    cameraSize = size;
    makeLevel();
}

void Q27_MazeGenerator::makeLevel() {
    if (TrailRenderer* trail = playerTrailRenderer.get()) {
        trail->clear();
        // Kept off while the rival is put at the start, so that jump draws no streak; moveGhost
        // turns it on again.
        trail->setEnabled(false);
    }
    if (Camera* c = cam.get()) {
        c->transform()->setPosition({0, 0, kCameraZ});
        c->setEnabled(true);
        c->orthographicSize = cameraSize;
    }
    if (GameObject* indicator = AngleIndicator.get()) {
        indicator->transform()->setPosition({0, static_cast<float>(height), 0});
        indicator->setActive(true);
    }
    blockCenterOffset = 1;
    // Laid out standing at (width, height); held at the origin below.
    transform()->setPosition({static_cast<float>(width), static_cast<float>(height), 0});
    shortestPathList.clear();
    shortestPath.clear();

    // The walk comes first: makeCells opens walls from its trace, the target is placed on its
    // chosen cell, and makeRotations needs its distance.
    const Vec2 targetCell = walkUntilTargetFits();
    makeCells();

    // The start: runner and rival at the centre of cell (0, 0).
    const Vec3 start = cellCentre({0, 0});
    if (Q27_Ghost* g = ghost.get()) g->transform()->setLocalPosition(start);
    if (Q27_Player* p = player.get()) p->transform()->setLocalPosition(start);
    playerCurrentPos = start;
    visitedBlockPos.clear();
    // The trail starts with the start cell, so walking back there is recognised as returning.
    visitedBlockPos.push_back(start);
    setTrailPoints();

    if (Q27_Target* t = target.get()) {
        Vec3 at = cellCentre(targetCell);
        // Slightly farther from the camera, which stands at negative z, than the runner and the
        // rival at z 0.
        at.z = 0.2f;
        t->transform()->setLocalPosition(at);
    }
    makeRotations();
    transform()->setPosition({0, 0, 0});
}

void Q27_MazeGenerator::makeCells() {
    // The grid is sized even when no blocks can be made, and a cell without a block stays null;
    // the opening step below skips such cells.
    mazeArray.assign(static_cast<size_t>(width), std::vector<Ref<Q27_Block>>(static_cast<size_t>(height)));
    if (!blockInstance) return;
    const Vec2 origin{static_cast<float>(width), static_cast<float>(height)};
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Q27_Block* block = blockInstance(gameObject());
            if (!block) continue;
            block->position = {blockSize * static_cast<float>(x), blockSize * static_cast<float>(y)};
            block->layoutOrigin = origin;
            // This is the cell's lower corner: cellCentre gives the same point plus
            // blockCenterOffset on x and y.
            block->transform()->setLocalPosition({block->position.x - origin.x, block->position.y - origin.y, 0});
            mazeArray[static_cast<size_t>(x)][static_cast<size_t>(y)] = block;
        }
    }
    auto blockAt = [this](Vec2 c) -> Q27_Block* {
        const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        return mazeArray[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
    };
    // Neighbouring cells each have their own wall on the shared edge, so both are opened; one
    // alone would leave the passage blocked. A step with direction 0 opens the right wall of the
    // first cell and the left wall of the next.
    for (const Opening& o : openings()) {
        Q27_Block* from = blockAt(o.from);
        Q27_Block* to = blockAt(neighbour(o.from, o.direction));
        if (!from || !to) continue;
        switch (o.direction) {
        case 0: Q27_Block::open(from->RightWall), Q27_Block::open(to->LeftWall); break;
        case 1: Q27_Block::open(from->LeftWall), Q27_Block::open(to->RightWall); break;
        case 2: Q27_Block::open(from->UpWall), Q27_Block::open(to->DownWall); break;
        default: Q27_Block::open(from->DownWall), Q27_Block::open(to->UpWall); break;
        }
    }
}

// --- Round end ----------------------------------------------------------------------------

void Q27_MazeGenerator::levelCompleted(bool won) {
    // Adds the runner's present position, so on a win the drawn line reaches the place where it
    // stopped.
    if (won) addLine();
    // Reported before the result is shown, so the round timer does not run on during it.
    if (Q27_GameController* g = gm.get()) g->roundEnded(won);
    Image* result = levelCompleteIndicator.get();
    if (!result) {
        // Without a result image the maze still clears after the same time, and the next round can
        // follow.
        invoke(Q27_GameController::kResultSeconds, [this] { clearLevel(); });
        return;
    }
    result->setSprite(levelIndicators[won ? 1 : 0]);
    result->setEnabled(true);
    tweenScale(result->transform(), kResultScale, Q27_GameController::kResultSeconds)
        .setEase(Ease::OutElastic)
        .bindTo(this)
        .onComplete([this] { clearLevel(); });
}

void Q27_MazeGenerator::clearLevel() {
    if (GameObject* indicator = AngleIndicator.get()) indicator->setActive(false);
    if (Image* result = levelCompleteIndicator.get()) {
        result->setSprite(nullptr);
        result->setEnabled(false);
    }
    // The banner and the start of the next round run on the controller, so they outlive this
    // object, which is destroyed right after.
    if (Q27_GameController* g = gm.get()) g->getReadyTween();
    GameObject::destroy(gameObject());
}

// --- Runner -------------------------------------------------------------------------------

void Q27_MazeGenerator::startMove(Vec3 step, int direction) {
    // One move at a time: a press during a move or a wall return is dropped, and a button still
    // held is tried again on the next frame.
    if (!clickable || moving) return;
    Q27_Player* p = player.get();
    if (!p) return;
    p->clearDirections();
    // The place the move began; movePlayer brings the runner back here if it hits a wall.
    playerCurrentPos = p->transform()->localPosition();
    playerNextPos = playerCurrentPos + step;
    playerNextPos.z = 0;
    switch (direction) {
    case 0: p->right = true; break;
    case 1: p->left = true; break;
    case 2: p->up = true; break;
    default: p->down = true; break;
    }
    moving = true;
}

// These steps run along the maze's own axes and do not change with cameraRotation.
void Q27_MazeGenerator::leftClicked() { startMove({-blockSize, 0, 0}, 1); }
void Q27_MazeGenerator::rightClicked() { startMove({blockSize, 0, 0}, 0); }
void Q27_MazeGenerator::upClicked() { startMove({0, blockSize, 0}, 2); }
void Q27_MazeGenerator::downClicked() { startMove({0, -blockSize, 0}, 3); }

void Q27_MazeGenerator::setTrailPoints() {
    if (LineRenderer* line = lineRenderer.get()) line->setPositions(visitedBlockPos);
}

void Q27_MazeGenerator::addLine() {
    if (Q27_Player* p = player.get()) visitedBlockPos.push_back(p->transform()->localPosition());
    setTrailPoints();
}

void Q27_MazeGenerator::removeLine() {
    if (!visitedBlockPos.empty()) visitedBlockPos.pop_back();
    setTrailPoints();
}

void Q27_MazeGenerator::controlPlayerSound(bool state) {
    AudioSource* s = playerWalkingSound.get();
    // Touches the source only when its state differs, so calling this each frame does not keep
    // setting it.
    if (s && games::appSoundOn() && s->enabled() != state) s->setEnabled(state);
}

// --- Each frame ---------------------------------------------------------------------------

void Q27_MazeGenerator::update() {
    buttonCheck();
    movePlayer();
    moveGhost();
    handleRotation();
}

void Q27_MazeGenerator::buttonCheck() {
    // With several buttons held, the first in this order that starts a move wins, since startMove
    // refuses the others once moving is set.
    if (left) leftClicked();
    if (right) rightClicked();
    if (up) upClicked();
    if (down) downClicked();
    Q27_GameController* g = gm.get();
    if (g && g->tutorialStepID == 0 && (left || right || up || down)) {
        // Counts seconds held, not clicks. Letting go does not reset it, so several short holds
        // add up.
        numberOfButtonClicksInTutorialStep1 += Time::deltaTime;
        if (numberOfButtonClicksInTutorialStep1 > Q27_GameController::kTutorialHoldSeconds) g->tutorialButtonsHeld();
    }
}

void Q27_MazeGenerator::movePlayer() {
    transform()->setPosition({0, 0, 0});
    Q27_Player* p = player.get();
    if (!p) return;
    Transform* runner = p->transform();
    // Once set, the return runs to its end even if playerHitWall is cleared meanwhile; normal
    // movement waits until finishWallReturn.
    if (playerHitWall) playerReturnFromWall = true;
    if (playerReturnFromWall) {
        // Starts the tween on the first frame of the return; later frames find it active and just
        // wait.
        if (!wallReturn_.isActive())
            wallReturn_ = tweenLocalMove(runner, playerCurrentPos, kWallReturnSeconds).bindTo(this).onComplete([this] {
                finishWallReturn();
            });
        return;
    }
    if (!moving) return;
    const Vec3 at = moveTowards(runner->localPosition(), playerNextPos, playerSpeed * Time::deltaTime);
    runner->setLocalPosition(at);
    Animator* anim = p->playerAnimator.get();
    // Still on the way: input stays closed and the walking sound and animation run. Below this,
    // the arrival undoes all three.
    if (Vec3::distance(at, playerNextPos) > kArrived) {
        controlPlayerSound(true);
        clickable = false;
        if (anim) anim->setSpeed(playerSpeed);
        return;
    }
    controlPlayerSound(false);
    if (anim) anim->setSpeed(0);
    moving = false;
    clickable = true;
    const bool onTrail = std::any_of(visitedBlockPos.begin(), visitedBlockPos.end(),
                                     [at](Vec3 v) { return Vec3::distance(v, at) < kSamePoint; });
    // A point already on the trail means a step back, so the last point goes: with trail S, A, B,
    // walking back to A leaves S, A. A new point extends the trail.
    if (onTrail) removeLine();
    else addLine();
}

void Q27_MazeGenerator::finishWallReturn() {
    Q27_Player* p = player.get();
    if (p) p->hitWallEffect();
    // This repeated point is temporary. After a hit during a move, moving is still set, so the
    // next movePlayer arrives at once, finds the point on the trail and removes it; that same pass
    // reopens input.
    addLine();
    // The goal becomes the cell the runner was returned to, or it would head for the wall again.
    playerNextPos = playerCurrentPos;
    if (p) Tweens::kill(p->transform());
    wallReturn_ = {};
    playerReturnFromWall = false;
}

void Q27_MazeGenerator::moveGhost() {
    if (levelDone) return;
    if (AudioSource* s = ghostWalkingSound.get(); s && games::appSoundOn() && !s->enabled()) s->setEnabled(true);
    Q27_Ghost* g = ghost.get();
    const int32_t pathLength = static_cast<int32_t>(shortestPath.size());
    if (g && ghostStep < pathLength) {
        if (TrailRenderer* trail = playerTrailRenderer.get(); trail && !trail->enabled()) trail->setEnabled(true);
        // ghostStep is the index of the path cell being walked to. With speed 0, as in the first
        // two tutorial steps, the rival ticks off the cell it stands on and gets no further.
        const Vec3 goal = cellCentre(shortestPath[static_cast<size_t>(ghostStep)]);
        const Vec3 at = moveTowards(g->transform()->localPosition(), goal, ghostSpeed * Time::deltaTime);
        g->transform()->setLocalPosition(at);
        Animator* anim = g->ghostAnimator.get();
        if (anim) anim->setSpeed(ghostSpeed);
        std::optional<eQ27Direction> dir;
        // Near the goal no direction is set and the last picture stays. With the goal at x = 1,
        // the rival faces right at 0.5 but keeps its picture at 0.8. Sideways movement is tested
        // before up and down.
        if (at.x > goal.x + kFacingMargin) dir = eQ27Direction::LEFT;
        else if (goal.x > at.x + kFacingMargin) dir = eQ27Direction::RIGHT;
        else if (at.y > goal.y + kFacingMargin) dir = eQ27Direction::DOWN;
        else if (goal.y > at.y + kFacingMargin) dir = eQ27Direction::UP;
        if (dir && anim) Q27::showFacing(anim, g->transform(), "tortoise", Q27::facingFor(*dir, cameraRotation));
        if (std::fabs(at.x - goal.x) <= kArrived && std::fabs(at.y - goal.y) <= kArrived) ++ghostStep;
    }
    // Tested after the step, so reaching the last cell ends the round in the same frame. An empty
    // path ends it at once.
    if (ghostStep >= pathLength) {
        // Set before the round is reported, so this method returns early on later frames and the
        // loss counts once.
        levelDone = true;
        isSuccessful = false;
        if (Q27_GameController* c = gm.get(); c && c->tutorialRuns() && (c->tutorialStepID == 2 || c->tutorialStepID == 3))
            c->tutorialRivalFirst();
        levelCompleted(false);
    }
}

void Q27_MazeGenerator::handleRotation() {
    // The angle is absolute, not added to the last one, and stays until another step matches. An
    // entry of step 5 and angle 90 turns the view when the rival sets off for path index 5.
    for (const RotationStep& r : rotationSteps)
        if (ghostStep == r.step) cameraRotation = r.angle;
    Q27_GameController* g = gm.get();
    // More than three points means the start and three cells beyond it. This comes after the loop,
    // so it overrides an angle set there.
    if (g && g->tutorialRuns() && g->tutorialStepID == 3 && visitedBlockPos.size() > 3 && !isSuccessful) cameraRotation = 180;
    Camera* c = cam.get();
    const Vec3 camEuler = c ? c->transform()->eulerAngles() : Vec3{};
    // Only the roll about z is replaced; the camera's own x and y angles are kept.
    targetRotation = Quat::euler(camEuler.x, camEuler.y, static_cast<float>(cameraRotation));
    const float factor = Time::deltaTime * cameraRotationSpeed;
    if (c) turnTowards(c->transform(), targetRotation, factor);
    // The figures turn to the same rotation as the camera, which keeps them upright on the screen
    // while the maze appears to turn around them.
    if (Q27_Ghost* gh = ghost.get()) turnTowards(gh->transform(), targetRotation, factor);
    if (Q27_Target* t = target.get()) turnTowards(t->transform(), targetRotation, factor);
    if (Q27_Player* p = player.get()) turnTowards(p->transform(), targetRotation, factor);
}
