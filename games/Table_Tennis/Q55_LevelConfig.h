#pragma once
// One level row of Q55: how far forward the opponent may come after a bounce on its half and
// what a play that ends at this level scores. opponentMovementSpeed is carried but the match
// does not apply it (the opponent moves at its own speed).
#include <cstdint>

class Q55_LevelConfig {
public:
    Q55_LevelConfig() = default;
    Q55_LevelConfig(int32_t levelIndex, float opponentMovementSpeed, float opponentZMovement, int32_t levelScore)
        : levelIndex(levelIndex), opponentMovementSpeed(opponentMovementSpeed), opponentZMovement(opponentZMovement),
          levelScore(levelScore) {}

    int32_t levelIndex = 0;
    float opponentMovementSpeed = 0;
    float opponentZMovement = 0;
    int32_t levelScore = 0;
};
