layout(location = 0) in vec2 position;  // Window pixels from the bottom left.
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inShape;

uniform vec2 windowSize;

out vec4 color;
#ifndef PLAIN
out vec2 uv;
flat out vec4 shape;
#endif

void main() {
    color = inColor;
#ifndef PLAIN
    uv = inUv;
    shape = inShape;
#endif
    gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
}
