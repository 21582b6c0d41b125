/*
 * Tints a house and flies a caught paper to it with one tween sequence, which is killed when a new
 * throw starts or the house is destroyed.
 */
#include "games/Riroz_Avava/HouseBehaviour.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_RirozAvava {

using namespace engine;

void HouseBehaviour::awake() { _gotPaper = false; }

void HouseBehaviour::setColorData(const HouseColorData& data) {
    _colorData = data;
    if (MeshRenderer* r = _houseRenderer.get()) r->material.color = data.Color;
}

void HouseBehaviour::ThrowPaper(GameObject* paper) {
    // Set before the null check, so the house counts as served even without a paper object.
    _gotPaper = true;
    if (!paper) return;
    // The parent changes first because the jump ends at local (0, 0, 0), which is then the paper
    // point.
    if (Transform* target = _paperTransform.get()) paper->transform()->setParent(target, true);
    _paperSequence.kill();
    Transform* t = paper->transform();
    Ref<GameObject> flying(paper);
    _paperSequence = Tweens::sequence(t);
    _paperSequence.bindTo(this)
        .append(tweenLocalJump(t, {0, 0, 0}, _throwHeight, 1, _throwDuration).setEase(Ease::Linear))
        .join(tweenLocalRotate(t, {0, 360, 0}, _throwDuration).setRelative().setEase(Ease::Linear))
        .setEase(Ease::Linear)
        .onComplete([flying] {
            if (GameObject* p = flying.get()) GameObject::destroy(p);
        });
}

void HouseBehaviour::onDestroy() { _paperSequence.kill(); }

void HouseBehaviour::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    // A cloned house must refer to its own paper point and renderer, not the template's.
    remapRef(_paperTransform, remap);
    remapRef(_houseRenderer, remap);
}

} // namespace Quorvel_RirozAvava
