/*
 * Paints draw lists with OpenGL ES 3. PaintFrame brings the atlas textures up to date, updates the
 * pictures, fills the bars if the screen and window sizes differ, and then paints the main list.
 * Each list goes through PaintList, which has its quads expanded into triangles in the next vertex
 * stream and draws them batch by batch with one of three programs. A fence set after the draws
 * tells UploadTriangles when that stream may be overwritten. A GL context has to be current from
 * the constructor to the destructor.
 */
#include "engine/render/GlPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr Color BarColor{0.09f, 0.055f, 0.11f, 1};
/// A quad's two triangles, listed apart rather than indexed: only then does the driver see that they form a rectangle.
constexpr std::array<std::size_t, 6> TriangleCorners{0, 1, 2, 0, 2, 3};
constexpr int VerticesPerQuad = TriangleCorners.size();
/// A vertex's multiply that leaves the texel as it is.
constexpr std::uint32_t OpaqueWhite = 0xffffffff;
/// The driver that paints on the processor takes a draw call of up to 4,095 vertices whole, and finds its rectangles.
/// It cuts a longer one into runs of 4,095, which end within a quad, and then finds none, so no call is longer than
/// this.
constexpr int QuadsPerDraw = 4095 / VerticesPerQuad;

// One pair of shaders, built three times: with TINT, for batches without a tint (whose add is 0) without it, and with
// COPY for a picture that lands texel for pixel on the screen, which is only sampled. A program with no flat input lets
// the driver paint a quad that is an upright rectangle as one, which costs it less than two triangles, and the bare
// copy with the nearest texel costs it less again. Everything is premultiplied, so one blend mode serves all: an
// additive shape is one whose alpha is multiplied by 0.
constexpr const char* ShaderVersion = "#version 300 es\n";
constexpr const char* TintDefine = "#define TINT\n";
constexpr const char* CopyDefine = "#define COPY\n";

constexpr const char* VertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexMultiply;
out vec2 uv;
out vec4 multiply;
#ifdef TINT
layout(location = 3) in vec3 vertexAdd;
flat out vec3 add;
#endif
void main() {
  uv = vertexUv;
  multiply = vertexMultiply;
#ifdef TINT
  add = vertexAdd;
#endif
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The add is scaled by the texel's alpha, so a tint keeps to the sprite's shape. With a tint alpha
// of 1 the multiply's colour is 0 and the tint alone remains.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
in vec4 multiply;
#ifdef TINT
flat in vec3 add;
#endif
out vec4 color;
void main() {
  vec4 texel = texture(atlas, uv);
#ifdef COPY
  color = texel;
#else
  color = texel * multiply;
#endif
#ifdef TINT
  color.rgb += add * texel.a;
#endif
})";

void AttachShader(GLuint program, GLenum stage, const char* source, const char* defines) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants the version line before all else, so the defines go between it and the source.
  const std::array<const char*, 3> parts{ShaderVersion, defines, source};
  glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
  // The compile result is not asked for here: a shader that failed makes the link fail, which
  // LinkProgram reports.
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint LinkProgram(const char* defines) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, VertexShader, defines);
  AttachShader(program, GL_FRAGMENT_SHADER, FragmentShader, defines);
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char log[256] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("The graphics driver refused the game's shaders: ") + log);
  }
  return program;
}

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Bytes are normalised, so 255 reaches the shader as 1; floats pass unchanged. The call records
  // the currently bound buffer in the bound vertex array, so both must be bound before.
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(DrawList::Vertex), BufferOffset(offset));
}

void Scissor(const Rect& rect) {
  // Rounding the edges and not the size lets neighbouring clips meet without gap or overlap: 10.4
  // to 20.6 becomes 10 to 21. GL rejects negative sizes, so an inside-out rectangle becomes an
  // empty one.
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

GlPainter::GlPainter() : _plain(LinkProgram("")), _tinted(LinkProgram(TintDefine)), _copy(LinkProgram(CopyDefine)) {
  // While bound, a sampler overrides the texture's own filters, so a picture can be copied exactly
  // in one batch and smoothed in another.
  glGenSamplers(1, &_nearest);
  glSamplerParameteri(_nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(_nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(_nearest, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(_nearest, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  for (VertexStream& stream : _streams) {
    glGenVertexArrays(1, &stream.vertexArray);
    glGenBuffers(1, &stream.buffer);
    glBindVertexArray(stream.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, stream.buffer);
    SetAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, multiply));
    SetAttribute(3, 3, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, add));
  }

  // What was packed before went to the textures of an earlier painter.
  Atlas::Clear();
}

GlPainter::~GlPainter() {
  glDeleteTextures(static_cast<GLsizei>(_pages.size()), _pages.data());
  for (VertexStream& stream : _streams) {
    glDeleteSync(static_cast<GLsync>(stream.lastRead));
    glDeleteBuffers(1, &stream.buffer);
    glDeleteVertexArrays(1, &stream.vertexArray);
  }
  glDeleteSamplers(1, &_nearest);
  glDeleteProgram(_copy);
  glDeleteProgram(_tinted);
  glDeleteProgram(_plain);
}

void GlPainter::PaintFrame(const DrawList& list, Color background, const DrawList& sides) {
  // Atlas first, then pictures, since the lists painted later may sample both.
  UploadAtlas();
  _pictures.Update([&](const DrawList& picture, Vec2i size) { PaintList(picture, {Vec2(0), Vec2(size)}); });

  const Rect viewport = Screen::Viewport();
  // Clearing obeys the scissor, so it has to be off for the bar colour to fill the window.
  glDisable(GL_SCISSOR_TEST);
  if (Screen::Size() != Screen::WindowSize()) {
    Clear(BarColor);
    PaintList(sides, {Vec2(0), Screen::WindowSize()});
    // PaintList leaves the scissor test off; unless it is turned on again, the background would
    // wipe out the bars.
    glEnable(GL_SCISSOR_TEST);
    Scissor(viewport);
  }
  Clear(background);
  PaintList(list, {viewport.min, viewport.min + Screen::Size()});
}

void GlPainter::PaintList(const DrawList& list, const Rect& viewport) {
  const Vec2i size(viewport.Size());
  glViewport(static_cast<GLint>(viewport.min.x), static_cast<GLint>(viewport.min.y), size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // The source is added to what its alpha lets through. An additive shape has alpha 0, so what
  // lies beneath stays in full.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Uniforms belong to a program, and the size can differ between pictures, bars and screen, so
  // each program is told anew for every list.
  for (const GLuint program : {_tinted, _plain, _copy}) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
  }
  if (UploadTriangles(list.Vertices())) {
    GLuint program = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      const bool isCopy = IsPixelCopy(list, batch);
      const GLuint wanted = isCopy ? _copy : batch.isTinted ? _tinted : _plain;
      if (program != wanted) {
        program = wanted;
        glUseProgram(program);
      }
      // Batch clips count from the list's own corner, while glScissor counts from the corner of
      // the target.
      Scissor({batch.clip.min + viewport.min, batch.clip.max + viewport.min});
      glBindTexture(GL_TEXTURE_2D, Texture(batch.page));
      glBindSampler(0, isCopy ? _nearest : 0);
      // A batch of 1,500 quads goes out as 682, 682 and 136.
      for (int drawn = 0; drawn < batch.quadCount; drawn += QuadsPerDraw) {
        glDrawArrays(GL_TRIANGLES, (batch.firstQuad + drawn) * VerticesPerQuad,
                     std::min(QuadsPerDraw, batch.quadCount - drawn) * VerticesPerQuad);
      }
    }
    glBindSampler(0, 0);
    // The fence passes once the draws above are done with the stream. Moving on round the ring
    // gives the GPU time before this stream's turn comes again.
    _streams[_nextStream].lastRead = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    _nextStream = (_nextStream + 1) % _streams.size();
  }
  glDisable(GL_SCISSOR_TEST);
}

Bitmap GlPainter::ReadPixels() const {
  const Vec2i size(Screen::WindowSize());
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{size.x} * 4;
  Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * size.y))};
  std::uint8_t* pixels = bitmap.pixels.data();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // GL hands over the bottom row first, so the rows are swapped end for end; at a height of 5, two
  // pairs swap and the middle row stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(pixels + y * rowBytes, pixels + (y + 1) * rowBytes, pixels + (size.y - 1 - y) * rowBytes);
  }
  return bitmap;
}

void GlPainter::UploadAtlas() {
  // Pages are appended in order, so an atlas page's number is its index here, and a new page has
  // its texture before its first upload.
  while (std::ssize(_pages) < Atlas::PageCount()) {
    _pages.push_back(CreatePage());
  }
  for (const Atlas::Upload& upload : Atlas::TakeUploads()) {
    glBindTexture(GL_TEXTURE_2D, _pages[static_cast<std::size_t>(upload.page)]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, upload.bitmap.width, upload.bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, upload.bitmap.pixels.data());
  }
}

bool GlPainter::IsPixelCopy(const DrawList& list, const DrawList::Batch& batch) const {
  if (batch.page < Picture::FirstPage || batch.isTinted) return false;
  const Vec2i size = _pictures.Size(batch.page);
  const auto vertices = list.Vertices().subspan(static_cast<std::size_t>(batch.firstQuad) * 4,
                                                static_cast<std::size_t>(batch.quadCount) * 4);
  // One quad that fails rules out the whole batch, since a batch is drawn with one program. The
  // copy shader ignores the multiply, so it must be white in all four corners.
  for (std::size_t first = 0; first < vertices.size(); first += 4) {
    const auto quad = vertices.subspan(first).first<4>();
    const bool isWhite =
        std::ranges::all_of(quad, [](const DrawList::Vertex& corner) { return corner.multiply == OpaqueWhite; });
    if (!isWhite || !Picture::LandsTexelForPixel(quad, size)) return false;
  }
  return true;
}

unsigned GlPainter::Texture(int page) const {
  return page >= Picture::FirstPage ? _pictures.Texture(page) : _pages[static_cast<std::size_t>(page)];
}

bool GlPainter::UploadTriangles(std::span<const DrawList::Vertex> quads) {
  const auto bytes = static_cast<GLsizeiptr>(quads.size() / 4 * VerticesPerQuad * sizeof(DrawList::Vertex));
  if (bytes == 0) return false;
  VertexStream& stream = _streams[_nextStream];
  if (stream.lastRead) {
    constexpr GLuint64 Second = 1'000'000'000;
    const auto lastRead = static_cast<GLsync>(stream.lastRead);
    // The GPU may still be reading this stream from its last turn. The flush makes sure the fence
    // reaches it, or the wait could go on for ever; any result other than a timeout ends the loop.
    while (glClientWaitSync(lastRead, GL_SYNC_FLUSH_COMMANDS_BIT, Second) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(lastRead);
    stream.lastRead = nullptr;
  }
  glBindVertexArray(stream.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, stream.buffer);
  if (bytes > stream.capacity) {
    // Half as much again, so a slowly growing list doesn't need new storage every time. The vertex
    // array refers to the buffer and not to its storage, so the attributes stay valid.
    stream.capacity = bytes * 3 / 2;
    glBufferData(GL_ARRAY_BUFFER, stream.capacity, nullptr, GL_STREAM_DRAW);
  }
  // Nothing reads the stream any more, so the driver need not check.
  auto* triangles = static_cast<DrawList::Vertex*>(glMapBufferRange(
      GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT));
  if (!triangles) {
    Log::Error("The graphics driver gave no memory for {} bytes of shapes", bytes);
    return false;
  }
  for (std::size_t first = 0; first + 3 < quads.size(); first += 4) {
    for (const std::size_t corner : TriangleCorners) *triangles++ = quads[first + corner];
  }
  // GL reports here if the contents were lost while mapped; the list is then not drawn.
  return glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
}

}  // namespace engine
