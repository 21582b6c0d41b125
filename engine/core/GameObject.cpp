/*
 * Builds, links, copies, searches and tears down the tree of scene objects. A linked object sits
 * in one owning list, its parent's children or its scene's roots, and both create and setParent
 * put it there through adoptInto. Active state flows down the tree through
 * updateActiveInHierarchy, which also runs the enable and disable hooks. The destroy calls only
 * flag their target and queue it with Engine. Copies are built inactive, have their references
 * remapped, and are switched on last, inside an awake batch.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
    return create(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::create(const std::string& name, GameObject* parent, std::unique_ptr<Transform> t) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->name_ = name;
    go->transform_ = t.get();
    t->go_ = go.get();
    // The transform bypasses attach, so it is neither registered nor asked to awake here, and it
    // takes the first slot of components_.
    go->components_.push_back(std::move(t));
    GameObject* raw = go.get();
    Scene* scene = parent ? parent->scene_ : SceneManager::sceneForNewObjects();
    raw->adoptInto(std::move(go), parent, scene);
    // Set directly rather than through updateActiveInHierarchy, so creation runs no enable hooks.
    // Under an inactive parent the object starts inactive in the hierarchy although its own flag
    // is on.
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    return raw;
}

GameObject::~GameObject() {
    // Children and components go with their owner; mark them dead before memory is freed.
    children_.clear();
    // Marking is a pass of its own, so that when the first component is freed its siblings are
    // already marked.
    for (auto& c : components_) c->markDead();
    components_.clear();
    markDead();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->go_ = this;
    components_.push_back(std::move(c));
    if (raw->isBehaviour()) Engine::registerComponent(raw);
    // An inactive object leaves the request out; updateActiveInHierarchy makes it once the object
    // becomes active.
    if (activeInHierarchy_) Engine::requestAwake(raw);
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this object only through activeInHierarchy_, so an unchanged value ends
    // the walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Snapshot: hooks may add components or children.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    if (now) {
        for (auto& r : comps) {
            Component* c = r.get();
            // An earlier hook may have destroyed this component or switched the object off again,
            // so both are checked on each turn.
            if (!c || !activeInHierarchy_) continue;
            if (!c->awoken_) {
                Engine::requestAwake(c);
            } else if (c->enabled_ && !c->enableCalled_ && c->isBehaviour()) {
                // Set before the hook runs, so that a deactivation from inside onEnable already
                // finds the flag and calls the matching onDisable.
                c->enableCalled_ = true;
                c->onEnable();
                Engine::requestStart(c);
            }
        }
    } else {
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            if (c->routineCount_ > 0) RoutineScheduler::stopAllOf(c, true, false);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
        }
    }
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.emplace_back(ch.get());
    // The current flag is passed rather than the local result, because a hook may have flipped it.
    // Children that a hook destroyed or moved to another parent are skipped.
    for (auto& k : kids)
        if (GameObject* g = k.get(); g && g->parent_ == this) g->updateActiveInHierarchy(activeInHierarchy_);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::ownerList() const {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}

// Ownership passes to the caller, and dropping the result deletes the object. parent_ and scene_
// keep their old values until adoptInto; null means the owner list did not hold this object.
std::unique_ptr<GameObject> GameObject::detachFromOwner() {
    auto& list = ownerList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::adoptInto(std::unique_ptr<GameObject> self, GameObject* newParent, Scene* scene, int index) {
    // ownerList picks the list from parent_ and scene_, so both must be updated before it is
    // called. A negative index, or one past the end, appends.
    parent_ = newParent;
    if (scene_ != scene) setSceneRecursive(scene);
    auto& list = ownerList();
    if (index < 0 || index > static_cast<int>(list.size())) list.push_back(std::move(self));
    else list.insert(list.begin() + index, std::move(self));
}

void GameObject::setSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->setSceneRecursive(s);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // If the walk up from the new parent meets this object, the move would close a loop: the
    // subtree would hang from no scene and parent walks would not end.
    for (GameObject* g = newParent; g; g = g->parent_) {
        if (g == this) {
            Log::error("GameObject::setParent: an object cannot become a child of itself or its descendants");
            return;
        }
    }
    // The world pose is read while the old parent is still linked, since relinking changes what it
    // is derived from.
    Vec3 wp = transform_->position();
    Quat wr = transform_->rotation();
    Vec3 ws = transform_->lossyScale();
    auto self = detachFromOwner();
    if (!self) return;
    Scene* scene = newParent ? newParent->scene_ : scene_;
    adoptInto(std::move(self), newParent, scene);
    if (worldPositionStays) {
        transform_->setPosition(wp);
        transform_->setRotation(wr);
        Vec3 ps = newParent ? newParent->transform_->lossyScale() : Vec3::one();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3; under a parent
        // scale of 0 it stays 6.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->setLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    transform_->changed();
    // Done last, so that hooks see the new parent and the restored pose.
    updateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
    auto& list = ownerList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position, counted with this object taken out. Moving A to 2 in A, B, C
// leaves B, C, then inserts at the end for B, C, A. Out-of-range values go to the nearest end.
void GameObject::setSiblingIndex(int index) {
    auto& list = ownerList();
    int cur = siblingIndex();
    auto self = std::move(list[static_cast<size_t>(cur)]);
    list.erase(list.begin() + cur);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    transform_->changed();
}

// For "Arm/Hand" the first pass finds the child "Arm", the second starts at offset 4 and looks for
// "Hand" below it. The first child with a matching name is taken without backtracking, inactive
// ones included, and a missing part gives null.
GameObject* GameObject::findChild(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part) { next = ch.get(); break; }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::requestDestroy() {
    if (destroyRequested()) return;
    markDestroyRequested();
    Engine::queueDestroy(this);
}

void GameObject::destroy(GameObject* go, float delay) {
    if (!go) return;
    if (delay > 0) {
        Ref<GameObject> r(go);
        // The lambda holds a Ref instead of a pointer, since the object may be gone before the
        // delay ends.
        RoutineScheduler::startInvoke(nullptr, delay, 0, [r] {
            if (GameObject* g = r.get()) g->requestDestroy();
        });
        return;
    }
    go->requestDestroy();
}

void GameObject::destroy(Component* c, float delay) {
    if (!c) return;
    if (dynamic_cast<Transform*>(c) && c->gameObject() && c->gameObject()->transform() == c) {
        Log::error("Destroying the transform of an object is not permitted");
        return;
    }
    if (delay > 0) {
        Ref<Component> r(c);
        RoutineScheduler::startInvoke(nullptr, delay, 0, [r] {
            // Going through destroy again repeats the checks against the state at that moment.
            if (Component* p = r.get()) GameObject::destroy(p, 0);
        });
        return;
    }
    if (c->destroyRequested()) return;
    c->markDestroyRequested();
    Engine::queueDestroy(c);
}

namespace {
// Depth first, a parent before its children. An inactive object cuts off its whole subtree.
GameObject* findIn(GameObject* g, const std::function<bool(GameObject*)>& pred) {
    if (!g->activeInHierarchy()) return nullptr;
    if (pred(g)) return g;
    for (auto& ch : g->children())
        if (auto* f = findIn(ch.get(), pred)) return f;
    return nullptr;
}
void findAllIn(GameObject* g, const std::function<bool(GameObject*)>& pred, std::vector<GameObject*>& out) {
    if (!g->activeInHierarchy()) return;
    if (pred(g)) out.push_back(g);
    for (auto& ch : g->children()) findAllIn(ch.get(), pred, out);
}
} // namespace

GameObject* GameObject::find(const std::string& name) {
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* r : s->rootObjects())
            if (auto* f = findIn(r, [&](GameObject* g) { return g->name_ == name; })) return f;
    return nullptr;
}

GameObject* GameObject::findWithTag(const std::string& tag) {
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* r : s->rootObjects())
            if (auto* f = findIn(r, [&](GameObject* g) { return g->tag_ == tag; })) return f;
    return nullptr;
}

std::vector<GameObject*> GameObject::findAllWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* r : s->rootObjects()) findAllIn(r, [&](GameObject* g) { return g->tag_ == tag; }, out);
    return out;
}

namespace {
// Copies src, then its children, recording each original and its copy in map for the later
// remapping. The transform is cloned first because create needs it, so the component loop skips
// it.
GameObject* cloneTree(const GameObject& src, GameObject* parent, std::unordered_map<const Object*, Object*>& map,
                      std::vector<Component*>& cloned, bool root) {
    auto t = src.transform()->clone();
    std::unique_ptr<Transform> tr(static_cast<Transform*>(t.release()));
    GameObject* go = GameObject::create(root ? src.name() + "(Clone)" : src.name(), parent, std::move(tr));
    go->setTag(src.tag());
    go->setLayer(src.layer());
    map[&src] = go;
    map[src.transform()] = go->transform();
    // Inactive until the whole tree exists so that no awake sees a half-built copy.
    go->setActive(false);
    for (auto& c : src.components()) {
        if (c.get() == src.transform()) continue;
        auto copy = c->clone();
        if (!copy) {
            Log::warning("instantiate: component of '" + src.name() + "' cannot be copied and was left out");
            continue;
        }
        Component* raw = go->addComponent(std::move(copy));
        map[c.get()] = raw;
        cloned.push_back(raw);
    }
    for (auto& ch : src.children()) cloneTree(*ch, go, map, cloned, false);
    return go;
}
void restoreActive(const GameObject& src, GameObject* copy) {
    // Children come first: while the copy's root is still inactive they only change their own
    // flag, and switching on the root then activates the tree in one walk.
    for (size_t i = 0; i < src.children().size() && i < copy->children().size(); ++i)
        restoreActive(*src.children()[i], copy->children()[i].get());
    copy->setActive(src.activeSelf());
}
} // namespace

GameObject* GameObject::instantiate(const GameObject& templ, GameObject* parent) {
    std::unordered_map<const Object*, Object*> map;
    std::vector<Component*> cloned;
    Engine::beginAwakeBatch();
    GameObject* go = cloneTree(templ, parent, map, cloned, true);
    auto remap = [&map](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // Waits for the full map, since a component may refer to one in a branch cloned later.
    // Pointers to objects outside the template stay as they are.
    for (Component* c : cloned) c->remapAfterClone(remap);
    restoreActive(templ, go);
    Engine::endAwakeBatch();
    return go;
}

GameObject* GameObject::instantiate(const GameObject& templ, Vec3 position, Quat rotation, GameObject* parent) {
    // This batch encloses the one inside the other overload, so the pose is set before the outer
    // batch ends.
    Engine::beginAwakeBatch();
    GameObject* go = instantiate(templ, parent);
    go->transform()->setPosition(position);
    go->transform()->setRotation(rotation);
    Engine::endAwakeBatch();
    return go;
}

} // namespace engine
