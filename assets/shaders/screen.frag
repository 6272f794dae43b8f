// Puts the finished picture on the screen, slightly darker in the corners.

uniform sampler2D uPicture;

in vec2 vAt;

out vec4 oColor;

void main() {
    vec2 fromMiddle = vAt - 0.5;
    float outward = dot(fromMiddle, fromMiddle);
    oColor = vec4(texture(uPicture, vAt).rgb * (1.0 - vec3(0.6, 0.6, 0.4) * outward * outward), 1.0);
}
