in vec2 uv;
flat in float edge;  // The value of the distance field where the shape ends.
flat in vec4 color;
out vec4 result;

uniform sampler2D field;
uniform float fieldRange;  // The distance, in uv, over which the field goes from 0 to 1.

void main() {
    vec2 pixel = fwidth(uv);
    float sharpness = 2.0 * fieldRange / (pixel.x + pixel.y);
    // Never above 0, or the rim of a tiny glyph's quad would show.
    float bias = min(0.5 - edge * sharpness, 0.0);
    result = color * clamp(texture(field, uv).a * sharpness + bias, 0.0, 1.0);
}
