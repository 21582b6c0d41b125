/*
 * Rebuilds a scale's tick lines: SetScale removes the old ones, picks the major step, clones a
 * template per tick and leaves the placing to PlaceLine.
 */
#include "games/Zoda_Zu_Dodi/GaugeScale.h"

#include "engine/core/GameObject.h"

namespace Quorvel_ZodaZuDodi {

using namespace engine;

int32_t GaugeScale::MajorStep(int32_t denominator) {
    // The first match wins: 20 gets 10 although 5, 4 and 2 divide it too, while 10 is not below
    // itself and gets 5.
    for (int32_t big : BigDenoms)
        if (big < denominator && denominator % big == 0) return big;
    return denominator;
}

void GaugeScale::SetScale(int32_t denominator) {
    for (const Ref<LineRenderer>& line : Lines)
        if (LineRenderer* l = line.get()) GameObject::destroy(l->gameObject());
    // Comes before the check, so a denominator below 1 leaves an empty scale.
    Lines.clear();
    if (denominator < 1) return;
    const int32_t step = MajorStep(denominator);
    for (int32_t j = 0; j <= denominator; ++j)
        if (LineRenderer* line = MakeLine(j, step)) PlaceLine(*line->transform(), j, denominator);
}

LineRenderer* GaugeScale::MakeLine(int32_t j, int32_t majorStep) {
    const LineRenderer* templ = (majorStep > 0 && j % majorStep == 0) ? _lineBig.get() : _lineSmall.get();
    if (!templ) return nullptr;
    GameObject* go = GameObject::instantiate(*templ->gameObject(), gameObject());
    auto* line = go->getComponent<LineRenderer>();
    if (!line) return nullptr;
    line->startColor = _lineColor;
    line->endColor = _lineColor;
    // Kept so that the next SetScale can destroy it.
    Lines.emplace_back(line);
    return line;
}

} // namespace Quorvel_ZodaZuDodi
