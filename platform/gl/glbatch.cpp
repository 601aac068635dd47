/*
 * Turns batched vertices into GL draw calls with one shader program, one vertex buffer and two
 * samplers. Init must succeed first and leaves the program, vertex array and buffer bound; Flush
 * relies on those bindings and does not restore them. Add gathers vertices until a call differs in
 * state, then Flush sets blending, texture and filter and draws what has gathered. SetSurfaceSize
 * must follow each change of framebuffer to a surface of another size.
 */
#include "platform/gl/glbatch.h"

#include <cstddef>

namespace platform {

namespace {

// Maps pixels to clip space: on a surface 320 wide, x=0 gives -1, x=80 gives -0.5 and x=320 gives
// 1. y is not flipped, so y=0 lands on GL's lowest row, which is the first row in memory.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uSurface;
out vec2 vUv;
out vec4 vColour;
void main() {
  gl_Position = vec4(aPos.x * 2.0 / uSurface.x - 1.0, aPos.y * 2.0 / uSurface.y - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColour = aColour;
}
)";

// Untextured primitives use this shader too: sampling the white texture gives 1 in each channel,
// which leaves the vertex colour unchanged.
const char* const kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  fragColour = texture(uTexture, vUv) * vColour;
}
)";

// Returns 0 on failure, with the compiler's log in `error` and the shader object already deleted.
GLuint Compile(GLenum kind, const char* source, std::string* error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    if (error) *error = std::string("Shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Indexed by the numeric values of mode.source and mode.dest, so the order here must match the
// enum that DecodeBlendCode fills in. The same holds for kOps and mode.op.
constexpr GLenum kFactors[] = {
    GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA_SATURATE,
};
constexpr GLenum kOps[] = {GL_FUNC_ADD, GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_SUBTRACT, GL_MIN, GL_MAX};

}  // namespace

void ApplyBlendCode(BlendCode code) {
  const BlendMode mode = DecodeBlendCode(code);
  if (BlendsOff(mode)) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  glBlendEquation(kOps[static_cast<int>(mode.op)]);
  glBlendFunc(kFactors[static_cast<int>(mode.source)], kFactors[static_cast<int>(mode.dest)]);
}

// The GL context must still be current here. Names are 0 until Init makes them, so a batch whose
// Init failed halfway is released correctly.
GlBatch::~GlBatch() {
  if (program_) glDeleteProgram(program_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (white_) glDeleteTextures(1, &white_);
  if (samplers_[0]) glDeleteSamplers(2, samplers_);
}

bool GlBatch::Init(std::string* error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // The linked program no longer needs the shader objects; GL frees them once the program that
  // holds them is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    if (error) *error = "Shader program does not link.";
    return false;
  }
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  surface_location_ = glGetUniformLocation(program_, "uSurface");

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                        reinterpret_cast<const void*>(offsetof(GlVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                        reinterpret_cast<const void*>(offsetof(GlVertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales each byte from 0..255 to 0..1, so the shader receives 255 as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                        reinterpret_cast<const void*>(offsetof(GlVertex, colour)));

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

  // A bound sampler overrides the filter and wrap settings of the texture itself, so one texture
  // can be drawn both nearest and bilinear without changing its parameters.
  glGenSamplers(2, samplers_);
  for (int i = 0; i < 2; ++i) {
    const GLint filter = i ? GL_LINEAR : GL_NEAREST;
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glActiveTexture(GL_TEXTURE0);
  return true;
}

void GlBatch::SetSurfaceSize(int width, int height) {
  // Waiting vertices are in pixels of the old surface, so they are drawn before the viewport and
  // the divisor in the shader change.
  Flush();
  glViewport(0, 0, width, height);
  glUniform2f(surface_location_, static_cast<float>(width), static_cast<float>(height));
}

// Drawing order is kept because only consecutive calls are joined. Vertices are simply appended,
// so `mode` must be a list kind: two quads of 6 vertices each become one draw of 12, while strips
// would run into each other.
void GlBatch::Add(GLenum mode, GLuint texture, BlendCode code, bool smooth,
                  std::span<const GlVertex> vertices) {
  if (!vertices_.empty() &&
      (mode != mode_ || texture != texture_ || code != code_ || smooth != smooth_)) {
    Flush();
  }
  mode_ = mode;
  texture_ = texture;
  code_ = code;
  smooth_ = smooth;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void GlBatch::Flush() {
  if (vertices_.empty()) return;
  ApplyBlendCode(code_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindSampler(0, samplers_[smooth_ ? 1 : 0]);
  // Replaces the whole buffer store on each flush, so the driver need not wait for an earlier draw
  // that still reads the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(mode_, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

}  // namespace platform
