#pragma once
// Bid_Battle's pictures, drawn from shapes (cached): the auction hall, the gilt frame and the
// abstract art pieces on sale, the velvet curtain halves, the auctioneer and his gavel, the
// bid cards and the crowd.
#include <string>

#include "engine/render/Sprite.h"

class Q54_Art {
public:
    static constexpr int kArtPieceCount = 8;

    static engine::SpritePtr hall();
    static engine::SpritePtr spotlight();
    static engine::SpritePtr frame();
    // An abstract composition, one of kArtPieceCount ("Q54_Art_0" ... "Q54_Art_7").
    static engine::SpritePtr artPiece(int index);
    static engine::SpritePtr curtain(bool left);
    static engine::SpritePtr valance();
    static engine::SpritePtr podium();
    static engine::SpritePtr auctioneer();
    static engine::SpritePtr gavelArm();
    static engine::SpritePtr pad();
    static engine::SpritePtr bidCard();
    static engine::SpritePtr crowd();
    static engine::SpritePtr easel();
};
