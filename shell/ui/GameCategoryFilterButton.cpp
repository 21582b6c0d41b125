/*
 * Passes a click to the shell manager with this button's filter type; the look changes only when
 * setAsSelected is called, not by the click itself.
 */
#include "shell/ui/GameCategoryFilterButton.h"

#include "core/QManagers.h"
#include "shell/ui/QUIManager.h"

void GameCategoryFilterButton::awake() {
    if (engine::Button* b = button.get()) {
        engine::Ref<GameCategoryFilterButton> self(this);
        b->onClick.add(this, [self] { self.with([](GameCategoryFilterButton& f) { f.FilterSelected(); }); });
    }
}

void GameCategoryFilterButton::FilterSelected() {
    if (QUIManager* ui = QManagers::QUIM.get()) ui->filterCategory(filterType);
}

void GameCategoryFilterButton::setAsSelected(bool isSelected) {
    // The background swaps only if the button's target graphic is an Image; the caption's colour
    // does not depend on that.
    if (engine::Button* b = button.get())
        if (auto* bg = dynamic_cast<engine::Image*>(b->targetGraphic.get())) bg->setSprite(isSelected ? selectedBG : normalBG);
    if (engine::Text* t = buttonText.get()) t->setColor(isSelected ? selectedColor : normalColor);
}
