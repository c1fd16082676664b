#pragma once

#include "sdk/Prelude.h"

namespace app {

/// What an objective counts. The kinds are in Requirements.cpp.
class IRequirement : public Object {
 public:
  /// Told a count, and whether it is a level reached rather than an amount to add.
  using Report = Callback<std::uint64_t, bool>;

  virtual void Initialize(Report onFulfilled) = 0;

  /// May be called at any time, from inside a report too, and any number of times.
  virtual void Dispose() = 0;

  /// Names the kind in save keys and in the list of descriptions.
  virtual std::string Id() const = 0;
};

/// The kind of objective points that a requirement counts, or null for one that counts none.
const std::string* CountedObjectivePoints(const IRequirement& requirement);

enum class GameModeId;

/// The game mode whose won levels a requirement counts, or null for one that counts no wins.
const GameModeId* CountedWinsOf(const IRequirement& requirement);

}  // namespace app
