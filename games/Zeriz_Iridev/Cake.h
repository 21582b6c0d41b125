#pragma once
// A cake on the cart (a component on each cake template). The template says from which
// level it may be picked, its type, and its pictures: the cream tinted by the flavour, an
// optional topping, six coloured candles and two digit candles. The drawn state is set
// through setters that update the pictures from the live manager's CakeData (only the value
// is kept when no manager is live, as in tests of the judging).
//
// The body (the object's second child, CakeTransform) is what the cover sequence squashes
// when ScaleWithAnimation is set.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "games/Zeriz_Iridev/CakeEnums.h"
#include "games/Zeriz_Iridev/CakeQuestion.h"

namespace Quorvel_ZerizIridev {

namespace zi = ::Quorvel_ZerizIridev;

class Cake : public engine::Component {
public:
    QV_CLONABLE(Cake)

    // Template data.
    int32_t _level = 0;
    zi::CakeType _cakeType = zi::CakeType::None;
    engine::Ref<engine::Image> _cream;
    engine::Ref<engine::Image> _topping;  // none on a template without a topping
    bool _scaleWithAnimation = false;
    engine::Ref<engine::GameObject> _candlesParent;
    engine::Ref<engine::GameObject> _numberedCandlesParent;
    std::vector<engine::Ref<engine::Image>> _candles;
    std::vector<engine::Ref<engine::Image>> _numberCandles;  // tens, units

    int32_t Price = 0;

    int32_t Level() const { return _level; }
    zi::CakeType CakeType() const { return _cakeType; }
    bool ScaleWithAnimation() const { return _scaleWithAnimation; }
    int32_t MaxCandles() const { return static_cast<int32_t>(_candles.size()); }
    bool HasToppingImage() const { return static_cast<bool>(_topping); }

    zi::CakeFlavor Flavor() const { return _flavor; }
    void setFlavor(zi::CakeFlavor f);
    zi::ToppingType ToppingType() const { return _toppingType; }
    void setToppingType(zi::ToppingType t);
    zi::CandleType CandleType() const { return _candleType; }
    void setCandleType(zi::CandleType t);
    zi::CandleColor CandleColor() const { return _candleColor; }
    void setCandleColor(zi::CandleColor c);
    int32_t CandleCount() const { return _candleCount; }
    void setCandleCount(int32_t n);
    int32_t CandleNumber() const { return _candleNumber; }
    void setCandleNumber(int32_t n);

    // The body the cover sequence scales (the second child; the object itself without one).
    engine::Transform* CakeTransform() const;

    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

    // Whether the statement holds of this cake.
    bool EvaluateQuery(const CakeQuestion& question) const;

private:
    zi::CakeFlavor _flavor = zi::CakeFlavor::None;
    zi::ToppingType _toppingType = zi::ToppingType::None;
    zi::CandleType _candleType = zi::CandleType::None;
    zi::CandleColor _candleColor = zi::CandleColor::None;
    int32_t _candleCount = 0;
    int32_t _candleNumber = 0;
};

} // namespace Quorvel_ZerizIridev
