#pragma once
// Game Q17 (no game id, opened from the developer launcher): coloured birds fly up in groups,
// first one bird, then groups of three. In each group of three one colour is right: the
// colour a bird of the previous group carried and the game carried over. The player taps one
// bird per group; arrows show the right bird and the others, and the birds fly off before the
// next group comes. Right taps score with a growing bonus; wrong ones cost one of five
// chances (three hearts show). Play stops (time scale 0) when the chances or the 180 s clock
// run out; the launcher's exit unloads the scene and the time scale with it. Nothing is
// recorded or submitted. The birds find the controller as the object named "Game_Manager".
#include <array>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "games/common/controller/ControllerGame.h"
#include "games/prototypes/Q17/Q17_Constants.h"

class Q17_Animal;

class Q17_MainController
    : public games::controller::ControllerGameManager<Q17::Q17_Constants, Q17::eQ17FxSoundStates, Q17::eQ17EnvironmentSoundStates> {
public:
    static constexpr const char* kAddress = "Q17";
    static constexpr const char* kObjectName = "Game_Manager";
    static constexpr const char* kSongSound = "ANIMAL_Bird_Singing_Spring_mono";
    static constexpr const char* kRightSound = "UI_Toggle_Voice_Tripe_Note_Enable_stereo";
    static constexpr const char* kWrongSound = "SPACE_WARP_Type_01_Warp_A_stereo";
    static constexpr float kPause = 5;          // the arrow pause's start value
    static constexpr float kFlyOffBelow = 4.5f; // the birds fly off once the pause is below this
    static inline const engine::Vec3 kSpawn{0, -7.5f, 1};

    // Makes a copy of a template under the given parent.
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // The group number, the right bird and the other two of the group on screen.
    static inline int Level = 1;
    static inline engine::Ref<Q17_Animal> CorrectBird, otherBird, thirdBird;
    static inline bool flag = false;   // the last bird built was the right one
    static inline bool flag1 = false;  // the group has a third bird
    static void resetStatics();

    Q17_MainController();

    // --- Scene ---
    engine::Color s1, s2, s3, s4, s5, s6;
    std::function<Q17_Animal*(engine::GameObject* parent)> animal;
    Template ok, falseOk, falseOk2;
    engine::Ref<engine::GameObject> cloneParent;
    int numberOfAnimalsAtGivenTime = 3;

    // --- Play state ---
    std::vector<engine::Color> animalColors;
    int numberOfAnimals = 0;
    int dogruOlanID = 0;   // the colour carried over into the coming group
    int eskiDogruID = 0;   // the colour that is right in the group on screen
    std::vector<int> ayniGrup;
    std::vector<int> oncekiYanlisIDler;
    engine::Ref<engine::GameObject> currentArrow, falseArrow, falseArrow2;
    float timer = kPause;
    bool flagTimer = false;
    bool alreadyClick = false;
    engine::Ref<engine::SpriteRenderer> animalSpriteRenderer;

    void awake() override;
    void start() override;
    void update() override;

    Q17_Animal* SpawnAnimal(int id, bool isCorrect);
    void NextLevel();
    void SetArrays();
    static engine::Vec3 ExitPointForBirds();
    // A press on a bird: counted once per group once some bird has reached its place.
    void birdTapped(Q17_Animal* bird);
    // The points a right tap adds with TrueAnswer at t after it.
    static int rightTapPoints(int t);

private:
    void onAnimalClicked();
};
