#pragma once

#include "app/services/BaseService.h"

namespace ingame {

class WavePreviewController;

/// The layout settings of the wave preview markers, and the list of those that are shown.
class WavePreviewService final : public BaseService, public IInGameService {
 public:
  const std::vector<Ref<WavePreviewController>>& AllPreviewControllers() const { return _allActivePreviews; }
  void RegisterPreview(WavePreviewController& marker);
  void DeregisterPreview(WavePreviewController& marker);

  /// The step of the search for a free spot, in marker widths.
  float distanceBetweenPreviews = 0.1f;

  /// A marker that can stand this near its origin avoids no other.
  float minXDistanceToOrigin = 1.f;
  float minYDistanceToOrigin = 3.f;

  /// World units kept free at the top of the view, below the HUD.
  float topMargin = 2.5f;
  float previewShowDelay = 2.f;
  float spawnerPositionYOffset = -0.3f;

 private:
  void Dispose() override { _allActivePreviews.clear(); }

  std::vector<Ref<WavePreviewController>> _allActivePreviews;

  FIELDS_WITH(BaseService, Within(distanceBetweenPreviews, 0, 10), Within(minXDistanceToOrigin, 0, 10),
              Within(minYDistanceToOrigin, 0, 10), Within(topMargin, -10, 10), Within(previewShowDelay, 0, 60),
              Within(spawnerPositionYOffset, -10, 10))
};

}  // namespace ingame
