#pragma once

#include "app/ids/Names.h"
#include "app/ui/TextController.h"
#include "app/units/Aspects.h"
#include "engine/text/Localization.h"
#include "sdk/events/EventBus.h"

namespace engine {
class Sprite;
}

namespace ingame {

class WaveRewardConfig;

using WaveRewards = std::vector<const WaveRewardConfig*>;

enum class ConditionOperator { And, Or, Not };

/// A condition on the level's earlier picks.
struct WaveRewardPrerequisite {
  ConditionOperator conditionOperator = ConditionOperator::Or;
  const WaveRewardConfig* prerequisiteReward = nullptr;

  FIELDS(conditionOperator, Required(prerequisiteReward))
};

/// A condition on the state of the game.
class ICustomPrerequisite : public Object {
 public:
  virtual bool CanOffer() const = 0;
};

/// An upgrade for one category of units, picked between waves. Saves and analytics know it by its asset's name.
class WaveRewardConfig final : public Asset {
 public:
  /// Patches the category's units, now and when they come, and runs its aspects.
  void Pick(bool useConsumable) const;

  /// A reward with conditions on earlier picks needs at least one pick, even if they are all "Not". When its "And"s
  /// are met, its "Or"s do not matter.
  bool CheckPrerequisites(const WaveRewards& picked) const;

  PlayerCategoryName unitCategoryId;
  const Sprite* typeIcon = nullptr;
  const Sprite* icon = nullptr;
  const Sprite* titleBackground = nullptr;
  const Sprite* descriptionBackground = nullptr;
  const Sprite* outlineSprite = nullptr;
  QuenloTextStyles descriptionTextStyle = QuenloTextStyles::WaveRewardBlack;
  float inactiveStarAlphaValue = 0.65f;
  LocalizedString title;
  LocalizedString description;

  /// One step of a chain: it shows stars, and can be picked once.
  bool hasLevels = false;
  int level = 1;
  std::vector<WaveRewardPrerequisite> waveRewardPrerequisites;
  std::vector<std::shared_ptr<ICustomPrerequisite>> customPrerequisites;
  bool hasUseCount = false;
  int useCount = 0;
  AspectContainer aspectContainer;

  /// A reward that needs itself through others ("And" or "Or"; a "Not" excludes) could never be offered, and a step
  /// of a chain comes after the step it needs.
  void Check() const override;

  FIELDS(unitCategoryId, Required(typeIcon), icon, titleBackground, descriptionBackground, outlineSprite,
         descriptionTextStyle, inactiveStarAlphaValue, Required(title), Required(description), hasLevels, level,
         waveRewardPrerequisites, customPrerequisites, hasUseCount, Within(Required(useCount, hasUseCount), 1, 1000),
         aspectContainer)
};

/// A named set of wave rewards that a level offers from.
class WaveRewardSet final : public Asset {
 public:
  WaveRewards set;

 private:
  void OnLoaded() override;

  FIELDS(Distinct(set))
};

/// A level's sets, which take turns from attempt to attempt.
class WaveRewardsSetContainer final : public Asset {
 public:
  const WaveRewardSet* TryGetSet(int index) const;

 private:
  std::vector<const WaveRewardSet*> setList;

  FIELDS(setList)
};

/// The player has picked a reward, and it has been applied.
struct WaveRewardSelectedEvent {
  const ingame::WaveRewardConfig* WaveRewardConfig = nullptr;
};

}  // namespace ingame
