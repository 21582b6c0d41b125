#pragma once
// Small harbour pieces for the tests of boats, the dock and the fleet: a boat with a hull
// body and every part the boat drives, obstacles, edges and a dock trigger, and a recorder of
// the boats' shared Finished event that answers as the round does (the boat plays its end).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/UI.h"
#include "games/Zevud_Eziroz/Boat.h"
#include "tests/support/EngineFixture.h"

namespace qtest {

class ZevudBoatFixture : public EngineFixture {
protected:
    void TearDown() override {
        stopAnswering();
        EngineFixture::TearDown();
    }

public:

    // A boat of hull 1 x 2 at pos, its bow turned angle degrees from +y (counter-clockwise).
    Quorvel_VazozirorEvuv::Boat* boat(const std::string& name, engine::Vec2 pos, float angle = 0,
                                      engine::GameObject* parent = nullptr) {
        using namespace engine;
        GameObject* go = GameObject::create(name, parent);
        go->setTag("Player");
        go->transform()->setPosition({pos.x, pos.y, 0});
        go->transform()->setRotation(Quat::angleAxis(angle, {0, 0, 1}));
        auto* rb = go->addComponent<Rigidbody2D>();
        rb->setGravityScale(0);
        auto* hull = go->addComponent<PolygonCollider2D>();
        hull->setPoints({{0, 1}, {0.5f, 0.4f}, {0.5f, -1}, {-0.5f, -1}, {-0.5f, 0.4f}});
        GameObject* pivot = GameObject::create("Pivot", go);
        GameObject* hullSprite = GameObject::create("Hull", pivot);
        auto* hullRenderer = hullSprite->addComponent<SpriteRenderer>();
        hullRenderer->sprite = SpriteFactory::white();
        GameObject* light = GameObject::create("Light", pivot);
        auto* lightRenderer = light->addComponent<SpriteRenderer>();
        lightRenderer->sprite = SpriteFactory::circle(16);
        lightRenderer->color = Color{1, 0.2f, 0.2f, 1};
        auto* animator = light->addComponent<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        controller->addBool("Blinking");
        controller->addState("Idle");
        animator->setController(controller);
        GameObject* selection = GameObject::create("Selection", go);
        selection->setActive(false);
        GameObject* panel = GameObject::create("CodePanel", go);
        auto* label = UI::text(panel, "Code", "");
        auto* b = go->addComponent<Quorvel_VazozirorEvuv::Boat>();
        b->_boatSprite = hullRenderer;
        b->_boatPivot = pivot->transform();
        b->_light = animator;
        b->_lightSprite = lightRenderer;
        b->_selection = selection;
        b->_codePanel = panel;
        b->_codeText = label;
        b->_throttleAudio = go->addComponent<AudioSource>();
        b->_throttleAudio->setLoop(true);
        b->_throttleAudio->setClip(AudioClip::tone("Engine", 110, 0.5f));
        b->_warningAudio = go->addComponent<AudioSource>();
        b->_warningAudio->setLoop(true);
        b->_warningAudio->setClip(AudioClip::tone("Warning", 880, 0.25f));
        b->_waveParticles = GameObject::create("Wake", go)->addComponent<ParticleSystem>();
        b->_explosionParticles = GameObject::create("Explosion", go)->addComponent<ParticleSystem>();
        b->_logo = SpriteFactory::star(64);
        return b;
    }

    // A static body tagged tag with a circle of radius r (a rock) or a box (an edge trigger).
    engine::GameObject* rock(engine::Vec2 pos, float radius = 0.6f, const std::string& tag = "Player") {
        using namespace engine;
        GameObject* go = GameObject::create("Rock");
        go->setTag(tag);
        go->transform()->setPosition({pos.x, pos.y, 0});
        go->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
        go->addComponent<CircleCollider2D>()->setRadius(radius);
        return go;
    }
    engine::GameObject* strip(const std::string& name, engine::Vec2 pos, engine::Vec2 size, const std::string& tag,
                              bool withBody = true) {
        using namespace engine;
        GameObject* go = GameObject::create(name);
        go->setTag(tag);
        go->transform()->setPosition({pos.x, pos.y, 0});
        if (withBody) go->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
        auto* box = go->addComponent<BoxCollider2D>();
        box->setSize(size);
        box->setIsTrigger(true);
        return go;
    }

    // Records every Finished and answers with the boat's end, as the round's RemoveBoat does.
    void answerFinished(bool playEnd = true) {
        stopAnswering();
        finishHandle = Quorvel_VazozirorEvuv::Boat::Finished.add(
            [this, playEnd](Quorvel_VazozirorEvuv::Boat* b, Quorvel_VazozirorEvuv::BoatFinishState s) {
                finished.emplace_back(b->gameObject()->name(), s);
                if (playEnd) b->OnFinish(s);
            });
    }
    void stopAnswering() {
        if (finishHandle) Quorvel_VazozirorEvuv::Boat::Finished.remove(*finishHandle);
        finishHandle.reset();
    }
    std::vector<std::pair<std::string, Quorvel_VazozirorEvuv::BoatFinishState>> finished;

private:
    std::optional<engine::EventHandle> finishHandle;
};

} // namespace qtest
