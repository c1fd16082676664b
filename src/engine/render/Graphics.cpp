/*
 * Builds the draw lists of a frame and of the window's sides from the loaded scenes and the main
 * camera. BuildFrame settles the atlas before anything is drawn, then adds the world, the vignette
 * and the overlay. The lists and the queue are shared by the whole file and refilled on each
 * build, so DrawCallCount reads whatever BuildFrame left.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr Color Ink{0.176f, 0.106f, 0.18f};

DrawList frame;
DrawList sides;
RenderQueue worldQueue;

float atlasScreenHeight = 0;
int pagesInUse = 1;

/// Empties the atlas when its rasters are of the wrong size, or when what was once drawn has spilled over into a page
/// that the present picture may not need. True if it did.
bool RenewAtlas() {
  // With pagesInUse at 2, a third page empties the atlas on the next frame. This has to run before
  // drawing, as a list holds regions of the atlas.
  if (atlasScreenHeight == Screen::Height() && Atlas::PageCount() <= pagesInUse) return false;
  atlasScreenHeight = Screen::Height();
  Atlas::Clear();
  return true;
}

void DrawWorld(const Camera* camera) {
  if (!camera) return;
  frame.SetView(camera->WorldToScreenMatrix());
  for (const Scene* scene : Scenes::All()) worldQueue.Collect(scene->Root().GetGameObject());
  worldQueue.Draw(frame);
  // The vignette and the overlay handlers work in screen pixels, so the camera's view must not
  // stay on the list.
  frame.SetView({});
  camera->DrawVignette(frame);
}

}  // namespace

Signal<DrawList&>& Graphics::DrawingOverlay() {
  static Signal<DrawList&> drawing;
  return drawing;
}

const DrawList& Graphics::BuildFrame() {
  const bool isAtlasNew = RenewAtlas();
  frame.Begin(Screen::Size());
  DrawWorld(Camera::Main());
  Log::Guard("drawing", [] { DrawingOverlay()(frame); });
  // Counted only after a renewal, when the pages hold what this one frame needed; counting every
  // frame would raise the limit with each spill.
  if (isAtlasNew) pagesInUse = std::max(Atlas::PageCount(), 1);
  return frame;
}

const DrawList& Graphics::BuildSides() {
  sides.Begin(Screen::WindowSize());
  if (Screen::Size() == Screen::WindowSize()) return sides;
  const auto [backdrop, tint] = Camera::Sides();
  if (!backdrop) return sides;
  const Vec2 window = Screen::WindowSize();
  // The larger ratio covers the window both ways: 800x600 in a 1600x900 window gives 2 and 1.5, so
  // it is drawn at 1600x1200 and overhangs by 150 above and below.
  const float cover = std::max(window.x / backdrop->Size().x, window.y / backdrop->Size().y);
  sides.AddSprite(*backdrop, Rect::Around(window / 2.f, backdrop->Size() * cover), {.color = tint});
  return sides;
}

Color Graphics::BackgroundColor() { return Camera::Main() ? Camera::Main()->BackgroundColor() : Ink; }

int Graphics::DrawCallCount() { return static_cast<int>(frame.Batches().size()); }

}  // namespace engine
