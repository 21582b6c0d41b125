#pragma once
// Game Q33's interface: the "get ready" count and the "next wave" texts, the two move
// buttons, and the top bar's wave time, set every frame from the scene's start.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Q33_Scripts {

class Q33_GameManager;

class Q33_UIManager : public engine::Component {
public:
    QV_CLONABLE(Q33_UIManager)

    engine::Ref<Q33_GameManager> _gameManager;
    engine::Ref<engine::Text> _txtGetReady, _txtNextWave;
    engine::Ref<engine::GameObject> _buttons;

    void start() override;
    void update() override;

    void showGetReady(bool on);
    void setGetReadyText(const std::string& text);
    void showNextWave(bool on);
    void showButtons(bool on);
};

} // namespace Q33_Scripts
