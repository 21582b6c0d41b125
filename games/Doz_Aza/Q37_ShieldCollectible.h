#pragma once
// The shield pick-up of Q37: 3 s of a shield (or, with one life left, the plane repaired).
#include "games/Doz_Aza/Q37Collectible.h"

class Q37_ShieldCollectible : public Q37Collectible {
protected:
    void pickedUp() override;
};
