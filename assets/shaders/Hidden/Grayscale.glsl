// The picture in grey, with a little more contrast so that it does not turn to mud.
vec3 grade(vec3 color, vec2 at) {
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    return vec3(mix(grey, smoothstep(0.0, 1.0, grey), 0.6) * 1.08);
}
