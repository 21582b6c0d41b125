/*
 * Converts between a transform's local values and world space by walking up the parents. Only
 * local values are stored, so world getters recompute on each call and world setters convert into
 * the parent's space before calling the local setter. The hierarchy itself belongs to GameObject,
 * to which parent, child and sibling calls are passed on.
 */
#include "engine/core/Transform.h"

#include <sstream>

#include "engine/core/GameObject.h"

namespace engine {

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 w) {
    Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(w) : w);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat q) {
    Transform* p = parent();
    // The world rotation is parent * local, so the parent's inverse has to go on the left.
    setLocalRotation(p ? p->rotation().inverse() * q : q);
}

// Multiplies scales per axis and ignores rotation, so it is approximate when a rotated child sits
// under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position x 1, local x 3 becomes
    // 7 in the parent's space.
    Vec3 q = localPosition_ + localRotation_ * Vec3::scale(localScale_, local);
    Transform* p = parent();
    return p ? p->transformPoint(q) : q;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Transform* p = parent();
    // The parents are undone first, outermost to innermost, the reverse of transformPoint.
    Vec3 q = p ? p->inverseTransformPoint(world) : world;
    Vec3 r = localRotation_.inverse() * (q - localPosition_);
    // An axis scaled to 0 has no inverse and yields 0.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

void Transform::lookAt(Vec3 target, Vec3 up) { setRotation(Quat::lookRotation(target - position(), up)); }

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return (go && go->parent()) ? go->parent()->transform() : nullptr;
}

void Transform::setParent(Transform* p, bool stays) {
    if (GameObject* go = gameObject()) go->setParent(p ? p->gameObject() : nullptr, stays);
}

int Transform::childCount() const {
    GameObject* go = gameObject();
    return go ? static_cast<int>(go->children().size()) : 0;
}

Transform* Transform::child(int i) const {
    GameObject* go = gameObject();
    if (!go || i < 0 || i >= static_cast<int>(go->children().size())) return nullptr;
    return go->children()[static_cast<size_t>(i)]->transform();
}

int Transform::siblingIndex() const { return gameObject() ? gameObject()->siblingIndex() : 0; }
void Transform::setSiblingIndex(int i) { if (gameObject()) gameObject()->setSiblingIndex(i); }
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

Transform* Transform::find(const std::string& path) const {
    GameObject* go = gameObject();
    GameObject* f = go ? go->findChild(path) : nullptr;
    return f ? f->transform() : nullptr;
}

} // namespace engine
