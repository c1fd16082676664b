/*
 * Builds the string keys for a gainable's pictures and texts from its concrete kind. HashedKeyName
 * supplies the part that tells gainables apart, and the icon and amount keys put a prefix before
 * it, while backgrounds have coarser keys of their own. Titles ignore the kind: they use the
 * reference id or the offer key, both through Join.
 */
#include "app/gainables/GainableExtensions.h"

#include "app/gainables/Gainables.h"
#include "app/shop/Requests.h"

namespace app::GainableExtensions {
namespace {

// Null when the gainable is of another kind, so that callers can test one kind after another.
template <class Kind>
const Kind* As(const IGainable& gainable) {
  return dynamic_cast<const Kind*>(&gainable);
}

}  // namespace

std::string HashedKeyName(const IGainable& gainable) {
  if (const auto* item = As<Item>(gainable)) return item->GainableKeyName();
  if (const auto* money = As<Currency>(gainable)) return fmt::format("{}_{}", money->ReferenceId(), money->WalletId());
  // The amount is part of the key, so an id of wood gives wood_1 for one chest and wood_3 for
  // three, each with its own icon and amount text.
  if (const auto* chest = As<Chest>(gainable)) return fmt::format("{}_{}", chest->ChestId(), chest->Amount());
  if (As<RandomBuildingUpgradeCurrency>(gainable)) return "Random_Building_Upgrade";
  if (As<RandomItemUpgradeCurrency>(gainable)) return "Random_Item_Upgrade";
  if (As<ObjectivePoints>(gainable)) return "Objective_Points";
  // A kind without a name leaves IconImageKey and LocalizedAmount with their bare prefix.
  return "";
}

std::string BackgroundImageKey(const IGainable& gainable) {
  if (const auto* item = As<Item>(gainable)) return fmt::format("Background_Rarity_{}", item->Rarity());
  if (const auto* money = As<Currency>(gainable)) return "Background_" + money->WalletId();
  if (As<Chest>(gainable)) return "Background_chest";
  if (As<RandomBuildingUpgradeCurrency>(gainable)) return "Background_Random_Building_Currency";
  if (As<RandomItemUpgradeCurrency>(gainable)) return "Background_Random_Item_Currency";
  if (As<ObjectivePoints>(gainable)) return "Background_Random_Objective_Points";
  return "";
}

std::string IconImageKey(const IGainable& gainable) { return "Foreground_" + HashedKeyName(gainable); }

std::string LocalizedAmount(const IGainable& gainable) { return "GainableAmount_" + HashedKeyName(gainable); }

std::string LocalizedTitleKey(const IGainable& gainable) { return Join(gainable.ReferenceId()); }

std::string LocalizedTitleKey(const OfferRequestData& offer) { return Join(offer.OfferKey); }

std::string Join(const HashedKey& offerKey) { return "OfferTitle_" + offerKey.StringValue(); }

}  // namespace app::GainableExtensions
