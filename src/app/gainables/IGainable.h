#pragma once

#include "engine/text/Localization.h"
#include "sdk/id/HashedKey.h"

namespace app {

/// Something that the player can be granted, as offers, objectives and refunds list it.
class IGainable : public Object {
 public:
  virtual int Amount() const = 0;

  /// Every call grants again. Most kinds then show themselves in the gained window.
  virtual void Gain() const = 0;

  /// Empty for a kind that has no name.
  virtual LocalizedString LocalizedName() const { return {}; }

  /// What it grants that the player keeps for good, in words for a message ("the hero \"Magmo\""); empty for what
  /// is spent or used up. A store product that buys such a thing must be one the store keeps, or it is not restored.
  virtual std::string KeptForGood() const { return {}; }

  /// The offer or the reward list that this copy belongs to; empty in authored values.
  const HashedKey& ReferenceId() const { return _referenceId; }

  /// A copy that belongs to `id`.
  std::shared_ptr<IGainable> Create(const HashedKey& id) const;

 protected:
  explicit IGainable(HashedKey referenceId = {}) : _referenceId(std::move(referenceId)) {}

 private:
  HashedKey _referenceId;
};

using Gainables = std::vector<std::shared_ptr<IGainable>>;

}  // namespace app
