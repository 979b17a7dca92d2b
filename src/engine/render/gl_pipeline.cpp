/*
 * Builds one program for each Material::Shader and one vertex array over two buffers, then draws a
 * Batcher's frame with them. Draw refills both buffers with the whole frame and goes through the
 * batches in order, taking program, texture and blending from each one's material and its
 * triangles from a range of the shared indices. That order must hold, because blended batches
 * build on the pixels beneath them. An OpenGL context must be current throughout, for the
 * destructor too.
 */
#include "engine/render/gl_pipeline.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace ember {
namespace {

// The view's centre comes in xy and 2 / its size in zw, so that the view fills -1 to 1: with a
// view 200 wide around x = 100, a vertex at 150 lands at 50 * 0.01 = 0.5.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec4 view;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aRamp;
layout(location = 3) in vec4 aColor;
out vec2 uv;
out vec2 ramp;
out vec4 color;
void main() {
  uv = aUv;
  ramp = aRamp;
  color = aColor;
  gl_Position = vec4((aPosition - view.xy) * view.zw, 0.0, 1.0);
})";

// The ramp has two meanings: Tinted takes its x as the texture level, while the last shader takes
// x as the slope and y as the offset that turn a field value into coverage.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 uv;
in vec2 ramp;
in vec4 color;
out vec4 pixel;
vec4 Tinted() { return textureLod(page, uv, ramp.x) * color; }
)";

// By Material::Shader. Each does one thing, since without a GPU every operation is paid for at every pixel.
constexpr std::array<const char*, 4> kFragmentShaders{
    "void main() { pixel = color; }",
    "void main() { pixel = Tinted(); }",
    "void main() { vec4 c = Tinted(); pixel = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a); }",
    "void main() { pixel = color * clamp(texture(page, uv).r * ramp.x + ramp.y, 0.0, 1.0); }",
};

// Deleting the shader only marks it, and it lives on while the program holds it. A compile error
// surfaces as a failed link, for which BuildProgram throws.
void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint BuildProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude) + fragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;

  std::array<char, 1024> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("The game needs OpenGL ES 3, and its shaders did not build. ") + log.data());
}

// OpenGL takes an offset into a buffer in place of a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(*-no-int-to-ptr)

// The attribute keeps whichever buffer is bound to GL_ARRAY_BUFFER at this call, so the binding
// must come first. Types other than float are normalised: a colour byte of 255 reaches the shader
// as 1.
void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Batcher::Vertex), Offset(offset));
}

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

GlPipeline::GlPipeline() {
  for (std::size_t i = 0; i < programs.size(); ++i) {
    programs[i].id = BuildProgram(kFragmentShaders[i]);
    programs[i].viewLocation = glGetUniformLocation(programs[i].id, "view");
  }
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  DeclareAttribute(0, 2, GL_FLOAT, offsetof(Batcher::Vertex, position));
  DeclareAttribute(1, 2, GL_FLOAT, offsetof(Batcher::Vertex, uv));
  DeclareAttribute(2, 2, GL_FLOAT, offsetof(Batcher::Vertex, ramp));
  DeclareAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Batcher::Vertex, color));
}

GlPipeline::~GlPipeline() {
  for (const Program& program : programs) glDeleteProgram(program.id);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void GlPipeline::Draw(const Batcher& frame, const Rect& view, const Rect& viewport,
                      std::optional<Color> background) const {
  const glm::ivec2 corner(glm::round(viewport.min)), size(glm::round(viewport.Size()));
  glViewport(corner.x, corner.y, size.x, size.y);
  if (background) {
    glClearColor(background->r, background->g, background->b, background->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_DITHER);
  // Colours come premultiplied, so the source is added whole. One with alpha 0 leaves what is
  // beneath in place and adds to it, so additive quads need no blend mode of their own.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindSampler(0, 0);  // The page's own filters; each polygon names its level.

  glBindVertexArray(vertexArray);
  Upload(GL_ARRAY_BUFFER, vertexBuffer, frame.Vertices());
  // The vertex array holds the index buffer's binding, so it must be bound before this.
  Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, frame.Indices());
  for (const Batcher::Batch& batch : frame.Batches()) {
    const Program& program = programs[static_cast<std::size_t>(batch.material.shader)];
    glUseProgram(program.id);
    glUniform4f(program.viewLocation, view.Centre().x, view.Centre().y, 2 / view.Size().x, 2 / view.Size().y);
    glBindTexture(GL_TEXTURE_2D, batch.material.texture);
    (batch.material.opaque ? glDisable : glEnable)(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
  }
}

}  // namespace ember
