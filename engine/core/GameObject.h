#pragma once
// A scene object: name, tag, layer, active flag, parent and children, and its components
// (the transform first). A scene owns its root objects; an object owns its children and
// components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

struct EngineInternals;
class GameObject : public Object {
    friend struct EngineInternals;
public:
    // Creates an object under parent (or as a root of the scene that receives new objects).
    static GameObject* create(const std::string& name = "GameObject", GameObject* parent = nullptr);
    // Same, with a transform of a derived kind (the UI's rect transform).
    static GameObject* create(const std::string& name, GameObject* parent, std::unique_ptr<Transform> t);
    // A copy of a template tree (see Component::clone) under parent, at a world position.
    static GameObject* instantiate(const GameObject& templ, GameObject* parent = nullptr);
    static GameObject* instantiate(const GameObject& templ, Vec3 position, Quat rotation, GameObject* parent);
    // Destroy at the end of the frame (or after delay seconds of scaled time).
    static void destroy(GameObject* go, float delay = 0);
    static void destroy(Component* c, float delay = 0);
    static GameObject* find(const std::string& name);  // first active object with this name
    static GameObject* findWithTag(const std::string& tag);
    static std::vector<GameObject*> findAllWithTag(const std::string& tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform* transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    Scene* scene() const { return scene_; }

    template <class T, class... A>
    T* addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> c) { Component* r = c.get(); attach(std::move(c)); return r; }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyRequested()) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyRequested()) out.push_back(p);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* p = getComponent<T>()) return p;
        for (auto& ch : children_)
            if (auto* p = ch->getComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* p = g->getComponent<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Moves this object under newParent (nullptr: root of its scene).
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    GameObject* findChild(const std::string& path) const;

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    GameObject() = default;
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collect(std::vector<T*>& out, bool inc) const {
        if (!inc && !activeInHierarchy_) return;
        for (auto* p : getComponents<T>()) out.push_back(p);
        for (auto& ch : children_) ch->collect<T>(out, inc);
    }
    void updateActiveInHierarchy(bool parentActive);
    void requestDestroy();
    std::unique_ptr<GameObject> detachFromOwner();
    void adoptInto(std::unique_ptr<GameObject> self, GameObject* newParent, Scene* scene, int index = -1);
    void setSceneRecursive(Scene* s);
    std::vector<std::unique_ptr<GameObject>>& ownerList() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return go_ ? go_->getComponent<T>() : nullptr;
}

} // namespace engine
