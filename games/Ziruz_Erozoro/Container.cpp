/*
 * Runs one container's cycle of stock and refill. Stock changes go through setStock, which also
 * switches between the food picture and the refill panel, so the display follows the number. A tap
 * either raises the selection event or, when the stock is gone, starts a timer that update
 * advances until the container is full again.
 */
#include "games/Ziruz_Erozoro/Container.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "games/Ziruz_Erozoro/GameManager.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

namespace {
void setActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get()) g->setActive(active);
}
} // namespace

void Container::setStock(int32_t value) {
    _stock = value;
    SpriteRenderer* picture = _foodSprite.get();
    if (value > 0) {
        setActive(_refillPanel, false);
        if (picture) {
            picture->gameObject()->setActive(true);
            // Pictures run from full to nearly empty: with four, stock 4 shows index 0 and stock 1
            // shows index 3. The clamp holds a stock above the maximum at the first picture.
            const int32_t i = std::clamp(MaxStock() - value, 0, std::max(0, MaxStock() - 1));
            if (!_sprites.empty()) picture->sprite = _sprites[static_cast<size_t>(i)];
        }
        return;
    }
    if (picture) picture->gameObject()->setActive(false);
    setActive(_refillPanel, true);
    setActive(_refillSprite, true);
    // Emptying rewinds the timer, so the next refill counts from zero.
    _refillTimer = 0;
}

void Container::Initialize() {
    setStock(MaxStock());
    if (RefillBar* bar = _refillSlider.get()) bar->gameObject()->setActive(false);
    Active = true;
}

void Container::OnSelect(const PointerEventData&) {
    if (!Active) return;
    if (_stock > 0) {
        IngredientSelected.raise(this);
        return;
    }
    if (_refillTimerRunning) return;
    _refillTimerRunning = true;
    setActive(_refillSprite, false);
    GameManager::PlayAudioFx(AudioFxType::RefillStart);
}

void Container::update() { RefillStep(); }

void Container::RefillStep() {
    if (!_refillTimerRunning) return;
    RefillBar* bar = _refillSlider.get();
    // Tested before the frame's time is added, so the refill completes on the update after the
    // timer reaches the duration.
    if (_refillTimer >= _refillDuration) {
        _refillTimerRunning = false;
        setStock(MaxStock());
        _refillTimer = 0;
        if (bar) bar->gameObject()->setActive(false);
        setActive(_refillSprite, true);
        GameManager::PlayAudioFx(AudioFxType::RefillComplete);
        return;
    }
    if (bar) {
        bar->gameObject()->setActive(true);
        bar->setValue(_refillDuration > 0 ? _refillTimer / _refillDuration : 1);
    }
    _refillTimer += Time::deltaTime;
}

void Container::DecreaseStock() { setStock(std::max(0, _stock - 1)); }

void Container::AddIngredient() { IngredientAdded.raise(this); }

} // namespace Quorvel_ZiruzErozoro
