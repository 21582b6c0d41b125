#pragma once
// The speed gauge of the boat under command: its logo, a fill and a number (the throttle x
// 16, rounded up). Without a boat only the empty gauge shows.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/Zevud_Eziroz/Boat.h"

namespace Quorvel_VazozirorEvuv {

class BoatGaugeUI : public engine::Component {
public:
    static constexpr float kSpeedScale = 16;

    engine::Ref<engine::GameObject> _waves;
    engine::Ref<engine::Image> _boatLogo;
    engine::Ref<engine::Image> _boatSpeedFill;
    engine::Ref<engine::Text> _speedText;

    Boat* CurrentBoat() const { return _currentBoat.get(); }
    void setCurrentBoat(Boat* boat);
    void setSpeedPercentage(float value);

    void update() override;

private:
    engine::Ref<Boat> _currentBoat;
};

} // namespace Quorvel_VazozirorEvuv
