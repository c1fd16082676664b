#include "ingame/wave_rewards/WaveRewardConfig.h"

#include "engine/render/Sprite.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(WaveRewardConfig, WaveRewardSet, WaveRewardsSetContainer);

void WaveRewardConfig::Pick(bool useConsumable) const {
  // A copy, since a unit takes each patch only once and a reward may be picked again.
  const auto modification = aspectContainer.TryCreateAspectModificationCopy("WaveReward");
  if (!modification) return;
  InGameServiceField<UnitService>()->ApplyPatchToActiveUnits(*modification, unitCategoryId);
  InGameServiceField<WaveRewardService>()->AddPatchToApply(*modification, unitCategoryId);
  modification->ExecuteAspects(unitCategoryId, useConsumable);
}

bool WaveRewardConfig::CheckPrerequisites(const WaveRewards& picked) const {
  if (!std::ranges::all_of(customPrerequisites, &ICustomPrerequisite::CanOffer)) return false;
  if (waveRewardPrerequisites.empty()) return true;
  if (picked.empty()) return false;

  bool hasOr = false;
  bool isMet = false;
  for (const auto& [conditionOperator, reward] : waveRewardPrerequisites) {
    if (!reward) {
      Logger::LogError(this, "A prerequisite field in " + Name() + " is null!");
      continue;
    }
    const bool isPicked = Contains(picked, reward);
    if (conditionOperator == (isPicked ? ConditionOperator::Not : ConditionOperator::And)) return false;
    hasOr |= conditionOperator == ConditionOperator::Or;
    isMet |= isPicked;
  }
  return isMet || !hasOr;
}

void WaveRewardSet::OnLoaded() {
  if (Contains(set, nullptr)) throw ContentError("the set has an empty entry");
}

const WaveRewardSet* WaveRewardsSetContainer::TryGetSet(int index) const {
  return setList.empty() ? nullptr : setList[static_cast<std::size_t>(index) % setList.size()];
}

}  // namespace ingame
