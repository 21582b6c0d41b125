/*
 * Builds, combines, applies and inverts transforms. Points are columns multiplied from the right
 * and translation sits in the last column, so in a * b the matrix b acts first. The affine methods
 * rely on a bottom row of 0, 0, 0, 1, which trs() leaves as the default identity has it.
 */
#pragma once
// A 4x4 matrix (column vectors, m[row][col]) for transforms and projections.
#include "engine/core/Math.h"

namespace engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    // Each of the first three columns is a local axis, scaled and then rotated, which gives the
    // order scale, rotate, translate.
    static Matrix4x4 trs(Vec3 t, Quat r, Vec3 s) {
        Matrix4x4 o;
        Vec3 cx = r * Vec3{s.x, 0, 0}, cy = r * Vec3{0, s.y, 0}, cz = r * Vec3{0, 0, s.z};
        o.m[0][0] = cx.x; o.m[1][0] = cx.y; o.m[2][0] = cx.z;
        o.m[0][1] = cy.x; o.m[1][1] = cy.y; o.m[2][1] = cy.z;
        o.m[0][2] = cz.x; o.m[1][2] = cz.y; o.m[2][2] = cz.z;
        o.m[0][3] = t.x; o.m[1][3] = t.y; o.m[2][3] = t.z;
        return o;
    }
    Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 o;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += m[i][k] * b.m[k][j];
                o.m[i][j] = s;
            }
        return o;
    }
    Vec3 multiplyPoint(Vec3 p) const {
        float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
        float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
        float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
        float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
        // A projection leaves w different from 1, and dividing by it gives the perspective. A w of
        // 0 has no finite point, so the undivided values are returned.
        if (w != 0 && w != 1) return {x / w, y / w, z / w};
        return {x, y, z};
    }
    // Affine transforms only (no projection).
    Vec3 multiplyPoint3x4(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3], m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // Leaves out the translation, as fits directions and offsets.
    Vec3 multiplyVector(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // Inverse of an affine transform (rotation, scale, translation).
    Matrix4x4 inverseAffine() const {
        float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0], h = m[2][1], i = m[2][2];
        float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
        float det = a * A + b * B + c * C;
        Matrix4x4 o;
        // A matrix flattened to almost no volume has no usable inverse, so the identity is
        // returned. A uniform scale of 1e-7, with a determinant near 1e-21, already ends here.
        if (std::fabs(det) < 1e-20f) return o;
        float id = 1.0f / det;
        o.m[0][0] = A * id; o.m[0][1] = -(b * i - c * h) * id; o.m[0][2] = (b * f - c * e) * id;
        o.m[1][0] = B * id; o.m[1][1] = (a * i - c * g) * id; o.m[1][2] = -(a * f - c * d) * id;
        o.m[2][0] = C * id; o.m[2][1] = -(a * h - b * g) * id; o.m[2][2] = (a * e - b * d) * id;
        Vec3 t{m[0][3], m[1][3], m[2][3]};
        // The inverse must undo the translation after the 3x3 part has been inverted. With scale 2
        // and translation 4, the inverse has scale 0.5 and translation -2: 3 maps to 10, and 10 *
        // 0.5 - 2 is 3 again.
        Vec3 it = o.multiplyVector(t);
        o.m[0][3] = -it.x; o.m[1][3] = -it.y; o.m[2][3] = -it.z;
        return o;
    }
};

} // namespace engine
