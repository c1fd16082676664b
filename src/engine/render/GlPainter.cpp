#include "engine/render/GlPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr Color BarColor{0.09f, 0.055f, 0.11f, 1};
constexpr int IndicesPerQuad = 6;

constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexMultiply;
layout(location = 3) in vec3 vertexAdd;
out vec2 uv;
out vec4 multiply;
flat out vec3 add;
void main() {
  uv = vertexUv;
  multiply = vertexMultiply;
  add = vertexAdd;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Everything is premultiplied, so one blend mode serves all: an additive shape is one whose alpha is multiplied by 0.
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
in vec4 multiply;
flat in vec3 add;
out vec4 color;
void main() {
  vec4 texel = texture(atlas, uv);
  color = texel * multiply + vec4(add * texel.a, 0.0);
})";

void AttachShader(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(DrawList::Vertex), BufferOffset(offset));
}

void Scissor(const Rect& rect) {
  const Vec2i min(glm::round(rect.min));
  const Vec2i max(glm::round(rect.max));
  glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

GLuint CreatePage() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::PageSize, Atlas::PageSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

GlPainter::GlPainter() : _program(glCreateProgram()) {
  AttachShader(_program, GL_VERTEX_SHADER, VertexShader);
  AttachShader(_program, GL_FRAGMENT_SHADER, FragmentShader);
  glLinkProgram(_program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char log[256] = {};
    glGetProgramInfoLog(_program, sizeof(log), nullptr, log);
    throw std::runtime_error(std::string("The graphics driver refused the game's shaders: ") + log);
  }

  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  SetAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, multiply));
  SetAttribute(3, 3, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, add));

  // What was packed before went to the textures of an earlier painter.
  Atlas::Clear();
}

GlPainter::~GlPainter() {
  glDeleteTextures(static_cast<GLsizei>(_pages.size()), _pages.data());
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteProgram(_program);
}

void GlPainter::PaintFrame(const DrawList& list, Color background) {
  UploadAtlas();

  const Rect viewport = Screen::Viewport();
  const Vec2i size(Screen::Size());
  glDisable(GL_SCISSOR_TEST);
  if (Screen::Size() != Screen::WindowSize()) {
    Clear(BarColor);
    glEnable(GL_SCISSOR_TEST);
    Scissor(viewport);
  }
  Clear(background);

  glViewport(static_cast<GLint>(viewport.min.x), static_cast<GLint>(viewport.min.y), size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program);
  glUniform2f(glGetUniformLocation(_program, "screenSize"), Screen::Width(), Screen::Height());
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
               GL_STREAM_DRAW);
  ReserveIndices(static_cast<int>(list.Vertices().size() / 4));

  for (const DrawList::Batch& batch : list.Batches()) {
    Scissor({batch.clip.min + viewport.min, batch.clip.max + viewport.min});
    glBindTexture(GL_TEXTURE_2D, _pages[static_cast<std::size_t>(batch.page)]);
    glDrawElements(GL_TRIANGLES, batch.quadCount * IndicesPerQuad, GL_UNSIGNED_INT,
                   BufferOffset(static_cast<std::size_t>(batch.firstQuad * IndicesPerQuad) * sizeof(GLuint)));
  }
  glDisable(GL_SCISSOR_TEST);
}

Bitmap GlPainter::ReadPixels() const {
  const Vec2i size(Screen::WindowSize());
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{size.x} * 4;
  Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * size.y))};
  std::uint8_t* pixels = bitmap.pixels.data();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(pixels + y * rowBytes, pixels + (y + 1) * rowBytes, pixels + (size.y - 1 - y) * rowBytes);
  }
  return bitmap;
}

void GlPainter::UploadAtlas() {
  while (std::ssize(_pages) < Atlas::PageCount()) {
    _pages.push_back(CreatePage());
  }
  for (const Atlas::Upload& upload : Atlas::TakeUploads()) {
    glBindTexture(GL_TEXTURE_2D, _pages[static_cast<std::size_t>(upload.page)]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, upload.bitmap.width, upload.bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, upload.bitmap.pixels.data());
  }
}

void GlPainter::ReserveIndices(int quadCount) {
  if (quadCount <= _indexedQuads) {
    return;
  }
  _indexedQuads = quadCount * 2;
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < static_cast<GLuint>(_indexedQuads) * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace engine
