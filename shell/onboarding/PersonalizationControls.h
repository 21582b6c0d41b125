#pragma once
// Builders of the personalization answer controls, shared by the onboarding's questions and
// the settings' training panel:
//
//   // A column of answer buttons with their question (the next button may be null).
//   PersonalizationQuestionController* q = PersonalizationControls::answerList(
//       panel, "Skills", answers, false, nextButton, 540);
//   // A dropdown whose options stand for the answers of a single-choice question.
//   PersonalizationDropdownController* age = PersonalizationControls::dropdownQuestion(
//       panel, "AgeDropdown", ages, "Select your age group", {960, 120});
//
// Answer indexes are '0', '1', ... in the order given.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "shell/onboarding/QOnboardingLayout.h"
#include "shell/ui/QShellLayout.h"

class PersonalizationDropdownController;
class PersonalizationQuestionController;
class PersonalizationQuestionItem;

namespace PersonalizationControls {

// An answer button's colours: not selected, selected.
inline constexpr std::array<engine::Color, 2> kAnswerColors{QShellPalette::card, QShellPalette::primarySoft};

// The question (a controller on an object named `name` that fills the parent) with one answer
// button per answer, stacked from `top` down. isButtonInteractableAtStart is false.
PersonalizationQuestionController* answerList(engine::GameObject* parent, const std::string& name,
                                              const std::vector<std::string>& answers, bool isSingleOption,
                                              engine::Button* nextButton, float top,
                                              engine::Vec2 itemSize = QOnboardingLayout::answerSize,
                                              float spacing = QOnboardingLayout::answerSpacing);

// One answer button of question q under parent: the label, a check box at its right (round
// for a single-choice question) and the button colours.
PersonalizationQuestionItem* answerItem(engine::GameObject* parent, PersonalizationQuestionController* q,
                                        const std::string& name, const std::string& text, char index, engine::Vec2 size);

// A dropdown of a single-choice question (both controllers on the dropdown's object, the
// answer items out of sight below it), nothing chosen.
PersonalizationDropdownController* dropdownQuestion(engine::GameObject* parent, const std::string& name,
                                                    const std::vector<std::string>& options, const std::string& placeholder,
                                                    engine::Vec2 size = QOnboardingLayout::dropdownSize);

} // namespace PersonalizationControls
