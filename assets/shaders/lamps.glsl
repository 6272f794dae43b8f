// The lamps that reach a mesh. Rounded models take their light at the corners, since their faces are small and the
// light changes slowly across them; broad floors and walls take it at every pixel.
uniform uvec3 uLamps[LAMPS];  // x and y from the eye; z and 1 / range^2; the colour

// `toEye` runs from the lit point to the eye, in metres.
vec3 lampLight(vec3 normal, vec3 toEye) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec4 place = vec4(unpackHalf2x16(uLamps[i].x), unpackHalf2x16(uLamps[i].y));
        vec3 toLamp = place.xyz + toEye;
        float squared = dot(toLamp, toLamp) + 0.01;
        float fade = max(1.0 - squared * place.w, 0.0);
        // The colour comes in steps of 1/512, which the share takes on: a power of two, so nothing is rounded.
        float share = max(dot(normal, toLamp) * inversesqrt(squared) * (0.75 / 512.0) + 0.25 / 512.0, 0.0);
        uint color = uLamps[i].z;
        light += vec3(ivec3(uvec3(color, color >> 10, color >> 20) & 1023u)) * (fade * fade * share);
    }
    return light;
}
