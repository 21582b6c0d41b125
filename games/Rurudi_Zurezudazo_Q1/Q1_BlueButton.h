#pragma once
// The blue colour button of Q1 (id 2).
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"

class Q1_BlueButton : public Q1_Button {
public:
    Q1_BlueButton() : Q1_Button(2, true) {}
};
