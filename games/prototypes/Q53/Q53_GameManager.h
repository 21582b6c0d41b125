#pragma once
// Game Q53 (no game id, opened from the developer launcher): each level shows a path and a
// goal at its end; the player drives a dot from the path's start to the goal with two
// steering wheels (left: horizontal speed, right: vertical speed). While the dot is off the
// path a 2 s allowance runs down; when it runs out the level is lost and the game falls
// back one level (level 1 only puts the dot back). A goal reached with allowance left
// scores and moves on; after level 20 play stops. The score is only shown.
//
// The manager uses only the sound operations of the game base: no count-down, no result.
// It drives the shell's main camera (the scene manager puts it back when the scene
// unloads) and gives it a clip range round its own z while the scene lives, since the
// camera stands at z 1 or just in front of the dot and must still show the play area.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "games/common/controller/ControllerGame.h"
#include "games/prototypes/Q53/Q53_Constants.h"

class Q53_GameManager
    : public games::controller::ControllerGameManager<Q53::Q53_Constants, Q53::eQ53FxSoundStates, Q53::eQ53EnvironmentSoundStates> {
public:
    static constexpr const char* kAddress = "Q53";
    static constexpr const char* kWinSound = "UI_Toggle_Voice_Tripe_Note_Enable_stereo";
    static constexpr const char* kLossSound = "SPACE_WARP_Type_01_Warp_A_stereo";
    static constexpr int32_t kLastLevel = 20;
    static constexpr float kAllowance = 2;
    static constexpr float kClearPause = 1;
    // The camera's clip range while the game runs (round its own z).
    static constexpr float kNearClip = -20, kFarClip = 1000;
    static inline const engine::Vec3 kParkedCamera{0, 1, 100};
    static inline const engine::Vec3 kLevelOneCamera{0, 0.9f, 1};
    static inline const engine::Vec3 kLevelOneDot{0, 0.2f, 0};
    static constexpr float kWall1X = -6.58f, kWall2X = 11.48f, kWall3Y = -5.42f, kWall4Y = 5.6f;
    static constexpr float kFollowZ = -0.7f;  // the camera's z from the dot's

    // Makes a copy of a template under a parent at a position.
    using Template = std::function<engine::GameObject*(engine::GameObject* parent, engine::Vec3 position)>;

    Q53_GameManager();

    // --- Scene ---
    engine::Ref<engine::GameObject> player;
    Template pathObject;
    Template finalPoint;
    engine::Ref<engine::Transform> pathSpawnPos;
    engine::Ref<engine::GameObject> cloneParent;
    engine::Vec3 camStartPos{0, 0, -10};
    std::array<engine::Ref<engine::GameObject>, 4> wall;        // wall1 .. wall4
    std::array<engine::Ref<engine::Transform>, 4> wallPos;      // wall1Pos .. wall4Pos
    engine::Ref<engine::GameObject> tick, wrong;
    engine::Ref<engine::Canvas> gameCanvas;
    engine::Ref<engine::Text> Sure, Level, Point;
    engine::Ref<engine::GameObject> finishBoard;  // shown to the parked camera at the end
    // The levels' paths (BeginnerPathOne .. BeginnerPath20), in path-local points.
    std::array<std::vector<engine::Vec3>, kLastLevel> BeginnerPaths;

    // --- State ---
    int32_t level = 1;
    int32_t TrueAnswer = 0;
    float score = 0;
    bool canPlay = false;
    int camState = 0;
    bool flag1 = true;
    bool controlLevel = false, controlLevel1 = false;
    float timer = 1;
    engine::Ref<engine::Camera> mainCamera;
    int pathLength = 0;
    // The off-path allowance in seconds (reset when the scene wakes and after every level).
    static inline float sapmaCounter = kAllowance;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // The points of a level's path (none outside 1..20).
    const std::vector<engine::Vec3>* pathOf(int32_t atLevel) const;
    void SetPath();
    engine::Routine CreateFinal(engine::Ref<engine::GameObject> path);
    engine::Routine ClearRound();
    engine::Routine NewRoundTimer();
    void Arrived();
    void Failed() { canPlay = false; }
    void PointSystem();
    void CamStates();
    // The points a goal adds with t goals reached before it.
    static float pointsFor(int32_t t);

    void PlayFxBySoundState(Q53::eQ53FxSoundStates state, float volume = 1, float pitch = 1) { playFxState(state, volume, pitch); }

private:
    void followDot();
    void lost();
    // The end of a won or lost round: the walls back, the mark's clock started, the
    // allowance refilled and the round cleared.
    void endRound(bool& markClock);
    engine::Vec3 dotPosition() const;
    void setDotPosition(engine::Vec3 p);
    void setCamera(engine::Vec3 p);

    float savedNear_ = 0.3f, savedFar_ = 1000;
    bool clipSaved_ = false;
};
