#pragma once
// One generated expression: its kind, the text shown and its value (always a whole number,
// kept as a float as the generator computes it).
#include <string>

#include "games/Bid_Battle/Q54_Constants.h"

class Q54_Equation {
public:
    Q54::Q54_equationType equationType = Q54::Q54_equationType::SINGLE_DIGIT;
    std::string equationString;
    float equationAnswer = 0;
};
