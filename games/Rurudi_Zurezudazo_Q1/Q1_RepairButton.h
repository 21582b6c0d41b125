#pragma once
// The repair service button of Q1 (id 6).
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"

class Q1_RepairButton : public Q1_Button {
public:
    Q1_RepairButton() : Q1_Button(6, false) {}
};
