/*
 * Holds references to its member toggles and switches them through setFromGroup, so a change made
 * here does not come back as a new notification.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::registerToggle(Toggle* t) {
    if (!hasToggle(t)) toggles_.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    // Also sweeps out references whose toggle is gone.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

bool ToggleGroup::hasToggle(const Toggle* t) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r.get() == t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

void ToggleGroup::notifyToggleOn(Toggle* on, bool send) {
    // Walks a copy of the list, because change listeners may register or unregister toggles
    // meanwhile.
    for (Toggle* t : toggles())
        if (t != on) t->setFromGroup(false, send);
}

void ToggleGroup::setAllTogglesOff(bool send) {
    // allowSwitchOff is not consulted, so this can leave the group with none on.
    for (Toggle* t : toggles()) t->setFromGroup(false, send);
}

bool ToggleGroup::anyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

} // namespace engine
