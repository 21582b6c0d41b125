#pragma once
// A dropdown whose options stand for the answer items of a question (option i for item i):
// choosing an option hides the placeholder and selects its item.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"

class PersonalizationQuestionItem;

class PersonalizationDropdownController : public engine::Component {
public:
    QV_CLONABLE(PersonalizationDropdownController)

    std::vector<engine::Ref<PersonalizationQuestionItem>> dropdownItems;
    engine::Ref<engine::Dropdown> dd;
    engine::Ref<engine::GameObject> placeholderText;

    // Binds the dropdown's change (once); runs when the controller wakes. A builder calls it
    // once the fields are set, so that a dropdown of a closed panel answers before it wakes.
    void awake() override;
    void bindDropdown();

    void onPersonalizationDropdownSelected();
    // The text of option i ("" outside the options).
    std::string optionText(int i) const;

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    bool bound_ = false;
};
