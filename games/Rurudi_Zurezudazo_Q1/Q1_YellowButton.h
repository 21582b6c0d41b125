#pragma once
// The yellow colour button of Q1 (id 1).
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"

class Q1_YellowButton : public Q1_Button {
public:
    Q1_YellowButton() : Q1_Button(1, true) {}
};
