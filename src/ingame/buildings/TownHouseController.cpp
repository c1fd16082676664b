/*
 * Ties the town house's health to a medal on screen. Spawning sets the medal up, and from then on
 * health changes reach TryChangeBonus, which looks up the range that holds the present percentage
 * and animates a swap if the medal differs. The chosen entry is a pointer into the config's list,
 * so that list must stay in place while the medal is in use. GetResult combines the same entry
 * with the health at the moment of asking.
 */
#include "ingame/buildings/TownHouseController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ingame/camera/CameraService.h"
#include "ingame/units/UnitHealthController.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(TownHouseController, TownHouseHpBonusController);

void TownHouseHpBonusController::Initialize(TownHouseController& townHouse) {
  // An old swap has to end before the scale is read below, or a size from the middle of it could
  // be kept as the normal one.
  _scaleSq.Kill(true);
  _townHouse = &townHouse;
  _initScale = medalImage->GetTransform().LocalScale();

  // Looks for an entry whose upper bound is exactly 100; if there is none, no medal is shown.
  const auto full = std::ranges::find(Bonuses(), 100, &TownHouseHpBonus::maxPercent);
  _currentBonus = full != Bonuses().end() ? &*full : nullptr;
  ShowCurrentMedal();
}

const std::vector<TownHouseHpBonus>& TownHouseHpBonusController::Bonuses() const {
  return _townHouse->TownHouseConfig().HouseHpBonusList();
}

void TownHouseHpBonusController::ShowCurrentMedal() {
  medalImage->SetSprite(_currentBonus ? _currentBonus->sprite : nullptr);
  medalImage->SetEnabled(medalImage->GetSprite());
}

void TownHouseHpBonusController::TryChangeBonus() {
  // Health may change before Initialize has supplied the town house.
  if (!_townHouse) return;

  const int percent = _townHouse->HealthController().CurrentHealthPercentInt();
  // Both bounds are inclusive and the percentage is whole, so ranges such as 0 to 33 and 34 to 66
  // leave no gap. Where ranges overlap, the first in the list wins.
  const auto match = std::ranges::find_if(Bonuses(), [&](const TownHouseHpBonus& bonus) {
    return bonus.minPercent <= percent && percent <= bonus.maxPercent;
  });
  if (match == Bonuses().end()) {
    // The former medal stays in place when no range fits.
    return Logger::LogError(this, fmt::format("Medal sprite for {} percent health does not exist!", percent));
  }
  // Stores the new entry and compares the old one with it: a fall from 80 to 75 inside one range
  // ends here without an animation.
  if (std::exchange(_currentBonus, &*match) == &*match) return;

  Transform& medal = medalImage->GetTransform();
  _scaleSq.Kill(true);
  // The sprite changes at scale zero, where the switch cannot be seen. With 0.2 for each half the
  // swap takes 0.4, and during the first half GetResult already reports the new medal.
  _scaleSq = Tweens::Sequence()
                 .Append(Tweens::Scale(medal, 0.f, scaleDuration))
                 .AppendCallback({this, &TownHouseHpBonusController::ShowCurrentMedal})
                 .Append(Tweens::Scale(medal, _initScale, scaleDuration))
                 .SetEase(scaleCurve);
}

TownHouseHpBonusResult TownHouseHpBonusController::GetResult() const {
  const auto percent = static_cast<float>(_townHouse->HealthController().CurrentHealthPercentInt());
  // With no medal the state and sprite keep the struct's defaults, Bronze and null, beside the
  // real percentage.
  if (!_currentBonus) return {.currentPercentage = percent};
  return {_currentBonus->townHouseHpBonusState, _currentBonus->sprite, percent};
}

void TownHouseController::Spawn(bool isRespawn) {
  // The medal is set up first, so that a health change raised during the base spawn would find it
  // ready.
  townHouseHpBonusController->Initialize(*this);
  BuildingController::Spawn(isRespawn);
}

void TownHouseController::TakeDamage(const DamageData& damageData) {
  _cameraService->ShowVignette(TownHouseConfig().ShowVignetteSettings());
  BuildingController::TakeDamage(damageData);
}

void TownHouseController::OnEnable() {
  unitHealthController->OnHealthChanged.Add({this, &TownHouseController::HandleHealthChange});
}

void TownHouseController::OnDisable() {
  unitHealthController->OnHealthChanged.Remove({this, &TownHouseController::HandleHealthChange});
  BuildingController::OnDisable();
}

}  // namespace ingame
