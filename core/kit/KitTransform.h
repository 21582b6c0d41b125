#pragma once
// Chainable setters of one property of a transform: each takes the transform first, changes
// one property (local position, world position, local or world Euler angles in degrees,
// local scale) and returns the same transform. A null transform is returned unchanged.
//
//     KitTransform::_SetLocalPositionZ(tr, -1.0f);   // keeps x and y
//     KitTransform::_AddPositionXY(tr, 1, 2);         // keeps z
//
// The same-value setters are _SetLocalPositionSame, _SetPositionSame and the one-float forms
// of _SetLocalEulerAngles, _SetEulerAngles and _SetScale. _ResetScale sets (1, 1, 1), while
// _ResetScaleX, _ResetScaleY, _ResetScaleXY and _ResetScaleZ set their parts to 0.
#include <concepts>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Kit {

template <class T>
concept KitTransformType = std::derived_from<T, engine::Transform>;

class KitTransform {
public:
    // ---- LocalPosition

    template <KitTransformType T>
    static T* _SetLocalPosition(T* t, engine::Vec3 v) {
        if (!t) return t;
        t->setLocalPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalPosition(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setLocalPosition(engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalPositionSame(T* t, float v) {
        if (!t) return t;
        t->setLocalPosition(engine::Vec3{v, v, v});
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalPositionXY(T* t, float x, float y) {
        if (!t) return t;
        engine::Vec3 v = t->localPosition();
        v.x = x;
        v.y = y;
        t->setLocalPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalPositionX(T* t, float x) {
        if (!t) return t;
        engine::Vec3 v = t->localPosition();
        v.x = x;
        t->setLocalPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalPositionY(T* t, float y) {
        if (!t) return t;
        engine::Vec3 v = t->localPosition();
        v.y = y;
        t->setLocalPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalPositionZ(T* t, float z) {
        if (!t) return t;
        engine::Vec3 v = t->localPosition();
        v.z = z;
        t->setLocalPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalPosition(T* t, engine::Vec3 d) {
        if (!t) return t;
        t->setLocalPosition(t->localPosition() + d);
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalPosition(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setLocalPosition(t->localPosition() + engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalPositionXY(T* t, float x, float y) {
        if (!t) return t;
        t->setLocalPosition(t->localPosition() + engine::Vec3{x, y, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalPositionX(T* t, float d) {
        if (!t) return t;
        t->setLocalPosition(t->localPosition() + engine::Vec3{d, 0, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalPositionY(T* t, float d) {
        if (!t) return t;
        t->setLocalPosition(t->localPosition() + engine::Vec3{0, d, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalPositionZ(T* t, float d) {
        if (!t) return t;
        t->setLocalPosition(t->localPosition() + engine::Vec3{0, 0, d});
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalPosition(T* t) {
        if (!t) return t;
        t->setLocalPosition(engine::Vec3{0, 0, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalPositionX(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localPosition();
        v.x = 0;
        t->setLocalPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalPositionY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localPosition();
        v.y = 0;
        t->setLocalPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalPositionXY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localPosition();
        v.x = 0;
        v.y = 0;
        t->setLocalPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalPositionZ(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localPosition();
        v.z = 0;
        t->setLocalPosition(v);
        return t;
    }

    // ---- Position

    template <KitTransformType T>
    static T* _SetPosition(T* t, engine::Vec3 v) {
        if (!t) return t;
        t->setPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetPosition(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setPosition(engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _SetPositionSame(T* t, float v) {
        if (!t) return t;
        t->setPosition(engine::Vec3{v, v, v});
        return t;
    }

    template <KitTransformType T>
    static T* _SetPositionXY(T* t, float x, float y) {
        if (!t) return t;
        engine::Vec3 v = t->position();
        v.x = x;
        v.y = y;
        t->setPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetPositionX(T* t, float x) {
        if (!t) return t;
        engine::Vec3 v = t->position();
        v.x = x;
        t->setPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetPositionY(T* t, float y) {
        if (!t) return t;
        engine::Vec3 v = t->position();
        v.y = y;
        t->setPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetPositionZ(T* t, float z) {
        if (!t) return t;
        engine::Vec3 v = t->position();
        v.z = z;
        t->setPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _AddPosition(T* t, engine::Vec3 d) {
        if (!t) return t;
        t->setPosition(t->position() + d);
        return t;
    }

    template <KitTransformType T>
    static T* _AddPosition(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setPosition(t->position() + engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _AddPositionXY(T* t, float x, float y) {
        if (!t) return t;
        t->setPosition(t->position() + engine::Vec3{x, y, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddPositionX(T* t, float d) {
        if (!t) return t;
        t->setPosition(t->position() + engine::Vec3{d, 0, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddPositionY(T* t, float d) {
        if (!t) return t;
        t->setPosition(t->position() + engine::Vec3{0, d, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddPositionZ(T* t, float d) {
        if (!t) return t;
        t->setPosition(t->position() + engine::Vec3{0, 0, d});
        return t;
    }

    template <KitTransformType T>
    static T* _ResetPosition(T* t) {
        if (!t) return t;
        t->setPosition(engine::Vec3{0, 0, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _ResetPositionX(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->position();
        v.x = 0;
        t->setPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetPositionY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->position();
        v.y = 0;
        t->setPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetPositionXY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->position();
        v.x = 0;
        v.y = 0;
        t->setPosition(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetPositionZ(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->position();
        v.z = 0;
        t->setPosition(v);
        return t;
    }

    // ---- LocalEulerAngles

    template <KitTransformType T>
    static T* _SetLocalEulerAngles(T* t, engine::Vec3 v) {
        if (!t) return t;
        t->setLocalEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalEulerAngles(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setLocalEulerAngles(engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalEulerAngles(T* t, float v) {
        if (!t) return t;
        t->setLocalEulerAngles(engine::Vec3{v, v, v});
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalEulerAnglesXY(T* t, float x, float y) {
        if (!t) return t;
        engine::Vec3 v = t->localEulerAngles();
        v.x = x;
        v.y = y;
        t->setLocalEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalEulerAnglesX(T* t, float x) {
        if (!t) return t;
        engine::Vec3 v = t->localEulerAngles();
        v.x = x;
        t->setLocalEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalEulerAnglesY(T* t, float y) {
        if (!t) return t;
        engine::Vec3 v = t->localEulerAngles();
        v.y = y;
        t->setLocalEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetLocalEulerAnglesZ(T* t, float z) {
        if (!t) return t;
        engine::Vec3 v = t->localEulerAngles();
        v.z = z;
        t->setLocalEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalEulerAngles(T* t, engine::Vec3 d) {
        if (!t) return t;
        t->setLocalEulerAngles(t->localEulerAngles() + d);
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalEulerAngles(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setLocalEulerAngles(t->localEulerAngles() + engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalEulerAnglesXY(T* t, float x, float y) {
        if (!t) return t;
        t->setLocalEulerAngles(t->localEulerAngles() + engine::Vec3{x, y, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalEulerAnglesX(T* t, float d) {
        if (!t) return t;
        t->setLocalEulerAngles(t->localEulerAngles() + engine::Vec3{d, 0, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalEulerAnglesY(T* t, float d) {
        if (!t) return t;
        t->setLocalEulerAngles(t->localEulerAngles() + engine::Vec3{0, d, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddLocalEulerAnglesZ(T* t, float d) {
        if (!t) return t;
        t->setLocalEulerAngles(t->localEulerAngles() + engine::Vec3{0, 0, d});
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalEulerAngles(T* t) {
        if (!t) return t;
        t->setLocalEulerAngles(engine::Vec3{0, 0, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalEulerAnglesX(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localEulerAngles();
        v.x = 0;
        t->setLocalEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalEulerAnglesY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localEulerAngles();
        v.y = 0;
        t->setLocalEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalEulerAnglesXY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localEulerAngles();
        v.x = 0;
        v.y = 0;
        t->setLocalEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetLocalEulerAnglesZ(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localEulerAngles();
        v.z = 0;
        t->setLocalEulerAngles(v);
        return t;
    }

    // ---- EulerAngles

    template <KitTransformType T>
    static T* _SetEulerAngles(T* t, engine::Vec3 v) {
        if (!t) return t;
        t->setEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetEulerAngles(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setEulerAngles(engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _SetEulerAngles(T* t, float v) {
        if (!t) return t;
        t->setEulerAngles(engine::Vec3{v, v, v});
        return t;
    }

    template <KitTransformType T>
    static T* _SetEulerAnglesXY(T* t, float x, float y) {
        if (!t) return t;
        engine::Vec3 v = t->eulerAngles();
        v.x = x;
        v.y = y;
        t->setEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetEulerAnglesX(T* t, float x) {
        if (!t) return t;
        engine::Vec3 v = t->eulerAngles();
        v.x = x;
        t->setEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetEulerAnglesY(T* t, float y) {
        if (!t) return t;
        engine::Vec3 v = t->eulerAngles();
        v.y = y;
        t->setEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetEulerAnglesZ(T* t, float z) {
        if (!t) return t;
        engine::Vec3 v = t->eulerAngles();
        v.z = z;
        t->setEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _AddEulerAngles(T* t, engine::Vec3 d) {
        if (!t) return t;
        t->setEulerAngles(t->eulerAngles() + d);
        return t;
    }

    template <KitTransformType T>
    static T* _AddEulerAngles(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setEulerAngles(t->eulerAngles() + engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _AddEulerAnglesXY(T* t, float x, float y) {
        if (!t) return t;
        t->setEulerAngles(t->eulerAngles() + engine::Vec3{x, y, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddEulerAnglesX(T* t, float d) {
        if (!t) return t;
        t->setEulerAngles(t->eulerAngles() + engine::Vec3{d, 0, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddEulerAnglesY(T* t, float d) {
        if (!t) return t;
        t->setEulerAngles(t->eulerAngles() + engine::Vec3{0, d, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddEulerAnglesZ(T* t, float d) {
        if (!t) return t;
        t->setEulerAngles(t->eulerAngles() + engine::Vec3{0, 0, d});
        return t;
    }

    template <KitTransformType T>
    static T* _ResetEulerAngles(T* t) {
        if (!t) return t;
        t->setEulerAngles(engine::Vec3{0, 0, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _ResetEulerAnglesX(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->eulerAngles();
        v.x = 0;
        t->setEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetEulerAnglesY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->eulerAngles();
        v.y = 0;
        t->setEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetEulerAnglesXY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->eulerAngles();
        v.x = 0;
        v.y = 0;
        t->setEulerAngles(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetEulerAnglesZ(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->eulerAngles();
        v.z = 0;
        t->setEulerAngles(v);
        return t;
    }

    // ---- Scale

    template <KitTransformType T>
    static T* _SetScale(T* t, engine::Vec3 v) {
        if (!t) return t;
        t->setLocalScale(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetScale(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setLocalScale(engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _SetScale(T* t, float v) {
        if (!t) return t;
        t->setLocalScale(engine::Vec3{v, v, v});
        return t;
    }

    template <KitTransformType T>
    static T* _SetScaleXY(T* t, float x, float y) {
        if (!t) return t;
        engine::Vec3 v = t->localScale();
        v.x = x;
        v.y = y;
        t->setLocalScale(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetScaleX(T* t, float x) {
        if (!t) return t;
        engine::Vec3 v = t->localScale();
        v.x = x;
        t->setLocalScale(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetScaleY(T* t, float y) {
        if (!t) return t;
        engine::Vec3 v = t->localScale();
        v.y = y;
        t->setLocalScale(v);
        return t;
    }

    template <KitTransformType T>
    static T* _SetScaleZ(T* t, float z) {
        if (!t) return t;
        engine::Vec3 v = t->localScale();
        v.z = z;
        t->setLocalScale(v);
        return t;
    }

    template <KitTransformType T>
    static T* _AddScale(T* t, engine::Vec3 d) {
        if (!t) return t;
        t->setLocalScale(t->localScale() + d);
        return t;
    }

    template <KitTransformType T>
    static T* _AddScale(T* t, float x, float y, float z) {
        if (!t) return t;
        t->setLocalScale(t->localScale() + engine::Vec3{x, y, z});
        return t;
    }

    template <KitTransformType T>
    static T* _AddScaleXY(T* t, float x, float y) {
        if (!t) return t;
        t->setLocalScale(t->localScale() + engine::Vec3{x, y, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddScaleX(T* t, float d) {
        if (!t) return t;
        t->setLocalScale(t->localScale() + engine::Vec3{d, 0, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddScaleY(T* t, float d) {
        if (!t) return t;
        t->setLocalScale(t->localScale() + engine::Vec3{0, d, 0});
        return t;
    }

    template <KitTransformType T>
    static T* _AddScaleZ(T* t, float d) {
        if (!t) return t;
        t->setLocalScale(t->localScale() + engine::Vec3{0, 0, d});
        return t;
    }

    // (1, 1, 1): the parts below set 0, not 1

    template <KitTransformType T>
    static T* _ResetScale(T* t) {
        if (!t) return t;
        t->setLocalScale(engine::Vec3{1, 1, 1});
        return t;
    }

    template <KitTransformType T>
    static T* _ResetScaleX(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localScale();
        v.x = 0;
        t->setLocalScale(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetScaleY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localScale();
        v.y = 0;
        t->setLocalScale(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetScaleXY(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localScale();
        v.x = 0;
        v.y = 0;
        t->setLocalScale(v);
        return t;
    }

    template <KitTransformType T>
    static T* _ResetScaleZ(T* t) {
        if (!t) return t;
        engine::Vec3 v = t->localScale();
        v.z = 0;
        t->setLocalScale(v);
        return t;
    }
};

}  // namespace Kit
