/*
 * Turns times into x positions along the width of _mushroomsParent and places copies of the
 * templates there. SetBar comes first: it sets the _totalTime by which X and ClampedX divide and
 * fills the two mark lists that ActivateMushroom and DisableMushrooms work on. Clear destroys the
 * copies but keeps _totalTime, and SetBar appends to the lists, so Clear belongs between two
 * sequences.
 */
#include "games/Rhythm_Of_Forest/BarController.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Quorvel_rotf {

using namespace engine;

namespace {
void destroyAll(std::vector<Ref<GameObject>>& list) {
    for (auto& go : list)
        if (GameObject* g = go.get()) GameObject::destroy(g);
    list.clear();
}

// The copy is switched on explicitly, so the template itself may be inactive. Null when the
// template or the parent is missing.
GameObject* copyAt(const GameObject* templ, RectTransform* parent, Vec2 at) {
    if (!templ || !parent) return nullptr;
    GameObject* copy = GameObject::instantiate(*templ, parent->gameObject());
    copy->setActive(true);
    if (RectTransform* rt = RectTransform::of(copy)) rt->setAnchoredPosition(at);
    return copy;
}
} // namespace

void BarController::setActive(bool active) {
    _active = active;
    if (GameObject* panel = _barPanel.get()) panel->setActive(active);
}

float BarController::width() const {
    const RectTransform* parent = _mushroomsParent.get();
    return parent ? parent->width() : 0;
}

float BarController::X(float time) const { return _totalTime > 0 ? time / _totalTime * width() : 0; }

float BarController::ClampedX(float time) const {
    // With _totalTime 2 and a width of 400, a time of 3 gives 1.5, held to 1.05, so x is 420,
    // where X would give 600.
    const float share = _totalTime > 0 ? std::clamp(time / _totalTime, 0.0f, kLineLimit) : 0;
    return share * width();
}

void BarController::Clear() {
    if (RectTransform* line = _timerLine.get()) {
        line->setAnchoredPosition({0, 0});
        line->gameObject()->setActive(false);
    }
    destroyAll(_lines);
    destroyAll(_greyMushrooms);
    destroyAll(_coloredMushrooms);
}

void BarController::SetBar(const std::vector<SequenceElement>& sequence) {
    if (sequence.empty()) return;
    // The last element's time stands for the full width, so the sequence must be in time order. If
    // that time is 0, every mark lands at x 0.
    _totalTime = sequence.back().Time;
    const GameObject* grey = _greyMushroomTemplate.get();
    const RectTransform* greyRect = grey ? RectTransform::of(grey) : nullptr;
    const float y = greyRect ? greyRect->anchoredPosition().y : 0;
    for (const SequenceElement& e : sequence) {
        const Vec2 at{X(e.Time), y};
        _greyMushrooms.emplace_back(copyAt(grey, _mushroomsParent.get(), at));
        const GameObject* coloured = e.Index >= 0 && static_cast<size_t>(e.Index) < _coloredMushroomTemplates.size()
                                         ? _coloredMushroomTemplates[static_cast<size_t>(e.Index)].get()
                                         : nullptr;
        GameObject* copy = copyAt(coloured, _mushroomsParent.get(), at);
        if (copy) copy->setActive(false);
        // Stored even when null (an Index without a template), so an entry's place in the list
        // stays the note's place in the sequence.
        _coloredMushrooms.emplace_back(copy);
    }
}

// id is the note's place in the sequence, not its mushroom Index.
void BarController::ActivateMushroom(int id, bool punchScale) {
    if (id < 0 || static_cast<size_t>(id) >= _coloredMushrooms.size()) return;
    GameObject* mark = _coloredMushrooms[static_cast<size_t>(id)].get();
    if (!mark) return;
    mark->setActive(true);
    if (!punchScale) return;
    // A punch still running is stopped and the scale put back to 1, so that quick repeats do not
    // start from a half-punched size.
    Tweens::kill(mark->transform());
    mark->transform()->setLocalScale({1, 1, 1});
    tweenPunchScale(mark->transform(), {kPunch, kPunch, kPunch}, kPunchSeconds, 10, 1);
}

void BarController::DisableMushrooms() {
    for (auto& m : _coloredMushrooms)
        if (GameObject* mark = m.get()) {
            Tweens::kill(mark->transform());
            mark->transform()->setLocalScale({1, 1, 1});
            mark->setActive(false);
        }
}

void BarController::AddLine(float time) {
    if (GameObject* line = copyAt(_lineTemplate.get(), _linesParent.get(), {ClampedX(time), 0})) _lines.emplace_back(line);
}

void BarController::SetTimerLine(float time) {
    if (RectTransform* line = _timerLine.get()) line->setAnchoredPosition({ClampedX(time), 0});
}

void BarController::ToggleTimerLine(bool active) {
    if (RectTransform* line = _timerLine.get()) line->gameObject()->setActive(active);
}

} // namespace Quorvel_rotf
