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

float coverage(vec2 at, vec4 box) {
    float inside = box.z - length(max(abs(at) - box.xy, 0.0));
    return clamp(inside, 0.0, 1.0) - clamp(inside - box.w, 0.0, 1.0);
}

#ifdef RAISED

// A raised button in one piece: under its face a lip, the same box lower down and drawn only up to lipShape.w, and over
// it a border. below says how far under the face's middle their own middles lie. Each goes over the one before as
// blending would have laid it, so the button looks as it did in three pieces, at the cost of one.
flat in vec4 lipShape;
flat in vec4 lipColor;
flat in vec4 borderShape;
flat in vec4 borderColor;
flat in vec2 below;

void main() {
    vec4 face = color * coverage(uv, shape);
    vec4 lip = lipColor * (coverage(uv + vec2(0.0, below.x), vec4(lipShape.xyz, 1e6)) * step(uv.y, lipShape.w));
    vec4 border = borderColor * coverage(uv + vec2(0.0, below.y), borderShape);
    vec4 raised = face + lip * (1.0 - face.a);
    result = border + raised * (1.0 - border.a);
}

#else

void main() {
    result = color * coverage(uv, shape);
}

#endif

#else

// Glyphs and sprites share this shader so that they share a draw. It has no branches, since a software driver
// runs both sides of each. How far a fragment is inside its shape, in pixels, is shape.x times the texture's alpha (a
// glyph's distance field, a sprite's silhouette) plus shape.z; shape.y is unused, as boxes have shaders of their own.
// shape.w is the width of the rim that is filled. A negative one asks for the texture's colours, greyed by shape.x.
in vec2 uv;
flat in vec4 shape;

uniform sampler2D picture;

void main() {
    vec4 texel = texture(picture, uv);
    float inside = texel.a * shape.x + shape.z;
    float coverage = clamp(inside, 0.0, 1.0) - clamp(inside - shape.w, 0.0, 1.0);
    vec4 painted = vec4(mix(texel.rgb, texel.ggg, shape.x), texel.a);
    result = color * (shape.w < 0.0 ? painted : vec4(coverage));
}

#endif
