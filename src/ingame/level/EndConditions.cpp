/*
 * Ends a level on events: the clearing of all waves wins it, and the death of a unit of one
 * category loses it. Each condition holds its handler from Initialize to Dispose, and without one
 * it does nothing. It tells the handler of the result first and then requests the result window
 * after a delay. The revive variant puts an offer between the death and the loss.
 */
#include "ingame/level/EndConditions.h"

#include "app/services/ServiceField.h"
#include "engine/tween/Tweens.h"
#include "ingame/revive/ReviveService.h"
#include "ingame/ui/Events.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"
#include "ingame/waves/Events.h"

namespace ingame {
namespace {

void RequestWindowAfter(float delay, IngameWindowId windowId) {
  const auto request = [windowId] { EventBus<InGameUiWindowRequestEvent>::Raise({windowId}); };
  // Unscaled, so that the window still comes if the game's time scale is zero.
  Tweens::DelayedCall(delay, Callback<>::Unowned(request)).Unscaled();
}

}  // namespace

REGISTER_TYPE(ClearAllWaves, UnitDied, ReviveFailedAfterUnitDied);

void ClearAllWaves::Initialize(ILevelWonHandler& handler) {
  _wonHandler = &handler;
  EventBus<AllWavesClearedEvent>::Register({this, &ClearAllWaves::Win});
}

void ClearAllWaves::Dispose() {
  _wonHandler = nullptr;
  EventBus<AllWavesClearedEvent>::Deregister({this, &ClearAllWaves::Win});
}

void ClearAllWaves::Win() {
  if (!_wonHandler) return;
  _wonHandler->LevelWon();
  RequestWindowAfter(ingameWindowDelay, IngameWindowId::InGameLevelWonWindow);
}

void UnitDied::Initialize(ILevelFailHandler& handler) {
  _gameMode = &handler;
  EventBus<UnitDiedEvent>::Register({this, &UnitDied::HandleUnitDied});
}

void UnitDied::Dispose() {
  _gameMode = nullptr;
  EventBus<UnitDiedEvent>::Deregister({this, &UnitDied::HandleUnitDied});
}

// Lets through only the pairs of FailReasonOfCategory. Hero with HeroDied passes, Hero with
// TownHouseDied is refused at levelFailReason, and a known category without a row in the table is
// refused at unitCategoryId.
void UnitDied::Check() const {
  // An id that is no category or reason at all is the name check's, which gives the nearest.
  if (std::ranges::count(UnitCategoryKind::Known(), unitCategoryId) == 0 ||
      std::ranges::count(FailReasonKind::Known(), levelFailReason) == 0)
    return;
  const auto reason = std::ranges::find(FailReasonOfCategory, std::string_view(unitCategoryId),
                                        &std::pair<std::string_view, std::string_view>::first);
  if (reason == std::end(FailReasonOfCategory)) {
    const auto losing = FailReasonOfCategory |
                        std::views::transform([](const auto& pair) { return fmt::format("\"{}\"", pair.first); });
    Assets::RefuseValue(&unitCategoryId, "unitCategoryId",
                        fmt::format("the death of a unit of the category \"{}\" loses no level; only {} can",
                                    unitCategoryId, fmt::join(losing, " and ")));
  }
  if (levelFailReason == reason->second) return;
  Assets::RefuseValue(&levelFailReason, "levelFailReason",
                      fmt::format("a level lost with a \"{}\" unit is lost for the reason \"{}\", not \"{}\"",
                                  unitCategoryId, reason->second, levelFailReason));
}

void UnitDied::HandleUnitDied(const UnitDiedEvent& event) {
  if (_gameMode && event.Unit->CategoryId() == unitCategoryId) OnUnitDied();
}

void ReviveFailedAfterUnitDied::OnUnitDied() {
  // The revive service gets the loss as a callback, to run if the offer comes to nothing. When it
  // returns false no offer was made, so the loss has to be run here, or the level would go on
  // without the unit.
  const Callback<> fail{this, &ReviveFailedAfterUnitDied::LevelFailed};
  if (!InGameServiceField<ReviveService>()->TryShowReviveWindow(unitCategoryId, fail)) fail();
}

void UnitDied::LevelFailed() {
  // A revive offer can stay open for a while, so its callback may arrive after Dispose has cleared
  // the handler.
  if (!_gameMode) return;
  _gameMode->LevelFail(levelFailReason);
  RequestWindowAfter(ingameWindowDelay, IngameWindowId::InGameLevelLostWindow);
}

}  // namespace ingame
