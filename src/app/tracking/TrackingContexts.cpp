/*
 * Fills the parameter dictionary of a tracking event with the state of the game at the moment of
 * the call. The app context adds three currency amounts and calls no base. The level and meta game
 * contexts add their own values first, then pass the same dictionary on to SdkTrackingContext. A
 * value whose source is absent is left out, not sent as zero.
 */
#include "app/tracking/TrackingContexts.h"

#include "app/ids/IdContainer.h"
#include "app/ids/ValueContainers.h"
#include "app/level/LevelExtensions.h"
#include "app/wallet/WalletExtensions.h"
#include "ingame/waves/WaveService.h"
#include "ingame/wood/WoodService.h"
#include "sdk/time/TimeService.h"

namespace app {

namespace Parameter = IdContainer::Tracking::Parameter;

void AppTrackingContext::AddContextParameters(ParamDictionary& parameters) {
  parameters.Add(Parameter::DiamondCurrencyAmount, WalletExtensions::GetCurrencyAmount(CurrencyTypes::Diamonds));
  parameters.Add(Parameter::EnergyCurrencyAmount, WalletExtensions::GetCurrencyAmount(CurrencyTypes::Energy));
  parameters.Add(Parameter::CoinsCurrencyAmount, WalletExtensions::GetCurrencyAmount(CurrencyTypes::Coins));
}

void InGameTrackingContext::AddContextParameters(ParamDictionary& parameters) {
  // With no last started mode, both the level and the mode are missing from the event, while the
  // duration is added regardless.
  if (const IGameMode* mode = LevelExtensions::LastStartedGameMode()) {
    parameters.Add(Parameter::LevelId, fmt::to_string(mode->LastStartedLevelIndex()));
    parameters.Add(Parameter::GameMode, mode->GetGameModeId());
  }
  parameters.Add(Parameter::LevelDuration, TimeService::LevelDuration());
  // The field lives only for this check, and is dereferenced only once the service is initialised.
  if (const InGameServiceField<ingame::WaveService> waves; waves.IsInitialized()) {
    parameters.Add(Parameter::WaveNumber, waves->CurrentWaveNr());
  }
  if (const InGameServiceField<ingame::WoodService> wood; wood.IsInitialized()) {
    parameters.Add(Parameter::WoodAmount, wood->CurrentResourceAmount());
  }
  SdkTrackingContext::AddContextParameters(parameters);
}

void MetaGameTrackingContext::AddContextParameters(ParamDictionary& parameters) {
  if (AppServiceField<LevelService>().IsInitialized()) {
    parameters.Add(Parameter::MaxUnlockedLevel, LevelExtensions::GetProgressIndex(GameModeId::Main));
  }
  SdkTrackingContext::AddContextParameters(parameters);
}

}  // namespace app
