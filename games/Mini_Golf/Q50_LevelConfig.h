#pragma once
// One row of Mini_Golf's level table: the board's size, the objects on its path and the
// decoys, the preview time, the score and the level rule's criteria.
#include <cstdint>

class Q50_LevelConfig {
public:
    int32_t levelIndex = 0;
    int32_t xGridSize = 0;
    int32_t yGridSize = 0;
    int32_t numberOfObstacles = 0;
    int32_t numberOfFakeObstacles = 0;
    int32_t numberOfPassages = 0;
    int32_t numberOfFakePassages = 0;
    float previewTime = 0;
    int32_t levelScore = 0;
    int32_t levelUpCriteria = 0;
    int32_t levelDownCriteria = 0;

    Q50_LevelConfig() = default;
    Q50_LevelConfig(int32_t levelIndex, int32_t xGridSize, int32_t yGridSize, int32_t numberOfObstacles,
                    int32_t numberOfFakeObstacles, int32_t numberOfPassages, int32_t numberOfFakePassages, float previewTime,
                    int32_t levelScore, int32_t levelUpCriteria, int32_t levelDownCriteria)
        : levelIndex(levelIndex), xGridSize(xGridSize), yGridSize(yGridSize), numberOfObstacles(numberOfObstacles),
          numberOfFakeObstacles(numberOfFakeObstacles), numberOfPassages(numberOfPassages),
          numberOfFakePassages(numberOfFakePassages), previewTime(previewTime), levelScore(levelScore),
          levelUpCriteria(levelUpCriteria), levelDownCriteria(levelDownCriteria) {}
};
