/*
 * Shows only the first of a piece's sprites on waking, and passes the sprite references through
 * remap after a clone.
 */
#include "games/Dudoder_Ader/PlatformPiece.h"

#include "engine/ui/UIBehaviour.h"

namespace Quorvel_DudoderAder {

using namespace engine;

void PlatformPiece::awake() {
    for (size_t i = 0; i < _sprites.size(); ++i)
        if (GameObject* s = _sprites[i].get()) s->setActive(i == 0);
}

void PlatformPiece::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    for (Ref<GameObject>& s : _sprites) remapRef(s, remap);
}

} // namespace Quorvel_DudoderAder
