#pragma once

#include "sdk/Prelude.h"

namespace app {

/// Fits rectangles into the part of the screen that no notch or rounded corner hides. It reads the screen once.
class SafeAreaService final : public Component {
 public:
  void GetScreen();
  bool ScreenIsSafeArea() const { return _lastSafeArea == _lastScreen; }
  void ApplySafeArea(RectTransform& rect);
  Vec2 GetUpperSafeAreaShift() const;
  Vec2 GetLowerSafeAreaShift() const;

 private:
  void OnStart() override { GetScreen(); }

  float upperYOffset = 0.f;
  float lowerYOffset = 0.f;
  Rect _lastSafeArea;
  Rect _lastScreen;

  FIELDS(upperYOffset, lowerYOffset)
};

/// Has a SafeAreaService fit one rectangle, when it starts and on request. The rectangle lies inside a canvas, whose
/// own rectangle the canvas fits to the whole screen.
class SafeAreaController final : public Component {
 public:
  void UpdateView(SafeAreaService& service);
  void RefreshView();

 private:
  void OnAssembled() override;
  void OnStart() override { RefreshView(); }

  Ref<RectTransform> safeArea;
  Ref<SafeAreaService> safeAreaService;

  FIELDS(Required(safeArea), safeAreaService)
};

}  // namespace app
