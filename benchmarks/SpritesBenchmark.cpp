// 2,000 moving 48-pixel sprites in 540x960; an iteration is a frame, drawn to its end.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int SpriteCount = 2000;
constexpr int SpritePixels = 48;
constexpr float FrameSeconds = 1.f / 60;
// Has to match the size in WindowOptions, since positions are worked out from this one.
const Vec2 ScreenSize{540, 960};
const Window::Options WindowOptions{.width = 540, .height = 960, .offscreen = true};

/// A disc that touches its edges, so that trimming saves the engine nothing.
constexpr std::string_view Art = R"(<svg viewBox="0 0 96 96"><circle cx="48" cy="48" r="48" fill="#3489eb"/></svg>)";

/// In pixels from the screen's centre.
Vec2 PositionOf(int sprite, int frame) {
  // Spreads the sprites without a random generator, so both benchmarks draw the same picture.
  // Sprite 1 in frame 0 gets the fractions (0.7549, 0.5698), which lie (125.4, 63.7) pixels from
  // the centre.
  const Vec2 phase = Vec2(0.7549f, 0.5698f) * static_cast<float>(sprite) + 0.001f * static_cast<float>(frame);
  // The range is smaller than the screen by one sprite, so that no sprite is cut off: x reaches at
  // most 246, and 24 more for half a sprite makes 270, the edge.
  return (glm::fract(phase) - 0.5f) * (ScreenSize - float{SpritePixels});
}

void Sprites(benchmark::State& state) {
  Window window(WindowOptions);
  const Sprite sprite{Svg(Art)};
  GameObject& root = GameObject::Create("Sprites");
  // Half the screen's height in units: 960 / 2 / 48 = 10. One unit is then 48 pixels, which is why
  // positions are divided by SpritePixels below.
  root.AddComponent<Camera>().SetOrthographicSize(ScreenSize.y / 2 / SpritePixels);
  for (int index = 0; index < SpriteCount; ++index) {
    GameObject::Create("Sprite", &root.GetTransform()).AddComponent<SpriteRenderer>().SetSprite(&sprite);
  }

  int frame = 0;
  const auto runFrame = [&] {
    int index = 0;
    for (Transform* child : root.GetTransform().Children()) {
      child->SetLocalPosition(PositionOf(index++, frame) / float{SpritePixels});
    }
    ++frame;
    Loop::Step(FrameSeconds);
    window.Draw();
    // Waits until the GPU is done; without it an iteration would time little more than the
    // queueing of commands.
    glFinish();
  };
  // The first frame runs untimed, which keeps the costs of first use out of the result.
  runFrame();
  for (auto _ : state) runFrame();
  state.counters["draw calls"] = Graphics::DrawCallCount();
  // The renderers point to the local sprite, so they have to go before it and the window do.
  DestroyNow(&root);
}

// Leaves the linked program in use. The sampler is never set and so reads texture unit 0, where
// `BindBareTexture` leaves its texture.
void UseBareProgram() {
  const std::pair<GLenum, const char*> stages[] = {{GL_VERTEX_SHADER, R"(#version 300 es
        layout(location = 0) in vec4 vertex;
        layout(location = 1) in vec4 vertexColor;
        out vec2 uv;
        out vec4 color;
        void main() { uv = vertex.zw; color = vertexColor; gl_Position = vec4(vertex.xy, 0.0, 1.0); })"},
                                                   {GL_FRAGMENT_SHADER, R"(#version 300 es
        precision highp float;
        uniform highp sampler2D picture;
        in vec2 uv;
        in vec4 color;
        out vec4 result;
        void main() { result = texture(picture, uv) * color; })"}};
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] : stages) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
}

void BindBareTexture() {
  const Bitmap picture = Svg(Art).Rasterise(SpritePixels, SpritePixels);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SpritePixels, SpritePixels, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  // The default filter wants mipmaps; with level 0 alone the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// The same quads, textured, coloured and blended, in one plain GL call.
void BareSprites(benchmark::State& state) {
  // Position and uv go to the shader as one vec4, so they must stay adjacent and first.
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color = 0xffffffff;
  };

  // Comes first because the GL calls below need its context.
  const Window window(WindowOptions);
  UseBareProgram();
  BindBareTexture();
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindVertexArray(0);
  // Must be bound before the attribute pointers are set, as each pointer records the buffer bound
  // at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  // The colour starts after two Vec2, at byte 16. Its bytes are normalised, so 255 becomes 1 and
  // white leaves the texture's colour as it is.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(Vec2)));
  glEnable(GL_BLEND);
  // Adds the source colour unscaled, which suits colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::vector<Vertex> vertices;
  int frame = 0;
  const auto runFrame = [&] {
    // Keeps the capacity, so later frames don't allocate.
    vertices.clear();
    for (int index = 0; index < SpriteCount; ++index) {
      const Vec2 centre = PositionOf(index, frame);
      // Two triangles that share the diagonal from (0, 0) to (1, 1).
      for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // From pixels to clip space: a right corner at 246 + 24 = 270 gives 270 * 2 / 540 = 1, the
        // screen's edge.
        vertices.push_back({(centre + (uv - 0.5f) * float{SpritePixels}) * 2.f / ScreenSize, uv});
      }
    }
    ++frame;
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, SpriteCount * 6);
    glFinish();
  };
  runFrame();
  for (auto _ : state) runFrame();
}

}  // namespace

// Wall time, because the thread's CPU time would miss what it spends waiting for the GPU in
// glFinish.
BENCHMARK(Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
