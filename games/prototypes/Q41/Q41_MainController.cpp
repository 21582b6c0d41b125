/*
 * Runs two endless roads: pieces are picked at random, coloured in sections and laid ahead, and
 * each runner follows the path that belongs to its piece. createRoadParts() queues the piece's
 * index for getNextPathWithOffset() and the start of each section for controlButtonColorChanges().
 * update() lays new road, recolours buttons as a section comes near, moves the camera, then scores
 * by comparing each runner's colour with that of its button. When the clock falls below one second
 * the score is submitted and the game ends.
 */
#include "games/prototypes/Q41/Q41_MainController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "games/common/scene/TimerTexts.h"
#include "games/prototypes/Q41/Q41_ButtonScript.h"
#include "games/prototypes/Q41/Q41_Player.h"

using namespace engine;
using Game_Scripts::Q41::eQ41FxSoundStates;

Q41_MainController::Q41_MainController() : ControllerGameManager({.gameId = {}, .levelChangeLog = games::controller::LevelChangeLog::None}) {}

// Compares the squared distance over r, g, b and a, so kColorMatchEpsilon limits the square: a
// difference of 0.1 in one channel counts as 0.01.
bool Q41_MainController::sameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kColorMatchEpsilon;
}

Color Q41_MainController::partColor(const GameObject* part) {
    const auto* r = part ? part->getComponent<MeshRenderer>() : nullptr;
    return r ? r->material.color : Color::white();
}

void Q41_MainController::setPartColor(GameObject* part, Color c) {
    if (auto* r = part ? part->getComponent<MeshRenderer>() : nullptr) r->material.color = c;
}

// The order matters: createRoadParts() must queue a piece for each road before playerTween() takes
// it, and giveButtonsOffsets() fills the places that are shuffled later.
void Q41_MainController::start() {
    for (int r = 0; r < kRoads; ++r) {
        selectedPathSprites[static_cast<size_t>(r)].clear();
        colorChangingPathSpots[static_cast<size_t>(r)].clear();
        nextRoadTypeIndex[static_cast<size_t>(r)].clear();
    }
    addPaths();
    giveButtonsOffsets();
    createRoadParts(0);
    createRoadParts(1);
    playerTween(0);
    playerTween(1);
}

// A path's index in pathVectors has to equal its piece's index in pathSprites, since one number
// picks both. x is measured from the road's middle, z from where the runner stands when the path
// starts.
void Q41_MainController::addPaths() {
    path1 = {{0, 0, 20}, {-7, 0, 65}, {-4, 0, 110}, {0, 0, 165}};
    path2 = {{-4, 0, 50}, {7, 0, 120}, {0, 0, 165}};
    path3 = {{0, 0, 0}, {0, 0, 60}, {0, 0, 168}};
    pathVectors = {path1, path2};
}

void Q41_MainController::giveButtonsOffsets() {
    buttonPositions = {{-300, -400, 0}, {0, -600, 0}, {300, -400, 0}, {-300, -700, 0}, {300, -700, 0}};
    for (size_t i = 0; i < buttons.size() && i < buttonPositions.size(); ++i)
        if (Q41_ButtonScript* b = buttons[i].get()) b->setButtonOffset(buttonPositions[i]);
}

// Changes nothing if no piece can be made, so update() tries again on the next frame. A negative
// roadID becomes a huge size_t and fails the same range test as one too large.
void Q41_MainController::createRoadParts(int roadID) {
    const auto road = static_cast<size_t>(roadID);
    if (pathSprites.empty() || road >= kRoads) return;
    const int k = Random::range(0, static_cast<int>(pathSprites.size()));
    GameObject* piece = pathSprites[static_cast<size_t>(k)] ? pathSprites[static_cast<size_t>(k)](pathContainer.get()) : nullptr;
    if (!piece) return;
    piece->transform()->setPosition({static_cast<float>(roadID) * kRoadSpacing, 0, currentZOffset[road]});
    piece->transform()->setRotation(Quat::identity());
    pathsOnScreen.emplace_back(piece);
    checkPathsCanRemoved();

    auto& parts = selectedPathSprites[road];
    parts.clear();
    for (const auto& child : piece->children()) parts.emplace_back(child.get());
    colorRoadParts(numberOfColorChanges, roadID);
    nextRoadTypeIndex[road].push_back(k);
    // The last child is taken as the far end, so a piece's children must be in road order.
    if (!parts.empty() && parts.back()) currentZOffset[road] = parts.back()->transform()->position().z + kPieceEndGap;
}

// Splits a piece into up to n runs of parts, with no colour drawn twice. The colour in
// lastUsedColors is left out too, so that a piece does not begin with the one the previous piece
// ended in.
void Q41_MainController::colorRoadParts(int n, int roadID) {
    const auto road = static_cast<size_t>(roadID);
    const auto& parts = selectedPathSprites[road];
    const int m = static_cast<int>(parts.size());
    std::vector<Color> candidates;
    for (const Color& c : colors)
        if (!sameColor(c, lastUsedColors[road])) candidates.push_back(c);
    int s = 0;
    for (int i = 0; i < n && s < m; ++i) {
        if (candidates.empty()) {
            Log::warning("Q41: too few colours for the sections of a road piece");
            return;
        }
        const size_t pick = static_cast<size_t>(Random::range(0, static_cast<int>(candidates.size())));
        const Color color = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<long>(pick));
        int e = 0;
        if (i == n - 1) {
            e = m;
            lastUsedColors[road] = color;
        } else {
            // With numberOfColorChanges 3 and 20 parts, the first end is drawn from 3 to 16; if it
            // is 9, the second comes from 12 to 17 and the last run takes the rest. The clamp
            // leaves a run at least one part when a short piece gives no proper range.
            e = std::clamp(Random::range(s + 3, m + i - numberOfColorChanges), s + 1, m);
        }
        for (int p = s; p < e; ++p) setPartColor(parts[static_cast<size_t>(p)].get(), color);
        GameObject* start = parts[static_cast<size_t>(s)].get();
        colorChangingPathSpots[road].emplace_back(start);
        if (gateInstance && start) {
            if (GameObject* ring = gateInstance(gatesContainer.get())) {
                ring->transform()->setPosition(start->transform()->position());
                if (ring->children().size() > 1) {
                    GameObject* hoop = ring->children()[1].get();
                    setPartColor(hoop, color);
                    // A full turn ends at the angle it began with, so without FastBeyond360 there
                    // would be no rotation to play. Incremental loops add each turn to the last.
                    tweenLocalRotate(hoop->transform(), {0, 0, 360}, kRingSpinSeconds, RotateMode::FastBeyond360)
                        .setRelative()
                        .setEase(Ease::Linear)
                        .setLoops(-1, LoopType::Incremental);
                    // The hoop is stored because the tween runs on it; clean-up reaches the ring
                    // as its parent.
                    gates.emplace_back(hoop);
                }
            }
        }
        s = e;
    }
}

// Takes the oldest queued piece of the road. For piece 0 and a runner at z 165, the first point's
// z 20 becomes 185 and the last one's 165 becomes 330. The result is empty without a runner, a
// queued piece or a path for its index.
std::vector<Vec3> Q41_MainController::getNextPathWithOffset(int roadID) {
    const auto road = static_cast<size_t>(roadID);
    Q41_Player* p = player[road].get();
    if (!p || nextRoadTypeIndex[road].empty()) return {};
    const int k = nextRoadTypeIndex[road].front();
    nextRoadTypeIndex[road].pop_front();
    if (k < 0 || static_cast<size_t>(k) >= pathVectors.size()) return {};
    const float z = p->transform()->position().z;
    std::vector<Vec3> points;
    for (const Vec3& v : pathVectors[static_cast<size_t>(k)]) points.push_back({v.x + static_cast<float>(roadID) * kRoadSpacing, 0, v.z + z});
    return points;
}

// Each finished path starts the next through its completion callback. An empty result ends that
// chain, so road must be queued before the runner gets there.
void Q41_MainController::playerTween(int roadID) {
    Q41_Player* p = player[static_cast<size_t>(roadID)].get();
    if (!p) return;
    std::vector<Vec3> points = getNextPathWithOffset(roadID);
    if (points.empty()) {
        Log::warning("Q41: no road ahead of runner " + std::to_string(roadID));
        return;
    }
    PathOptions options;
    options.type = PathType::Linear;
    options.mode = PathMode::Full3D;
    options.resolution = 10;
    options.lookAhead = 0.01f;
    tweenPath(p->transform(), std::move(points), kPathSeconds, options)
        .setEase(Ease::Linear)
        .bindTo(this)
        .onComplete([this, roadID] { playerTween(roadID); });
}

// Acts only when the piece count reaches kPiecesOnScreen; the exact test is enough because it
// follows each single addition. After dropping the two oldest pieces it measures gates and scenery
// from runner 0.
void Q41_MainController::checkPathsCanRemoved() {
    if (pathsOnScreen.size() != kPiecesOnScreen) return;
    for (int i = 0; i < 2; ++i) {
        if (GameObject* old = pathsOnScreen.front().get()) GameObject::destroy(old);
        pathsOnScreen.erase(pathsOnScreen.begin());
    }
    Q41_Player* lead = player[0].get();
    if (!lead) return;
    const float z = lead->transform()->position().z;
    for (auto it = gates.begin(); it != gates.end();) {
        GameObject* hoop = it->get();
        if (!hoop) {
            it = gates.erase(it);
        } else if (hoop->transform()->position().z < z - 15) {
            // The spin loops for ever, so it is stopped before its target is destroyed.
            Tweens::kill(hoop->transform());
            if (GameObject* ring = hoop->parent()) GameObject::destroy(ring);
            it = gates.erase(it);
        } else {
            ++it;
        }
    }
    Transform* lo = environmentSpawnMin.get();
    Transform* hi = environmentSpawnMax.get();
    if (!lo || !hi) return;
    const Vec3 a = lo->position(), b = hi->position();
    for (const auto& r : environmentObjects) {
        GameObject* go = r.get();
        if (!go) continue;
        const Vec3 at = go->transform()->position();
        // Scenery at least 250 ahead stays. The rest gets a random x and z between the two
        // markers, which may stand either way round, and keeps its height.
        if (at.z >= z + 250) continue;
        go->transform()->setPosition({Random::range(std::min(a.x, b.x), std::max(a.x, b.x)), at.y,
                                      Random::range(std::min(a.z, b.z), std::max(a.z, b.z))});
    }
}

void Q41_MainController::controlButtonColorChanges(int roadID) {
    const auto road = static_cast<size_t>(roadID);
    // During a drag the spot stays queued, so it can still be handled after the drop.
    if (dragging) return;
    auto& spots = colorChangingPathSpots[road];
    while (!spots.empty() && !spots.front()) spots.pop_front();
    if (spots.empty()) return;
    Q41_Player* p = player[road].get();
    if (!p) return;
    GameObject* part = spots.front().get();
    if (part->transform()->position().z - p->transform()->position().z >= kSectionWarning) return;
    shuffleButtons();
    if (road < buttons.size())
        if (Q41_ButtonScript* b = buttons[road].get()) b->setButtonColor(partColor(part));
    spots.pop_front();
}

// With five buttons the five places are used up, so each gets its own. Buttons 0 and 1 keep their
// colours here; those after them become decoys.
void Q41_MainController::shuffleButtons() {
    availableButtonPositions.insert(availableButtonPositions.end(), buttonPositions.begin(), buttonPositions.end());
    for (const auto& r : buttons) {
        if (availableButtonPositions.empty()) break;
        const size_t pick = static_cast<size_t>(Random::range(0, static_cast<int>(availableButtonPositions.size())));
        if (Q41_ButtonScript* b = r.get()) b->setButtonOffset(availableButtonPositions[pick]);
        availableButtonPositions.erase(availableButtonPositions.begin() + static_cast<long>(pick));
    }
    if (buttons.size() < 2 || !buttons[0] || !buttons[1]) return;
    const Color c0 = buttons[0]->currentButtonColor, c1 = buttons[1]->currentButtonColor;
    // A decoy differs from the colours of buttons 0 and 1 (the draw needs one that does).
    const bool anyOther = std::any_of(colors.begin(), colors.end(), [&](Color c) { return !sameColor(c, c0) && !sameColor(c, c1); });
    if (!anyOther) {
        Log::warning("Q41: no colour left for the decoy buttons");
        return;
    }
    for (size_t i = 2; i < buttons.size(); ++i) {
        Q41_ButtonScript* b = buttons[i].get();
        if (!b) continue;
        Color c;
        do c = colors[static_cast<size_t>(Random::range(0, static_cast<int>(colors.size())))];
        while (sameColor(c, c0) || sameColor(c, c1));
        b->setButtonColor(c);
    }
}

void Q41_MainController::update() {
    for (int r = 0; r < kRoads; ++r) {
        Q41_Player* p = player[static_cast<size_t>(r)].get();
        ParticleSystem* ps = playerParticleSystems[static_cast<size_t>(r)].get();
        if (p && ps) ps->transform()->setPosition(p->transform()->position() + kParticleOffset);
    }
    for (int r = 0; r < kRoads; ++r) {
        Q41_Player* p = player[static_cast<size_t>(r)].get();
        // New road is due once the built end is no further than the threshold ahead of the runner,
        // at most one piece per road and frame.
        if (p && currentZOffset[static_cast<size_t>(r)] <= p->transform()->position().z + zOffsetThresholdForNewPath) createRoadParts(r);
        controlButtonColorChanges(r);
    }
    if (Camera* c = mainCam.get())
        if (Q41_Player* lead = player[0].get())
            c->transform()->setPosition({kCameraOffset.x, kCameraOffset.y, lead->transform()->position().z + kCameraOffset.z});
    // Scoring comes before the clock, so the final frame's points are in the submitted score.
    checkColorsCorrect();
    updateTime();
}

// Each call adds or takes one point per runner, in order, and stops at 0. From 0, a miss by runner
// 0 and a match by runner 1 give 1; the other way round gives 0. The isPlaying() tests keep a
// running effect from being restarted every frame.
void Q41_MainController::checkColorsCorrect() {
    for (size_t i = 0; i < kRoads; ++i) {
        Q41_Player* p = player[i].get();
        Q41_ButtonScript* b = i < buttons.size() ? buttons[i].get() : nullptr;
        ParticleSystem* ps = playerParticleSystems[i].get();
        if (!p || !b) continue;
        if (sameColor(p->currentPlayerColor, b->currentButtonColor)) {
            if (ps && !ps->isPlaying()) ps->play();
            ++Score;
        } else {
            if (ps && ps->isPlaying()) ps->stop();
            if (Score > 0) --Score;
        }
    }
    if (Text* t = scoreText.get()) {
        std::string s = kScoreLabel + std::to_string(Score);
        if (t->text() != s) t->setText(std::move(s));
    }
}

void Q41_MainController::updateTime() {
    time -= Time::deltaTime;
    const auto whole = static_cast<int32_t>(time);
    if (whole != shownSecond_) {
        shownSecond_ = whole;
        SetTimerText(games::scene::wholeSecondsText(time));
    }
    // Below 1 the whole seconds have reached 0. ended_ lets this run once although the clock goes
    // on falling.
    if (time < 1 && !ended_) {
        ended_ = true;
        gameScoreViewModel.score = Score;
        PlayFxBySoundState(eQ41FxSoundStates::LEVEL_UP, 1, 1);
        SubmitScore(gameScoreViewModel, gameScoreConfigModel, eGameOverStatus::GAMEOVER);
        GameOver();
    }
}
