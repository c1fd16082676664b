#include "app/tracking/TrackingContexts.h"

#include "app/ids/IdContainer.h"
#include "app/ids/ValueContainers.h"
#include "app/wallet/WalletExtensions.h"
#include "sdk/time/TimeService.h"

namespace app {

namespace Parameter = IdContainer::Tracking::Parameter;

void AppTrackingContext::AddContextParameters(ParamDictionary& parameters) {
  parameters.Add(Parameter::DiamondCurrencyAmount, WalletExtensions::GetCurrencyAmount(CurrencyTypes::Diamonds));
  parameters.Add(Parameter::EnergyCurrencyAmount, WalletExtensions::GetCurrencyAmount(CurrencyTypes::Energy));
  parameters.Add(Parameter::CoinsCurrencyAmount, WalletExtensions::GetCurrencyAmount(CurrencyTypes::Coins));
}

void InGameTrackingContext::AddContextParameters(ParamDictionary& parameters) {
  parameters.Add(Parameter::LevelDuration, TimeService::LevelDuration());
  SdkTrackingContext::AddContextParameters(parameters);
}

void MetaGameTrackingContext::AddContextParameters(ParamDictionary& parameters) {
  SdkTrackingContext::AddContextParameters(parameters);
}

}  // namespace app
