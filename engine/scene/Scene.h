/*
 * Holds the identity of a scene and owns its root objects; friend classes change loaded_ and
 * roots_, while other code reads through the accessors.
 */
#pragma once
// A loaded scene: a name, a build index (or -1 for an addressable scene), and its roots.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

struct SceneInternals;
class Scene : public Object {
public:
    Scene(int handle, std::string name, int buildIndex) : handle_(handle), name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene() override;

    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> rootObjects() const;
    size_t rootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend struct SceneInternals;
    friend class SceneManager;
    friend class Engine;
    int handle_;
    std::string name_;
    int buildIndex_;
    // Set once the builder has run and cleared before the roots are destroyed; SceneManager's
    // lookups skip a scene while it is false.
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
