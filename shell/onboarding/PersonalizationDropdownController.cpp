/*
 * Turns a dropdown's choice into the selection of the answer item at the same position. The item's
 * toggle then reports to the question, so nothing is recorded here.
 */
#include "shell/onboarding/PersonalizationDropdownController.h"

#include "engine/core/Log.h"
#include "shell/onboarding/PersonalizationQuestionItem.h"

using namespace engine;

void PersonalizationDropdownController::awake() { bindDropdown(); }

void PersonalizationDropdownController::bindDropdown() {
    if (bound_) return;
    Dropdown* d = dd.get();
    if (!d) return;
    // Set only once a dropdown is found, so a call made before dd is assigned does not use up the
    // binding.
    bound_ = true;
    Ref<PersonalizationDropdownController> self(this);
    d->onValueChanged.add(this, [self](int) { self.with([](PersonalizationDropdownController& c) { c.onPersonalizationDropdownSelected(); }); });
}

void PersonalizationDropdownController::onPersonalizationDropdownSelected() {
    Dropdown* d = dd.get();
    // -1 means nothing is chosen, and the placeholder then stays.
    if (!d || d->value() == -1) return;
    if (GameObject* p = placeholderText.get()) p->setActive(false);
    const int v = d->value();
    if (v < 0 || v >= static_cast<int>(dropdownItems.size()) || !dropdownItems[static_cast<size_t>(v)]) {
        Log::warning("Personalization: no answer item for dropdown option " + std::to_string(v));
        return;
    }
    dropdownItems[static_cast<size_t>(v)]->select();
}

std::string PersonalizationDropdownController::optionText(int i) const {
    const Dropdown* d = dd.get();
    if (!d || i < 0 || i >= static_cast<int>(d->options().size())) return {};
    return d->options()[static_cast<size_t>(i)];
}

void PersonalizationDropdownController::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    for (auto& i : dropdownItems) remapRef(i, remap);
    remapRef(dd, remap);
    remapRef(placeholderText, remap);
    // The references now point at the clone's own objects, so the clone has to bind to its own
    // dropdown when it wakes.
    bound_ = false;
}
