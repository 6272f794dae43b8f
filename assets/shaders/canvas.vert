layout(location = 0) in vec2 position;  // Window pixels from the bottom left.
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inShape;
#ifdef RAISED
layout(location = 4) in vec4 inLipShape;
layout(location = 5) in vec4 inLipColor;
layout(location = 6) in vec4 inBorderShape;
layout(location = 7) in vec4 inBorderColor;
layout(location = 8) in vec2 inBelow;
#endif

uniform vec2 windowSize;

out vec4 color;
#ifndef PLAIN
out vec2 uv;
flat out vec4 shape;
#endif
#ifdef RAISED
flat out vec4 lipShape;
flat out vec4 lipColor;
flat out vec4 borderShape;
flat out vec4 borderColor;
flat out vec2 below;
#endif

void main() {
    color = inColor;
#ifndef PLAIN
    uv = inUv;
    shape = inShape;
#endif
#ifdef RAISED
    lipShape = inLipShape;
    lipColor = inLipColor;
    borderShape = inBorderShape;
    borderColor = inBorderColor;
    below = inBelow;
#endif
    gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
}
