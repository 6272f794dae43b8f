// Every mesh. Variants: SKINNED, PATTERNED, UNLIT, UNSHADOWED, CLEARS_VIEW, LAMPS_PER_VERTEX, and DEPTH_ONLY for the
// shadow map.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTraits;  // joint, pattern, glow, gloss; each 0 to 255

uniform mat4 uViewProjection;
uniform vec4 uPoses[3 * JOINTS];  // The rows of each joint's world matrix.

#ifndef DEPTH_ONLY
uniform vec3 uEye;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;  // Metres along the normal, so that a surface does not shade itself.
uniform vec3 uScale;
uniform vec4 uTint;
uniform vec3 uPaint;  // recolor, least gloss, least alpha
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform uvec4 uFinish;  // These two are only handed on; see mesh.frag.
uniform uvec4 uDaylight;
uniform float uPatternScales[PATTERNS];

out vec4 vColor;
out vec3 vToEye;
flat out uvec4 vFinish;
#ifndef UNLIT
flat out uvec4 vDaylight;
out vec3 vAmbient;
out vec3 vNormal;
#ifndef UNSHADOWED
out vec3 vShadow;
#endif
flat out vec2 vGlowGloss;  // A part glows and shines alike all over, so each triangle needs it only once.
#if LAMPS > 0 && defined(LAMPS_PER_VERTEX)
out vec3 vLampLight;
#endif
#endif
#ifdef PATTERNED
uniform int uFace;  // The first number of this draw's faces, or 0 to leave the alpha alone.
out vec2 vPatternAt;
flat out float vPattern;
flat out float vFace;
#endif
#ifdef CLEARS_VIEW
out float vHeight;
#endif
#endif

void main() {
#ifdef SKINNED
    int row = 3 * int(aTraits.x);
#else
    const int row = 0;
#endif
    mat3x4 pose = mat3x4(uPoses[row], uPoses[row + 1], uPoses[row + 2]);
    vec3 world = vec4(aPosition, 1.0) * pose;
    gl_Position = uViewProjection * vec4(world, 1.0);

#ifndef DEPTH_ONLY
    float shade = 0.62 + 0.45 * dot(aColor.rgb, vec3(0.3, 0.55, 0.15));
    vColor = vec4(mix(aColor.rgb, vec3(shade), uPaint.x), aColor.a) * uTint;
    vColor.a = max(vColor.a, uPaint.z);
    vToEye = uEye - world;
#ifdef CLEARS_VIEW
    vHeight = world.y;
#endif
    vFinish = uFinish;
#ifndef UNLIT
    vDaylight = uDaylight;
    vNormal = normalize(vec4(aNormal / (uScale * uScale), 0.0) * pose);
    // A little more from one side, so that the faces of a box differ in the shade.
    vAmbient = mix(uGroundLight, uSkyLight, vNormal.y * 0.5 + 0.5) + uSkyLight * (0.05 * vNormal.x);
#ifndef UNSHADOWED
    vShadow = (uShadowMatrix * vec4(world + vNormal * uShadowOffset, 1.0)).xyz;
#endif
    vGlowGloss = vec2(aTraits.z / 255.0, max(aTraits.w / 255.0, uPaint.y));
#if LAMPS > 0 && defined(LAMPS_PER_VERTEX)
    vLampLight = lampLight(vNormal, vToEye);
#endif
#endif
#ifdef PATTERNED
    // Project along the axis that the face looks down. The bias keeps diagonal faces from flipping between two.
    vec3 at = aPosition * uScale;
    vec3 facing = abs(aNormal) * vec3(0.97, 0.6, 1.0);
    bool level = facing.y > max(facing.x, facing.z), across = facing.x > facing.z;
    vec2 plane = level ? at.xz : vec2(across ? at.z : at.x, at.y);
    vPatternAt = plane * uPatternScales[int(aTraits.y)];
    vPattern = aTraits.y;
    // An alpha below 1 that names the face, from 1 to 254 out of 255; 255 is left to the shapes without a pattern.
    int face = uFace + (level ? 0 : across ? 1 : 2);
    vFace = uFace > 0 ? float(1 + (face - 1) % 254) / 255.0 : 0.0;
#endif
#endif
}
