/*
 * After a platform is cloned, passes its references to body, pieces, gap and slots through remap,
 * so that they can name the copy's own objects.
 */
#include "games/Dudoder_Ader/Platform.h"

#include "engine/ui/UIBehaviour.h"

namespace Quorvel_DudoderAder {

using namespace engine;

void Platform::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(PlatformBody, remap);
    for (Ref<PlatformPiece>& p : _pieces) remapRef(p, remap);
    remapRef(_gap, remap);
    for (Ref<Transform>& s : _slots) remapRef(s, remap);
}

} // namespace Quorvel_DudoderAder
