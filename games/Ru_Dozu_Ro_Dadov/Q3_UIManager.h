#pragma once
// Q3's interface: the round timer label (the whole seconds left while the cards take input, a
// blank otherwise), the "Time is up" sign, the swipe hints beside the cards and the hint to
// remember the shapes while they pass.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class Q3_GameManager;

class Q3_UIManager : public engine::Component {
public:
    engine::Ref<Q3_GameManager> _gameManager;
    engine::Ref<engine::GameObject> _spTimeOver;  // the time-over sign
    engine::Ref<engine::Text> _txtLevelTimer;
    engine::Ref<engine::GameObject> swipeHints;   // shown while the cards take input
    engine::Ref<engine::GameObject> memoryHint;   // shown while the shapes pass

    void update() override;
    void showTimeOver(bool shown);

private:
    std::string shown_;
};
