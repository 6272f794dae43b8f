// The picture in grey, with a little more contrast so that it does not turn to mud.

uniform sampler2D uPicture;

in vec2 vAt;

out vec4 oColor;

void main() {
    float grey = dot(texture(uPicture, vAt).rgb, vec3(0.299, 0.587, 0.114));
    oColor = vec4(vec3(mix(grey, smoothstep(0.0, 1.0, grey), 0.6) * 1.08), 1.0);
}
