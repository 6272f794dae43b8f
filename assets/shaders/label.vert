layout(location = 0) in vec3 position;  // In view space.
layout(location = 1) in vec3 uvAndEdge;
layout(location = 2) in vec4 inColor;

uniform mat4 projection;

out vec2 uv;
flat out float edge;
flat out vec4 color;

void main() {
    uv = uvAndEdge.xy;
    edge = uvAndEdge.z;
    color = inColor;
    gl_Position = projection * vec4(position, 1.0);
}
