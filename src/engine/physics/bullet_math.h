/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, with axes and
 * units unchanged.
 */
#pragma once

// For this module's .cpp files only.

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace blorvik {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

inline Quat fromBullet(const btQuaternion& q) {
    // Quat takes w first, btQuaternion last. The casts also cover a Bullet built with double
    // scalars.
    return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}

}  // namespace blorvik
