#pragma once
// The screen point (pixels from the bottom-left corner, y up) at the centre of a UI object
// on an overlay canvas, after the layout is brought up to date.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace qtest {

inline engine::Vec2 screenPointOf(const engine::GameObject* uiObject) {
    engine::RectTransform* rt = engine::RectTransform::of(uiObject);
    if (!rt) return {};
    engine::UISystem::updateLayout();
    engine::Rect r = rt->worldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

} // namespace qtest
