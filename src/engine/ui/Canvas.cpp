/*
 * Fits canvases to the screen, draws them and converts points between them and the screen. Only
 * the outermost canvas of a hierarchy counts: it sets the view for everything below it. Roots in a
 * screen mode are drawn together by an overlay hook, while world canvases go through the render
 * queue. Enabled canvases stand in one shared list, which they join and leave as they are enabled
 * and disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasItems.h"

namespace engine {
namespace {

// Holds plain pointers in the order of enabling, so a canvas must be disabled before it is
// destroyed.
std::vector<Canvas*> liveCanvases;

Affine CameraView() { return Camera::Main() ? Camera::Main()->WorldToScreenMatrix() : Affine{}; }

Affine ViewOf(const Transform& transform) {
  const Canvas* root = Canvas::RootOf(transform);
  return root ? root->WorldToScreen() : CameraView();
}

/// From the object's own space to the screen's pixels. Outside a canvas a rect's pixels are a sprite's, as a graphic
/// there is drawn.
Affine LocalToScreen(const Transform& transform) {
  const float pixel = transform.AsRect() && !Canvas::RootOf(transform) ? Sprite::UnitsPerPixel : 1.f;
  // Applied from right to left: pixels to local units, then to the world, then to the screen.
  return ViewOf(transform) * transform.LocalToWorld() * Affine::Compose(Vec2(0.f), 0.f, Vec2(pixel));
}

void DrawScreenCanvases(DrawList& list) {
  CanvasItems items;
  for (Canvas* canvas : Canvas::Roots()) {
    // World canvases are left out because `Enqueue` already has them drawn.
    if (canvas->Mode() != CanvasMode::World) items.Collect(*canvas, canvas->WorldToScreen());
  }
  items.Draw(list);
}

}  // namespace

REGISTER_TYPE(Canvas);
RUN_AT_START(Graphics::DrawingOverlay().Add(DrawScreenCanvases));

// Asks the parents first, so the outermost canvas wins over a nearer one. Null when there is none
// up to the top.
Canvas* Canvas::RootOf(const Transform& transform) {
  Canvas* outer = transform.Parent() ? RootOf(*transform.Parent()) : nullptr;
  return outer ? outer : transform.GetComponent<Canvas>();
}

std::vector<Canvas*> Canvas::Roots() {
  std::vector<Canvas*> roots = liveCanvases;
  std::erase_if(roots, [](const Canvas* canvas) { return RootOf(canvas->GetTransform()) != canvas; });
  return roots;
}

void Canvas::SetMode(CanvasMode value) {
  mode = value;
  FitToScreen();
}

// On a screen twice the reference width and of the same height, a match of 0 gives 2, a match of 1
// gives 1 and 0.5 gives about 1.41. Without a match the smaller ratio, 1, is taken, so the whole
// reference area fits.
float Canvas::ScaleFor(std::optional<float> match) {
  const Vec2 ratio = Screen::Size() / Screen::ReferenceSize;
  return match ? std::pow(ratio.x, 1.f - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void Canvas::SetMatch(std::optional<float> value) {
  match = value;
  FitToScreen();
}

Affine Canvas::WorldToScreen() const {
  if (mode == CanvasMode::World) return CameraView();
  // Taken from the canvas and not from the camera, so that the UI neither shakes nor lags.
  return Affine::Compose(Screen::Size() / 2.f, 0.f, Vec2(ScaleFactor())) * GetTransform().LocalToWorld().Inverse();
}

void Canvas::FitToScreen() {
  // A nested canvas is left to the layout of its root, and a world canvas keeps the rect it was
  // given.
  if (mode == CanvasMode::World || RootOf(GetTransform()) != this) return;
  const Camera* camera = mode == CanvasMode::Camera ? Camera::Main() : nullptr;
  const Rect covered = camera ? camera->WorldRect() : Rect{Vec2(0.f), Screen::Size()};
  const Vec2 size = Screen::Size() / ScaleFactor();

  RectTransform& rect = GetRect();
  rect.SetPivot(Vec2(0.5f));
  rect.SetSize(size);
  // The size is in canvas units, and the scale stretches it over the covered height. If 720 units
  // cover a camera view 10 high, the scale is 10 / 720. The centred pivot lets the position below
  // place the middle.
  rect.SetLocalScale(covered.Height() / size.y);
  rect.SetPosition(covered.Center());
}

void Canvas::Enqueue(RenderQueue& queue) {
  if (mode == CanvasMode::World) Renderer::Enqueue(queue);
}

void Canvas::Draw(DrawList& list) {
  CanvasItems items;
  items.Collect(*this, list.View() * Affine{.origin = GetTransform().DrawOffset()});
  items.Draw(list);
}

void Canvas::OnAssembled() {
  // `FitToScreen` needs a rect in these modes.
  if (mode != CanvasMode::World) RequireRect(*this);
}

void Canvas::OnEnable() {
  FitToScreen();
  liveCanvases.push_back(this);
}

void Canvas::OnDisable() { std::erase(liveCanvases, this); }

Vec2 ScreenPosition(const Transform& transform) { return ViewOf(transform).Point(transform.Position()); }

Rect ScreenRect(const Transform& transform) {
  // A transform without a rect is measured with a default one.
  const RectTransform* rect = transform.AsRect();
  return LocalToScreen(transform).Bounds(rect ? rect->LocalRect() : Rect{});
}

Vec2 ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint) {
  return LocalToScreen(transform).Inverse().Point(screenPoint);
}

Vec2 ScreenToWorldPoint(const Transform& transform, Vec2 screenPoint) {
  return ViewOf(transform).Inverse().Point(screenPoint);
}

}  // namespace engine
