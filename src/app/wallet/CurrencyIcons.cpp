/*
 * Checks written scenes for icons that contradict the currency shown beside them. Declarations
 * pair a wallet id with a function that finds the icon from a component; the check runs each of
 * them on every component, inactive ones included, and compares the sprite found with the icons of
 * the wallet's currencies. Mismatches are gathered first and thrown as one error, so a single run
 * reports them all.
 */
#include "app/wallet/CurrencyIcons.h"

#include <set>

#include "app/wallet/WalletService.h"
#include "engine/assets/Documents.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace app {
namespace {

std::vector<std::pair<std::string, CurrencyIcons::Find>>& Declared() {
  // Built on the first call, so a declaration made at start does not depend on the order in which
  // source files are initialised.
  static std::vector<std::pair<std::string, CurrencyIcons::Find>> declared;
  return declared;
}

/// An icon beside which the code shows one currency does not show another's: a counter named for the coins whose icon
/// is the diamonds' would show the diamonds' balance beside the coin. A sprite that is no currency's icon may be meant,
/// and is left alone.
void CheckCurrencyIconsShowTheirCurrency() {
  std::vector<const BaseCurrency*> currencies;
  for (const WalletService* wallet : Assets::LoadAll<WalletService>("config/services/app")) {
    for (const BaseCurrency* currency : wallet->TryGetCurrenciesByType<BaseCurrency>()) currencies.push_back(currency);
  }
  // Without the test of `sprite`, an image with no sprite would match the first currency that has
  // no icon.
  const auto withIcon = [&](const Sprite* sprite) -> const BaseCurrency* {
    const auto found = std::ranges::find(currencies, sprite, &BaseCurrency::Icon);
    return sprite && found != currencies.end() ? *found : nullptr;
  };
  // A set, so that the same message from several components is reported once, and in sorted order.
  std::set<std::string> faults;
  for (const auto& [path, root] : Scenes::AllWritten()) {
    for (const Component* component : root->GetComponentsInChildren<Component>(/*includeInactive=*/true)) {
      for (const auto& [walletId, find] : Declared()) {
        const auto shown = find(*component);
        const Image* image = shown ? shown->icon->GetComponent<Image>() : nullptr;
        if (!image) continue;
        const auto expected = std::ranges::find(currencies, walletId, &BaseCurrency::WalletID);
        const BaseCurrency* other = withIcon(image->GetSprite());
        // Icons are compared, not currencies: when two currencies share one sprite, `withIcon`
        // gives the first of them, which need not be the declared one. A non-null `other` also
        // means that the image has a sprite, which the message below reads.
        if (expected == currencies.end() || !other || other->Icon() == (*expected)->Icon()) continue;
        const JsonPlace* place = PlaceOfValue(shown->chosenBy);
        std::string where = place ? Documents::Describe(*place) : "";
        // With no known place, the scene path and field serve: "menu" and "Image.sprite" give
        // "menu.json: Image.sprite".
        if (where.empty()) {
          const std::string written = Assets::WhereWritten(component->GetGameObject());
          where = fmt::format("{}{}{}", written.empty() ? path + ".json" : written,
                              written.find(": ") == std::string::npos ? ": " : ".", shown->field);
        }
        const std::string theirs = (*expected)->Icon() ? (*expected)->Icon()->Path() : std::string("not given");
        const std::string& sprite = image->GetSprite()->Path();
        faults.insert(
            shown->namesCounter
                ? fmt::format("{}: names a counter whose icon, {}, shows {}, the icon of the {}; the code "
                              "shows the {} in it, whose icon is {}",
                              where, shown->icon->Name(), sprite, other->WalletID(), walletId, theirs)
                : fmt::format("{}: {} is the icon of the {}; the code shows the {} beside it, whose icon is {}", where,
                              sprite, other->WalletID(), walletId, theirs));
      }
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckCurrencyIconsShowTheirCurrency);

void CurrencyIcons::Declare(std::string walletId, Find find) { Declared().emplace_back(std::move(walletId), find); }

// Gives the address of the sprite field, not the sprite, because `PlaceOfValue` looks up where
// that field was written.
const void* CurrencyIcons::SpriteField(const Transform& icon) {
  const Image* image = icon.GetComponent<Image>();
  return image ? FieldList::Of(*image).Find("sprite")->value : nullptr;
}

}  // namespace app
