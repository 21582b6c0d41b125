#pragma once
// The battery service button of Q1 (id 7).
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"

class Q1_BatteryButton : public Q1_Button {
public:
    Q1_BatteryButton() : Q1_Button(7, false) {}
};
