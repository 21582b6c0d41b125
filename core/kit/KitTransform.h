/*
 * Gives transforms a family of static setters that share one small template. Each public method
 * turns its arguments into a full vector or a component edit and passes it to the alias for its
 * property, which binds a getter and setter pair of engine::Transform. Whole-vector sets only
 * write, while adds and single-component changes read the current vector, alter it and write all
 * three components back. No state is kept between calls, so chained calls take effect one after
 * another, each seeing what the previous one left in the transform.
 */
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

// Accepts engine::Transform itself and classes publicly derived from it. The setters deduce T from
// the pointer, so a chain started on a derived type keeps returning that type instead of the base.
template <class T>
concept KitTransformType = std::derived_from<T, engine::Transform>;

// Holds no data and has only static members. The five aliases below differ only in the accessor
// pair they bind, so a change in Property reaches the whole public interface.
class KitTransform {
    // One property of a transform, read and written through the transform's accessors; every
    // setter below goes through here, so a null transform is passed back untouched everywhere.
    template <engine::Vec3 (engine::Transform::*Get)() const, void (engine::Transform::*Put)(engine::Vec3)>
    struct Property {
        // Writes without reading first and without comparing to the current value, so the
        // transform's setter runs even when v equals what is already there.
        template <class T>
        static T* set(T* t, engine::Vec3 v) {
            if (t) (t->*Put)(v);
            return t;
        }
        // Reads, adds component by component and writes once: (1, 2, 3) plus (4, 0, 0) is written
        // as (5, 2, 3). A component of d left at 0 keeps the value the getter returned.
        template <class T>
        static T* add(T* t, engine::Vec3 d) {
            if (t) (t->*Put)((t->*Get)() + d);
            return t;
        }
        // The common path for partial changes. The callback gets a local copy by reference, so its
        // changes reach the transform only through the write that follows it.
        template <class T, class Edit>
        static T* edit(T* t, Edit e) {
            // Checked before the getter runs, because the read below already needs a transform.
            // The callback is not called for null either.
            if (!t) return t;
            engine::Vec3 v = (t->*Get)();
            e(v);
            (t->*Put)(v);
            return t;
        }
        // Captures x by value and replaces just that component; y and z are written back as the
        // getter gave them.
        template <class T>
        static T* setX(T* t, float x) { return edit(t, [x](engine::Vec3& v) { v.x = x; }); }
        template <class T>
        static T* setY(T* t, float y) { return edit(t, [y](engine::Vec3& v) { v.y = y; }); }
        template <class T>
        static T* setZ(T* t, float z) { return edit(t, [z](engine::Vec3& v) { v.z = z; }); }
        // Changes two components with one read and one write, where setX followed by setY would
        // need two of each. From (1, 2, 3), setXY(t, 7, 8) writes (7, 8, 3).
        template <class T>
        static T* setXY(T* t, float x, float y) {
            return edit(t, [x, y](engine::Vec3& v) {
                v.x = x;
                v.y = y;
            });
        }
    };
    using PLocalPosition = Property<&engine::Transform::localPosition, &engine::Transform::setLocalPosition>;
    using PPosition = Property<&engine::Transform::position, &engine::Transform::setPosition>;
    using PLocalEulerAngles =
        Property<&engine::Transform::localEulerAngles, &engine::Transform::setLocalEulerAngles>;
    using PEulerAngles = Property<&engine::Transform::eulerAngles, &engine::Transform::setEulerAngles>;
    using PScale = Property<&engine::Transform::localScale, &engine::Transform::setLocalScale>;

public:
    // ---- LocalPosition
    template <KitTransformType T>
    static T* _SetLocalPosition(T* t, engine::Vec3 v) { return PLocalPosition::set(t, v); }
    // The three floats are packed into a vector and take the same path as the overload above, so
    // the current position is not read.
    template <KitTransformType T>
    static T* _SetLocalPosition(T* t, float x, float y, float z) { return PLocalPosition::set(t, {x, y, z}); }
    // One value for all three components: 2 gives (2, 2, 2).
    template <KitTransformType T>
    static T* _SetLocalPositionSame(T* t, float v) { return PLocalPosition::set(t, {v, v, v}); }
    // Goes through setXY rather than set, since z has to be read from the transform to be kept.
    template <KitTransformType T>
    static T* _SetLocalPositionXY(T* t, float x, float y) { return PLocalPosition::setXY(t, x, y); }
    template <KitTransformType T>
    static T* _SetLocalPositionX(T* t, float x) { return PLocalPosition::setX(t, x); }
    template <KitTransformType T>
    static T* _SetLocalPositionY(T* t, float y) { return PLocalPosition::setY(t, y); }
    template <KitTransformType T>
    static T* _SetLocalPositionZ(T* t, float z) { return PLocalPosition::setZ(t, z); }
    // Relative to the current local position, so repeating the call accumulates: adding (1, 0, 0)
    // twice moves x by 2, whereas repeating a set changes nothing further.
    template <KitTransformType T>
    static T* _AddLocalPosition(T* t, engine::Vec3 d) { return PLocalPosition::add(t, d); }
    template <KitTransformType T>
    static T* _AddLocalPosition(T* t, float x, float y, float z) { return PLocalPosition::add(t, {x, y, z}); }
    // The 0 passed for z is an offset, not a new value, so z keeps its current value.
    template <KitTransformType T>
    static T* _AddLocalPositionXY(T* t, float x, float y) { return PLocalPosition::add(t, {x, y, 0}); }
    template <KitTransformType T>
    static T* _AddLocalPositionX(T* t, float d) { return PLocalPosition::add(t, {d, 0, 0}); }
    // Unlike _SetLocalPositionY, d is a difference: with y at 5, passing 2 gives 7 here and 2
    // there.
    template <KitTransformType T>
    static T* _AddLocalPositionY(T* t, float d) { return PLocalPosition::add(t, {0, d, 0}); }
    template <KitTransformType T>
    static T* _AddLocalPositionZ(T* t, float d) { return PLocalPosition::add(t, {0, 0, d}); }
    // Replaces the whole vector, so no read is needed; the partial resets below must read first to
    // keep the other components.
    template <KitTransformType T>
    static T* _ResetLocalPosition(T* t) { return PLocalPosition::set(t, engine::Vec3{0, 0, 0}); }
    template <KitTransformType T>
    static T* _ResetLocalPositionX(T* t) { return PLocalPosition::setX(t, 0); }
    template <KitTransformType T>
    static T* _ResetLocalPositionY(T* t) { return PLocalPosition::setY(t, 0); }
    // Equal in result to resetting x and then y, but with a single write to the transform.
    template <KitTransformType T>
    static T* _ResetLocalPositionXY(T* t) { return PLocalPosition::setXY(t, 0, 0); }
    template <KitTransformType T>
    static T* _ResetLocalPositionZ(T* t) { return PLocalPosition::setZ(t, 0); }

    // ---- Position
    template <KitTransformType T>
    static T* _SetPosition(T* t, engine::Vec3 v) { return PPosition::set(t, v); }
    // Same argument forms as for the local position, but bound to the world accessors, so the
    // numbers are world coordinates whatever parent the transform has.
    template <KitTransformType T>
    static T* _SetPosition(T* t, float x, float y, float z) { return PPosition::set(t, {x, y, z}); }
    template <KitTransformType T>
    static T* _SetPositionSame(T* t, float v) { return PPosition::set(t, {v, v, v}); }
    // The z that is kept is the world z, read through position(), not the local one.
    template <KitTransformType T>
    static T* _SetPositionXY(T* t, float x, float y) { return PPosition::setXY(t, x, y); }
    template <KitTransformType T>
    static T* _SetPositionX(T* t, float x) { return PPosition::setX(t, x); }
    template <KitTransformType T>
    static T* _SetPositionY(T* t, float y) { return PPosition::setY(t, y); }
    template <KitTransformType T>
    static T* _SetPositionZ(T* t, float z) { return PPosition::setZ(t, z); }
    // Adds to the world position and writes the sum back as a world position. Use
    // _AddLocalPosition when the offset is meant in local coordinates.
    template <KitTransformType T>
    static T* _AddPosition(T* t, engine::Vec3 d) { return PPosition::add(t, d); }
    template <KitTransformType T>
    static T* _AddPosition(T* t, float x, float y, float z) { return PPosition::add(t, {x, y, z}); }
    template <KitTransformType T>
    static T* _AddPositionXY(T* t, float x, float y) { return PPosition::add(t, {x, y, 0}); }
    // The offset follows the world x axis; the transform's own rotation is not applied to d.
    template <KitTransformType T>
    static T* _AddPositionX(T* t, float d) { return PPosition::add(t, {d, 0, 0}); }
    template <KitTransformType T>
    static T* _AddPositionY(T* t, float d) { return PPosition::add(t, {0, d, 0}); }
    template <KitTransformType T>
    static T* _AddPositionZ(T* t, float d) { return PPosition::add(t, {0, 0, d}); }
    // Puts the transform at the world origin, which differs from _ResetLocalPosition when a parent
    // is not itself at the origin.
    template <KitTransformType T>
    static T* _ResetPosition(T* t) { return PPosition::set(t, engine::Vec3{0, 0, 0}); }
    template <KitTransformType T>
    static T* _ResetPositionX(T* t) { return PPosition::setX(t, 0); }
    template <KitTransformType T>
    static T* _ResetPositionY(T* t) { return PPosition::setY(t, 0); }
    // Zeroes world x and y and keeps world z, for example (4, 5, 6) becomes (0, 0, 6).
    template <KitTransformType T>
    static T* _ResetPositionXY(T* t) { return PPosition::setXY(t, 0, 0); }
    template <KitTransformType T>
    static T* _ResetPositionZ(T* t) { return PPosition::setZ(t, 0); }

    // ---- LocalEulerAngles
    template <KitTransformType T>
    static T* _SetLocalEulerAngles(T* t, engine::Vec3 v) { return PLocalEulerAngles::set(t, v); }
    // The angles are handed over as given, in degrees; no wrapping or clamping is done at this
    // level.
    template <KitTransformType T>
    static T* _SetLocalEulerAngles(T* t, float x, float y, float z) {
        return PLocalEulerAngles::set(t, {x, y, z});
    }
    // Chosen by argument count and type: a single float fills all three angles, so 90 means (90,
    // 90, 90) and not a turn about one axis. For one axis use the X, Y or Z form.
    template <KitTransformType T>
    static T* _SetLocalEulerAngles(T* t, float v) { return PLocalEulerAngles::set(t, {v, v, v}); }
    template <KitTransformType T>
    static T* _SetLocalEulerAnglesXY(T* t, float x, float y) { return PLocalEulerAngles::setXY(t, x, y); }
    // Rewrites the full set of angles: y and z are the ones localEulerAngles() reports at this
    // moment, passed back together with the new x.
    template <KitTransformType T>
    static T* _SetLocalEulerAnglesX(T* t, float x) { return PLocalEulerAngles::setX(t, x); }
    template <KitTransformType T>
    static T* _SetLocalEulerAnglesY(T* t, float y) { return PLocalEulerAngles::setY(t, y); }
    template <KitTransformType T>
    static T* _SetLocalEulerAnglesZ(T* t, float z) { return PLocalEulerAngles::setZ(t, z); }
    template <KitTransformType T>
    static T* _AddLocalEulerAngles(T* t, engine::Vec3 d) { return PLocalEulerAngles::add(t, d); }
    // Adds angle by angle to what the getter reports, which is not the same as composing two
    // rotations when more than one axis is involved.
    template <KitTransformType T>
    static T* _AddLocalEulerAngles(T* t, float x, float y, float z) {
        return PLocalEulerAngles::add(t, {x, y, z});
    }
    template <KitTransformType T>
    static T* _AddLocalEulerAnglesXY(T* t, float x, float y) { return PLocalEulerAngles::add(t, {x, y, 0}); }
    template <KitTransformType T>
    static T* _AddLocalEulerAnglesX(T* t, float d) { return PLocalEulerAngles::add(t, {d, 0, 0}); }
    template <KitTransformType T>
    static T* _AddLocalEulerAnglesY(T* t, float d) { return PLocalEulerAngles::add(t, {0, d, 0}); }
    // The sum is not reduced to one turn here: a reported z of 350 plus 20 is passed to the setter
    // as 370.
    template <KitTransformType T>
    static T* _AddLocalEulerAnglesZ(T* t, float d) { return PLocalEulerAngles::add(t, {0, 0, d}); }
    // Sets the local angles to zero, which leaves the transform with its parent's rotation.
    template <KitTransformType T>
    static T* _ResetLocalEulerAngles(T* t) { return PLocalEulerAngles::set(t, engine::Vec3{0, 0, 0}); }
    template <KitTransformType T>
    static T* _ResetLocalEulerAnglesX(T* t) { return PLocalEulerAngles::setX(t, 0); }
    template <KitTransformType T>
    static T* _ResetLocalEulerAnglesY(T* t) { return PLocalEulerAngles::setY(t, 0); }
    template <KitTransformType T>
    static T* _ResetLocalEulerAnglesXY(T* t) { return PLocalEulerAngles::setXY(t, 0, 0); }
    template <KitTransformType T>
    static T* _ResetLocalEulerAnglesZ(T* t) { return PLocalEulerAngles::setZ(t, 0); }

    // ---- EulerAngles
    template <KitTransformType T>
    static T* _SetEulerAngles(T* t, engine::Vec3 v) { return PEulerAngles::set(t, v); }
    // Works on the world angles, so a parent's rotation does not add to the values given.
    template <KitTransformType T>
    static T* _SetEulerAngles(T* t, float x, float y, float z) { return PEulerAngles::set(t, {x, y, z}); }
    template <KitTransformType T>
    static T* _SetEulerAngles(T* t, float v) { return PEulerAngles::set(t, {v, v, v}); }
    // Keeps the world z angle as eulerAngles() reports it, so the result depends on the current
    // rotation as well as on x and y.
    template <KitTransformType T>
    static T* _SetEulerAnglesXY(T* t, float x, float y) { return PEulerAngles::setXY(t, x, y); }
    template <KitTransformType T>
    static T* _SetEulerAnglesX(T* t, float x) { return PEulerAngles::setX(t, x); }
    template <KitTransformType T>
    static T* _SetEulerAnglesY(T* t, float y) { return PEulerAngles::setY(t, y); }
    template <KitTransformType T>
    static T* _SetEulerAnglesZ(T* t, float z) { return PEulerAngles::setZ(t, z); }
    // The offset is added to the reported world angles, and the sum is written back as world
    // angles.
    template <KitTransformType T>
    static T* _AddEulerAngles(T* t, engine::Vec3 d) { return PEulerAngles::add(t, d); }
    template <KitTransformType T>
    static T* _AddEulerAngles(T* t, float x, float y, float z) { return PEulerAngles::add(t, {x, y, z}); }
    template <KitTransformType T>
    static T* _AddEulerAnglesXY(T* t, float x, float y) { return PEulerAngles::add(t, {x, y, 0}); }
    template <KitTransformType T>
    static T* _AddEulerAnglesX(T* t, float d) { return PEulerAngles::add(t, {d, 0, 0}); }
    template <KitTransformType T>
    static T* _AddEulerAnglesY(T* t, float d) { return PEulerAngles::add(t, {0, d, 0}); }
    template <KitTransformType T>
    static T* _AddEulerAnglesZ(T* t, float d) { return PEulerAngles::add(t, {0, 0, d}); }
    // Zero world angles, even under a rotated parent; compare _ResetLocalEulerAngles, which only
    // clears the rotation relative to the parent.
    template <KitTransformType T>
    static T* _ResetEulerAngles(T* t) { return PEulerAngles::set(t, engine::Vec3{0, 0, 0}); }
    template <KitTransformType T>
    static T* _ResetEulerAnglesX(T* t) { return PEulerAngles::setX(t, 0); }
    template <KitTransformType T>
    static T* _ResetEulerAnglesY(T* t) { return PEulerAngles::setY(t, 0); }
    template <KitTransformType T>
    static T* _ResetEulerAnglesXY(T* t) { return PEulerAngles::setXY(t, 0, 0); }
    template <KitTransformType T>
    static T* _ResetEulerAnglesZ(T* t) { return PEulerAngles::setZ(t, 0); }

    // ---- Scale
    template <KitTransformType T>
    static T* _SetScale(T* t, engine::Vec3 v) { return PScale::set(t, v); }
    // Replaces the local scale outright, so the factors do not multiply those already set: (2, 2,
    // 2) after (3, 3, 3) leaves (2, 2, 2).
    template <KitTransformType T>
    static T* _SetScale(T* t, float x, float y, float z) { return PScale::set(t, {x, y, z}); }
    // Uniform scale from one factor; 1 gives the same result as _ResetScale.
    template <KitTransformType T>
    static T* _SetScale(T* t, float v) { return PScale::set(t, {v, v, v}); }
    // Leaves the z factor as it is, which suits flat content whose depth scale should not change.
    template <KitTransformType T>
    static T* _SetScaleXY(T* t, float x, float y) { return PScale::setXY(t, x, y); }
    template <KitTransformType T>
    static T* _SetScaleX(T* t, float x) { return PScale::setX(t, x); }
    template <KitTransformType T>
    static T* _SetScaleY(T* t, float y) { return PScale::setY(t, y); }
    template <KitTransformType T>
    static T* _SetScaleZ(T* t, float z) { return PScale::setZ(t, z); }
    // Adds to the factors instead of multiplying them: a scale of (2, 2, 2) plus (0.5, 0.5, 0.5)
    // becomes (2.5, 2.5, 2.5). A negative offset can take a factor to zero or below, as no limit
    // is applied.
    template <KitTransformType T>
    static T* _AddScale(T* t, engine::Vec3 d) { return PScale::add(t, d); }
    template <KitTransformType T>
    static T* _AddScale(T* t, float x, float y, float z) { return PScale::add(t, {x, y, z}); }
    template <KitTransformType T>
    static T* _AddScaleXY(T* t, float x, float y) { return PScale::add(t, {x, y, 0}); }
    // With an x factor of 2, passing 1 gives 3, not 2, because d is an offset and 1 is not neutral
    // here; 0 is.
    template <KitTransformType T>
    static T* _AddScaleX(T* t, float d) { return PScale::add(t, {d, 0, 0}); }
    template <KitTransformType T>
    static T* _AddScaleY(T* t, float d) { return PScale::add(t, {0, d, 0}); }
    template <KitTransformType T>
    static T* _AddScaleZ(T* t, float d) { return PScale::add(t, {0, 0, d}); }
    // (1, 1, 1): the parts below set 0, not 1
    template <KitTransformType T>
    static T* _ResetScale(T* t) { return PScale::set(t, engine::Vec3{1, 1, 1}); }
    // Flattens the transform along x: (2, 3, 4) becomes (0, 3, 4). To return x to normal size,
    // call _SetScaleX with 1.
    template <KitTransformType T>
    static T* _ResetScaleX(T* t) { return PScale::setX(t, 0); }
    template <KitTransformType T>
    static T* _ResetScaleY(T* t) { return PScale::setY(t, 0); }
    // Zeroes both factors in one write and keeps z. Following it with _ResetScaleZ ends at (0, 0,
    // 0), not at the (1, 1, 1) of _ResetScale.
    template <KitTransformType T>
    static T* _ResetScaleXY(T* t) { return PScale::setXY(t, 0, 0); }
    template <KitTransformType T>
    static T* _ResetScaleZ(T* t) { return PScale::setZ(t, 0); }
};

}  // namespace Kit
