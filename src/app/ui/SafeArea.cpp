/*
 * Fits a rect to the part of the screen that is free to use. The service keeps the screen and its
 * safe area as GetScreen last read them, and the controller passes its rect to the service it was
 * given.
 */
#include "app/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace app {

REGISTER_TYPE(SafeAreaService, SafeAreaController);

void SafeAreaService::GetScreen() {
  _lastSafeArea = Screen::SafeArea();
  _lastScreen = {Vec2(0.f), Screen::Size()};
}

void SafeAreaService::ApplySafeArea(RectTransform& rect) {
  // Read here just while nothing is stored; after a change of the screen, GetScreen has to run
  // again first.
  if (_lastScreen.IsEmpty()) GetScreen();
  const Vec2 screen = _lastScreen.Size();
  // As shares of the screen: from 100 to 1900 on a height of 2000 gives 0.05 to 0.95.
  rect.SetAnchors(glm::max(_lastSafeArea.min / screen, 0.f), glm::min(_lastSafeArea.max / screen, 1.f));
  // The offsets may widen the rect, but not past the screen's edge: with 100 below the safe area,
  // -150 becomes -100.
  rect.SetOffsets({0.f, std::max(lowerYOffset, -_lastSafeArea.min.y)},
                  {0.f, std::min(upperYOffset, screen.y - _lastSafeArea.max.y)});
}

Vec2 SafeAreaService::GetUpperSafeAreaShift() const {
  if (ScreenIsSafeArea()) return Vec2(0.f);
  return _lastScreen.Size() - _lastSafeArea.max - _lastSafeArea.min + Vec2(0.f, upperYOffset);
}

Vec2 SafeAreaService::GetLowerSafeAreaShift() const {
  if (ScreenIsSafeArea()) return Vec2(0.f);
  return _lastSafeArea.min - Vec2(0.f, lowerYOffset);
}

void SafeAreaController::OnAssembled() {
  if (safeArea && safeArea->GetGameObject().GetComponent<Canvas>()) {
    Assets::RefuseValue(&safeArea,
                        "it names the canvas's own rect, which the canvas fits to the whole screen; the safe "
                        "area is a rect inside it");
  }
}

void SafeAreaController::UpdateView(SafeAreaService& service) {
  safeAreaService = &service;
  RefreshView();
}

void SafeAreaController::RefreshView() {
  // Does nothing until UpdateView has given a service, which is kept by pointer and has to outlive
  // its use here.
  if (safeAreaService) safeAreaService->ApplySafeArea(*safeArea);
}

}  // namespace app
