#pragma once
// The red colour button of Q1 (id 0).
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"

class Q1_RedButton : public Q1_Button {
public:
    Q1_RedButton() : Q1_Button(0, true) {}
};
