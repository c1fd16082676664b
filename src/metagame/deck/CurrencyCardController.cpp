/*
 * Fills a card with one gained currency and animates it in. Init has to come first, as AnimateIn
 * reads the amount it stored.
 */
#include "metagame/deck/CurrencyCardController.h"

#include "app/ui/ImageController.h"
#include "app/ui/TextController.h"
#include "engine/tween/Tweens.h"
#include "metagame/widgets/CurrencyFillbar.h"

namespace metagame {

REGISTER_TYPE(CurrencyCardController);
TEXT_SHOWN_WITH(CurrencyCardController, currencyAmountText, 1);

void CurrencyCardController::Init(const CurrencyAmountData& gained) {
  _gainedCurrencyAmountData = gained;
  if (gained.Currency()) currencyIcon->Show(gained.Currency()->CardImage());
  currencyAmountText->Show(gained.Amount());
  // The cast gives null for other currencies and for a missing one, so the bar is set up for unit
  // cards alone.
  if (const auto* card = dynamic_cast<const UnitCardCurrency*>(gained.Currency()))
    currencyFillbar->Init(card->UnitId());
}

Sequence CurrencyCardController::AnimateIn() {
  // Stops an earlier run, which would otherwise scale the panel too.
  _inSq.Kill();
  _inSq = Tweens::Sequence()
              .Append(Tweens::Scale(*panel, 1.f, 0.3f).From(0.f).SetEase(Ease::OutBack))
              .Append(currencyFillbar->AnimateFromCurrentReduced(_gainedCurrencyAmountData.Amount()));
  return _inSq;
}

}  // namespace metagame
