/*
 * Holds back a special offer until the map opens with enough progress in the main mode. The
 * trigger listens between Initialize and Dispose, and the category supplies the key of the saved
 * record.
 */
#include "app/shop/SpecialOfferCategory.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "app/level/LevelExtensions.h"
#include "app/windows/Events.h"
#include "sdk/events/EventBus.h"

namespace app {

REGISTER_TYPE(SpecialOfferCategory, LevelReached);

void LevelReached::Initialize(Callback<> callback) {
  EventBus<WindowOpenedEvent>::Register({this, &LevelReached::HandleWindowOpened});
  BaseSpecialOfferActivationTrigger::Initialize(std::move(callback));
}

void LevelReached::Dispose() {
  EventBus<WindowOpenedEvent>::Deregister({this, &LevelReached::HandleWindowOpened});
  BaseSpecialOfferActivationTrigger::Dispose();
}

void LevelReached::CheckReach(const GameModeBase& mode) const { RefusePastLastLevel(mode, levelIndex, "levelIndex"); }

void LevelReached::HandleWindowOpened(const WindowOpenedEvent& event) {
  // Progress is read only as the map opens: with levelIndex 5, a progress of 4 does nothing and 5
  // fires.
  if (event.WindowId == WindowID::Map && LevelExtensions::GetProgressIndex(GameModeId::Main) >= levelIndex) Trigger();
}

// The key comes from the asset's name, so renaming the asset loses its record, and names that
// differ only in case share one.
std::string SpecialOfferCategory::SaveDataKey() const { return boost::to_upper_copy(Name()); }

void SpecialOfferCategory::OnLoaded() {
  if (!activationTrigger) throw ContentError("a special offer needs an activationTrigger");
}

void SpecialOfferCategory::Check() const {
  DirectPurchaseCategory::Check();
  if (activationTrigger) CheckReachedInMode(*activationTrigger);
}

}  // namespace app
