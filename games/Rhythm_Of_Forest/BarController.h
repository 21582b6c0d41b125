#pragma once
// The timeline bar: a grey mark where each note of the sequence falls, a coloured mark of
// the note's mushroom over it (shown as the note is played or hit), a thin line per tap and
// a moving time marker. A time t sits at t / the last note's time of the marks' width,
// clamped to 0..1.05 of it for the lines and the marker.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "games/Rhythm_Of_Forest/SequenceElement.h"

namespace Quorvel_rotf {

class BarController : public engine::Component {
public:
    static constexpr float kLineLimit = 1.05f;
    static constexpr float kPunch = 0.1f;
    static constexpr float kPunchSeconds = 0.2f;

    engine::Ref<engine::GameObject> _barPanel;
    engine::Ref<engine::RectTransform> _mushroomsParent;
    engine::Ref<engine::RectTransform> _linesParent;
    engine::Ref<engine::RectTransform> _timerLine;
    engine::Ref<engine::GameObject> _lineTemplate;
    engine::Ref<engine::GameObject> _greyMushroomTemplate;
    std::vector<engine::Ref<engine::GameObject>> _coloredMushroomTemplates;

    std::vector<engine::Ref<engine::GameObject>> _lines;
    std::vector<engine::Ref<engine::GameObject>> _greyMushrooms;
    std::vector<engine::Ref<engine::GameObject>> _coloredMushrooms;
    float _totalTime = 2;

    bool Active() const { return _active; }
    void setActive(bool active);

    void Clear();
    void SetBar(const std::vector<SequenceElement>& sequence);
    void ActivateMushroom(int id, bool punchScale);
    void DisableMushrooms();
    void AddLine(float time);
    void SetTimerLine(float time);
    void ToggleTimerLine(bool active);

    // The x of a time along the marks (clamped for the lines and the marker).
    float X(float time) const;
    float ClampedX(float time) const;

private:
    float width() const;
    bool _active = false;
};

} // namespace Quorvel_rotf
