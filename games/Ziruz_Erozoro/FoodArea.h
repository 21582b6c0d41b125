#pragma once
// The kitchen's work surface: the booth's foods, the serve button and the trash can.
//
// A tap on a container reaches it through IngredientSelected: the first food that accepts
// the ingredient type gets it, if it can take it now (the food's effect, the container's
// stock taken, the ingredient asked for). When the ingredient arrives (IngredientAdded, at
// once or after a pour) the food is shown and the ingredient added. The serve button shows
// while at least one food shows.
//
// A press on a food (a ray through the pointer on the food layer, up to 20 units) starts a
// drag: the food follows the pointer over the background surface, and the trash can opens
// while the pointer is over it. Dropped on the trash can, the food is emptied and hidden; it
// goes back to its place in any case.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/ui/PointerEventData.h"
#include "games/Ziruz_Erozoro/Container.h"
#include "games/Ziruz_Erozoro/Food.h"
#include "games/Ziruz_Erozoro/TrashCan.h"

namespace Quorvel_ZiruzErozoro {

class FoodArea : public engine::Component {
public:
    static constexpr float kRayLength = 20;

    std::vector<engine::Ref<Food>> _foods;
    engine::Ref<engine::GameObject> _serveButton;
    engine::Ref<TrashCan> _trashCan;
    bool Active = false;

    // Drag state.
    bool _clicked = false;
    engine::Ref<engine::Transform> _foodTransform;
    engine::Vec3 _initPos{};
    engine::Vec3 _dragOffset{};
    bool _tcOpen = false;

    const std::vector<engine::Ref<Food>>& Foods() const { return _foods; }

    void awake() override;
    void update() override;
    void onDestroy() override;

    void Initialize();
    void OnFinish();

    void OnPointerDown(const engine::PointerEventData& eventData);
    void OnPointerMove(const engine::PointerEventData& eventData);
    void OnPointerUp(const engine::PointerEventData& eventData);

private:
    void OnIngredientSelected(Container* container);
    void OnIngredientAdded(Container* container);
    Food* FoodFor(IngredientType type) const;
    engine::RaycastHit2D Cast(const engine::PointerEventData& eventData, uint32_t mask) const;
    bool IsTrashCan(const engine::RaycastHit2D& hit) const;
    void Subscribe();
    void Unsubscribe();
    void EndDrag();

    uint32_t _backgroundMask = 0;
    uint32_t _foodMask = 0;
    uint32_t _controlMask = 0;
    engine::EventHandle _selectedHandle = 0, _addedHandle = 0;
    engine::EventHandle _pressedHandle = 0, _movedHandle = 0, _releasedHandle = 0;
};

} // namespace Quorvel_ZiruzErozoro
