// Copies the finished picture, pixel for pixel, through the camera's grade(). With SMOOTH_EDGES it also stands in
// for multisampling.

uniform highp sampler2D uPicture;
uniform vec2 uPixel;  // 1 / size

in vec2 vAt;

out vec4 oColor;

#ifdef SMOOTH_EDGES
const float kLeastContrast = 0.09;  // Summed over the channels; fainter steps are not seen as jagged.
const int kSearchSteps = 6;

vec3 neighbour(float x, float y) {
    return texelFetch(uPicture, ivec2(clamp(gl_FragCoord.xy + vec2(x, y), vec2(0.5), 1.0 / uPixel - 0.5)), 0).rgb;
}

float amount(vec3 difference) {
    return dot(abs(difference), vec3(1.0));
}

// A slanted edge is drawn as a stair. This finds the step that the pixel lies on, works out where the true edge
// crosses the pixel, and mixes in that much of the colour beyond it.
vec3 picture() {
    vec3 own = neighbour(0.0, 0.0);
    vec3 north = neighbour(0.0, 1.0) - own, south = neighbour(0.0, -1.0) - own;
    vec3 east = neighbour(1.0, 0.0) - own, west = neighbour(-1.0, 0.0) - own;
    vec3 northEast = neighbour(1.0, 1.0) - own, northWest = neighbour(-1.0, 1.0) - own;
    vec3 southEast = neighbour(1.0, -1.0) - own, southWest = neighbour(-1.0, -1.0) - own;

    // The edge runs level if the colour bends more down the three columns than along the three rows.
    float downColumns = amount(northWest + southWest - 2.0 * west) + amount(northEast + southEast - 2.0 * east);
    float alongRows = amount(northWest + northEast - 2.0 * north) + amount(southWest + southEast - 2.0 * south);
    bool level = downColumns + 2.0 * amount(north + south) > alongRows + 2.0 * amount(east + west);
    vec3 ahead = level ? north : east, behind = level ? south : west;
    float side = amount(ahead) > amount(behind) ? 1.0 : -1.0;
    vec3 beyond = side > 0.0 ? ahead : behind;
    vec2 along = level ? vec2(uPixel.x, 0.0) : vec2(0.0, uPixel.y);
    vec2 onEdge = vAt + (uPixel - along) * (0.5 * side);

    // Colours are measured from 0, this pixel's, to 1, the one beyond. Along the step, the edge itself reads 0.5.
    vec3 measure = beyond / (dot(beyond, beyond) + 0.0001);
    float isEdge = step(kLeastContrast, amount(beyond));
    vec2 reach = vec2(0.5);
    vec2 found = vec2(0.5);
    vec2 searching = vec2(isEdge);
    float stride = 1.0;
    for (int i = 0; searching.x + searching.y > 0.0; ++i) {
        vec2 probe = reach + (stride - 0.5);
        vec2 seen = vec2(dot(textureLod(uPicture, onEdge - along * probe.x, 0.0).rgb - own, measure),
                         dot(textureLod(uPicture, onEdge + along * probe.y, 0.0).rgb - own, measure));
        found = mix(found, seen, searching);
        vec2 goesOn = step(abs(seen - 0.5), vec2(0.25));
        reach += searching * mix(vec2(0.5 * (stride - 1.0)), vec2(stride), goesOn);
        searching *= goesOn * float(i + 1 < kSearchSteps);
        stride = max(float(i), 1.0);
    }
    bool cutsThisRow = (reach.x < reach.y ? found.x : found.y) > 0.75;
    float stair = cutsThisRow ? 0.5 - min(reach.x, reach.y) / (reach.x + reach.y) : 0.0;

    // Steps one pixel long, and lone pixels, show in how much of the neighbourhood lies beyond the edge.
    vec3 around = northEast + northWest + southEast + southWest + 2.0 * (north + south + east + west);
    float surrounded = smoothstep(0.25, 0.9, dot(around, measure) / 12.0);
    return own + beyond * (isEdge * max(stair, 0.5 * surrounded));
}
#else
vec3 picture() {
    return texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
}
#endif

void main() {
    oColor = vec4(grade(picture(), vAt), 1.0);
}
