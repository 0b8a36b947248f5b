/*
 * Holds the GLSL that colours the earth and the sky around it. The vertex shader hands each pixel
 * its place p on the disc; the ground turns it into a point on the sphere and looks that up in the
 * maps, while the sky needs only its distance from the edge. EarthPainter sets the uniforms by
 * name, so a name changed here must change there too.
 */
#pragma once

#include <string_view>

// Positions are in earth radii from the middle of the disc, x right and y up.
namespace airline::earth_shader {

// toClip carries the scale in xy and the offset in zw.
inline constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 position;
uniform vec4 toClip;
out vec2 p;
void main() {
    p = position;
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
})";

/// Goes before each of the two fragment shaders.
inline constexpr std::string_view kCommon = R"(
in vec2 p;
uniform vec3 light;
uniform float pixelsPerRadius;
out vec4 result;

const vec3 AIR = vec3(0x2F, 0x8F, 0xE0) / 255.0;
const vec3 RIM = vec3(0x8F, 0xDC, 0xFF) / 255.0;

// The air glows most on the side of the light.
float glow(float r) {
    float side = 0.5 + 0.5 * dot(p, normalize(light.xy)) / max(r, 0.001);
    return 0.3 + 0.7 * side * side;
}
)";

// `facing` is the height of the sphere towards the viewer: 1 in the middle of the disc, 0 at its
// edge. Limiting r2 to 1 keeps the root real in the overlap outside the disc. The rotated point's
// angles give the map position, with both angles 0 at (0.5, 0.5) and the north pole at v = 0. The
// coast map holds the shoreline at 0.5: a value of 0.75 reads as 4 texels inland. Beyond 8 texels
// `offshore` is 1 and the shore colours vanish. Grid lines lie 15 degrees apart.
inline constexpr std::string_view kGround = R"(
uniform sampler2D surface;
uniform sampler2D coast;
uniform mat3 axes;
uniform float surfaceLevel;
uniform float coastLevel;
uniform float coastTexelsPerPixel;
uniform float pixelsPerPoint;
uniform float nightShade;

const float PI = 3.14159265;
const float COAST_REACH = 8.0;
const float GRID_STEP = PI / 12.0;
const vec3 SHORE = vec3(0x22, 0x7C, 0xA0) / 255.0;
const vec3 SURF = vec3(0xDE, 0xF6, 0xE8) / 255.0;
const vec3 GRID = vec3(0xBE, 0xE1, 0xFF) / 255.0;
const vec3 NIGHT = vec3(0x06, 0x14, 0x2B) / 255.0;

// How much of a pixel a line 0.7 points wide covers, at this many pixels from its middle.
float line(float pixels) {
    return clamp(0.35 * pixelsPerPoint + 0.5 - pixels, 0.0, 1.0);
}

void main() {
    float r2 = min(dot(p, p), 1.0);
    float facing = sqrt(1.0 - r2);
    vec3 normal = axes * vec3(p, -facing);
    float parallel = length(normal.xz);
    vec2 angles = vec2(atan(normal.z, normal.x), atan(normal.y, parallel));
    vec2 uv = angles * vec2(0.5 / PI, -1.0 / PI) + 0.5;

    // The surface map's land reaches past the coast. Shallow water covers the excess.
    vec3 color = textureLod(surface, uv, surfaceLevel).rgb;
    float inland = (textureLod(coast, uv, coastLevel).r * 2.0 - 1.0) * COAST_REACH;
    float offshore = smoothstep(2.0, COAST_REACH, abs(inland));
    float pixelsInland = inland * sqrt(facing) / coastTexelsPerPixel;
    float sea = clamp(0.5 - pixelsInland, 0.0, 1.0) * (1.0 - offshore);
    color = mix(color, SHORE, sea);
    color = mix(color, SURF, 0.42 * facing * line(abs(pixelsInland)) * (1.0 - offshore));

    vec2 toGrid = abs(fract(angles / GRID_STEP + 0.5) - 0.5) * vec2(parallel, 1.0);
    float grid = line(min(toGrid.x, toGrid.y) * GRID_STEP * pixelsPerRadius * facing);
    color = mix(color, GRID, 0.09 * facing * grid * min(parallel * 4.0, 1.0));

    color = mix(color, NIGHT, nightShade * (1.0 - smoothstep(-0.12, 0.92, dot(vec3(p, facing), light))));
    float edge = 1.0 - facing;
    float edge2 = edge * edge;
    float edge4 = edge2 * edge2;
    float air = glow(sqrt(r2));
    color = mix(color, AIR, 0.62 * air * edge2 * mix(edge, 1.0, 0.3));
    result = vec4(mix(color, RIM, 0.85 * air * edge4 * edge4), 1.0);
})";

// Each layer halves at its own pace: after 1/4.6 = 0.22 radii for the halo, 0.03 for the air and
// 0.006 for the rim. Opacity climbs from 0 to 1 over the last pixel inside the edge, which smooths
// the outline over the ground. The colour is already multiplied by it.
inline constexpr std::string_view kSky = R"(
const vec3 SPACE = vec3(0x05, 0x0B, 0x14) / 255.0;
const vec3 HALO = vec3(0x0F, 0x2C, 0x4D) / 255.0;

void main() {
    float r = length(p);
    vec3 layers = exp2(max(r - 1.0, 0.0) * vec3(-4.6, -34.0, -160.0)) * glow(r);
    vec3 color = mix(mix(mix(SPACE, HALO, layers.x), AIR, 0.62 * layers.y), RIM, 0.85 * layers.z);
    // A little noise keeps so faint a gradient from showing bands.
    color += (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
    result = vec4(color, 1.0) * clamp((r - 1.0) * pixelsPerRadius + 1.0, 0.0, 1.0);
})";

}  // namespace airline::earth_shader
