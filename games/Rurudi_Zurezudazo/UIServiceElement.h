#pragma once
// A service button of the service panel. A tap (OnClick, bound to its button) raises the
// shared ServiceSelected with its service and gives the button a short inward punch from the
// scale it started with.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "games/Rurudi_Zurezudazo/RequestType.h"

namespace Quorvel_RurudiZurezudazo {

class UIServiceElement : public engine::Component {
public:
    Quorvel_RurudiZurezudazo::RequestType _type = Quorvel_RurudiZurezudazo::RequestType::Repair;
    engine::Vec3 initialScale{1, 1, 1};

    // Shared by every service button.
    static inline engine::Event<Quorvel_RurudiZurezudazo::RequestType> ServiceSelected;

    Quorvel_RurudiZurezudazo::RequestType RequestType() const { return _type; }

    void OnClick();

    void start() override;
    void onDestroy() override;

private:
    engine::Tween _punchTween;
};

} // namespace Quorvel_RurudiZurezudazo
