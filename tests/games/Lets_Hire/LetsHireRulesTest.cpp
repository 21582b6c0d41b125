// The rules of "Lets_Hire" without its scene: the target over levels, the criteria by level,
// the check of a resume against them, the generated resumes over many seeds, the texts, the
// clock's hands and the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFactory.h"
#include "games/Lets_Hire/ClockController.h"
#include "games/Lets_Hire/GameManager.h"
#include "games/Lets_Hire/LevelBehaviour.h"
#include "games/Lets_Hire/ListRandom.h"
#include "games/Lets_Hire/PanelController.h"
#include "games/Lets_Hire/Paper.h"
#include "games/Lets_Hire/ResumeData.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quorvel_zizuVodazeze;
using engine::Random;
using CT = CriteriaType;

// Exact, case-sensitive match by linear search; the generator tests use it to tell which name,
// language or skill list an item was drawn from.
bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The rows fit a target that climbs by 2 for each level and drops back to 12 at levels 3, 6, 10
// and 13. Level 9 is three steps past 6, so 12 + 3 x 2 = 18; level 20 is seven past 13, so 12 + 7
// x 2 = 26. Below level 3 the line is 10 + 2 x level, which still holds at -1 and gives 8.
TEST(LetsHireRules, TheTargetAtAndAroundEachTierBoundary) {
    struct Row {
        int32_t level, target;
    };
    const Row rows[] = {{-1, 8}, {0, 10}, {1, 12}, {2, 14}, {3, 12}, {5, 16}, {6, 12}, {9, 18},
                        {10, 12}, {12, 16}, {13, 12}, {14, 14}, {20, 26}};
    for (const Row& r : rows) EXPECT_EQ(LevelBehaviour::MinCount(r.level), r.target) << r.level;
}

TEST(LetsHireRules, CriteriaKindsComeInAtTheirLevelsAndEducationIsBoundByTheAgeIndex) {
    const ResumeData data = ResumeData::standard();
    struct Row {
        int32_t level;
        std::vector<CT> kinds;
        bool avoid;
    };
    // Levels on both sides of each change are listed (2 and 3, 5 and 6, 9 and 10, 12 and 13), so a
    // kind that comes in one level early or late fails here. The order inside a row counts too, as
    // kinds are compared by position.
    const std::vector<Row> rows = {
        {1, {CT::Age}, false},
        {2, {CT::Age}, false},
        {3, {CT::Age, CT::Education}, false},
        {5, {CT::Age, CT::Education}, false},
        {6, {CT::Age, CT::Education, CT::Languages}, false},
        {9, {CT::Age, CT::Education, CT::Languages}, false},
        {10, {CT::Age, CT::Education, CT::Languages, CT::Soft_Skills}, false},
        {12, {CT::Age, CT::Education, CT::Languages, CT::Soft_Skills}, false},
        {13, {CT::Age, CT::Education, CT::Languages, CT::Soft_Skills}, true},
    };
    for (const Row& row : rows) {
        // The values inside the criteria are random, so each level is generated from 60 seeds; the
        // kinds and the presence of a person to avoid must not depend on the draw.
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            Random::seed(seed);
            const auto c = LevelBehaviour::GenerateCriterias(row.level, data);
            // An ASSERT, because the loop below indexes the generated criteria by the row's length
            // and would read past the end of a shorter list.
            ASSERT_EQ(c.criterias.size(), row.kinds.size()) << row.level;
            for (size_t i = 0; i < row.kinds.size(); ++i) EXPECT_EQ(c.criterias[i].Type, row.kinds[i]);
            EXPECT_EQ(c.badCriteria.has_value(), row.avoid) << row.level;
            if (c.badCriteria) {
                EXPECT_TRUE(has(data.Names_male, c.badCriteria->Name) || has(data.Names_female, c.badCriteria->Name));
            }
            // Levels 1 and 2 have an age criterion only, so there is no education at index 1 to
            // read.
            if (row.kinds.size() < 2) continue;
            // Education below 2 at the first age limit, below 3 at the second, any above.
            const int ageIndex = static_cast<int>(std::find(data.Age_restrictions.begin(), data.Age_restrictions.end(),
                                                            *ResumeData::parseAge(c.criterias[0].Content[0])) -
                                                  data.Age_restrictions.begin());
            // Criteria carry their values as text, so both are parsed back before comparing. This
            // relies on the age standing at index 0 and the education at index 1.
            const int edu = static_cast<int>(*ResumeData::parseEducation(c.criterias[1].Content[0]));
            // With the first age limit the education value may be 0 or 1, with the second up to 2,
            // and from the third on up to 3.
            EXPECT_LT(edu, ageIndex == 0 ? 2 : ageIndex == 1 ? 3 : 4);
        }
    }
}

class LetsHireCheck : public qtest::EngineFixture {};

TEST_F(LetsHireCheck, CheckCirteriasTable) {
    // The values sit on the edges the table probes: age 29 is tried against limits of 30, 29 and
    // 25, and a master's degree against one level below, the same and one above.
    Resume r;
    r.Name = "Ana Lee";
    r.Age = 29;
    r.Education = EducationType::Masters_Degree;
    r.Languages = {"English", "German"};
    r.SoftSkills = {"Teamwork"};
    const BadCriteria avoidAna{"Ana Lee", nullptr};
    const BadCriteria avoidBob{"Bob Ray", nullptr};
    struct Row {
        const char* what;
        std::vector<Criteria> criterias;
        std::optional<BadCriteria> bad;
        bool meets;
    };
    // An age has to be strictly under the limit, while an equal education is enough. Several ages
    // or names are alternatives, so one match will do: 29 fails 25 but passes 35. Languages must
    // all be known. A value that can't be parsed counts as not met, and the person to avoid is
    // refused whatever else fits, even with an empty criteria list.
    const std::vector<Row> rows = {
        {"under the limit", {{CT::Age, {"30"}}}, std::nullopt, true},
        {"at the limit", {{CT::Age, {"29"}}}, std::nullopt, false},
        {"over the limit", {{CT::Age, {"25"}}}, std::nullopt, false},
        {"below some limit", {{CT::Age, {"25", "35"}}}, std::nullopt, true},
        {"education met", {{CT::Education, {"Bachelors_Degree"}}}, std::nullopt, true},
        {"education equal", {{CT::Education, {"Masters_Degree"}}}, std::nullopt, true},
        {"education short", {{CT::Education, {"PhD"}}}, std::nullopt, false},
        {"education unreadable", {{CT::Education, {"Doctorate"}}}, std::nullopt, false},
        {"language known", {{CT::Languages, {"German"}}}, std::nullopt, true},
        {"languages not all", {{CT::Languages, {"German", "French"}}}, std::nullopt, false},
        {"skill known", {{CT::Soft_Skills, {"Teamwork"}}}, std::nullopt, true},
        {"skill missing", {{CT::Soft_Skills, {"Leadership"}}}, std::nullopt, false},
        {"name listed", {{CT::Name, {"Bob Ray", "Ana Lee"}}}, std::nullopt, true},
        {"name not listed", {{CT::Name, {"Bob Ray"}}}, std::nullopt, false},
        {"all met", {{CT::Age, {"30"}}, {CT::Education, {"High_School"}}, {CT::Languages, {"English"}}, {CT::Soft_Skills, {"Teamwork"}}},
         std::nullopt, true},
        {"avoided overrides all", {{CT::Age, {"30"}}, {CT::Languages, {"English"}}}, avoidAna, false},
        {"someone else avoided", {{CT::Age, {"30"}}}, avoidBob, true},
        {"avoided with no criteria", {}, avoidAna, false},
    };
    for (const Row& row : rows) EXPECT_EQ(ResumeData::CheckCirterias(r, row.criterias, row.bad), row.meets) << row.what;

    // An unknown kind logs an error and counts as not met.
    const int before = engine::Log::count("out of the range");
    // The cast makes a kind that is none of the enumerators used in the table, to reach the
    // check's fallback branch.
    EXPECT_FALSE(ResumeData::CheckCirterias(r, {{static_cast<CT>(9), {"x"}}}, std::nullopt));
    EXPECT_EQ(engine::Log::count("out of the range"), before + 1);
    // The check stops at the first failing criterion: an unknown kind after it is not reached.
    EXPECT_FALSE(ResumeData::CheckCirterias(r, {{CT::Age, {"20"}}, {static_cast<CT>(9), {"x"}}}, std::nullopt));
    // Still one more than at the start, not two: the second call returned on the age (29 is not
    // under 20) without logging.
    EXPECT_EQ(engine::Log::count("out of the range"), before + 1);
}

TEST(LetsHireRules, AResumeMeetsAnAgeLimitOnlyWhenItsCriterionWasKept) {
    const ResumeData data = ResumeData::standard();
    const std::vector<Criteria> criterias = {{CT::Age, {"30"}}};
    Random::seed(5);
    int meets = 0;
    // With a true share of 0.3, the spread over 3000 draws is about 0.008, so the tolerance of
    // 0.04 below is nearly five times that. Far fewer draws would need a wider tolerance.
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        // The parity of the index switches between male and female resumes, so the share is
        // measured over both.
        const Resume r = data.GetResumeWithCriteria(criterias, i % 2 == 0, nullptr);
        if (ResumeData::CheckCirterias(r, criterias, std::nullopt)) {
            ++meets;
            EXPECT_GE(r.Age, 20);
        } else {
            // A resume that misses the criterion must really be too old, from 30 to 59. Together
            // with the branch above, this holds every drawn age to 20 to 59.
            EXPECT_GE(r.Age, 30);
            EXPECT_LT(r.Age, 60);
        }
    }
    // The one criterion is kept only when nothing is left out (r > 0.7).
    EXPECT_NEAR(static_cast<double>(meets) / kDraws, 0.3, 0.04);
}

TEST(LetsHireRules, GeneratedResumesKeepWhatTheCriteriaAskAndDrawTheRest) {
    const ResumeData data = ResumeData::standard();
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Random::seed(seed);
        // Level 12 has all four kinds but nobody to avoid, so index 1 is the education and the
        // names are not affected by a bad criterion.
        const auto level = LevelBehaviour::GenerateCriterias(12, data);
        const Resume r = data.GetResumeWithCriteria(level.criterias, seed % 2 == 0, nullptr);
        const int required = static_cast<int>(*ResumeData::parseEducation(level.criterias[1].Content[0]));
        // The education is never below the requirement, kept or not (a requirement above the
        // age's bound gives the requirement itself).
        EXPECT_GE(static_cast<int>(r.Education), required);
        EXPECT_GE(r.Age, 20);
        EXPECT_LT(r.Age, 60);
        EXPECT_TRUE(r.Languages.size() == 1 || r.Languages.size() == 2);
        EXPECT_TRUE(r.SoftSkills.size() == 1 || r.SoftSkills.size() == 2);
        // The same parity as the flag passed to the generator, so a name from the wrong list is
        // caught.
        const auto& names = seed % 2 == 0 ? data.Names_male : data.Names_female;
        EXPECT_TRUE(has(names, r.Name));
    }
    // The required items are always in a list made with them.
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        Random::seed(seed);
        const auto list = ResumeData::ChooseRandomWithCriteria(data.Languages, 2, {"Turkish"});
        ASSERT_EQ(list.size(), 2u);
        EXPECT_TRUE(has(list, "Turkish"));
        // Required items win over the requested count: one is asked for, two are required, and
        // both come back.
        EXPECT_EQ(ResumeData::ChooseRandomWithCriteria(data.Languages, 1, {"Turkish", "German"}).size(), 2u);
    }
    // Distinct picks, never more than the list holds.
    const auto three = ListRandom::ChooseRandom(data.Soft_skills, 3);
    EXPECT_EQ(three.size(), 3u);
    // Asking for more than there is gives the whole list instead of failing or repeating entries.
    EXPECT_EQ(ListRandom::ChooseRandom(data.Soft_skills, 9).size(), data.Soft_skills.size());
    EXPECT_TRUE(ListRandom::ChooseRandom(std::vector<int>{}, 2).empty());
}

TEST(LetsHireRules, OneEntryListsNeverHangAndTheNextNameDiffersWhenItCan) {
    ResumeData one = ResumeData::standard();
    // Names and pictures are both cut to one entry, so neither draw has an alternative to fall
    // back on.
    one.Names_male = {"Solo Man"};
    one.Pictures_male = {engine::SpriteFactory::white()};
    Random::seed(3);
    Resume previous = one.GetResumeWithCriteria({{CT::Age, {"30"}}}, true, nullptr);
    // The previous resume already has the only name. A generator that redrew until the name
    // changed would never return here, so a repeat has to be accepted.
    const Resume next = one.GetResumeWithCriteria({{CT::Age, {"30"}}}, true, &previous);
    EXPECT_EQ(next.Name, "Solo Man");
    EXPECT_EQ(next.Picture, one.Pictures_male[0]);
    const BadCriteria bad = one.GetRandomBadCriteria(true);
    EXPECT_EQ(bad.Name, "Solo Man");

    const ResumeData data = ResumeData::standard();
    Resume last = data.GetResumeWithCriteria({}, false, nullptr);
    for (int i = 0; i < 200; ++i) {
        const Resume r = data.GetResumeWithCriteria({}, false, &last);
        ASSERT_NE(r.Name, last.Name);
        // Only neighbours have to differ: each resume is compared with the one just before it, and
        // a name may come back after another one.
        last = r;
    }
    // The unused draw without criteria.
    for (int i = 0; i < 50; ++i) {
        const Resume r = data.GetRandomResume(true, 1, 2, 1, nullptr);
        EXPECT_EQ(r.Languages.size(), 2u);
        EXPECT_EQ(r.SoftSkills.size(), 1u);
        // The bound on education follows the age that was drawn, so it is checked only for the
        // draws that gave 20.
        if (r.Age == 20) {
            EXPECT_LT(static_cast<int>(r.Education), 2);
        }
    }
}

class LetsHireRound : public qtest::EngineFixture {};

TEST_F(LetsHireRound, ThePersonToAvoidAppearsAtAboutAQuarterPlusChance) {
    auto* level = engine::GameObject::create("Level")->addComponent<LevelBehaviour>();
    // The level is set up by hand instead of through Load, which needs a panel; the draw gets its
    // data, criteria and person to avoid directly from these fields.
    level->_resumeData = std::make_shared<ResumeData>(ResumeData::standard());
    level->_criterias = {{CT::Age, {"30"}}};
    level->_badCriteria = BadCriteria{"Ivan Petrov", nullptr};
    Random::seed(11);
    int avoided = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        level->GetRandomResume(true);
        // Counting by name catches both ways the person can turn up: put in on purpose, or picked
        // as an ordinary male name.
        if (level->_currentResume.Name == "Ivan Petrov") ++avoided;
    }
    // A quarter by the draw, plus the male draws (half) that pick the name (one in ten, or
    // one in nine after another name): about 0.25 + 0.75 x 0.5 x 0.1.
    EXPECT_NEAR(static_cast<double>(avoided) / kDraws, 0.29, 0.03);
}

TEST_F(LetsHireRound, WithoutAPanelTheLevelDoesNotLoad) {
    auto* level = engine::GameObject::create("Level")->addComponent<LevelBehaviour>();
    level->_resumeData = std::make_shared<ResumeData>(ResumeData::standard());
    const int before = engine::Log::count("Level has no Panel Controller object in his children");
    // Load has to give up before it generates criteria, which the empty list below shows; level 3
    // would otherwise give two.
    level->Load(3);
    EXPECT_EQ(engine::Log::count("Level has no Panel Controller object in his children"), before + 1);
    EXPECT_TRUE(level->_criterias.empty());
    // A panel without a clock stops its initialisation.
    auto* panelObject = engine::GameObject::create("Panel", level->gameObject());
    // The panel is a child of the level, so the second Load finds it and gets one step further, to
    // the missing clock.
    panelObject->addComponent<PanelController>();
    level->Load(3);
    EXPECT_EQ(engine::Log::count("Clock object is missing under panel"), 1);
    EXPECT_TRUE(level->_criterias.empty());
}

TEST(LetsHireText, CardAndCriteriaTexts) {
    // The given word goes only before the last item and commas join the others; one item has no
    // separator and an empty list gives an empty text.
    EXPECT_EQ(Paper::JoinItems({"A"}, " and "), "A");
    EXPECT_EQ(Paper::JoinItems({"A", "B"}, " and "), "A and B");
    EXPECT_EQ(Paper::JoinItems({"A", "B", "C"}, " or "), "A, B or C");
    EXPECT_EQ(Paper::JoinItems({}, " and "), "");

    Resume r;
    r.Age = 27;
    r.Education = EducationType::Bachelors_Degree;
    r.Languages = {"English", "German", "French"};
    r.SoftSkills = {"Teamwork"};
    EXPECT_EQ(Paper::ResumeText(r),
              "\xE2\x96\xA1 Age: 27\n\xE2\x96\xA1 Education: Bachelors Degree\n\xE2\x96\xA1 Languages: English, German and "
              "French\n\xE2\x96\xA1 Skills: Teamwork");

    // Each block ends with a blank line, the last one included, so blocks can simply be appended.
    // Ages and educations are joined with "or", languages and skills with "and".
    EXPECT_EQ(PanelController::CriteriaText({{CT::Age, {"30"}}}), "Age:\nunder 30 years old\n\n");
    EXPECT_EQ(PanelController::CriteriaText({{CT::Education, {"High_School", "Masters_Degree"}}}),
              "Education:\nat least High School or Masters Degree\n\n");
    EXPECT_EQ(PanelController::CriteriaText({{CT::Languages, {"English", "German"}}, {CT::Soft_Skills, {"A", "B", "C"}}}),
              "Languages:\nEnglish and German\n\nSoft Skills:\nA, B and C\n\n");
}

TEST(LetsHireClock, HandAnglesAtNormalisedTimes) {
    ClockController clock;
    struct Row {
        float t, hour, minute;
    };
    // The hands run from three o'clock to nine: the hour hand turns 180 degrees and the minute
    // hand six full turns, without wrapping at 360. At 0.25, an hour and a half has passed: 90 +
    // 45 = 135 and 1.5 x 360 = 540.
    const Row rows[] = {{0, 90, 0}, {0.25f, 135, 540}, {0.5f, 180, 1080}, {1, 270, 2160}};
    for (const Row& r : rows) {
        EXPECT_NEAR(clock.HourAngle(r.t), r.hour, 1e-3) << r.t;
        EXPECT_NEAR(clock.MinuteAngle(r.t), r.minute, 1e-2) << r.t;
    }
    // Half an hour adds 15 degrees to the hour hand and 180 to the minute hand.
    clock._startMinutes = 30;
    clock._endMinutes = 30;
    EXPECT_NEAR(clock.HourAngle(0), 105, 1e-3);  // half past three
    EXPECT_NEAR(clock.MinuteAngle(0), 180, 1e-3);
}

TEST(LetsHireScore, ShareOfCorrectDecisionsTimesFiveHundred) {
    // No decision at all would be a division of zero by zero, so it has to give 0 by itself.
    EXPECT_EQ(GameManager::Score(0, 0), 0);
    EXPECT_EQ(GameManager::Score(10, 0), 500);
    EXPECT_EQ(GameManager::Score(0, 7), 0);
    EXPECT_EQ(GameManager::Score(1, 2), 167);
    // The score is rounded up, not to the nearest: 2 of 3 is 333.3 and gives 334. The 1 of 3
    // above, 166.7, would give 167 either way.
    EXPECT_EQ(GameManager::Score(2, 1), 334);
}

} // namespace
