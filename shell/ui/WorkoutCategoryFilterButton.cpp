/*
 * Applies one of two looks to a filter button; the background is reached through the button's
 * target graphic, and a missing widget is passed over.
 */
#include "shell/ui/WorkoutCategoryFilterButton.h"

void WorkoutCategoryFilterButton::awake() { setAsSelected(isSelected); }

void WorkoutCategoryFilterButton::setAsSelected(bool selected) {
    engine::Button* b = button.get();
    if (auto* bg = b ? dynamic_cast<engine::Image*>(b->targetGraphic.get()) : nullptr) bg->setSprite(selected ? selectedBG : normalBG);
    if (engine::Text* t = buttonText.get()) t->setColor(selected ? selectedColor : normalColor);
    if (selected) transform()->setAsLastSibling();
}
