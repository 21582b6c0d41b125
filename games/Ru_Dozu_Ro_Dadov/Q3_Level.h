#pragma once
// One level of game Q3: how many shapes pass and how the dealt cards are laid out.
#include <cstdint>

#include "engine/core/Math.h"

namespace Q3_Scripts {

class Q3_Level {
public:
    Q3_Level() = default;
    Q3_Level(int32_t shapeCount, int32_t wrongShapeCount, engine::Vec2 shapeCardSize, float shapeCardYDistance,
             engine::Vec3 shapeCardStartPos, engine::Vec3 shapeCardMidPos, float moveSpeed)
        : ShapeCount(shapeCount), WrongShapeCount(wrongShapeCount), ShapeCardSize(shapeCardSize),
          ShapeCardYDistance(shapeCardYDistance), ShapeCardStartPos(shapeCardStartPos), ShapeCardMidPos(shapeCardMidPos),
          MoveSpeed(moveSpeed) {}

    int32_t ShapeCount = 0;         // shapes shown and cards dealt
    int32_t WrongShapeCount = 0;    // cards that show a new shape
    engine::Vec2 ShapeCardSize{};   // the card's width and height
    float ShapeCardYDistance = 0;   // vertical gap between stacked cards
    engine::Vec3 ShapeCardStartPos{};  // where cards are made
    engine::Vec3 ShapeCardMidPos{};    // the slot of the first card
    float MoveSpeed = 0;               // seconds of each shape and card move
};

} // namespace Q3_Scripts
