#pragma once
// Base of everything that can be destroyed while others still hold it (scene objects and
// components), and Ref<T>, the weak handle that reads as empty once its object is gone.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <utility>

namespace engine {

struct LifeToken {
    bool alive = true;
};

struct EngineInternals;
class Object {
    friend struct EngineInternals;
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) : life_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->alive = false; }

    // False once the object has been destroyed (destroy takes effect at the end of the frame).
    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool destroyRequested() const { return destroyRequested_; }

protected:
    void markDestroyRequested() { destroyRequested_ = true; }
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
    bool destroyRequested_ = false;
    friend class GameObject;
    friend class Component;
    friend class Scene;
    friend class Engine;
};

// A weak handle to an Object: empty once the object is destroyed. Safe to keep in lambdas
// and delayed work; never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.rawUnchecked()), life_(o.token()) {}

    // The object, or nullptr once it is destroyed.
    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw std::logic_error("dereferenced an empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_ = nullptr; life_.reset(); }

    // Calls fn(T&) when the object is alive; a checked no-op otherwise.
    template <class F>
    void with(F&& fn) const {
        if (T* p = get()) fn(*p);
    }

    T* rawUnchecked() const { return ptr_; }
    const std::shared_ptr<LifeToken>& token() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

template <class T, class U>
Ref<T> refCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

} // namespace engine
