#pragma once
// One service point of the station: its service, how its questions show their numbers, its
// question text, its control and (optionally) its gauge.
//
// SetService gives the control its ticks and first value and sets the target; Evaluate is
// right when the control is within half a tick of the target. While shown, the point reports
// each change of its control above 0.005 on the shared ValueChanged event, but only while
// the game is playing (the set-up is no change), and its gauge follows the reported value.
// When it wakes its control is made non-interactive.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "games/Zoda_Zu_Dodi/QuestionOperandType.h"
#include "games/Zoda_Zu_Dodi/ServiceButton.h"
#include "games/Zoda_Zu_Dodi/ServiceGauge.h"
#include "games/Zoda_Zu_Dodi/ServiceType.h"

namespace Quorvel_ZodaZuDodi {

class ServiceBehaviour : public engine::Component {
public:
    static constexpr float kChangeThreshold = 0.005f;
    // A control's new value, from whichever point is shown. Handlers bind to their owner.
    static inline engine::Event<float> ValueChanged;

    ServiceType _type = ServiceType::Gasoline;
    QuestionOperandType _operandType = QuestionOperandType::Fraction;
    std::string _serviceText;
    engine::Ref<ServiceButton> _serviceButton;
    engine::Ref<ServiceGauge> _serviceGauge;  // optional
    float _targetValue = 0;
    float _currentValue = 0;

    ServiceType Type() const { return _type; }
    QuestionOperandType OperandType() const { return _operandType; }
    const std::string& Text() const { return _serviceText; }
    bool Interactable() const;
    void setInteractable(bool interactable);

    void SetService(int denominator, int initNominator, int targetNominator);
    bool Evaluate() const;

    void awake() override;
    void update() override;
};

} // namespace Quorvel_ZodaZuDodi
