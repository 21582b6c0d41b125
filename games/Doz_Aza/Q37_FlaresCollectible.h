#pragma once
// The flares pick-up of Q37: 3 s of flares round the plane that destroy what they touch.
#include "games/Doz_Aza/Q37Collectible.h"

class Q37_FlaresCollectible : public Q37Collectible {
protected:
    void pickedUp() override;
};
