/*
 * Builds a three-by-three grid of markers on an overlay canvas and converts a marker's screen
 * position into a world point on request. createMarkers() must run first, because a lookup uses
 * the enum value as an index into the list it fills. World positions are not stored, so a caller
 * that keeps one must ask again after the window or camera changes.
 */
#include "core/anchors/QAnchorManager.h"

#include <string>

#include "core/QManagers.h"
#include "core/seams/IQUIManager.h"
#include "core/seams/Seam.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

using namespace engine;

void QAnchorManager::awake() {
    inst = this;
    QManagers::QANCHOR = this;
}

void QAnchorManager::createMarkers() {
    RectTransform* root = RectTransform::create("AnchorCanvas", gameObject());
    auto* canvas = root->gameObject()->addComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kCanvasSortingOrder;
    UIAnchorTransformList.clear();
    for (int i = 0; i < kMarkerCount; ++i) {
        // Index 5 gives column 5 % 3 = 2 and row 5 / 3 = 1, so the point is (1, 0.5), the middle
        // of the right edge.
        const auto type = static_cast<eAnchorType>(i);
        // Row by row from the top: columns 0, 0.5, 1 from the left, rows 1, 0.5, 0 from the bottom.
        const Vec2 at{0.5f * static_cast<float>(i % 3), 1.0f - 0.5f * static_cast<float>(i / 3)};
        RectTransform* marker = RectTransform::create(std::string("Anchor_") + std::string(enumName(type)), root->gameObject());
        marker->setAnchors(at, at);
        marker->setPivot({0.5f, 0.5f});
        marker->setAnchoredPosition({0, 0});
        marker->setSizeDelta({24, 24});
        auto* image = marker->gameObject()->addComponent<Image>();
        // The markers lie over the screen's edges and centre even when transparent, so they must
        // not catch pointer input.
        image->raycastTarget = false;
        image->setColor(isAnchorDebug_ ? anchorDebugColor : anchorNonVisibleColor);
        UIAnchorTransformList.emplace_back(marker->gameObject()->addComponent<QAnchorObject>());
    }
}

Vec3 QAnchorManager::getAnchorPositionByType(eAnchorType type) const {
    const int index = static_cast<int>(type);
    // The range check covers both a bad enum value and a list not built yet; either one ends in
    // the logged error and a default vector.
    const QAnchorObject* marker = index >= 0 && index < static_cast<int>(UIAnchorTransformList.size())
                                      ? UIAnchorTransformList[static_cast<size_t>(index)].get()
                                      : nullptr;
    const Transform* tr = marker ? marker->_tr.get() : nullptr;
    if (!tr) {
        Log::error("Screen anchor " + std::to_string(index) + " has no marker");
        return {};
    }
    return calculateScreenToWorldPosition(tr);
}

Vec3 QAnchorManager::calculateScreenToWorldPosition(const Transform* anchorTr) const {
    if (!anchorTr) return {};
    // The UI manager's camera comes first, and the engine's main camera is used only when that
    // handle is empty.
    Camera* cam = Seam<IQUIManager>::get().mainCamera.get();
    if (!cam) cam = Camera::main();
    if (!cam) {
        Log::error("Screen anchors need a main camera");
        return {};
    }
    // The markers follow the window's size: bring the layout up to date first (cheap when
    // nothing changed).
    UISystem::updateLayout();
    Vec3 world = cam->screenToWorldPoint(anchorTr->position());
    return {world.x, world.y, 0};
}

// The flag is stored as well as applied, so markers created later start in the same colour.
// Calling setAnchorDebugState directly recolours existing markers but leaves the flag as it was.
void QAnchorManager::IsAnchorDebug(bool value) {
    isAnchorDebug_ = value;
    setAnchorDebugState(value);
}

void QAnchorManager::setAnchorDebugState(bool isVisualDebug) {
    for (const auto& marker : UIAnchorTransformList) {
        QAnchorObject* m = marker.get();
        if (!m) continue;
        if (auto* image = m->getComponent<Image>()) image->setColor(isVisualDebug ? anchorDebugColor : anchorNonVisibleColor);
    }
}
