#pragma once
// One level of game Q21: the speeds of the background and of the answer boxes, the wagons'
// waiting time before a question, the height the boxes drift at, the time a spawn point
// stays taken, the right answers the level asks for, the wrong answers it allows, and the
// speed of the wagons' window clips.
#include <cstdint>

namespace Q21_Scripts {

class Q21_Level {
public:
    Q21_Level() = default;
    Q21_Level(float backgroundSpeed, float answerSpeed, float wagonWaitingTime, float answerObjectHeight,
              float answerIndexReturnTime, int32_t questionCount, int32_t wrongChanceCount, float windowAnimSpeed)
        : BackgroundSpeed(backgroundSpeed),
          AnswerSpeed(answerSpeed),
          WagonWaitingTime(wagonWaitingTime),
          AnswerObjectHeight(answerObjectHeight),
          AnswerIndexReturnTime(answerIndexReturnTime),
          QuestionCount(questionCount),
          WrongChanceCount(wrongChanceCount),
          WindowAnimSpeed(windowAnimSpeed) {}

    float BackgroundSpeed = 0;
    float AnswerSpeed = 0;
    float WagonWaitingTime = 0;      // seconds
    float AnswerObjectHeight = 0;
    float AnswerIndexReturnTime = 0; // seconds
    int32_t QuestionCount = 0;
    int32_t WrongChanceCount = 0;
    float WindowAnimSpeed = 0;
};

} // namespace Q21_Scripts
