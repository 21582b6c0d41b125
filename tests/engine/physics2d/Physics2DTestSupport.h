#pragma once
// Helpers for the 2D physics tests: objects with bodies and colliders, and a recorder of
// every contact callback its object hears ("enter B", "stay B", "cexit B", ...).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace qtest {

// Trigger callbacks log "enter X", "stay X", "exit X"; collisions "center X", "cstay X",
// "cexit X", X being the other collider's object name. Hooks run before logging returns.
class ContactLog : public engine::Component {
public:
    std::vector<std::string> lines;
    std::vector<std::string>* sink = nullptr;  // a copy of every line that outlives the object
    std::vector<engine::Collision2D> collisions;  // copies made during collision enters
    std::function<void(engine::Collider2D*)> onEnter;
    std::function<void(const engine::Collision2D&)> onCollide;

    int count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines) n += l == line;
        return n;
    }
    int countPrefix(const std::string& prefix) const {
        int n = 0;
        for (auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    void add(std::string line) {
        if (sink) sink->push_back(line);
        lines.push_back(std::move(line));
    }
    void onTriggerEnter2D(engine::Collider2D* o) override {
        add("enter " + o->gameObject()->name());
        if (onEnter) onEnter(o);
    }
    void onTriggerStay2D(engine::Collider2D* o) override { add("stay " + o->gameObject()->name()); }
    void onTriggerExit2D(engine::Collider2D* o) override { add("exit " + o->gameObject()->name()); }
    void onCollisionEnter2D(const engine::Collision2D& c) override {
        add("center " + c.gameObject()->name());
        collisions.push_back(c);
        if (onCollide) onCollide(c);
    }
    void onCollisionStay2D(const engine::Collision2D& c) override { add("cstay " + c.gameObject()->name()); }
    void onCollisionExit2D(const engine::Collision2D& c) override { add("cexit " + c.gameObject()->name()); }
};

class Physics2DFixture : public EngineFixture {
protected:
    engine::GameObject* object(const std::string& name, engine::Vec2 pos, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::create(name, parent);
        go->transform()->setPosition({pos.x, pos.y, 0});
        return go;
    }
    engine::BoxCollider2D* box(const std::string& name, engine::Vec2 pos, engine::Vec2 size, bool trigger = false) {
        auto* go = object(name, pos);
        auto* b = go->addComponent<engine::BoxCollider2D>();
        b->setSize(size);
        b->setIsTrigger(trigger);
        return b;
    }
    engine::CircleCollider2D* ball(const std::string& name, engine::Vec2 pos, float radius, bool trigger = false) {
        auto* go = object(name, pos);
        auto* c = go->addComponent<engine::CircleCollider2D>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        return c;
    }
    engine::Rigidbody2D* body(engine::Component* on, engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
        auto* rb = on->gameObject()->addComponent<engine::Rigidbody2D>();
        rb->setBodyType(type);
        return rb;
    }
    ContactLog* log(engine::Component* on) { return on->gameObject()->addComponent<ContactLog>(); }
    // Frames until n more physics steps have run.
    void steps(int n) {
        double until = engine::Time::fixedTime + n * engine::Time::fixedDeltaTime - 1e-6;
        while (engine::Time::fixedTime < until) step();
    }
    static int stepCount() { return static_cast<int>(engine::Time::fixedTime / engine::Time::fixedDeltaTime + 0.5); }
};

} // namespace qtest
