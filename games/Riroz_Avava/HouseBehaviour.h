#pragma once
// One house of the street: its side, its palette colour (the tint of its body's material),
// and the catch of a thrown paper: the paper moves under the house's paper point and jumps
// there while it turns once about y, both linear; it is destroyed when it lands, and the
// flight stops with the house.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "games/Riroz_Avava/HouseAlignment.h"
#include "games/Riroz_Avava/HouseColorData.h"

namespace Quorvel_RirozAvava {

class HouseBehaviour : public engine::Component {
public:
    QV_CLONABLE(HouseBehaviour)

    HouseAlignment _houseAlignment = HouseAlignment::Left;
    engine::Ref<engine::Transform> _paperTransform;
    engine::Ref<engine::MeshRenderer> _houseRenderer;
    float _throwHeight = 1;
    float _throwDuration = 1;

    HouseAlignment houseAlignment() const { return _houseAlignment; }
    bool GotPaper() const { return _gotPaper; }
    const std::optional<HouseColorData>& ColorData() const { return _colorData; }
    void setColorData(const HouseColorData& data);

    void ThrowPaper(engine::GameObject* paper);

    void awake() override;
    void onDestroy() override;
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

private:
    bool _gotPaper = false;
    std::optional<HouseColorData> _colorData;
    engine::Sequence _paperSequence;
};

} // namespace Quorvel_RirozAvava
