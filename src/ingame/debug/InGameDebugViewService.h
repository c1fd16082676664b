#pragma once

#include "app/services/BaseService.h"

namespace ingame {

/// Shows or hides the level's debug labels. The choice lasts from one level to the next.
class InGameDebugViewService final : public BaseService, public IInGameService {
 public:
  void SetViewParent(Transform& viewParent);
  void EnableDebugView(bool value);

 private:
  bool debugViewEnabled = false;
  Ref<Transform> _viewParent;

  FIELDS_WITH(BaseService, debugViewEnabled)
};

}  // namespace ingame
