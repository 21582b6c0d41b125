/*
 * Switches between the combo text and the fish panel by hiding one before showing the other, and
 * skips a reference that is not set. Nothing here times the display: the caller has to call
 * Disable.
 */
#include "games/Garbage_Hunt/FeedbackPanel.h"

#include <string>

namespace Quorvel_GarbageHunt {

using namespace engine;

void FeedbackPanel::DisplayCombo(int combo) {
    if (GameObject* fish = _fishPanel.get()) fish->setActive(false);
    if (Text* t = _comboText.get()) {
        t->gameObject()->setActive(true);
        // A combo of 3 reads "Combo" with "3X" on the line below.
        t->setText("Combo\n" + std::to_string(combo) + "X");
    }
}

void FeedbackPanel::DisplayFishPanel() {
    if (Text* t = _comboText.get()) t->gameObject()->setActive(false);
    if (GameObject* fish = _fishPanel.get()) fish->setActive(true);
}

void FeedbackPanel::Disable() {
    if (Text* t = _comboText.get()) t->gameObject()->setActive(false);
    if (GameObject* fish = _fishPanel.get()) fish->setActive(false);
}

} // namespace Quorvel_GarbageHunt
