#pragma once
// The speed-up pick-up of Q37: 6 s of a top speed of 15.
#include "games/Doz_Aza/Q37Collectible.h"

class Q37_SpeedUpCollectible : public Q37Collectible {
protected:
    void pickedUp() override;
};
