// The judge, the taps the trial ignores, the demonstration's clock, the level and score rules,
// the checks on sequence files and the errors, in the loaded scene.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/Rhythm_Of_Forest/AudioController.h"
#include "games/Rhythm_Of_Forest/JsonHelper.h"
#include "games/Rhythm_Of_Forest/LevelData.h"
#include "games/Rhythm_Of_Forest/SequenceCheck.h"
#include "games/Rhythm_Of_Forest/SingletonBehaviour.h"
#include "tests/games/Rhythm_Of_Forest/RotfHarness.h"

namespace qtest {
namespace {

using engine::GameObject;
using engine::Time;
using Quorvel_rotf::AudioController;
using Quorvel_rotf::JsonHelper;
using Quorvel_rotf::LevelData;
using Quorvel_rotf::SequenceCheck;
using Quorvel_rotf::SequenceElement;
using Seq = std::vector<SequenceElement>;

// Tests the rules of a trial in the loaded scene, mostly by setting the state of the level and the
// manager directly and calling their methods. Most tests first open the player's turn, since the
// controllers they reach into belong to the loaded scene. The judge test then replaces the
// sequence and the tap timer for each case. Errors are checked through the log: a test reads the
// count of a message before the action and expects exactly one more after it.
class RhythmOfForestRulesTest : public RotfHarness {
protected:
    // Loads a trial and waits for the player's turn.
    void openTurn(int32_t savedLevel = 1) {
        loadAt(savedLevel);
        // A failed assertion here leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(waitForTurn());
    }
    // Puts a sequence of its own on the open trial, as a load would.
    void useSequence(const Seq& s) {
        level->_sequence = s;
        level->_playerSequence.clear();
        // Both verdicts start as true and bad taps clear them, so a false value left by one case
        // would spoil the next.
        level->_success = level->_perfect = true;
        level->_completed = false;
        // The bar is emptied before it is filled, so that mark i belongs to note i of the new
        // sequence.
        level->_barController->Clear();
        level->_barController->SetBar(s);
    }
    bool markShown(size_t i) const {
        const GameObject* mark = level->_barController->_coloredMushrooms.at(i).get();
        return mark && mark->activeSelf();
    }
};

// A trailing note that no case taps keeps the trial open, so the handler's verdict is read
// as it stands after the taps.
const SequenceElement kOpen{0, 9};

// One row of the judge table. The marks list covers only the notes that are tapped, so the
// trailing open note has no entry.
struct JudgeCase {
    const char* name;
    Seq sequence;
    Seq taps;  // index and the tap timer at the press (the first tap always counts as 0)
    bool success, perfect;
    std::vector<bool> marks;
};

TEST_F(RhythmOfForestRulesTest, JudgeTable) {
    ASSERT_NO_FATAL_FAILURE(openTurn());
    const Seq two = {{0, 0}, {1, 1.0f}, kOpen};
    // The judge compares tap i with note i. An offset below 0.1 s keeps the trial perfect, one
    // below 0.25 s keeps it correct, and 0.25 s or more fails it. A wrong mushroom fails the trial
    // but leaves the perfect flag alone, and a mark depends on the mushroom only, so a late tap
    // still shows it. In the last row the first tap counts as 0 against a note at 0.3, which is
    // 0.3 s off and so a miss.
    const std::vector<JudgeCase> cases = {
        {"on time", two, {{0, 0}, {1, 1.0f}}, true, true, {true, true}},
        {"0.0999 late is perfect", two, {{0, 0}, {1, 1.0999f}}, true, true, {true, true}},
        {"0.1 late is correct", two, {{0, 0}, {1, 1.1f}}, true, false, {true, true}},
        {"0.1 early is correct", two, {{0, 0}, {1, 0.9f}}, true, false, {true, true}},
        {"0.2499 late is correct", two, {{0, 0}, {1, 1.2499f}}, true, false, {true, true}},
        {"0.25 late is a miss", two, {{0, 0}, {1, 1.25f}}, false, false, {true, true}},
        {"0.2499 early is correct", two, {{0, 0}, {1, 0.7501f}}, true, false, {true, true}},
        {"0.25 early is a miss", two, {{0, 0}, {1, 0.75f}}, false, false, {true, true}},
        {"wrong mushroom", two, {{0, 0}, {2, 1.0f}}, false, true, {true, false}},
        {"wrong first mushroom", two, {{3, 0}, {1, 1.0f}}, false, true, {false, true}},
        {"right mushrooms in the wrong order", {{0, 0}, {1, 0.5f}, {2, 1.0f}, kOpen},
         {{0, 0}, {2, 0.5f}, {1, 1.0f}}, false, true, {true, false, false}},
        {"a first note not at 0 puts every note off", {{0, 0.3f}, {1, 0.8f}, kOpen}, {{0, 0.3f}, {1, 0.8f}}, false, false,
         {true, true}},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        useSequence(c.sequence);
        for (const SequenceElement& t : c.taps) {
            // The timer is set by hand and no frame runs before the press, so the offsets next to
            // the limits, such as 0.0999 and 0.1, reach the judge without frame rounding.
            level->_timer = t.Time;
            level->OnMushroomPressed(t.Index);
        }
        EXPECT_EQ(level->_success, c.success);
        EXPECT_EQ(level->_perfect, c.perfect);
        for (size_t i = 0; i < c.marks.size(); ++i) EXPECT_EQ(markShown(i), c.marks[i]) << "mark " << i;
        // Wrong taps are recorded as well, so the count matches the taps whatever the verdict.
        EXPECT_EQ(level->_playerSequence.size(), c.taps.size());
        EXPECT_FLOAT_EQ(level->_playerSequence.front().Time, 0);
        EXPECT_FALSE(level->_completed);
    }
}

TEST_F(RhythmOfForestRulesTest, TapsDuringTheDemonstrationAndAfterTheLastChangeNothing) {
    loadAt(1);
    // During the "Get Ready" wait: no light, no note, no tap recorded.
    ASSERT_TRUE(rt->stepUntil([&] { return level->_sequencePlaying; }, 600));
    // Half a second at 60 steps a second stays inside the wait, before the first note is shown;
    // the note count of 0 below relies on that.
    step(30);
    auto* mushroom = level->_mushroomController->_mushrooms[2].get();
    tap(mushroomPoint(2));
    // The number keys count from 1, so key 3 presses the same mushroom as the tap at index 2.
    keyTap(SDLK_3);
    EXPECT_FALSE(mushroom->Lit());
    EXPECT_EQ(playedCount("Rotf_NoteSol"), 0);
    EXPECT_TRUE(level->_playerSequence.empty());
    EXPECT_TRUE(level->_barController->_lines.empty());

    // The trial played through; a further tap is ignored too.
    ASSERT_TRUE(waitForTurn());
    tapSequence(level->_sequence);
    ASSERT_TRUE(level->_completed);
    const size_t lines = level->_barController->_lines.size();
    // If the sequence ended on this mushroom, its light could still be on from the real tap, and
    // the check that the extra tap lights nothing would fail for the wrong reason.
    step(12);  // the last light is over
    const int notes = playedCount("Rotf_NoteSol");
    tap(mushroomPoint(2));
    EXPECT_FALSE(mushroom->Lit());
    EXPECT_EQ(playedCount("Rotf_NoteSol"), notes);
    EXPECT_EQ(level->_barController->_lines.size(), lines);
    EXPECT_EQ(level->_playerSequence.size(), level->_sequence.size());

    // In the player's turn a press lights the mushroom and plays its note.
    ASSERT_TRUE(waitForNextTrial(1));
    ASSERT_TRUE(waitForTurn());
    // The count is read again here because the second demonstration may have played this note too.
    const int before = playedCount("Rotf_NoteSol");
    tap(mushroomPoint(2));
    EXPECT_TRUE(mushroom->Lit());
    EXPECT_EQ(playedCount("Rotf_NoteSol"), before + 1);
    EXPECT_EQ(level->_playerSequence.size(), 1u);
}

TEST_F(RhythmOfForestRulesTest, DemonstrationGapsKeepRealTimeAtAnyTimeScale) {
    loadAt(1);
    ASSERT_TRUE(rt->stepUntil([&] { return level->_sequencePlaying; }, 600));
    Time::timeScale = 0.5f;
    std::vector<double> shownAt;
    ASSERT_TRUE(rt->stepUntil([&] {
        const auto& marks = level->_barController->_coloredMushrooms;
        size_t shown = 0;
        for (const auto& m : marks) shown += m && m->activeSelf() ? 1 : 0;
        // Records the unscaled time at which each further mark is first seen, so shownAt[i]
        // belongs to note i as long as no two marks appear within one step.
        if (shown > shownAt.size()) shownAt.push_back(Time::unscaledTime);
        // Without the check for an empty list, 0 == 0 would end the wait before the bar had any
        // marks.
        return shownAt.size() == marks.size() && !marks.empty();
    }, 1200));
    Time::timeScale = 1;
    const Seq& s = level->_sequence;
    // At half speed, a gap of 0.4 s on the scaled clock would last 0.8 s of real time and fail
    // here. The tolerance is one and a half frames, 0.025 s, because marks are seen only once per
    // step.
    for (size_t i = 1; i < s.size(); ++i)
        EXPECT_NEAR(shownAt[i] - shownAt[i - 1], s[i].Time - s[i - 1].Time, 1.5 / 60) << "gap " << i;
}

TEST_F(RhythmOfForestRulesTest, LevelAndScoreRules) {
    struct Step {
        int32_t level;
        bool success;
        int32_t after;
    };
    // A success adds one and a failure takes one away, then the result is held between 0 and the
    // maximum. From 9 a failure gives 8, which is held at 4. INT32_MAX is there because adding one
    // to it before the limit is applied would overflow.
    for (const Step& s : std::vector<Step>{{1, true, 2}, {1, false, 0}, {0, false, 0}, {3, true, 4}, {4, true, 4},
                                          {9, true, 4}, {9, false, 4}, {14, false, 4}, {INT32_MAX, true, 4}})
        EXPECT_EQ(GameManager::LevelAfterTrial(s.level, s.success, 4), s.after) << s.level << " " << s.success;
    EXPECT_EQ(GameManager::LevelAfterTrial(6, true, 8), 7);

    // The set is the remainder of the level divided by the number of sets: 4 gives 0, and 14 gives
    // 2.
    for (auto [lv, id] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 1}, {9, 1}, {14, 2}})
        EXPECT_EQ(LevelBehaviour::SequenceId(lv, 4), id) << lv;
    // With no sets there is nothing to divide by, and -1 stands for no set.
    EXPECT_EQ(LevelBehaviour::SequenceId(3, 0), -1);

    // The first argument counts perfect trials at 300 points each, the second correct ones at 200,
    // so one of each gives 500.
    EXPECT_EQ(GameManager::Score(3, 0), 900);
    EXPECT_EQ(GameManager::Score(0, 2), 400);
    EXPECT_EQ(GameManager::Score(1, 1), 500);
    EXPECT_EQ(GameManager::Score(0, 0), 0);
    EXPECT_EQ(GameManager::Score(3, 2), 1000);  // 1300 held at 1000
}

TEST_F(RhythmOfForestRulesTest, LoadClampsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(openTurn());
    // Load holds the level between 1 and 14 and writes it back to the manager. This range differs
    // from the one after a trial, which may leave 0; that 0 becomes 1 on the next load.
    for (auto [set, loaded] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {-5, 1}, {20, 14}, {7, 7}}) {
        manager->PlayerLevel = set;
        manager->Load();
        EXPECT_EQ(manager->PlayerLevel, loaded);
    }
}

TEST_F(RhythmOfForestRulesTest, ShippedSequencesPassTheChecks) {
    const LevelData data = LevelData::standard();
    ASSERT_EQ(data._levelData.size(), 24u);
    // Indexed by set id. Level 4 uses set 0, which is why the longest sequences come first: levels
    // 1 to 4 get 3, 4, 5 and 6 notes.
    const size_t notes[4] = {6, 3, 4, 5};
    for (int id = 0; id < 4; ++id)
        for (int take = 0; take < 6; ++take) {
            SCOPED_TRACE(LevelData::AssetName(id, take));
            auto text = data.GetLevelData(id, take);
            ASSERT_TRUE(text);
            std::string error;
            auto items = JsonHelper::FromJson(*text, &error);
            ASSERT_TRUE(items) << error;
            // An empty fault text means the sequence passed; the 4 is the number of mushrooms, so
            // indices 0 to 3 are valid.
            EXPECT_EQ(SequenceCheck::Fault(*items, 4), "");
            EXPECT_EQ(items->size(), notes[id]);
            // The judge counts the first tap as time 0, so a sequence starting later could not be
            // matched on its first note.
            EXPECT_FLOAT_EQ(items->front().Time, 0);
            for (size_t i = 1; i < items->size(); ++i) {
                const float gap = (*items)[i].Time - (*items)[i - 1].Time;
                // The small margin absorbs float rounding: 0.9f - 0.6f comes out slightly below
                // 0.3f.
                EXPECT_GE(gap, 0.3f - 1e-4f);
                EXPECT_LE(gap, 0.6f + 1e-4f);
            }
        }
}

TEST_F(RhythmOfForestRulesTest, JsonShapeAndChecks) {
    const Seq s = {{0, 0}, {2, 0.45f}, {1, 0.9f}};
    EXPECT_EQ(JsonHelper::FromJson(JsonHelper::ToJson(s)), s);
    EXPECT_EQ(JsonHelper::FromJson(JsonHelper::ToJson(s, true)), s);
    EXPECT_EQ(JsonHelper::ToJson(s).find('\n'), std::string::npos);
    EXPECT_NE(JsonHelper::ToJson(s, true).find('\n'), std::string::npos);
    EXPECT_EQ(JsonHelper::ToJson({{1, 0.5f}}), R"({"Items":[{"Index":1,"Time":0.5}]})");

    struct Bad {
        const char* json;
        const char* fault;  // part of the fault text
    };
    // These texts have the right shape, so they parse, and the separate check on the values has to
    // refuse them. The "last" rows show that the final note must come after 0, which rules out a
    // single note at 0 as well as two notes at 0.
    for (const Bad& b : std::vector<Bad>{{R"({"Items":[]})", "empty"},
                                         {R"({"Items":[{"Index":0,"Time":0},{"Index":4,"Time":0.5}]})", "not a mushroom"},
                                         {R"({"Items":[{"Index":-1,"Time":0},{"Index":1,"Time":0.5}]})", "not a mushroom"},
                                         {R"({"Items":[{"Index":0,"Time":0},{"Index":1,"Time":-0.5}]})", "below 0"},
                                         {R"({"Items":[{"Index":0,"Time":0.6},{"Index":1,"Time":0.5}]})", "decreases"},
                                         {R"({"Items":[{"Index":0,"Time":0}]})", "last"},
                                         {R"({"Items":[{"Index":0,"Time":0},{"Index":1,"Time":0}]})", "last"}}) {
        auto items = JsonHelper::FromJson(b.json);
        ASSERT_TRUE(items) << b.json;
        EXPECT_NE(SequenceCheck::Fault(*items, 4).find(b.fault), std::string::npos) << b.json;
    }
    // These fail earlier, in parsing: a fractional index, a note without a time, a cut-off text,
    // and an index too large for 32 bits all give no sequence at all.
    for (const char* notShape : {"", "{}", "[1,2]", R"({"Items":{}})", R"({"Items":[{"Index":"a","Time":0}]})",
                                 R"({"Items":[{"Index":1.5,"Time":0}]})", R"({"Items":[{"Index":0}]})", "{\"Items\":[",
                                 R"({"Items":[{"Index":99999999999,"Time":0}]})"})
        EXPECT_FALSE(JsonHelper::FromJson(notShape)) << notShape;
}

// A missing sequence, or one that fails the checks, logs its error, and no trial starts.
TEST_F(RhythmOfForestRulesTest, MissingOrRefusedSequenceStartsNoTrial) {
    ASSERT_NO_FATAL_FAILURE(openTurn());
    manager->_round->OnFinish();
    auto expectNoTrial = [&](const char* logged, int before) {
        // The bar is switched off first, so finding it active afterwards would show that a trial
        // had started.
        level->_barController->setActive(false);
        manager->PlayerLevel = 2;
        manager->Load();
        EXPECT_EQ(logCount(logged), before + 1) << logged;
        // A trial starts only after a wait, so checking straight after the load would prove
        // nothing.
        step(400);
        EXPECT_FALSE(level->_sequencePlaying);
        EXPECT_FALSE(level->_barController->Active());
        EXPECT_TRUE(level->_sequence.empty());
        tap(mushroomPoint(0));
        EXPECT_TRUE(level->_playerSequence.empty());
        EXPECT_EQ(manager->TrialCount(), 0);
    };
    manager->_levelData->_levelData.clear();
    int before = logCount("could not be found n files");
    expectNoTrial("could not be found n files", before);

    for (const char* bad : {R"({"Items":[]})", R"({"Items":[{"Index":0,"Time":0},{"Index":7,"Time":0.4}]})", "not json"}) {
        SCOPED_TRACE(bad);
        manager->_levelData->_levelData.clear();
        // All six takes of set 2, the set for level 2, get the bad text, so the load meets it
        // whichever take it asks for.
        for (int take = 0; take < 6; ++take) manager->_levelData->_levelData.push_back({LevelData::AssetName(2, take), bad});
        before = logCount("refused");
        expectNoTrial("refused", before);
    }
}

TEST_F(RhythmOfForestRulesTest, MissingComponentsAndSoundTypeLogTheirErrors) {
    ASSERT_NO_FATAL_FAILURE(openTurn());
    GameObject* trial = GameObject::create("BareTrial");
    auto* bare = trial->addComponent<LevelBehaviour>();
    const char* texts[] = {"No mushroom controller found in level BareTrial", "No bar controller found in level BareTrial",
                           "No feedback controller found in level BareTrial"};
    // The parts are looked for in a fixed order, and each pass reports the first one absent. The
    // pass then adds that part as a child of the trial, so the next pass gets one check further.
    for (int missing = 0; missing < 3; ++missing) {
        const int before = logCount(texts[missing]);
        bare->LoadLevel(1);
        EXPECT_EQ(logCount(texts[missing]), before + 1);
        EXPECT_FALSE(bare->_sequencePlaying);
        GameObject* child = GameObject::create("Part" + std::to_string(missing), trial);
        if (missing == 0) child->addComponent<Quorvel_rotf::MushroomController2D>();
        if (missing == 1) child->addComponent<Quorvel_rotf::BarController>();
    }

    const int noImage = logCount("No Image found in mushroom Bare");
    GameObject::create("Bare")->addComponent<Quorvel_rotf::Mushroom2D>();
    // The message is expected only after a frame has run, not at the moment the component is
    // added.
    step();
    EXPECT_EQ(logCount("No Image found in mushroom Bare"), noImage + 1);

    AudioController* audio = AudioController::Instance.get();
    ASSERT_TRUE(audio);
    const int outOfRange = logCount("soundType");
    audio->PlaySound(Quorvel_rotf::SoundType::Start);
    EXPECT_EQ(logCount("soundType"), outOfRange);
    // The value 3 lies outside the sound types, so it must log once, while the valid Start above
    // logs nothing.
    audio->PlaySound(static_cast<Quorvel_rotf::SoundType>(3));
    EXPECT_EQ(logCount("soundType"), outOfRange + 1);
    audio->PlayMushroomSound(9);  // no such note: nothing

    // A newer audio controller takes over and the older one goes.
    engine::Ref<AudioController> older(audio);
    GameObject* newer = GameObject::create("NewerAudio");
    auto* second = newer->addComponent<AudioController>();
    // The step lets the removal of the older object finish; after it the Ref taken above reads as
    // empty.
    step();
    EXPECT_EQ(AudioController::Instance.get(), second);
    EXPECT_FALSE(older);
}

// The scene singleton: made when none exists, then the same; a second object is an error.
TEST_F(RhythmOfForestRulesTest, SceneSingletonLogsItsThreeCases) {
    ASSERT_NO_FATAL_FAILURE(openTurn());
    using Single = Quorvel_rotf::SingletonBehaviour<Quorvel_rotf::FeedbackController>;
    // The scene has one feedback controller: it is used.
    const int used = logCount("Using instance already created: Feedback");
    // The first call finds the scene's object and logs it. The second call below must return the
    // same pointer.
    auto* first = Single::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(logCount("Using instance already created: Feedback"), used + 1);
    EXPECT_EQ(Single::Instance(), first);

    using Made = Quorvel_rotf::SingletonBehaviour<Quorvel_rotf::MushroomController2D>;
    GameObject::destroy(level->_mushroomController->gameObject());
    // Destruction needs a step to take effect; before that the old controller could still be found
    // and nothing would be created.
    step();
    const int made = logCount("is needed in the scene, so '(scene singleton) Quorvel_rotf::MushroomController2D' was created.");
    ASSERT_TRUE(Made::Instance());
    EXPECT_EQ(logCount("is needed in the scene, so '(scene singleton) Quorvel_rotf::MushroomController2D' was created."), made + 1);

    using Two = Quorvel_rotf::SingletonBehaviour<Quorvel_rotf::BarController>;
    // The trial already has a bar controller, so this makes two. The call logs the error but still
    // returns an instance.
    GameObject::create("SecondBar")->addComponent<Quorvel_rotf::BarController>();
    const int wrong = logCount("there should never be more than 1 singleton!");
    EXPECT_TRUE(Two::Instance());
    EXPECT_EQ(logCount("there should never be more than 1 singleton!"), wrong + 1);
}

} // namespace
} // namespace qtest
