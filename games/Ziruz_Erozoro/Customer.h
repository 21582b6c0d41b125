#pragma once
// The customer at the booth: its look, the orders it asks for as pictures in its speech
// balloon, its mood face while its patience runs, and its reaction to a serve.
//
// Orders by level L: 3 foods above level 2, else 2; the first is the burger, the others are
// drawn from the foods left. A burger is the bottom bun, beef or chicken (even odds), one or
// two extras below the top bun in the order drawn, and the top bun; fries are the fries and
// as many sauces as drawn (1 or 2) while the sauce pool lasts; a drink is one soda. The pools
// are the food templates' accepted types. A food type without a template makes no order.
//
// The pictures are sprites named after the ingredient types on the sorting layer "Sprites",
// from _spritesMinSortOrder up: the burger's pieces stack upwards centred on their anchor,
// each over the one below; the fries' sauce sits a little to the right of the fries.
//
// The patience (_patienceTimer per order) runs while TimerRunning; the mood face steps down
// from the last of _emojis (full patience) to the first as it runs out, and TimeUp is raised
// once when it is used up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "games/Ziruz_Erozoro/Order.h"
#include "games/Ziruz_Erozoro/PrefabData.h"

namespace Quorvel_ZiruzErozoro {

class Customer : public engine::Component {
public:
    static constexpr const char* kPictureSortingLayer = "Sprites";
    static constexpr const char* kSuccessState = "Success";
    static constexpr const char* kFailState = "Fail";

    engine::Event<> TimeUp;

    engine::Ref<engine::GameObject> _speechBalloon;
    engine::Ref<engine::SpriteRenderer> _customerSprite;
    engine::Ref<engine::Animator> _feedbackAnimator;
    engine::Ref<engine::SpriteRenderer> _emojiSprite;
    engine::Ref<engine::Text> _orderText;
    engine::Ref<engine::Transform> _burgerSpritesParent;
    engine::Ref<engine::Transform> _friesSpritesParent;
    engine::Ref<engine::Transform> _drinkSpritesParent;

    float _patienceTimer = 30;
    std::vector<engine::SpritePtr> _emojis;
    float _burgerSpritesOffset = 0.1f;
    float _friesSpritesOffset = 0;
    int32_t _spritesMinSortOrder = -11;

    int32_t OrderCount = 0;
    bool _finished = false;
    std::vector<Order> _orders;
    std::vector<engine::Ref<engine::GameObject>> _orderSprites;

    const std::vector<Order>& Orders() const { return _orders; }
    bool TimerRunning() const { return _timerRunning; }
    void setTimerRunning(bool running);
    float Timer() const { return _timer; }
    void setTimer(float seconds);

    void awake() override;
    void update() override;

    void Initialize();
    void ResetSprite();
    void GenerateOrders();
    void GiveFeedback(bool success);

    // The orders of a customer at this level, with these templates (the random draws of
    // GenerateOrders).
    static std::vector<Order> DrawOrders(int32_t level, const PrefabData& data);
    // The mood face's index for the patience left: floor(count x left / max(patience, 1)),
    // within 0..count-1.
    static int EmojiIndex(int count, float secondsLeft, float patience);

private:
    void MakeOrderSprites(const PrefabData* data);
    void RemoveOrderSprites();
    engine::Transform* AnchorOf(FoodType type) const;

    bool _timerRunning = false;
    float _timer = 0;
};

} // namespace Quorvel_ZiruzErozoro
