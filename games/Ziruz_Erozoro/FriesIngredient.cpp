/*
 * Builds one sequence that raises and hides the pivot's children, then shows each at its turn,
 * drops it one unit and punches its scale. The sequence stays in _pour so that a new Animate or
 * the piece's destruction can stop it.
 */
#include "games/Ziruz_Erozoro/FriesIngredient.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

void FriesIngredient::Animate(float duration) {
    Transform* pivot = _pivot.get();
    if (!pivot) return;
    _pour.kill();
    std::vector<Transform*> pieces;
    for (const auto& child : pivot->gameObject()->children()) pieces.push_back(child->transform());
    // Ten pieces over 0.8 s give drops of 0.8 - 0.2 = 0.6 s; the last starts at 0.18 s and lands
    // at 0.78 s. The duration has to exceed 0.02 s per piece for the drop time to stay positive.
    const float n = static_cast<float>(pieces.size());
    // Each piece's drop lasts the whole time less one step per piece, so the last one lands
    // by `duration`.
    const float drop = duration - kPieceStep * n;
    _pour = Tweens::sequence(this);
    for (size_t i = 0; i < pieces.size(); ++i) {
        Transform* piece = pieces[i];
        Vec3 p = piece->localPosition();
        // The resting height is read before the piece is raised, as it is the target of the drop.
        const float y = p.y;
        piece->setLocalPosition({p.x, y + 1, p.z});
        piece->gameObject()->setActive(false);
        Ref<GameObject> shown(piece->gameObject());
        const float at = kPieceStep * static_cast<float>(i);
        _pour.insert(at, tweenLocalMoveY(piece, y, drop).onStart([shown] {
            if (GameObject* g = shown.get()) g->setActive(true);
        }));
        _pour.insert(at + kPieceStep, tweenPunchScale(piece, {0, -0.5f, 0}, 0.05f, 10, 1));
    }
    _pour.setEase(Ease::Linear).play();
}

void FriesIngredient::onDestroy() { _pour.kill(); }

void FriesIngredient::remapAfterClone(const std::function<Object*(Object*)>& remap) { remapRef(_pivot, remap); }

} // namespace Quorvel_ZiruzErozoro
