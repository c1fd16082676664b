#pragma once

#include "engine/text/Localization.h"
#include "sdk/Prelude.h"

namespace ingame {

class OfferInteractableController;

/// What an offer gives once its video has been watched.
class IOfferResult : public Object {
 public:
  virtual void Execute(Vec2 position) const = 0;
  virtual LocalizedString Description() const = 0;
};

/// Something on the map that the hero can have for a video, once in a level.
class OfferConfig final : public Asset {
 public:
  Ref<OfferInteractableController> offerInteractableControllerTemplate;
  std::shared_ptr<IOfferResult> offerResult;

  FIELDS(offerInteractableControllerTemplate, Required(offerResult))
};

}  // namespace ingame
