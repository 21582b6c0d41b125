#pragma once
// One solid piece of a platform (a bar beside the gap). Its sprites are the piece's looks;
// when it wakes only the first one shows.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quorvel_DudoderAder {

class PlatformPiece : public engine::Component {
public:
    QV_CLONABLE(PlatformPiece)

    std::vector<engine::Ref<engine::GameObject>> _sprites;

    void awake() override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;
};

} // namespace Quorvel_DudoderAder
