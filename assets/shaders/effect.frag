uniform sampler2DArray uShapes;

in vec3 vShape;
in vec4 vColor;

out vec4 oColor;

void main() {
    oColor = vColor * texture(uShapes, vShape).r;
}
