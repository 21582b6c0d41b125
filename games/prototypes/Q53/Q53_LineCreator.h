#pragma once
// Q53's path (tag "PathFollower"): fills its line renderer and edge collider from the
// current level's points when it starts, keeps its collider a trigger, and turns green
// while the dot is on it and red when it leaves. At a level above 20 it stops the clock.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

class Q53_GameManager;

class Q53_LineCreator : public engine::Component {
public:
    static constexpr const char* kTag = "PathFollower";
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::EdgeCollider2D> _collider2D;
    int pathLength = 0;
    float descendMin = 0.4f, ascendMax = 0.4f;
    std::vector<engine::Vec2> _lineVector;
    engine::Ref<engine::Transform> firstPos, lastPos;
    engine::Ref<engine::SpriteRenderer> lineSprite;
    engine::Ref<Q53_GameManager> manager;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D* other) override;
    void onTriggerExit2D(engine::Collider2D* other) override;
    void CreateLevelLines();
    void CreateBeginnerLineWithCollider(const std::vector<engine::Vec3>& path, int length);
    static void SetWidthHeightOfLineSprite(engine::SpriteRenderer* sprite, float width, float height);
};
