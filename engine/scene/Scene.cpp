/*
 * Clears the owned roots when the scene goes and lists them as raw, non-owning pointers.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

} // namespace engine
