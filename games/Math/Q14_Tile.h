#pragma once
// One number tile of Q14's grid: a tap moves its number into the first empty slot of the
// equation (an empty tile, a disabled tile and a third tap while both slots are full do
// nothing).
#include <string>

#include "core/framework/BaseGameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

class Q14_GameManager;
class Q14_UIManager;

class Q14_Tile : public BaseGameObject, public engine::IPointerClickHandler {
public:
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopSeconds = 0.5f;

    engine::Ref<engine::Text> txtTileNumber;  // empty text: no number
    bool _isEnable = true;
    engine::Tween _sequence;  // the running tap animation
    engine::Ref<Q14_GameManager> _gameManager;
    engine::Ref<Q14_UIManager> _uiManager;

    void awake() override { cacheObject(); }
    void onPointerClick(engine::PointerEventData&) override { ChooseNumber(); }

    void ChooseNumber();

    const std::string& number() const;
    bool hasNumber() const { return !number().empty(); }
    void setNumber(const std::string& text);
    void showNumber(bool shown);
    bool numberShown() const;
    // Ends the tap animation at once, its callbacks included.
    void finishAnimation();
};
