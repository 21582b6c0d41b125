#pragma once
// At most one toggle of the group is on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
public:
    QV_CLONABLE(ToggleGroup)
    bool allowSwitchOff = false;

    void registerToggle(Toggle* t);
    void unregisterToggle(Toggle* t);
    // Turns every other toggle of the group off (they raise their change events).
    void notifyToggleOn(Toggle* t, bool sendCallback = true);
    void setAllTogglesOff(bool sendCallback = true);
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    std::vector<Toggle*> toggles() const;
    bool hasToggle(const Toggle* t) const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
