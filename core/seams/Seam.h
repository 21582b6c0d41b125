#pragma once
// Core calls a few members of managers that live in the layers above it (the cloud layer's
// database and analytics managers, the shell's UI, workout and badge managers). Each such
// set of members is an interface here; the manager above implements it and registers
// itself when it wakes. Until one is registered (or once it is destroyed), calls go to a
// small in-memory stand-in, so core and the games run and are tested on their own.
//
//   class QRealtimeDBManager : public engine::Component, public IQRealtimeDB { ... };
//   void QRealtimeDBManager::awake() { Seam<IQRealtimeDB>::set(this, this); }
//   Seam<IQRealtimeDB>::get().retrieveSavedLevel(gameId);
#include <memory>

#include "engine/core/Object.h"

template <class I>
class Seam {
public:
    // The registered implementation, or the in-memory stand-in.
    static I& get() {
        if (impl_ && life_ && life_->alive) return *impl_;
        return fallback();
    }
    static bool hasImplementation() { return impl_ && life_ && life_->alive; }
    // owner: the object whose lifetime bounds the registration.
    static void set(I* impl, const engine::Object* owner) {
        impl_ = impl;
        life_ = owner ? owner->lifeToken() : std::make_shared<engine::LifeToken>();
    }
    static void clear() {
        impl_ = nullptr;
        life_.reset();
    }
    // The stand-in; I::InMemory is the interface's in-memory implementation.
    static I& fallback() {
        if (!fallback_) fallback_ = std::make_unique<typename I::InMemory>();
        return *fallback_;
    }
    // A fresh stand-in (tests).
    static void resetFallback() { fallback_ = std::make_unique<typename I::InMemory>(); }

private:
    static inline std::unique_ptr<I> fallback_;
    static inline I* impl_ = nullptr;
    static inline std::shared_ptr<engine::LifeToken> life_;
};
