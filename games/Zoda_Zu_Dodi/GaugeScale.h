#pragma once
// The tick lines of a control's scale, drawn for its number of ticks: denominator + 1 lines
// from the line templates, the major ones at every multiple of the major step, both ends of
// each line in _lineColor. The major step is the first of BigDenoms that is smaller than the
// denominator and divides it, else the denominator itself: 12 ticks have major lines at 0,
// 4, 8 and 12; 5 ticks only at 0 and 5; 100 ticks every 10.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Quorvel_ZodaZuDodi {

class GaugeScale : public engine::Component {
public:
    static constexpr std::array<int32_t, 5> BigDenoms{10, 5, 4, 3, 2};

    engine::Ref<engine::LineRenderer> _lineBig;
    engine::Ref<engine::LineRenderer> _lineSmall;
    engine::Color _lineColor{0, 0, 0, 1};
    std::vector<engine::Ref<engine::LineRenderer>> Lines;

    static int32_t MajorStep(int32_t denominator);

    // Destroys and forgets the lines, then draws the new ones, each placed by the member;
    // nothing is drawn for a denominator below 1.
    void SetScale(int32_t denominator);

protected:
    // Puts tick j of denominator ticks in its place (local to the scale).
    virtual void PlaceLine(engine::Transform& line, int32_t j, int32_t denominator) const = 0;

private:
    // A line for tick j of the major step's multiples or not, as a child of this scale.
    engine::LineRenderer* MakeLine(int32_t j, int32_t majorStep);
};

} // namespace Quorvel_ZodaZuDodi
