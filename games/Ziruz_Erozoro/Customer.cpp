/*
 * Drives a customer from a fresh start to its reaction. Initialize resets it, GenerateOrders draws
 * the foods and builds their pictures, and update counts the patience down once the timer is
 * switched on. The orders and their picture objects are held in separate lists, so GiveFeedback
 * can clear the pictures while the orders stay readable. Timer changes go through setTimer, which
 * keeps the mood face in step.
 */
#include "games/Ziruz_Erozoro/Customer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/Ziruz_Erozoro/GameManager.h"

namespace Quorvel_ZiruzErozoro {

using namespace engine;

namespace {

void setActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get()) g->setActive(active);
}

void removeAll(std::vector<IngredientType>& pool, IngredientType type) {
    pool.erase(std::remove(pool.begin(), pool.end(), type), pool.end());
}

// Takes a uniformly random member out of the pool.
IngredientType takeRandom(std::vector<IngredientType>& pool) {
    const auto i = static_cast<size_t>(Random::range(0, static_cast<int>(pool.size())));
    const IngredientType t = pool[i];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    return t;
}

} // namespace

void Customer::awake() {
    if (SpriteRenderer* look = _customerSprite.get()) look->sprite = nullptr;
    if (Animator* a = _feedbackAnimator.get()) a->gameObject()->setActive(false);
    setTimerRunning(false);
}

void Customer::setTimerRunning(bool running) {
    _timerRunning = running;
    if (SpriteRenderer* face = _emojiSprite.get()) face->gameObject()->setActive(running);
}

int Customer::EmojiIndex(int count, float secondsLeft, float patience) {
    if (count <= 0) return -1;
    // With five faces and 30 seconds of patience, 30 left gives 5, clamped to 4; 12 left gives 2,
    // and 0 gives 0. The minimum of 1 on patience avoids a division by zero.
    const double i = std::floor(static_cast<double>(count) * secondsLeft / std::max(patience, 1.0f));
    return static_cast<int>(std::clamp(i, 0.0, static_cast<double>(count - 1)));
}

void Customer::setTimer(float seconds) {
    _timer = seconds;
    const int i = EmojiIndex(static_cast<int>(_emojis.size()), seconds, _patienceTimer);
    if (SpriteRenderer* face = _emojiSprite.get(); face && i >= 0) face->sprite = _emojis[static_cast<size_t>(i)];
}

void Customer::update() {
    if (_finished || !_timerRunning) return;
    // The frame that uses up the last time only lowers the timer, possibly below zero; the next
    // one pins it to 0 and raises TimeUp.
    if (_timer > 0) {
        setTimer(_timer - Time::deltaTime);
        return;
    }
    setTimer(0);
    // Set before the event, so a listener that calls Initialize can clear it without being
    // overwritten afterwards.
    _finished = true;
    TimeUp.raise();
}

// Readies the customer with full patience but a stopped countdown; setTimerRunning(true) must
// follow for it to run.
void Customer::Initialize() {
    setActive(_speechBalloon, false);
    if (Animator* a = _feedbackAnimator.get()) a->gameObject()->setActive(false);
    setTimerRunning(false);
    setTimer(_patienceTimer);
    _finished = false;
}

void Customer::ResetSprite() {
    SpriteRenderer* look = _customerSprite.get();
    const Quorvel_ZiruzErozoro::PrefabData* data = GameManager::PrefabData();
    if (!look || !data) return;
    look->sprite = data->GetRandomCustomerSprite(look->sprite);
}

std::vector<Order> Customer::DrawOrders(int32_t level, const PrefabData& data) {
    std::vector<Order> orders;
    const size_t count = level > 2 ? 3 : 2;
    std::vector<FoodType> candidates{FoodType::Burger, FoodType::Fries, FoodType::Drink};
    while (orders.size() < count && !candidates.empty()) {
        // Index 0 is the burger, so it leads. Should the burger yield no order, the list is still
        // empty and the next pass takes the fries.
        const size_t pick = orders.empty() ? 0 : static_cast<size_t>(Random::range(0, static_cast<int>(candidates.size())));
        const FoodType type = candidates[pick];
        // Removed whether or not an order results, so a food is not drawn twice and the loop ends
        // even when templates are absent.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));

        std::optional<std::vector<IngredientType>> list = data.GetIngredientList(type);
        // A drink takes one entry from the pool, so an empty one is refused here; burger and fries
        // start from fixed pieces and can do with an empty pool.
        if (!list || (type == FoodType::Drink && list->empty())) {
            Log::error(Log::format("No {0} template to order from: the customer orders none", {std::string(enumName(type))}));
            continue;
        }
        std::vector<IngredientType> pool = std::move(*list);
        const int extras = Random::range(1, 3);
        std::vector<IngredientType> ingredients;
        switch (type) {
        case FoodType::Drink:
            ingredients.push_back(takeRandom(pool));
            break;
        case FoodType::Fries:
            ingredients.push_back(IngredientType::Fries);
            removeAll(pool, IngredientType::Fries);
            for (int j = 0; j < extras && j < static_cast<int>(pool.size()); ++j) ingredients.push_back(takeRandom(pool));
            break;
        case FoodType::Burger:
            ingredients.push_back(IngredientType::BreadBottom);
            removeAll(pool, IngredientType::BreadBottom);
            ingredients.push_back(Random::value() < 0.5f ? IngredientType::Beef : IngredientType::Chicken);
            removeAll(pool, IngredientType::Beef);
            removeAll(pool, IngredientType::Chicken);
            // The top bun goes in before the extras, giving them a slot at end() - 1: extras A
            // then B after Beef make BreadBottom, Beef, A, B, BreadTop.
            ingredients.push_back(IngredientType::BreadTop);
            removeAll(pool, IngredientType::BreadTop);
            // Each extra goes just below the top bun, so later draws lie higher.
            for (int j = 0; j < extras && j < static_cast<int>(pool.size()); ++j)
                ingredients.insert(ingredients.end() - 1, takeRandom(pool));
            break;
        }
        orders.emplace_back(type, std::move(ingredients));
    }
    return orders;
}

Transform* Customer::AnchorOf(FoodType type) const {
    switch (type) {
    case FoodType::Burger: return _burgerSpritesParent.get();
    case FoodType::Fries: return _friesSpritesParent.get();
    case FoodType::Drink: return _drinkSpritesParent.get();
    }
    return nullptr;
}

void Customer::RemoveOrderSprites() {
    for (const auto& ref : _orderSprites)
        if (GameObject* g = ref.get()) GameObject::destroy(g);
    _orderSprites.clear();
}

void Customer::MakeOrderSprites(const PrefabData* data) {
    RemoveOrderSprites();
    for (const Order& order : _orders) {
        Transform* anchor = AnchorOf(order.FoodType);
        // Without an anchor the food goes unpictured, yet its order stays in _orders.
        if (!anchor) continue;
        const int n = static_cast<int>(order.Ingredients.size());
        for (int idx = 0; idx < n; ++idx) {
            const IngredientType type = order.Ingredients[static_cast<size_t>(idx)];
            GameObject* go = GameObject::create(std::string(enumName(type)), anchor->gameObject());
            auto* picture = go->addComponent<SpriteRenderer>();
            picture->sprite = data ? data->GetIngredientSprite(type) : nullptr;
            picture->setSortingLayerName(kPictureSortingLayer);
            go->transform()->setLocalScale({1, 1, 1});
            Vec3 at{0, 0, 0};
            int sortingOrder = _spritesMinSortOrder + idx;
            switch (order.FoodType) {
            case FoodType::Drink:
                sortingOrder = _spritesMinSortOrder;
                break;
            case FoodType::Fries:
                // With an offset of 0.3, the first sauce stands at 0.5 and the second at 0.8; the
                // default offset of 0 puts both at 0.2.
                if (idx > 0) at.x = _friesSpritesOffset * static_cast<float>(idx) + 0.2f;
                break;
            case FoodType::Burger:
                // At the default offset of 0.1, four pieces stand at -0.2, -0.1, 0 and 0.1.
                at.y = _burgerSpritesOffset * static_cast<float>(idx) - 0.5f * _burgerSpritesOffset * static_cast<float>(n);
                break;
            }
            picture->sortingOrder = sortingOrder;
            go->transform()->setLocalPosition(at);
            _orderSprites.emplace_back(go);
        }
    }
}

void Customer::GenerateOrders() {
    GameManager* manager = GameManager::Instance.get();
    const Quorvel_ZiruzErozoro::PrefabData* data = GameManager::PrefabData();
    // Without prefab data the customer asks for nothing, though the balloon and sound still
    // follow; without a manager the level counts as 1, which gives two foods.
    _orders = data ? DrawOrders(manager ? manager->PlayerLevel : 1, *data) : std::vector<Order>{};
    MakeOrderSprites(data);
    setActive(_speechBalloon, true);
    GameManager::PlayAudioFx(AudioFxType::OrderGive);
}

void Customer::GiveFeedback(bool success) {
    RemoveOrderSprites();
    Animator* a = _feedbackAnimator.get();
    if (!a) return;
    a->gameObject()->setActive(true);
    a->play(success ? kSuccessState : kFailState);
}

} // namespace Quorvel_ZiruzErozoro
