/*
 * Picks the price that an offer has for one price type and turns it into a button with a label.
 * Init sets _price and _isPriceAvailable before it calls SetButton and SetLabel, which rely on
 * them. Its result tells the offer card whether to show the button. A content check verifies the
 * wordings that the labels look up by key.
 */
#include "metagame/shop/PriceControllers.h"

#include <set>

#include "app/notifications/NotificationVisualizer.h"
#include "app/shop/ShopExtensions.h"
#include "app/ui/ButtonController.h"
#include "app/wallet/Currencies.h"
#include "app/wallet/WalletService.h"
#include "engine/text/Text.h"

namespace metagame {

REGISTER_TYPE(PriceController, PriceWithOldOffer);

namespace {
constexpr float OldPriceMultiplier = 6.f;
}

bool PriceController::Init(const OfferRequestData& offer) {
  const auto choice = ShopExtensions::TryGetFirstAffordableOfPriceTypeOrLast(offer, priceType);
  if (!choice) {
    SetActive(false);
    return false;
  }

  _price = choice->price;
  _isPriceAvailable = _price->GetIsAvailable();
  const auto* walletPrice = dynamic_cast<const WalletPrice*>(_price.get());
  if (notificationVisualizer && walletPrice) notificationVisualizer->SetId(walletPrice->WalletId());

  SetButton(choice->request);
  SetLabel(priceText, PriceExtensions::PriceLabel(*_price));
  // With visibleIfUnavailable, an unavailable price still returns true: the button shows but is
  // not interactable, and its label stays as it was.
  return _isPriceAvailable || visibleIfUnavailable;
}

void PriceController::SetButton(const PurchaseRequestData& request) {
  if (!buttonController) return;
  // The request is captured by value, as a click comes after the choice in Init is gone.
  if (_isPriceAvailable) buttonController->SetOnClick({this, [request] { ShopExtensions::PurchaseRequest(request); }});
  buttonController->SetShouldBeInteractable(_isPriceAvailable);
  buttonController->SetActive(_isPriceAvailable || visibleIfUnavailable);
}

namespace {
constexpr std::string_view Wordings = "shop.buybtn";
constexpr std::string_view AmountName = "amount";
constexpr std::string_view IconName = "icon";

/// A price's wording, which a global variable names, is filled with the amount and the currency's icon alone. There is
/// one for every kind of price that a button can show.
void CheckPriceWordings() {
  // Two fixed keys, plus one for each chest key currency; the set drops repeats between wallets.
  // The key "iap" is required as "shop.buybtn.iap".
  std::set<std::string> keys = {"iap", "default"};
  for (const WalletService* wallet : Assets::LoadAll<WalletService>("config/services/app")) {
    for (const std::string& id : wallet->TryGetCurrencyIdsByType<ChestKeyCurrency>())
      keys.insert(PriceExtensions::ChestKeyWording(id));
  }
  for (const std::string& key : keys) Localization::RequireVariable(fmt::format("{}.{}", Wordings, key));
  const auto wordings = Localization::Globals().Find<VariableGroup>(Wordings);
  if (!wordings) return;
  // Goes over the whole group, so a wording outside the required keys is checked too.
  for (const auto& [key, wording] : wordings->Members()) {
    if (const auto* text = dynamic_cast<const LocalizedVariable*>(wording.get())) {
      Localization::CheckFilledBy(text->Value(), {AmountName, IconName}, fmt::format("{}.{}", Wordings, key));
    }
  }
}
}  // namespace

RUN_AT_START(Localization::NoteNamesFilledByCode({AmountName, IconName}));
REGISTER_CONTENT_CHECK(CheckPriceWordings);

void PriceController::SetLabel(Text* label, const std::optional<PriceLabelArguments>& arguments) const {
  const auto wording = Localization::Globals().Find<LocalizedVariable>(
      fmt::format("{}.{}", Wordings, PriceExtensions::ButtonKey(*_price)));
  if (!wording || !label || !_isPriceAvailable) return;

  LocalizedString text = wording->Value();
  if (arguments) {
    text.SetValue(std::string(AmountName), arguments->amount);
    text.SetValue(std::string(IconName), arguments->icon);
  }
  label->SetText(std::move(text));
}

bool PriceWithOldOffer::Init(const OfferRequestData& offer) {
  // After a false result _price may be null or belong to an earlier offer, and SetLabel
  // dereferences it.
  if (!PriceController::Init(offer)) return false;
  SetLabel(oldPriceText, PriceExtensions::PriceLabel(*_price, OldPriceMultiplier));
  return true;
}

}  // namespace metagame
