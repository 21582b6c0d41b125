/*
 * Each setter stores its value first and then updates the pictures from GameManager's CakeData.
 * EvaluateQuery compares a question with the stored values alone, never with the pictures. The
 * candle type decides which candle group shows, while colour, count and number fill in the groups
 * whether they are shown or not.
 */
#include "games/Zeriz_Iridev/Cake.h"

#include "engine/ui/UIBehaviour.h"
#include "games/Zeriz_Iridev/CakeData.h"
#include "games/Zeriz_Iridev/GameManager.h"

namespace Quorvel_ZerizIridev {

using namespace engine;

namespace {

void show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->setActive(on);
}

} // namespace

// None is stored but leaves the cream with its last tint, since there is no colour to look up.
void Cake::setFlavor(zi::CakeFlavor f) {
    _flavor = f;
    if (f == zi::CakeFlavor::None) return;
    const CakeData* data = GameManager::CakeData();
    if (Image* cream = _cream.get(); cream && data) cream->setColor(data->ColorOf(f));
}

// A template without a topping image ends up with None whatever was asked for, so questions about
// the topping are judged by what the cake can show.
void Cake::setToppingType(zi::ToppingType t) {
    Image* image = _topping.get();
    if (t == zi::ToppingType::None || !image) {
        _toppingType = zi::ToppingType::None;
        if (image) image->gameObject()->setActive(false);
        return;
    }
    _toppingType = t;
    if (const CakeData* data = GameManager::CakeData()) image->setSprite(data->ToppingOf(t));
    image->gameObject()->setActive(true);
}

void Cake::setCandleType(zi::CandleType t) {
    _candleType = t;
    show(_candlesParent, t == zi::CandleType::Colored);
    show(_numberedCandlesParent, t == zi::CandleType::Numbered);
}

void Cake::setCandleColor(zi::CandleColor c) {
    _candleColor = c;
    if (c == zi::CandleColor::None) return;
    const CakeData* data = GameManager::CakeData();
    if (!data) return;
    SpritePtr sprite = data->CandleOf(c);
    for (const auto& ref : _candles)
        if (Image* candle = ref.get()) candle->setSprite(sprite);
}

// The first n candles are shown: 3 leaves candles 0 to 2 on and hides the rest, 0 hides them all.
// The value is stored as given, even beyond the list's length.
void Cake::setCandleCount(int32_t n) {
    _candleCount = n;
    for (size_t i = 0; i < _candles.size(); ++i)
        if (Image* candle = _candles[i].get()) candle->gameObject()->setActive(static_cast<int64_t>(i) < n);
}

void Cake::setCandleNumber(int32_t n) {
    _candleNumber = n;
    const CakeData* data = GameManager::CakeData();
    if (!data) return;
    // 47 gives 4 and 7; 7 gives 0 and 7, so a leading zero is shown.
    const int digits[2] = {n / 10, n % 10};
    for (size_t i = 0; i < _numberCandles.size() && i < 2; ++i)
        if (Image* digit = _numberCandles[i].get()) digit->setSprite(data->DigitOf(digits[i]));
}

void Cake::remapAfterClone(const std::function<Object*(Object*)>& remap) {
    remapRef(_cream, remap);
    remapRef(_topping, remap);
    remapRef(_candlesParent, remap);
    remapRef(_numberedCandlesParent, remap);
    for (auto& c : _candles) remapRef(c, remap);
    for (auto& c : _numberCandles) remapRef(c, remap);
}

Transform* Cake::CakeTransform() const {
    const auto& children = gameObject()->children();
    return children.size() > 1 ? children[1]->transform() : gameObject()->transform();
}

bool Cake::EvaluateQuery(const CakeQuestion& q) const {
    // A negated fact holds when the values differ: "not Cherry" asked of a Banana cake is false !=
    // true, so it holds.
    auto holds = [](bool equal, bool negated) { return equal != negated; };
    bool result = true;
    if (q.Price != 0) result = result && holds(q.Price == Price, q.PriceNeg);
    if (q.CakeType != zi::CakeType::None) result = result && holds(q.CakeType == _cakeType, q.CakeTypeNeg);
    if (q.Flavor != zi::CakeFlavor::None) result = result && holds(q.Flavor == _flavor, q.FlavorNeg);
    if (q.Topping != zi::ToppingType::None) result = result && holds(q.Topping == _toppingType, q.ToppingNeg);
    if (q.CandleType == zi::CandleType::None) return result;
    // The candle type has no negation, so a mismatch fails the whole statement: "not 30" is false
    // on a cake with coloured candles.
    if (q.CandleType != _candleType) return false;
    if (q.CandleType == zi::CandleType::Numbered) {
        if (q.CandleNumber != 0) result = result && holds(q.CandleNumber == _candleNumber, q.CandleNumberNeg);
    } else if (q.CandleType == zi::CandleType::Colored) {
        if (q.CandleCount != 0) result = result && holds(q.CandleCount == _candleCount, q.CandleCountNeg);
        if (q.CandleColor != zi::CandleColor::None) result = result && holds(q.CandleColor == _candleColor, q.CandleColorNeg);
    }
    return result;
}

} // namespace Quorvel_ZerizIridev
