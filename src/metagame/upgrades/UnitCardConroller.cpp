/*
 * Fills a building's card and keeps its level up to date. Init looks the building up once, keeps
 * the pointer for later events and hands the same id to the buy button, the fill bar, the
 * notification and the click handler. Upgrade events reach the card only between OnEnable and
 * OnDisable, and they go through the same SetLevel as Init.
 */
#include "metagame/upgrades/UnitCardConroller.h"

#include "app/notifications/NotificationVisualizer.h"
#include "app/sound/SoundService.h"
#include "app/ui/ImageController.h"
#include "app/ui/TextController.h"
#include "app/units/UnitConfigService.h"
#include "app/upgrades/Events.h"
#include "app/upgrades/UpgradeService.h"
#include "app/windows/WindowExtensions.h"
#include "engine/tween/Tweens.h"
#include "metagame/upgrades/BuyUpgradeButtons.h"
#include "metagame/widgets/CurrencyFillbar.h"
#include "sdk/events/EventBus.h"
#include "sdk/logger/Logger.h"

namespace metagame {
namespace {

constexpr float PopInSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(UnitCardConroller);
TEXT_SHOWN_WITH(UnitCardConroller, levelTextController, 1);

void UnitCardConroller::OnEnable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Register({this, &UnitCardConroller::OnUpgradeSuccess});
}

void UnitCardConroller::OnDisable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Deregister({this, &UnitCardConroller::OnUpgradeSuccess});
}

bool UnitCardConroller::Init(const std::string& unitId) {
  _unitId = unitId;
  _upgradeable = _upgradeService->TryGetUpgradeable(unitId);
  iconImageController->Show(cardImage);
  if (_upgradeable) {
    iconImageController->Show(_upgradeable->Image());
    if (titleTextController) titleTextController->Show(_upgradeable->Title());
    SetLevel(_unitService->LoadOrCreateUnitData(unitId).level);
  }

  // These also run for an id that cannot be upgraded, so that no part of a reused card keeps the
  // id of the former building.
  buyButton->Init(unitId);
  fillbar->Init(unitId);
  notificationVisualizer->SetId(unitId);
  clickButton->SetOnClick({this, &UnitCardConroller::RequestUpgradeDialog}, unitId);
  return _upgradeable != nullptr;
}

Sequence UnitCardConroller::AnimateIn() {
  // A pop-in still running is first brought to its end. The new tween grows from 0 to the scale it
  // finds on the panel, so one cut off at half size would make half size the new target.
  _inSq.Kill(/*complete=*/true);
  _inSq = Tweens::Sequence()
              .Append(Tweens::Scale(*panel, 0.f, PopInSeconds).From().SetEase(Ease::OutElastic))
              .JoinCallback({this, &UnitCardConroller::PlaySound});
  return _inSq;
}

void UnitCardConroller::SetLevel(int level) {
  // A missing cost is only logged, and the level is still stored and shown.
  if (!_upgradeService->TryGetUpgradeCostsAtLevel(*_upgradeable, level)) {
    Logger::LogWarning(this, "No Cost Found At Level for" + _upgradeable->UnitId());
  }
  _level = level;
  levelTextController->Show(level);
}

void UnitCardConroller::OnUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event) {
  // SetLevel dereferences the building, so a card without one has to stop here even when the id
  // matches.
  if (event.id != _unitId || !_upgradeable) return;
  SetLevel(event.newLevel);
  arrow->SetActive(false);
  arrow->SetActive(true);
}

void UnitCardConroller::RequestUpgradeDialog() {
  WindowExtensions::Open(UpgradeDetailData{WindowID::UpgradeDetailsWindow, RequestType::Push, _unitId});
}

void UnitCardConroller::PlaySound() {
  if (playPopInSound) _soundService->PlaySound(popInSoundId);
}

}  // namespace metagame
