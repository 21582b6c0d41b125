#pragma once
// A level-behaviour game for the base's tests, not in the catalogue: a round of answers
// that the test gives through AnswerSource. Each test picks its variation points in testSetup()
// before it loads the game; the four roles are the base's with as little of their own as
// a game needs.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/models/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "games/common/levelbehaviour/AudioControllerBase.h"
#include "games/common/levelbehaviour/GameManagerBase.h"
#include "games/common/levelbehaviour/LevelBehaviourBase.h"
#include "games/common/levelbehaviour/UIControllerBase.h"

namespace Quorvel_LevelTestGame {

enum class AudioFxType { Success = 0, Fail = 1, Miss = 2 };

} // namespace Quorvel_LevelTestGame

template <>
struct EnumNames<Quorvel_LevelTestGame::AudioFxType> {
    using E = Quorvel_LevelTestGame::AudioFxType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{
        {{E::Success, "Success"}, {E::Fail, "Fail"}, {E::Miss, "Miss"}}};
};

namespace Quorvel_LevelTestGame {

namespace lb = games::levelbehaviour;

inline constexpr const char* kGameId = "Level_Test_Game";
inline constexpr const char* kIntroFlag = "LevelTestGame_IntroCompleted";
inline constexpr const char* kClip = "Assets/Videos/Intro/Level_Test_Game";

struct TestSetup {
    std::function<void(lb::LevelGameOptions&)> configure;
    float levelTimer = 10;
    bool loadStartsTimer = true;
    bool loadShowsTimer = true;
    // The game's own end: 0.5 s, the end panel, 0.25 s, GameOver.
    bool ownEnd = false;
    bool blurEndPanel = false;
    bool introPlaysTheme = false;
    bool videoBesidePanel = false;
    lb::FxChoice fxChoice = lb::FxChoice::Random;
    std::vector<lb::AudioFxData<AudioFxType>> fx;
    std::function<float(int correct, int wrong)> formula = [](int c, int) { return 15.0f * c; };
    // A whole score of the game's own, handed over as it is (in place of the formula).
    std::function<int32_t(int correct, int wrong)> wholeScore;
};
// The choices of the next scene built (a test resets it in its set-up).
TestSetup& testSetup();

class AnswerSource : public engine::Component {
public:
    engine::Event<bool> AnswerGiven;
};

class AudioController : public lb::AudioControllerBase<AudioFxType> {};

class UIController : public lb::UIControllerBase {};

class LevelBehaviour : public lb::LevelBehaviourBase {
public:
    engine::Ref<AnswerSource> _answers;
    int CorrectAnswers = 0;
    int _falseAnswers = 0;
    int loads = 0;
    int finishes = 0;
    double loadedAt = -1;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnLoad() override;
    void ReportFinish() override;

private:
    void OnAnswerGiven(bool correct);
    engine::EventHandle _answerHandle = 0;
};

class GameManager : public lb::GameManagerBase<GameManager, AudioController> {
public:
    static constexpr int32_t MaxLevel = 30;
    GameManager();

    void CustomStart() override;
    void LoadLevel() override;
    void Finish(int correctCount, int falseCount);

    double customStartAt = -1;
    int loadLevelCalls = 0;
    int finishCalls = 0;
    double ownEndStartedAt = -1;

protected:
    engine::Routine GameOverRoutine() override;

private:
    engine::Routine OwnEndRoutine();
};

void registerScene();

} // namespace Quorvel_LevelTestGame
