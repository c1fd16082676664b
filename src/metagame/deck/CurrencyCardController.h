#pragma once

#include "app/wallet/Currencies.h"
#include "engine/tween/Tween.h"

namespace app {
class ImageController;
class TextController;
}  // namespace app

namespace metagame {

class UnitCurrencyFillbar;

/// A card with one gained amount. For a building's currency, its bar shows how much nearer the next level has come.
class CurrencyCardController final : public Component {
 public:
  void Init(const CurrencyAmountData& gained);
  Sequence AnimateIn();

 private:
  Ref<Transform> panel;
  Ref<ImageController> currencyIcon;
  Ref<TextController> currencyAmountText;
  Ref<UnitCurrencyFillbar> currencyFillbar;

  CurrencyAmountData _gainedCurrencyAmountData;
  Sequence _inSq;

  FIELDS(Required(panel), Required(currencyIcon), Required(currencyAmountText), Required(currencyFillbar))
};

}  // namespace metagame
