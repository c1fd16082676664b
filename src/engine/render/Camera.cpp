/*
 * Turns a camera's position, size, frame and shake into the mapping between world and screen, and
 * shades the picture's edges. Each late update follows the target, runs the body extensions, works
 * out the shake and runs the noise extensions, in that order. The shake is an offset used only in
 * the screen matrix, so following and confining never build on it. Enabled cameras stand in a
 * shared list whose last entry is the main one.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

std::vector<Ref<Camera>> enabledCameras;
Camera::SideLook lastSides;

/// Rings of quads that thicken towards the screen's corners. The clear middle is not painted at all.
void AddVignette(DrawList& list, Color color, float strength) {
  constexpr int Segments = 32;
  constexpr int Rings = 5;
  // In half screens from the centre. A corner lies at about 1.414, so the outermost ring just
  // covers it, even along the straight edges between its 32 points.
  constexpr float CornerRadius = 1.43f;
  if (strength <= 0) {
    return;
  }
  // A stronger vignette reaches further in: the clear middle shrinks from 0.9 to 0.35 of the half
  // screen.
  const float clearRadius = glm::mix(0.9f, 0.35f, std::min(strength, 1.f));
  const auto point = [&](int segment, int ring) {
    const float angle = 2 * Pi * static_cast<float>(segment) / Segments;
    const float radius = glm::mix(clearRadius, CornerRadius, static_cast<float>(ring) / Rings);
    return Screen::Size() / 2.f * (1.f + radius * Vec2{std::cos(angle), std::sin(angle)});
  };
  const auto shade = [&](int ring) {
    // The inner ring has alpha 0, so no edge shows. The outer one is already opaque from a
    // strength of 0.625.
    const float alpha = glm::smoothstep(0.f, 1.f, static_cast<float>(ring) / Rings) * std::min(strength * 1.6f, 1.f);
    return color.WithAlpha(alpha);
  };
  for (int ring = 0; ring < Rings; ++ring) {
    for (int segment = 0; segment < Segments; ++segment) {
      list.AddGradient(
          Atlas::White(),
          {point(segment, ring), point(segment, ring + 1), point(segment + 1, ring + 1), point(segment + 1, ring)},
          {shade(ring), shade(ring + 1), shade(ring + 1), shade(ring)});
    }
  }
}

}  // namespace

REGISTER_TYPE(Camera);

Camera* Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.back().Get(); }

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

Camera::SideLook Camera::Sides() {
  const Camera* camera = Main();
  return camera ? SideLook{camera->sideBackdrop, camera->sideTint} : lastSides;
}

void Camera::OnDisable() {
  // Has to come before the erase, after which this camera is no longer the main one.
  if (Main() == this) lastSides = {sideBackdrop, sideTint};
  std::erase_if(enabledCameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

float Camera::OrthographicSize() const {
  // Half the height at which the minimum width just fits: a width of 9 at an aspect of 0.5 needs
  // 4.5 / 0.5 = 9.
  const float size = std::max(orthographicSize, minimumWidth / 2 / Aspect());
  if (!_frame) return size;
  // The frame has only the height between the insets: 12 units with insets of 0.1 and 0.3 need 6 /
  // 0.6 = 10.
  return std::max(
      {size, _frame->Height() / 2 / (1 - _frameTopInset - _frameBottomInset), _frame->Width() / 2 / Aspect()});
}

void Camera::SetFrame(std::optional<Rect> frame, float topInset, float bottomInset) {
  _frame = frame;
  _frameTopInset = std::clamp(topInset, 0.f, 0.9f);
  // Together the insets take at most 0.9, which keeps the divisor in OrthographicSize above zero.
  _frameBottomInset = std::clamp(bottomInset, 0.f, 0.9f - _frameTopInset);
}

float Camera::Aspect() const { return Screen::Aspect(); }

Vec2 Camera::HalfExtent() const { return Vec2(Aspect(), 1) * OrthographicSize(); }

Rect Camera::WorldRect() const {
  const Vec2 centre = GetTransform().Position();
  return {centre - HalfExtent(), centre + HalfExtent()};
}

Affine Camera::WorldToScreenMatrix() const {
  // A size of 10 on a screen 1280 pixels high gives 64 pixels to a unit.
  const float pixelsPerUnit = Screen::Height() / 2 / OrthographicSize();
  const Vec2 centre = GetTransform().Position() + _shakeOffset;
  return Affine::Compose(Screen::Size() / 2.f - centre * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Vec2 Camera::WorldToScreenPoint(Vec2 point) const { return WorldToScreenMatrix().Point(point); }

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const { return WorldToScreenMatrix().Inverse().Point(point); }

Vec2 Camera::WorldToViewportPoint(Vec2 point) const { return WorldToScreenPoint(point) / Screen::Size(); }

Vec2 Camera::ViewportToWorldPoint(Vec2 point) const { return ScreenToWorldPoint(point * Screen::Size()); }

Transform* Camera::FollowTarget() const { return followTarget.Get(); }

void Camera::SetFollowTarget(Transform* target) {
  followTarget = target;
  // Makes the next Follow jump instead of gliding over from the old target.
  _hasReachedTarget = false;
}

void Camera::OnLateUpdate() {
  if (followTarget) {
    Follow(Time::Delta());
  }
  // Extensions of this stage still see the previous update's shake in the screen matrix.
  RunExtensions(CameraStage::Body);
  _shakeTime = _shakeAmplitude != 0 ? _shakeTime + Time::Delta() * shakeFrequency : 0;
  // Two separate tracks through the noise, so that x and y don't move in step.
  const Vec2 noise{glm::perlin(Vec2(_shakeTime, 0.37f)), glm::perlin(Vec2(7.61f, _shakeTime))};
  _shakeOffset = noise * 2.f * shakeDistance * _shakeAmplitude;
  RunExtensions(CameraStage::Noise);
}

void Camera::RunExtensions(CameraStage stage) {
  // By index and a copy, since an extension may add or take off extensions meanwhile: the index moves on only while
  // the one just called is still in its place, so that none after it is skipped.
  for (std::size_t i = 0; i < _extensions.size();) {
    const Ref<CameraExtension> extension = _extensions[i];
    if (extension) {
      extension->PostPipelineStageCallback(*this, stage);
    }
    if (i < _extensions.size() && _extensions[i] == extension) ++i;
  }
}

void Camera::RemoveExtension(const CameraExtension& extension) {
  std::erase_if(_extensions, [&](const Ref<CameraExtension>& added) { return !added || added.Get() == &extension; });
}

void CameraExtension::OnEnable() {
  // Kept so that OnDisable takes the extension off the same camera that it was added to.
  _camera = GetComponent<Camera>();
  if (_camera) {
    _camera->AddExtension(*this);
  }
}

void CameraExtension::OnDisable() {
  if (_camera) {
    _camera->RemoveExtension(*this);
  }
  _camera = nullptr;
}

void Camera::Follow(float deltaTime) {
  const Vec2 goal = Confined(followTarget->Position() + followTarget->DrawOffset() + followOffset);
  // The share of the distance that remains. With a damping of 0.5, a hundredth is left after 0.5 s
  // and a tenth after 0.25 s; as shares multiply, the frame rate makes no difference. The first
  // step, or no damping, leaves none.
  const float lag = _hasReachedTarget && followDamping > 0 ? std::pow(0.01f, deltaTime / followDamping) : 0;
  // Confined again, because the old position may lie outside limits that have changed since.
  GetTransform().SetPosition(Confined(glm::mix(goal, GetTransform().Position(), lag)));
  _hasReachedTarget = true;
}

Vec2 Camera::Confined(Vec2 position) const {
  const Vec2 half = HalfExtent();
  if (bounds) {
    const Vec2 centre = bounds->Center();
    // Where the bounds are smaller than the view, both limits become their centre: from 0 to 10
    // with a half extent of 8, min(8, 5) and max(2, 5) are both 5.
    position = glm::clamp(position, glm::min(bounds->min + half, centre), glm::max(bounds->max - half, centre));
  }
  if (_frame) {
    // The lowest centre that keeps the frame's upper edge below the top inset; the highest does
    // the same for the lower edge. A frame from 0 to 12 with insets of 0.1 and 0.3 and a half
    // height of 10 gives 12 - 8 = 4 and 0 + 4 = 4, the one place that fits.
    const Vec2 lowest{_frame->max.x - half.x, _frame->max.y - half.y * (1 - 2 * _frameTopInset)};
    const Vec2 highest{_frame->min.x + half.x, _frame->min.y + half.y * (1 - 2 * _frameBottomInset)};
    // Coming after the bounds, this has the last word. The inner max keeps the range valid if
    // rounding puts the highest a hair under the lowest.
    position = glm::clamp(position, lowest, glm::max(highest, lowest));
  }
  return position;
}

void Camera::DrawVignette(DrawList& list) const {
  // The shade's alpha serves as its strength, since AddVignette replaces the alpha of the colour
  // it is given.
  AddVignette(list, edgeShade, edgeShade.a);
  AddVignette(list, vignetteColor, vignetteIntensity);
}

}  // namespace engine
