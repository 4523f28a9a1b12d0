/*
 * Holds the GLSL source of the painter's shaders and builds one program per tier from it. Attach
 * puts a version, the tier and the direction of the varyings before a shared block of declarations
 * and one body, so TIER decides which features are compiled in. BuildProgram attaches both stages
 * and links them. A failure in either step becomes an exception that carries the driver's log.
 */
#include "engine/graphics/gl/Shaders.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace keepward {
namespace {

// VARYING becomes "out" in the vertex shader and "in" in the fragment shader, so the two sides
// cannot drift apart. Flat values are taken from one vertex of a triangle rather than blended.
constexpr const char* kVaryings = R"(
precision highp float;
VARYING vec2 texel;
VARYING vec4 multiply;
flat VARYING vec3 add;
#if TIER >= 1
flat VARYING vec3 hueRow;
VARYING vec2 shine;  // Distance from the band, strength.
#endif
#if TIER >= 2
flat VARYING vec4 limits;
flat VARYING vec4 rimColor;
flat VARYING vec3 rim;  // Reach along u and v, and 1 for an outer line.
#endif
)";

// The locations follow the members of PaintVertex.
constexpr const char* kVertexShader = R"(
uniform vec4 view;  // Scale, offset.
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inTexel;
layout(location = 2) in vec4 inMultiply;
layout(location = 3) in vec3 inAdd;
layout(location = 4) in vec3 inHueRow;
layout(location = 5) in vec2 inShine;
layout(location = 6) in vec4 inLimits;
layout(location = 7) in vec4 inRimColor;
layout(location = 8) in vec3 inRim;

void main() {
  gl_Position = vec4(inPosition * view.xy + view.zw, 0.0, 1.0);
  texel = inTexel;
  multiply = inMultiply;
  add = inAdd;
#if TIER >= 1
  hueRow = inHueRow;
  shine = inShine;
#endif
#if TIER >= 2
  limits = inLimits;
  rimColor = inRimColor;
  rim = inRim;
#endif
}
)";

// Texels count as premultiplied, so added light is scaled by the picture's alpha and stays inside
// the figure. Turning the channels lets one hueRow serve all three. The outline samples eight
// points on a ring: an outer line shows where any has ink and the texel itself is not solid, an
// inner one where the texel has ink and some sample lacks it. Ink maps alpha 0.65 to 0.5. Samples
// beyond the limits count as empty, which keeps out atlas neighbours and gives a figure cut off by
// its picture's edge an inner line there.
constexpr const char* kFragmentShader = R"(
uniform mediump sampler2D pages;
out vec4 result;

#if TIER >= 2
// Ground shadows and glows are too faint to count as ink.
float Ink(float alpha) { return clamp((alpha - 0.3) / 0.7, 0.0, 1.0); }

float AlphaAt(vec2 direction) {
  vec2 at = texel + direction * rim.xy;
  vec2 kept = clamp(at, limits.xy, limits.zw);
  return kept == at ? texture(pages, kept).a : 0.0;
}
#endif

void main() {
  vec4 picture = texture(pages, texel);
  vec3 light = add;
#if TIER >= 1
  picture.rgb = max(vec3(dot(picture.rgb, hueRow), dot(picture.gbr, hueRow),
                         dot(picture.brg, hueRow)), 0.0);
  float band = max(1.0 - abs(shine.x), 0.0);
  light += band * band * shine.y;
#endif
  result = picture * multiply;
  result.rgb += light * picture.a;
#if TIER >= 2
  const float d = 0.7071;
  vec4 straight = vec4(AlphaAt(vec2(1, 0)), AlphaAt(vec2(-1, 0)),
                       AlphaAt(vec2(0, 1)), AlphaAt(vec2(0, -1)));
  vec4 diagonal = vec4(AlphaAt(vec2(d, d)), AlphaAt(vec2(-d, d)),
                       AlphaAt(vec2(d, -d)), AlphaAt(vec2(-d, -d)));
  vec4 most = max(straight, diagonal);
  vec4 least = min(straight, diagonal);
  float near = Ink(max(max(most.x, most.y), max(most.z, most.w)));
  float deep = Ink(min(min(least.x, least.y), min(least.z, least.w)));
  float here = clamp(texel, limits.xy, limits.zw) == texel ? picture.a : 0.0;
  vec4 outer = rimColor * near * (1.0 - here * here * here * here);
  float inner = Ink(here) * (1.0 - deep) * rimColor.a;
  result = rim.z > 0.5 ? outer : mix(result, vec4(rimColor.rgb, 1.0) * result.a, inner);
#endif
}
)";

using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum kind, ShaderTier tier, const char* body) {
  // The version directive has to be the very first line, so everything else follows it.
  const std::string source =
      fmt::format("#version 300 es\n#define TIER {}\n#define VARYING {}\n{}{}",
                  static_cast<int>(tier), kind == GL_VERTEX_SHADER ? "out" : "in", kVaryings, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  Message message{};
  glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
  glAttachShader(program, shader);
  // This only marks the shader for deletion; it lives on while it is attached to the program.
  glDeleteShader(shader);
  if (compiled == GL_FALSE) {
    throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
  }
}

}  // namespace

// The caller owns the program and has to delete it.
unsigned BuildProgram(ShaderTier tier) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, tier, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, tier, kFragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    Message message{};
    glGetProgramInfoLog(program, static_cast<GLsizei>(message.size()), nullptr, message.data());
    throw std::runtime_error(fmt::format("The shaders do not link: {}", message.data()));
  }
  return program;
}

}  // namespace keepward
