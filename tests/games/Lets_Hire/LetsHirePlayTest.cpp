// Whole plays of "Lets_Hire" from the loading scene: the intro (skip button only once it has
// been seen), the criteria and avoid panels, decisions at the buttons' screen points with
// right and wrong answers planned, the clock ending the play, and the result handed over.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cmath>
#include <string>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "games/Lets_Hire/GameManager.h"
#include "games/Lets_Hire/LetsHireScene.h"
#include "games/Lets_Hire/LevelBehaviour.h"
#include "games/Lets_Hire/PanelController.h"
#include "games/Lets_Hire/Paper.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;
using namespace Quorvel_zizuVodazeze;

class LetsHirePlay : public qtest::GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        LetsHireScene::registerScene();
        Random::seed(42);
    }

    void loadAt(int32_t savedLevel) {
        setSavedLevel(GameManager::kGameId, savedLevel);
        ASSERT_TRUE(loadGame(GameManager::kGameId));
        manager = game<GameManager>();
        ASSERT_TRUE(manager);
        level = manager->Level();
        ASSERT_TRUE(level);
        panel = level->gameObject()->getComponentInChildren<PanelController>(true);
        ASSERT_TRUE(panel);
    }
    GameObject* find(const std::string& name) const {
        for (Transform* t : {level->transform()})
            if (GameObject* g = findUnder(t, name)) return g;
        return nullptr;
    }
    static GameObject* findUnder(Transform* t, const std::string& name) {
        if (t->gameObject()->name() == name) return t->gameObject();
        for (int i = 0; i < t->childCount(); ++i)
            if (GameObject* g = findUnder(t->child(i), name)) return g;
        return nullptr;
    }
    bool waitForPlay() {
        return rt->stepUntil([&] { return level->timerRunning(); }, 60 * 10);
    }
    bool meets() const { return ResumeData::CheckCirterias(level->_currentResume, level->_criterias, level->_badCriteria); }

    GameManager* manager = nullptr;
    LevelBehaviour* level = nullptr;
    PanelController* panel = nullptr;
};

TEST_F(LetsHirePlay, AWholePlayWithPlannedRightAndWrongDecisionsThenTheSkipOnTheSecondPlay) {
    constexpr int32_t kStartLevel = 13;  // every kind of criterion and a person to avoid
    loadAt(kStartLevel);
    EXPECT_FALSE(ui().topbarTimerVisible);

    // The first play: no skip button, the intro runs to its end.
    ASSERT_TRUE(rt->stepUntil([&] { return manager->introRunning(); }, 60 * 10));
    EXPECT_EQ(manager->PlayerLevel, kStartLevel);
    bool skipShown = false;
    ASSERT_TRUE(rt->stepUntil([&] {
        skipShown = skipShown || (manager->_uiController->_skipButton && manager->_uiController->_skipButton->activeSelf());
        return manager->introEnded();
    }, 60 * 15));
    EXPECT_FALSE(skipShown);
    EXPECT_EQ(Prefs::getInt(GameManager::kVideoCompleted, 0), 1);
    advance(0.6);
    EXPECT_FALSE(manager->_videoCanvasObject->activeSelf());

    // Criteria (age, education, language, skill) and the person to avoid.
    ASSERT_EQ(level->_criterias.size(), 4u);
    ASSERT_TRUE(level->_badCriteria.has_value());
    EXPECT_EQ(level->_minCount, 12);
    EXPECT_EQ(panel->_targetText->text(), "/ 12");
    EXPECT_TRUE(panel->_criteriaPanel->activeSelf());
    // Decisions before the first resume count for nothing.
    panel->AcceptButton();
    EXPECT_EQ(level->_correctCount + level->_failCount, 0);
    advance(0.5);
    tapControl(panel->_criteriaNextButton.get());
    advance(1.0);
    EXPECT_TRUE(panel->_avoidPanel->activeSelf());
    EXPECT_EQ(panel->_avoidText->text(), level->_badCriteria->Name);
    keyTap(SDLK_RETURN);  // the avoid panel's next button
    ASSERT_TRUE(waitForPlay());
    EXPECT_TRUE(panel->_correctPanel->activeSelf());
    EXPECT_TRUE(panel->_resumePanel->activeSelf());
    // The top bar's (hidden) timer text follows the time left, rounded up.
    advance(0.5);
    EXPECT_EQ(ui().topbarTimerText, std::to_string(static_cast<int>(std::ceil(level->TimerRemaining()))));
    GameObject* accept = find("AcceptButton");
    GameObject* reject = find("RejectButton");
    ASSERT_TRUE(accept && reject);

    // Decisions: every third one wrong on purpose; one press inside the cooldown is ignored.
    int planned = 0, right = 0, wrong = 0;
    bool cooldownChecked = false;
    while (!level->_finished) {
        const bool isRight = meets();
        const bool answerWrong = planned % 3 == 2;
        const bool accepting = answerWrong ? !isRight : isRight;
        if (planned % 2 == 0) tapControl(accepting ? accept : reject);
        else keyTap(accepting ? SDLK_RIGHT : SDLK_LEFT);
        if (level->_finished) break;
        ++planned;
        (answerWrong ? wrong : right) += 1;
        ASSERT_EQ(level->_correctCount, right);
        ASSERT_EQ(level->_failCount, wrong);
        if (!cooldownChecked) {
            tapControl(accept);
            EXPECT_EQ(level->_correctCount + level->_failCount, planned);
            cooldownChecked = true;
        }
        advance(0.8);
    }
    EXPECT_GT(planned, 10);
    EXPECT_EQ(logCount("Finished"), 1);
    // Decisions after the time is up are ignored.
    panel->AcceptButton();
    EXPECT_EQ(level->_correctCount + level->_failCount, right + wrong);
    EXPECT_TRUE(panel->_endPanel->activeSelf());

    ASSERT_TRUE(rt->stepUntil([&] { return lastResult() != nullptr; }, 60 * 3));
    auto result = lastResult();
    const bool success = right >= 12;
    EXPECT_EQ(result->level, kStartLevel + (success ? 1 : -1));
    EXPECT_EQ(result->score, static_cast<int>(std::ceil(static_cast<double>(right) / (right + wrong) * 500)));
    EXPECT_EQ(result->stat, right);
    EXPECT_EQ(lastStatus(), eGameOverStatus::GAMEOVER);
    auto stats = lastStats(GameManager::kGameId);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].first, "numberOfCorrectAnswers");
    EXPECT_EQ(std::get<int32_t>(stats[0].second), right);
    EXPECT_EQ(stats[1].first, "numberOfWrongAnswers");
    EXPECT_EQ(std::get<int32_t>(stats[1].second), wrong);
    auto descriptions = lastStatDescriptions(GameManager::kGameId);
    ASSERT_EQ(descriptions.size(), 2u);
    EXPECT_EQ(descriptions[0], (std::pair<std::string, std::string>{"0-numberOfCorrectAnswers", "Number of correct answers"}));
    EXPECT_EQ(descriptions[1], (std::pair<std::string, std::string>{"1-numberOfWrongAnswers", "Number of wrong answers"}));
    ASSERT_TRUE(stepUntilGameOver(10));
    ASSERT_TRUE(waitForTransition());
    EXPECT_FALSE(gameScene(GameManager::kGameId));

    // The second play: the skip button shows and ends the intro at once, once.
    loadAt(kStartLevel);
    ASSERT_TRUE(rt->stepUntil([&] { return manager->introRunning(); }, 60 * 10));
    GameObject* skip = manager->_uiController->_skipButton.get();
    ASSERT_TRUE(skip && skip->activeInHierarchy());
    tapControl(skip);
    EXPECT_TRUE(manager->introEnded());
    EXPECT_FALSE(manager->introRunning());
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_TRUE(panel->_criteriaPanel->activeSelf());
    manager->SkipVideo();
    advance(1);
    EXPECT_EQ(logCount("Finished"), 1);
}

TEST_F(LetsHirePlay, NoDecisionAtLevelOneScoresZeroAndLeavesLevelZero) {
    loadAt(1);
    ASSERT_TRUE(rt->stepUntil([&] { return manager->introEnded(); }, 60 * 15));
    ASSERT_TRUE(level->_criterias.size() == 1u && !level->_badCriteria);
    panel->_criteriaNextButton->getComponent<Button>()->press();
    ASSERT_TRUE(waitForPlay());
    // The criteria shown again cost 5 s of the play.
    const float before = level->TimerRemaining();
    tapControl(find("CriteriaButton"));
    EXPECT_NEAR(level->TimerRemaining(), before - 5, 0.05);
    EXPECT_TRUE(panel->_criteriaPanel->activeSelf());
    EXPECT_FALSE(panel->_resumePanel->activeSelf());
    tapControl(panel->_showResumeButton.get());
    EXPECT_TRUE(panel->_resumePanel->activeSelf());
    const double started = Time::time;
    ASSERT_TRUE(rt->stepUntil([&] { return level->_finished; }, 60 * 30));
    EXPECT_NEAR(Time::time - started, before - 5, 0.1);
    ASSERT_TRUE(rt->stepUntil([&] { return lastResult() != nullptr; }, 60 * 3));
    EXPECT_EQ(lastResult()->score, 0);
    EXPECT_EQ(lastResult()->level, 0);
    ASSERT_TRUE(stepUntilGameOver(10));
}

TEST_F(LetsHirePlay, CardsAreStampedFlyOffToTheirSideAndAreDestroyedWhenDoneOrCutShort) {
    loadAt(1);
    ASSERT_TRUE(rt->stepUntil([&] { return manager->introEnded(); }, 60 * 15));
    panel->_criteriaNextButton->getComponent<Button>()->press();
    ASSERT_TRUE(waitForPlay());
    GameObject* cards = panel->_cardParent.get();
    ASSERT_TRUE(panel->_currentPaper);
    EXPECT_EQ(panel->_currentPaper->_nameText->text(), level->_currentResume.Name);
    EXPECT_EQ(panel->_currentPaper->_resumeText->text(), Paper::ResumeText(level->_currentResume));

    // Accepted: the tick, the stamp, then the card turns to 40 degrees and flies right.
    Ref<Paper> first = panel->_currentPaper;
    tapControl(find("AcceptButton"));
    ASSERT_TRUE(panel->_currentPaper && panel->_currentPaper != first.get());
    EXPECT_EQ(cards->transform()->child(0)->gameObject(), panel->_currentPaper->gameObject());  // the new card lies below
    EXPECT_TRUE(first->_tick->activeSelf());
    EXPECT_FALSE(first->_cross->activeSelf());
    EXPECT_TRUE(panel->_stamp->gameObject()->activeSelf());
    EXPECT_EQ(panel->_stamp->sprite(), panel->_tickStamp);
    advance(1.05);
    ASSERT_TRUE(first);
    EXPECT_FALSE(panel->_stamp->gameObject()->activeSelf());
    EXPECT_NEAR(first->transform()->localPosition().x, 1550, 1);
    EXPECT_NEAR(first->transform()->localPosition().y, -300, 1);
    EXPECT_NEAR(first->transform()->localEulerAngles().z, 40, 0.5);
    EXPECT_GE(playedCount("LetsHire_Stamp"), 1);
    EXPECT_GE(playedCount("LetsHire_PageFlip"), 1);
    advance(0.4);
    EXPECT_TRUE(first);  // kept 0.5 s after the fly-off ends
    advance(0.2);
    EXPECT_FALSE(first);

    // Rejected: the cross and a fly-off to the left, cut short by the next decision.
    Ref<Paper> second = panel->_currentPaper;
    tapControl(find("RejectButton"));
    EXPECT_TRUE(second->_cross->activeSelf());
    EXPECT_EQ(panel->_stamp->sprite(), panel->_crossStamp);
    advance(0.8);
    ASSERT_TRUE(second);
    EXPECT_LT(second->transform()->localPosition().x, 0);
    EXPECT_LT(second->transform()->localEulerAngles().z > 180 ? second->transform()->localEulerAngles().z - 360
                                                              : second->transform()->localEulerAngles().z,
              0);
    tapControl(find("RejectButton"));
    step();
    EXPECT_FALSE(second);
    EXPECT_GE(playedCount("LetsHire_PageCrumple"), 1);

    // A drag right of the press accepts, as the accept button does.
    advance(0.8);
    const int decided = level->_correctCount + level->_failCount;
    const Vec2 from = screenPointOf(find("SwipeArea"));
    drag(from, {from.x + 200, from.y}, 6);
    EXPECT_EQ(level->_correctCount + level->_failCount, decided + 1);
    EXPECT_TRUE(panel->shedPaper()->_tick->activeSelf());
}

} // namespace
