/*
 * Builds the answer controls of a question from code and wires them so that every choice ends in a
 * toggle. A button row flips its toggle, a dropdown selects a hidden item's toggle, and the item
 * then reports to the question controller that keeps the chosen answers. The fields of an item or
 * controller are set before its bind call, since binding needs the toggle or dropdown to be there
 * already. Items are added to their question in answer order, because stored answers are later
 * looked up by position.
 */
#include "shell/onboarding/PersonalizationControls.h"

#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UI.h"
#include "shell/onboarding/PersonalizationDropdownController.h"
#include "shell/onboarding/PersonalizationQuestionController.h"
#include "shell/onboarding/PersonalizationQuestionItem.h"
#include "shell/ui/QShellBuildKit.h"

using namespace engine;
using namespace QShellBuildKit;
using OL = QOnboardingLayout;

namespace PersonalizationControls {

PersonalizationQuestionController* answerList(GameObject* parent, const std::string& name, const std::vector<std::string>& answers,
                                              bool isSingleOption, Button* nextButton, float top, Vec2 itemSize, float spacing) {
    RectTransform* list = UI::object(parent, name);
    list->stretchToParent();
    auto* q = list->gameObject()->addComponent<PersonalizationQuestionController>();
    q->IsSingleOption = isSingleOption;
    q->isButtonInteractableAtStart = false;
    // IsSingleOption must be set before the items are built, as answerItem reads it to choose the
    // shape of the check box.
    q->questionNextButton = nextButton;
    // The index is a character counted up from '0'. setOptionsSelected accepts digits only, so at
    // most ten answers can be restored by index.
    for (size_t i = 0; i < answers.size(); ++i) {
        PersonalizationQuestionItem* item =
            answerItem(list->gameObject(), q, "Answer" + std::to_string(i), answers[i], static_cast<char>('0' + i), itemSize);
        // Each row starts one height plus one gap below the last: with top 540, height 120 and
        // spacing 20 the rows start at 540, 680 and 820.
        atTop(RectTransform::of(item->gameObject()), top + static_cast<float>(i) * (itemSize.y + spacing), itemSize);
    }
    // Closes the button at once, without waiting for the controller's start.
    if (nextButton) nextButton->setInteractable(false);
    return q;
}

// The question may be null: the check box is then square and the item joins no list. The whole row
// is a button, and the check box inside it is a toggle of its own, so either can be pressed.
PersonalizationQuestionItem* answerItem(GameObject* parent, PersonalizationQuestionController* q, const std::string& name,
                                        const std::string& text, char index, Vec2 size) {
    Image* bg = UI::panel(parent, name, kAnswerColors[0], 32, size);
    Image* outline = UI::image(bg->gameObject(), "Outline", P::line, SpriteFactory::roundedRectOutline(32, 3));
    outline->setType(ImageType::Sliced);
    outline->rectTransform()->stretchToParent();
    // The outline covers the whole row, so it must not catch presses meant for the button or the
    // check box.
    outline->raycastTarget = false;
    auto* row = bg->gameObject()->addComponent<Button>();
    row->targetGraphic = Ref<Graphic>(bg);

    const float box = OL::answerCheckSize;
    const bool round = q && q->IsSingleOption;
    // The 124 is made of the 36 margin at the left, the 36 margin at the right of the box and a
    // gap of 52 between them. In a row 960 wide with a box of 60 the label is 776 wide and ends at
    // 812, and the box starts at 864.
    Text* t = fittedLabel(bg->gameObject(), "Label", text, OL::answerTextSize, 26, P::ink, TextAnchor::MiddleLeft,
                          {size.x - box - 124, size.y - 20});
    engine::UI::place(t->rectTransform(), {0, 0.5f}, {0, 0.5f}, {36, 0}, {size.x - box - 124, size.y - 20}, {0, 0.5f});
    t->setWrap(true);

    Image* check = round ? UI::image(bg->gameObject(), "Check", P::white, SpriteFactory::circle(128), {box, box})
                         : UI::panel(bg->gameObject(), "Check", P::white, 16, {box, box});
    engine::UI::place(check->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-36 - box / 2, 0}, {box, box});
    Image* ring = UI::image(check->gameObject(), "Ring", P::faint,
                            round ? SpriteFactory::ring(128, 10) : SpriteFactory::roundedRectOutline(16, 4));
    // Only the rounded rectangle is sliced, which keeps its corners in shape when stretched; the
    // round ring is scaled as a whole.
    if (!round) ring->setType(ImageType::Sliced);
    ring->rectTransform()->stretchToParent();
    ring->raycastTarget = false;
    // The tick shows while the answer is chosen.
    Image* tick = UI::image(check->gameObject(), "Checkmark", P::primary, SpriteFactory::icon("check", 96), {box * 0.8f, box * 0.8f});
    tick->raycastTarget = false;
    auto* toggle = check->gameObject()->addComponent<Toggle>();
    toggle->targetGraphic = Ref<Graphic>(check);
    toggle->graphic = Ref<Graphic>(tick);
    // Set before the item is bound and without notifying, so that building a row reports no
    // answer.
    toggle->setIsOnWithoutNotify(false);

    auto* item = bg->gameObject()->addComponent<PersonalizationQuestionItem>();
    item->questionController = q;
    item->checkButton = toggle;
    item->tmAnswerText = t;
    item->AnswerIndex = index;
    item->questionType = PersonalizationQuestionItem::QuestionType::MULTIPLE_CHOICE;
    item->buttonColors = kAnswerColors;
    item->buttonImage = bg;
    // Bound now: a control of a closed panel is filled before it first wakes.
    item->bindToggle();
    Ref<PersonalizationQuestionItem> self(item);
    // The click only flips the toggle. Recording the answer and recolouring the row follow from
    // the toggle's change, as they do when the check box itself is pressed.
    row->onClick.add(item, [self] { self.with([](PersonalizationQuestionItem& i) { i.onQuestionItemButtonClicked(); }); });
    // The item's position here has to match its index, since setOptionsSelected turns '2' into the
    // third entry.
    if (q) q->questionItems.emplace_back(item);
    return item;
}

PersonalizationDropdownController* dropdownQuestion(GameObject* parent, const std::string& name, const std::vector<std::string>& options,
                                                    const std::string& placeholder, Vec2 size) {
    Dropdown* dd = UI::dropdown(parent, name, options, size, placeholder);
    // No next button is given to this question, so its choices are recorded without switching one.
    auto* q = dd->gameObject()->addComponent<PersonalizationQuestionController>();
    q->IsSingleOption = true;
    q->isButtonInteractableAtStart = false;
    auto* c = dd->gameObject()->addComponent<PersonalizationDropdownController>();
    c->dd = dd;
    c->placeholderText = dd->placeholder;

    // The answers the options stand for: toggles and labels nobody sees or touches.
    RectTransform* hidden = UI::object(dd->gameObject(), "Answers", {0, 0});
    // The group hides the items and takes them out of the user's reach, while their toggles can
    // still be set from code.
    auto* group = hidden->gameObject()->addComponent<CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    for (size_t i = 0; i < options.size(); ++i) {
        RectTransform* rt = UI::object(hidden->gameObject(), "Answer" + std::to_string(i), {0, 0});
        auto* toggle = rt->gameObject()->addComponent<Toggle>();
        Text* t = UI::text(rt->gameObject(), "Label", options[i], 10);
        t->raycastTarget = false;
        auto* item = rt->gameObject()->addComponent<PersonalizationQuestionItem>();
        item->questionController = q;
        item->checkButton = toggle;
        item->tmAnswerText = t;
        item->AnswerIndex = static_cast<char>('0' + i);
        // With this type the item skips the recolouring, and so it needs no button image or
        // colours.
        item->questionType = PersonalizationQuestionItem::QuestionType::DROPDOWN;
        item->bindToggle();
        q->questionItems.emplace_back(item);
        // The same item goes into both lists at the same position: the question uses its list to
        // clear the other answers, the dropdown controller uses its own to find the item for
        // option i.
        c->dropdownItems.emplace_back(item);
    }
    c->bindDropdown();
    return c;
}

} // namespace PersonalizationControls
