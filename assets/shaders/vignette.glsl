// The usual grade: the corners slightly darker and cooler.
vec3 grade(vec3 color, vec2 at) {
    float outward = dot(at - 0.5, at - 0.5);
    return color * (1.0 - vec3(0.5, 0.4, 0.2) * outward * outward);
}
