#pragma once
// An ingredient container of the booth. It shows its stock as one of its stock pictures
// (the first for a full container; MaxStock is their number). A tap with stock left raises
// IngredientSelected; the food area then takes the stock (DecreaseStock) and asks for the
// ingredient (AddIngredient, which raises IngredientAdded). An empty container shows its
// refill panel with the refill sign; a tap starts the refill, which shows its progress and
// fills the container again after _refillDuration; taps during a refill do nothing.
//
// The two events are shared by every container; each passes the container raised for.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "games/Ziruz_Erozoro/IngredientType.h"
#include "games/Ziruz_Erozoro/RefillBar.h"

namespace Quorvel_ZiruzErozoro {

class Container : public engine::Component {
public:
    static inline engine::Event<Container*> IngredientSelected;
    static inline engine::Event<Container*> IngredientAdded;

    Quorvel_ZiruzErozoro::IngredientType _ingredient = Quorvel_ZiruzErozoro::IngredientType::BreadBottom;
    engine::Ref<engine::SpriteRenderer> _foodSprite;
    std::vector<engine::SpritePtr> _sprites;
    engine::Ref<engine::GameObject> _refillPanel;
    engine::Ref<engine::GameObject> _refillSprite;
    engine::Ref<RefillBar> _refillSlider;
    float _refillDuration = 1;
    float _refillTimer = 0;
    bool _refillTimerRunning = false;
    bool Active = false;

    Quorvel_ZiruzErozoro::IngredientType IngredientType() const { return _ingredient; }
    int32_t MaxStock() const { return static_cast<int32_t>(_sprites.size()); }
    int32_t Stock() const { return _stock; }

    void Initialize();
    void OnSelect(const engine::PointerEventData& eventData);
    virtual void AddIngredient();
    virtual void DecreaseStock();

    void update() override;

protected:
    // The refill's per-frame step.
    virtual void RefillStep();
    void setStock(int32_t value);

private:
    int32_t _stock = 0;
};

} // namespace Quorvel_ZiruzErozoro
