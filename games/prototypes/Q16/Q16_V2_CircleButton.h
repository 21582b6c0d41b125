#pragma once
// One circle of Q16's card: its ring and its fill (the second sprite renderer of the circle
// and its children; shown means filled), a 3D box collider for the tap ray, and its ID.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class Q16_V2_CircleButton : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> InsideSprite;
    int ID = 0;

    void awake() override;

    int getID() const { return ID; }
    void setID(int id) { ID = id; }
    bool isInsideSpriteEnabled() const;
    void setInsideSpriteEnable(bool enabled);
    // -1, 0 or 1 as this circle's ID is below, equal to or above the other's.
    int CompareTo(const Q16_V2_CircleButton& other) const { return ID < other.ID ? -1 : ID > other.ID ? 1 : 0; }
};
