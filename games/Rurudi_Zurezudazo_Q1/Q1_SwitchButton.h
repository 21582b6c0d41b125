#pragma once
// Q1's switch button (id 10): a press swaps the colour set and the service set of buttons.
// It always shows.
#include "games/Rurudi_Zurezudazo_Q1/Q1_Button.h"

class Q1_SwitchButton : public Q1_Button {
public:
    Q1_SwitchButton() : Q1_Button(10, false) {}

protected:
    void pressed() override;
};
