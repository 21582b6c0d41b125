#pragma once
// One level of game Q14: the pairs a round asks for and its time.
#include <cstdint>

class Q14_Level {
public:
    Q14_Level() = default;
    Q14_Level(int32_t questionCount, float time) : QuestionCount(questionCount), Time(time) {}

    int32_t QuestionCount = 0;
    float Time = 0;  // seconds
};
