/*
 * Links one question's target to the control the player moves. SetService fixes the target and the
 * starting position, update passes later moves on through ValueChanged and to the gauge, and
 * Evaluate compares the control itself with the target.
 */
#include "games/Zoda_Zu_Dodi/ServiceBehaviour.h"

#include <algorithm>
#include <cmath>

#include "games/Zoda_Zu_Dodi/GameManager.h"

namespace Quorvel_ZodaZuDodi {

void ServiceBehaviour::awake() { setInteractable(false); }

bool ServiceBehaviour::Interactable() const {
    const ServiceButton* button = _serviceButton.get();
    return button && button->Interactable();
}

void ServiceBehaviour::setInteractable(bool interactable) {
    if (ServiceButton* button = _serviceButton.get()) button->setInteractable(interactable);
}

void ServiceBehaviour::SetService(int denominator, int initNominator, int targetNominator) {
    const float ticks = static_cast<float>(std::max(1, denominator));
    _targetValue = static_cast<float>(targetNominator) / ticks;
    ServiceButton* button = _serviceButton.get();
    if (!button) return;
    button->setTicks(static_cast<int32_t>(ticks));
    button->setValue(static_cast<float>(initNominator) / ticks);
    // Reads the value back after the control has clamped it, so the next update sees no change to
    // report.
    _currentValue = button->Value();
}

bool ServiceBehaviour::Evaluate() const {
    const ServiceButton* button = _serviceButton.get();
    if (!button) return false;
    // With 12 ticks and target 3/12, the margin is about 0.042: 0.28 passes, 0.30 does not.
    return std::fabs(_targetValue - button->Value()) < 0.5f / static_cast<float>(button->Ticks());
}

void ServiceBehaviour::update() {
    if (const ServiceButton* button = _serviceButton.get()) {
        const float value = button->Value();
        if (std::fabs(_currentValue - value) > kChangeThreshold && GameManager::IsPlaying()) {
            // Updated only when reporting, so small moves add up until they pass the threshold.
            _currentValue = value;
            ValueChanged.raise(value);
        }
    }
    if (ServiceGauge* gauge = _serviceGauge.get()) gauge->setValue(_currentValue);
}

} // namespace Quorvel_ZodaZuDodi
