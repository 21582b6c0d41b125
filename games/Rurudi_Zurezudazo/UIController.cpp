/*
 * Switches the game's panels and unlocks service buttons as the round's tier rises. awake sets the
 * starting panels and collects the buttons; update does nothing until SetTierList has run, then
 * compares MaxTier with the level of each listed button.
 */
#include "games/Rurudi_Zurezudazo/UIController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quorvel_RurudiZurezudazo {

using namespace engine;

void UIController::awake() {
    setActive(_endGamePanel, false);
    setActive(_introPanel, true);
    _elements.clear();
    for (UIServiceElement* e : gameObject()->getComponentsInChildren<UIServiceElement>()) _elements.emplace_back(e);
}

void UIController::Initialize() {
    UIControllerBase::Initialize();
    setActive(_servicePanel, true);
}

void UIController::ActivateEndGamePanel() {
    UIControllerBase::ActivateEndGamePanel();
    setActive(_servicePanel, false);
}

void UIController::setEndTitle(const std::string& title) {
    if (Text* t = _endTitle.get()) t->setText(title);
}

void UIController::SetTierList(std::map<RequestType, int32_t> tierList) {
    _tierList = std::move(tierList);
    _hasTierList = true;
}

void UIController::update() {
    if (!_hasTierList) return;
    for (const auto& ref : _elements) {
        UIServiceElement* element = ref.get();
        if (!element) continue;
        auto it = _tierList.find(element->RequestType());
        // A service without an entry in the list keeps whatever state it has.
        if (it == _tierList.end()) continue;
        const bool unlocked = MaxTier >= it->second;
        GameObject* go = element->gameObject();
        // Acting only on a change lets the grow tween start once. Without this check it would
        // restart from the small scale every frame and never finish.
        if (unlocked == go->activeSelf()) continue;
        if (unlocked) {
            go->setActive(true);
            element->transform()->setLocalScale({kGrowFromScale, kGrowFromScale, kGrowFromScale});
            tweenScale(element->transform(), 1.0f, kGrowSeconds);
        } else {
            go->setActive(false);
        }
    }
}

} // namespace Quorvel_RurudiZurezudazo
