#pragma once
// The star of Q37: always somewhere near the plane; each pick-up counts towards the level
// and moves it to a new place.
#include "games/Doz_Aza/Q37Collectible.h"

class Q37_StarCollectible : public Q37Collectible {
public:
    int maxOffsetX = 25, maxOffsetY = 30;

    void start() override;
    // To the plane's position plus a whole offset within the star's bounds.
    void moveNearPlane();

protected:
    void pickedUp() override;
    bool markerIsFirstChild() const override { return false; }
};
