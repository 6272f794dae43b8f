// Copies the finished picture, pixel for pixel, through the camera's grade(). Without multisampling, two passes
// stand in for it: MARK_EDGES copies every pixel and marks in the depth those that differ enough from a neighbour to
// be on an edge, and SMOOTH_EDGES then redraws only the marked ones. A software driver shades every pixel of a block
// through both sides of each branch, but skips the blocks that fail the depth test, and most blocks have no edge.

uniform highp sampler2D uPicture;

in vec2 vAt;

out vec4 oColor;

#if defined(MARK_EDGES) || defined(SMOOTH_EDGES)
// Written for the software driver, where a texture read costs as much as dozens of sums. Pixels are shaded in blocks
// of two by two and its derivatives are exact, so each pixel reads only outwards and gets the rest from its block.

const float kLeastContrast = 0.09;  // Summed over the channels; fainter steps are not seen as jagged.
const float kLongestSearch = 8.0;   // Pixels.

float amount(vec3 difference) {
    return dot(abs(difference), vec3(1.0));
}

vec3 pixelAt(vec2 at) {
    return texelFetch(uPicture, ivec2(at), 0).rgb;
}

// 1 or -1 for each axis, towards the middle of this pixel's block.
vec2 inwards(vec2 here) {
    vec2 parity = fract(here * 0.5) - 0.5;
    return -8.0 * parity * vec2(dFdx(parity.x), dFdy(parity.y));
}
#endif

#ifdef MARK_EDGES
// How much a neighbour differs. An alpha below 1 names a patterned face, and within one face the steps are those of
// its pattern, which are filtered already: there only a difference of alpha counts.
float contrast(vec4 difference, float ownAlpha) {
    return ownAlpha > 0.998 || abs(difference.a) > 0.002 ? amount(difference.rgb) : 0.0;
}

// The smoothing leaves alone a pixel whose four neighbours all differ from it by less than kLeastContrast.
vec3 picture() {
    vec2 here = gl_FragCoord.xy;
    vec2 inward = inwards(here);
    vec2 outside = clamp(here - inward, vec2(0.5), vec2(textureSize(uPicture, 0)) - 0.5);
    vec4 own = texelFetch(uPicture, ivec2(here), 0);
    float inX = contrast(dFdx(own), own.a);
    float outX = contrast(texelFetch(uPicture, ivec2(outside.x, here.y), 0) - own, own.a);
    float inY = contrast(dFdy(own), own.a);
    float outY = contrast(texelFetch(uPicture, ivec2(here.x, outside.y), 0) - own, own.a);
    gl_FragDepth = max(max(inX, outX), max(inY, outY)) < kLeastContrast ? 1.0 : 0.0;
    return own.rgb;
}

#elif defined(SMOOTH_EDGES)
// A slanted edge is drawn as a stair. This finds the step that the pixel lies on, works out where the true edge
// crosses the pixel, and mixes in that much of the colour beyond it.
vec3 picture() {
    vec2 here = gl_FragCoord.xy;
    vec2 size = vec2(textureSize(uPicture, 0)), pixel = 1.0 / size;
    vec2 inward = inwards(here);
    vec2 outside = clamp(here - inward, vec2(0.5), size - 0.5);

    // The neighbours, as differences from this pixel. Corners are named by their x side and then their y side.
    vec3 own = pixelAt(here);
    vec3 inX = dFdx(own) * inward.x, outX = pixelAt(vec2(outside.x, here.y)) - own;
    vec3 inY = dFdy(own) * inward.y, outY = pixelAt(vec2(here.x, outside.y)) - own;
    vec3 inIn = inX + inY + dFdy(inX) * inward.y, outOut = pixelAt(outside) - own;
    vec3 outIn = outX + inY + dFdy(outX) * inward.y, inOut = inX + outY + dFdx(outY) * inward.x;

    // The edge runs level if the colour bends more down the three columns than along the three rows.
    float downColumns = amount(inIn + inOut - 2.0 * inX) + amount(outIn + outOut - 2.0 * outX);
    float alongRows = amount(inIn + outIn - 2.0 * inY) + amount(inOut + outOut - 2.0 * outY);
    bool level = downColumns + 2.0 * amount(inY + outY) > alongRows + 2.0 * amount(inX + outX);
    vec3 within = level ? inY : inX, without = level ? outY : outX;
    bool inside = amount(within) > amount(without);
    vec3 beyond = inside ? within : without;
    vec2 along = (level ? vec2(inward.x, 0.0) : vec2(0.0, inward.y)) * pixel;
    vec2 onEdge = here * pixel + (inward * pixel - along) * (inside ? 0.5 : -0.5);

    // Colours are measured from 0, this pixel's, to 1, the one beyond.
    vec3 measure = beyond * (step(kLeastContrast, amount(beyond)) / (dot(beyond, beyond) + 0.0001));
    vec4 sides = measure * mat4x3(inX, outX, inY, outY);
    vec4 corners = measure * mat4x3(inIn, outIn, inOut, outOut);

    // The search goes both ways along the edge. It finds 0 while the step goes on, 1 where the colour beyond cuts
    // into this pixel's row, and -1 where this pixel's colour cuts into the other row.
    vec2 found = (level ? sides.xy + (inside ? corners.xy : corners.zw)
                        : sides.zw + (inside ? corners.xz : corners.yw)) - 1.0;
    vec2 searching = step(abs(found), vec2(0.5));
    vec2 reach = 0.5 + searching;
    float searched = 1.5, stride = 2.0;
    do {
        searched += stride;
        vec2 offset = along * (searched - 1.0);  // Between two pixels, so that one read sees both.
        vec2 seen = 2.0 * vec2(dot(textureLod(uPicture, onEdge + offset, 0.0).rgb - own, measure),
                               dot(textureLod(uPicture, onEdge - offset, 0.0).rgb - own, measure)) - 1.0;
        found = mix(found, seen, searching);
        vec2 goesOn = step(abs(seen), vec2(0.44));
        reach += searching * stride * max(1.0 - abs(seen), goesOn);
        searching *= goesOn * step(searched, kLongestSearch);
        stride *= 1.5;
    } while (searching.x + searching.y > 0.0);
    bool cutsThisRow = (reach.x < reach.y ? found.x : found.y) > 0.44;
    float stair = cutsThisRow ? 0.5 - min(reach.x, reach.y) / (reach.x + reach.y) : 0.0;

    // Steps one pixel long, and lone pixels, show in how much of the neighbourhood lies beyond the edge.
    float surrounded = smoothstep(0.25, 0.9, dot(2.0 * sides + corners, vec4(1.0 / 12.0)));
    return own + beyond * max(stair, 0.5 * surrounded);
}
#else
vec3 picture() {
    return texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
}
#endif

void main() {
    oColor = vec4(grade(picture(), vAt), 1.0);
}
