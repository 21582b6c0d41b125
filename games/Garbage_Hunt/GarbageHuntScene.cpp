#include "games/Garbage_Hunt/GarbageHuntScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "games/Garbage_Hunt/GameManager.h"
#include "games/common/scene/SceneKit.h"

namespace Quorvel_GarbageHunt {

using namespace engine;

namespace {

constexpr Color kWater{0.35f, 0.7f, 0.9f, 1};

void build(Scene&) {
    GameObject::create("GameManager")->addComponent<GameManager>();
    games::scene::gameCamera({.background = kWater}, "GarbageHuntCamera");
}

} // namespace

void GarbageHuntScene::registerScene() { SceneManager::registerAddress(GameManager::kGameId, build); }

} // namespace Quorvel_GarbageHunt
