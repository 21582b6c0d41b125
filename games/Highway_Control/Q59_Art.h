#pragma once
// Game Q59's pictures, drawn in code and made once: a white side view of each vehicle type
// (billboards and buttons tint them), the billboard's board and the ticket's paper.
#include "engine/render/Sprite.h"
#include "games/Highway_Control/Q59_Enums.h"

class Q59_Art {
public:
    static engine::SpritePtr vehicleIcon(Q59_Enums::VEHICLE_TYPE type);
    // A road sign: a rounded blue board with a white rim.
    static engine::SpritePtr signBoard();
    // A speed camera's flash.
    static engine::SpritePtr flash();
    // The far landscape: rows of hills with trees, and a cloud.
    static engine::SpritePtr hills();
    static engine::SpritePtr cloud();
};
