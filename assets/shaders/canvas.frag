in vec4 color;
out vec4 result;

#ifdef PLAIN

void main() {
    result = color;
}

#elif defined(SHAPES)

// Round corners, soft edges and rims without a texture read, which costs a software driver as much as all the rest of
// the full shader. The uv is the way from the middle of the box, and shape.xy half the size of its straight-sided core,
// both in widths of the soft edge; shape.z and shape.w are as below.
in vec2 uv;
flat in vec4 shape;

void main() {
    float inside = shape.z - length(max(abs(uv) - shape.xy, 0.0));
    result = color * (clamp(inside, 0.0, 1.0) - clamp(inside - shape.w, 0.0, 1.0));
}

#else

// Glyphs and sprites share this shader so that they share a draw. It has no branches, since a software driver
// runs both sides of each. How far a fragment is inside its shape, in pixels, is the sum of
//   shape.x times the texture's alpha (a glyph's distance field, a sprite's silhouette),
//   minus shape.y times the length of the uv (a box's round corner),
//   and shape.z.
// shape.w is the width of the rim that is filled. A negative one asks for the texture's colours, greyed by shape.x.
in vec2 uv;
flat in vec4 shape;

uniform sampler2D picture;

void main() {
    vec4 texel = texture(picture, uv);
    float inside = texel.a * shape.x - length(uv) * shape.y + shape.z;
    float coverage = clamp(inside, 0.0, 1.0) - clamp(inside - shape.w, 0.0, 1.0);
    vec4 painted = vec4(mix(texel.rgb, texel.ggg, shape.x), texel.a);
    result = color * (shape.w < 0.0 ? painted : vec4(coverage));
}

#endif
