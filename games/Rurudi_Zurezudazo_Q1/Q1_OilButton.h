#pragma once
// The oil service button of Q1 (id 8).
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"

class Q1_OilButton : public Q1_Button {
public:
    Q1_OilButton() : Q1_Button(8, false) {}
};
