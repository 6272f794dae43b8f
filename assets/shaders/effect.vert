// Particles and lines, already placed in the world.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aShape;  // u, v, layer
layout(location = 2) in vec4 aColor;  // Premultiplied; additive where alpha is 0.

uniform mat4 uViewProjection;

out vec3 vShape;
out vec4 vColor;

void main() {
    vShape = aShape;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
