// Lighting is done on display colours, which keeps the palette as it was picked. A software driver runs both sides
// of every branch, so options are variants: PATTERNED, UNLIT, UNSHADOWED, METAL, CLEARS_VIEW, the number of LAMPS,
// and LAMPS_PER_VERTEX.
// It also fetches each number of a uniform anew for every pixel, which took half of this shader's time. So the
// settings are packed, three numbers to a word or two as halves, and most come by way of the vertices.

uniform float uMetal;
uniform sampler2DShadow uShadowMap;
uniform highp sampler2DArray uPatterns;

in vec4 vColor;
in vec3 vToEye;
flat in uvec4 vFinish;  // Fog per metre and at the eye; the fog's colour; emission; rim glow
#ifndef UNLIT
flat in uvec4 vDaylight;  // The way to the sun, plus 1; its colour; rim light; the middle of the shadowed circle
in vec3 vAmbient;
in vec3 vNormal;
#ifndef UNSHADOWED
in vec3 vShadow;
#endif
flat in vec2 vGlowGloss;
#if LAMPS > 0 && defined(LAMPS_PER_VERTEX)
in vec3 vLampLight;
#endif
#endif
#ifdef PATTERNED
in vec2 vPatternAt;
flat in float vPattern;
flat in float vFace;
#endif
#ifdef CLEARS_VIEW
in float vHeight;
#endif

out vec4 oColor;

vec3 unpackThree(uint word) {
    return vec3(ivec3(uvec3(word, word >> 10, word >> 20) & 1023u)) / 512.0;
}

#ifndef UNLIT
// One filtered read: in software each costs a tenth of the frame, and a second one, half a texel aside, could hardly be
// seen at this map's size. What lies wholly where the shadows have faded out is UNSHADOWED, and reads nothing.
float sunlight() {
#ifdef UNSHADOWED
    return 1.0;
#else
    float lit = texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z, 1.0)));
    // Shadows fade out just inside the map's edge.
    vec2 fromMiddle = vShadow.xy - unpackHalf2x16(vDaylight.w);
    return min(lit + max(dot(fromMiddle, fromMiddle) * 13.0 - 1.5, 0.0), 1.0);
#endif
}

vec3 shade(vec3 albedo, vec3 toEye) {
    vec3 toSun = unpackThree(vDaylight.x) - 1.0, sunColor = unpackThree(vDaylight.y);
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, toEye);
    vec3 mirrored = 2.0 * facing * normal - toEye;

    // The sun's share rises a little faster than it really would, which keeps the world bright.
    float towardsSun = max(dot(normal, toSun), 0.0);
    float sun = towardsSun * (1.45 - 0.3 * towardsSun) * sunlight();
    // A little light from the viewer keeps forms readable in the shade.
    vec3 light = vAmbient * (0.94 + 0.12 * abs(facing)) + sunColor * sun;
#if LAMPS > 0 && defined(LAMPS_PER_VERTEX)
    light += vLampLight;
#elif LAMPS > 0
    light += lampLight(normal, vToEye);
#endif
    // Past full brightness, more light adds little: stacked lamps must not bleach the colours.
    light = min(light, 0.75 + 0.25 * light);
    // Shade deepens a colour as well as darkening it; darkened alone, yellows and skin turn to mud.
    vec3 hue = albedo / (max(albedo.r, max(albedo.g, albedo.b)) + 0.001);
    vec3 color = albedo * light * mix(vec3(1.0), hue, clamp(0.8 - 0.8 * light.g, 0.0, 0.35));

#ifdef METAL
    // Slanted streaks, so that flat faces shine too.
    float streak = abs(fract(dot(vToEye, vec3(0.31, 0.43, 0.27))) - 0.5);
    float band = mirrored.y + 0.35 * mirrored.x + 0.5 * (1.0 - smoothstep(0.08, 0.22, streak));
    float studio = smoothstep(-0.5, 0.35, band) - 0.45 * smoothstep(0.45, 0.95, band);
    vec3 shine = mix(albedo * albedo * 0.72, albedo * 1.12 + 0.14, studio);
    color = mix(color, shine * (0.55 + 0.5 * light.g), uMetal);
#endif

    float glint = clamp(dot(mirrored, toSun) * 6.0 - 5.0, 0.0, 1.0);
    glint *= glint;
    color += (sunColor + 0.25) * (glint * glint * vGlowGloss.y * (0.25 + 0.75 * sun));

    // Level ground takes no rim light, or it would pale towards the horizon.
    float rim = 1.0 - min(abs(facing), 1.0);
    rim *= rim;
    vec3 rimLight = unpackThree(vDaylight.z) * (rim * (1.0 - normal.y * normal.y)) * (0.5 + 0.5 * albedo);
    color += (rimLight + unpackThree(vFinish.w)) * rim;
    return mix(color, albedo, vGlowGloss.x);
}
#endif

#ifdef PATTERNED
// From the copy that is `side` texels wide; textures.h tells the layout.
float patternOfSize(int side) {
    vec2 at = vPatternAt * float(side) - 0.5;
    vec2 cell = floor(at);
    ivec2 corner = side < PATTERN_TEXELS ? ivec2(PATTERN_TEXELS, side) : ivec2(0);
    vec4 four = texelFetch(uPatterns, ivec3(corner + (ivec2(cell) & (side - 1)), vPattern), 0);
    vec2 two = mix(four.xy, four.zw, at.y - cell.y);
    return mix(two.x, two.y, at.x - cell.x);
}

float pattern() {
    const float kTexels = float(PATTERN_TEXELS);
    const float kSharpening = 0.68;
    vec2 across = dFdx(vPatternAt), up = dFdy(vPatternAt);
    float texelsPerPixel = sqrt(max(dot(across, across), dot(up, up))) * kTexels * kSharpening;
    // The exponent picks the copy, and the mantissa how much of the next smaller one is mixed in.
    int bits = floatBitsToInt(clamp(texelsPerPixel, 1.0, kTexels - 1.0));
    int side = PATTERN_TEXELS >> ((bits >> 23) - 127);
    return mix(patternOfSize(side), patternOfSize(side >> 1), float(bits & 0x7fffff) / 8388608.0);
}
#endif

void main() {
    vec3 color = vColor.rgb;
#ifdef PATTERNED
    color *= 2.0 * pattern();
#endif
    float distance = length(vToEye);
#ifdef CLEARS_VIEW
    // Gone within 5.2 m of the eye and above 2.25 m, with a stippled edge. Unlike blending, this needs no sorting.
    float kept = max((distance - 5.2) * 2.0, (2.25 - vHeight) * 4.0);
    if (kept <= fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)))) discard;
#endif
#ifndef UNLIT
    color = shade(color, vToEye / distance);
#endif
    vec2 fogLine = unpackHalf2x16(vFinish.x);
    float fog = clamp(distance * fogLine.x + fogLine.y, 0.0, 1.0);
    color = mix(color + unpackThree(vFinish.z), unpackThree(vFinish.y), fog);
    oColor = vec4(color * vColor.a, vColor.a);
#ifdef PATTERNED
    // Only opaque draws are numbered, so the colour is whole.
    if (vFace > 0.0) oColor.a = vFace;
#endif
}
