// The personalization questions: the exam question after the exam purpose only, single and
// multiple choice, the next buttons, the answered events and the analytics text, the curtain
// and the flag, and the answer controls the training settings reuse.
#include "engine/ui/Dropdown.h"
#include "shell/onboarding/PersonalizationDropdownController.h"
#include "tests/shell/onboarding/OnboardingFixture.h"

using namespace engine;

namespace {

// Walks the personalization panels by taps and checks what each step leaves behind: the chosen
// indexes, the panel shown, the events sent and the stored flag. Every test begins with get
// started already tapped, so panel 0 is showing, and a fatal failure in the set-up keeps the test
// body from running. Answers are recorded in the question controllers, the next button moves on
// and reports them, and the last one brings the curtain that leads to the calibration. The last
// test drives the same controllers without taps, through stored indexes and a dropdown.
class PersonalizationTest : public qtest::OnboardingFixture {
protected:
    void SetUp() override {
        OnboardingFixture::SetUp();
        ASSERT_TRUE(getStarted());
    }
    // The number counts from 1 as the event names do, while panels and question() count from 0:
    // answered(1) belongs to panel 0.
    static std::string answered(int q) {
        return "personalization_panel|PersonalizationAnswers|personalization_q" + std::to_string(q) + "_answered";
    }
    // Each index is stored as one character, so answers 0 and 4 read "04". A missing controller
    // gives "?", which fails the comparison instead of being dereferenced.
    static std::string indexes(const PersonalizationQuestionController* q) {
        return q ? std::string(q->selectedOptionIndexes.begin(), q->selectedOptionIndexes.end()) : "?";
    }
    static bool nextEnabled(size_t panel) { return ob()->PersonalizationNextButtons[panel]->interactable(); }
};

TEST_F(PersonalizationTest, TheExamQuestionFollowsTheExamPurposeOnly) {
    struct Case {
        int purpose;
        std::vector<int> skills;
        int exam;
        int age;
        std::vector<int> panels;  // shown in order
        std::string text;         // the analytics text
        std::string age_group;
    };
    // Purpose 3 leads through the exam panel; purpose 0 goes from panel 1 straight to 3 and leaves
    // "2={}" in the text. The second case taps skill 4 before 0 and still expects "04", so the
    // order of tapping must not show. Its exam of -1 is a filler for a panel it does not reach.
    const std::vector<Case> cases{
        {3, {2}, 1, 5, {0, 1, 2, 3}, "0={3},1={2},2={1},3={5}", "65+"},
        {0, {4, 0}, -1, 1, {0, 1, 3}, "0={0},1={04},2={},3={1}", "25-34"},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        // The first case uses the start made by the set-up. Later ones clear the flags before
        // restarting, since a kept onboarded flag would resume at the questions and leave no
        // welcome view to tap.
        if (n > 0) {
            setFlags({});
            restart();
            ASSERT_TRUE(getStarted());
        }
        std::vector<int> seen{shownPanel()};
        ASSERT_TRUE(tapAnswer(c.purpose));
        ASSERT_TRUE(tapNext());
        seen.push_back(shownPanel());
        for (int s : c.skills) ASSERT_TRUE(tapAnswer(s));
        ASSERT_TRUE(tapNext());
        seen.push_back(shownPanel());
        // The branch follows the panel really shown, not the case, so the recorded path can be
        // compared with the expected one afterwards.
        if (shownPanel() == 2) {
            ASSERT_TRUE(tapAnswer(c.exam));
            ASSERT_TRUE(tapNext());
            seen.push_back(shownPanel());
        }
        ASSERT_TRUE(tapAnswer(c.age));
        ASSERT_TRUE(tapNext());
        EXPECT_EQ(seen, c.panels) << c.text;
        for (int q = 1; q <= 4; ++q) {
            // Only question 3 can be skipped, and four panels mean it was asked. The second case
            // expects 0 for it although the first sent it, so the counts must start afresh with
            // the restart.
            const bool sent = q != 3 || c.panels.size() == 4;
            EXPECT_EQ(analyticsCount(answered(q)), sent ? 1 : 0) << c.text << " Q" << q;
        }
        EXPECT_EQ(ob()->personalizationAnswersText(), c.text);
        EXPECT_EQ(analyticsCount("personalization_test|TEST_RESULTS|" + c.text), 1);
        EXPECT_TRUE(logged("Personalization answers: " + c.text));
        // The answers the new user's node gets.
        std::string interests(ob()->onboardingSelectedInterests.begin(), ob()->onboardingSelectedInterests.end());
        EXPECT_EQ(interests, indexes(question(1)));
        EXPECT_EQ(ob()->onboardingSelectedAge, c.age_group);
    }
}

TEST_F(PersonalizationTest, SingleChoiceKeepsOneAnswerAndMultipleChoiceKeepsTheIndexesInOrder) {
    PersonalizationQuestionController* purpose = question(0);
    ASSERT_TRUE(purpose);
    EXPECT_TRUE(purpose->IsSingleOption);
    ASSERT_TRUE(tapAnswer(0));
    // Tapping 2 after 0 replaces the answer: the list holds one text, and item 0 loses both its
    // selection and its colour.
    ASSERT_TRUE(tapAnswer(2));
    EXPECT_EQ(purpose->selectedOptions, std::vector<std::string>{"Improve my weaknesses and support my strengths"});
    EXPECT_EQ(indexes(purpose), "2");
    EXPECT_FALSE(purpose->questionItems[0]->isSelected());
    EXPECT_TRUE(purpose->questionItems[2]->isSelected());
    // The selected button takes the selected colour, the other goes back.
    EXPECT_EQ(purpose->questionItems[2]->buttonImage->color(), purpose->questionItems[2]->buttonColors[1]);
    EXPECT_EQ(purpose->questionItems[0]->buttonImage->color(), purpose->questionItems[0]->buttonColors[0]);
    ASSERT_TRUE(tapNext());

    PersonalizationQuestionController* skills = question(1);
    ASSERT_TRUE(skills);
    EXPECT_FALSE(skills->IsSingleOption);
    ASSERT_TRUE(tapAnswer(4));
    // The check box itself flips the answer as the row does.
    ASSERT_TRUE(tapObject("Check"));  // the first answer's box
    EXPECT_EQ(indexes(skills), "04");
    EXPECT_EQ(skills->selectedOptions.size(), 2u);
    // A second tap takes an answer out: "04" becomes "0", and the next tap on 0 empties the list,
    // which disables the next button again.
    ASSERT_TRUE(tapAnswer(4));
    EXPECT_EQ(indexes(skills), "0");
    EXPECT_TRUE(nextEnabled(1));
    ASSERT_TRUE(tapAnswer(0));
    EXPECT_EQ(indexes(skills), "");
    EXPECT_TRUE(skills->selectedOptions.empty());
    EXPECT_FALSE(nextEnabled(1));
}

TEST_F(PersonalizationTest, TheNextButtonCanBePressedOnlyWhileAnAnswerIsChosen) {
    step(2);
    // Covers all four panels, including those not shown yet.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(question(i)->isButtonInteractableAtStart) << i;
        EXPECT_FALSE(nextEnabled(i)) << i;
    }
    // The tap itself succeeds even on a disabled button, so the proof that nothing happened is the
    // unchanged panel and the count of 0 below.
    ASSERT_TRUE(tapNext());  // nothing chosen: it does nothing
    EXPECT_EQ(shownPanel(), 0);
    EXPECT_EQ(analyticsCount(answered(1)), 0);
    ASSERT_TRUE(tapAnswer(1));
    EXPECT_TRUE(nextEnabled(0));
    ASSERT_TRUE(tapAnswer(1));  // chosen again: taken back
    EXPECT_FALSE(nextEnabled(0));
    ASSERT_TRUE(tapAnswer(1));
    ASSERT_TRUE(tapNext());
    EXPECT_EQ(shownPanel(), 1);
    EXPECT_EQ(analyticsCount(answered(1)), 1);
}

TEST_F(PersonalizationTest, TheCurtainClosesTheQuestionsThenTheFlagIsSetAndTheCalibrationBegins) {
    // Purpose 1 skips the exam panel, so three answers reach the end. The final next tap stands
    // apart because the checks after it look at the state before any time passes.
    ASSERT_TRUE(tapAnswer(1) && tapNext() && tapAnswer(0) && tapNext() && tapAnswer(2));
    ASSERT_TRUE(tapNext());
    // At once: the question view goes, the curtain comes, the completed events are sent.
    EXPECT_FALSE(shown(ob()->QuestionView));
    ASSERT_TRUE(ob()->finalCurtain->gameObject()->activeSelf());
    EXPECT_EQ(analyticsCount("personalization_panel|PersonalizationAnswers|personalization_completed"), 1);
    EXPECT_EQ(attributionCount(QAttributionEvents::PersonalizationCompleted), 1);
    // The flag waits for the curtain: an app closed during it would start again at the questions.
    EXPECT_FALSE(flag(QOnboardingManager::kPersonalizationFlag));
    advance(1.05);
    EXPECT_NEAR(ob()->finalCurtain->alpha(), 1.0f, 1e-3f);
    EXPECT_TRUE(shown(ob()->PersonalizationParent));  // the curtain holds a second more
    EXPECT_FALSE(shown(ob()->CalibrationParent));
    // 2.05 s in all since the last tap, just past the fade and the hold.
    advance(1.0);
    EXPECT_TRUE(flag(QOnboardingManager::kPersonalizationFlag));
    EXPECT_FALSE(shown(ob()->PersonalizationParent));
    EXPECT_TRUE(shown(ob()->CalibrationParent));
    EXPECT_TRUE(shown(ob()->CalibrationIntroParent));
}

TEST_F(PersonalizationTest, TheAnswerControlsRestoreStoredAnswersAndTheAgeDropdownSelectsItsAnswer) {
    // Stored interests select their items, each recorded once; what names no item is
    // skipped with a log line.
    PersonalizationQuestionController* skills = question(1);
    // The repeated '1' must not act as a second tap and deselect its item. '9' is skipped like
    // 'c', so "13" remains, in index order and not in the stored order.
    skills->setOptionsSelected({'3', '1', 'c', '9', '1'});
    EXPECT_EQ(indexes(skills), "13");
    EXPECT_EQ(skills->selectedOptions.size(), 2u);
    EXPECT_TRUE(skills->questionItems[1]->isSelected() && skills->questionItems[3]->isSelected());
    EXPECT_TRUE(logged("Personalization: no answer item for the stored index 'c', skipped"));
    // Restoring enables the next button just as tapping does, even though panel 1 is not the one
    // showing.
    EXPECT_TRUE(nextEnabled(1));

    // The training settings' age dropdown: exactly the age answers, in order.
    PersonalizationDropdownController* ages = ui()->ageDropdown.get();
    ASSERT_TRUE(ages);
    EXPECT_EQ(ages->dd->options(), QOnboardingManager::personalizationRecords()[3].Answers);
    // -1 means no choice yet, and the placeholder shows only in that state.
    EXPECT_EQ(ages->dd->value(), -1);
    EXPECT_TRUE(ages->placeholderText->activeSelf());
    ages->dd->setValue(2);
    EXPECT_FALSE(ages->placeholderText->activeSelf());
    // The dropdown shares its object with a question controller, which records the choice: value 2
    // becomes "35-44", the third age answer.
    auto* q = ages->gameObject()->getComponent<PersonalizationQuestionController>();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->selectedOptions, std::vector<std::string>{"35-44"});
    // Choosing again replaces the earlier age instead of adding to it, so only index 0 is left.
    ages->dd->setValue(0);
    EXPECT_EQ(q->selectedOptions, std::vector<std::string>{"18-25"});
    EXPECT_EQ(indexes(q), "0");
}

} // namespace
