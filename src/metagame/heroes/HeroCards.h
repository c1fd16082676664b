#pragma once

#include "sdk/Prelude.h"

namespace engine {
class Text;
}

namespace app {
class ButtonController;
class FillbarController;
class HeroSelectionConfig;
class ImageController;
class WalletPrice;
}  // namespace app

namespace metagame {

/// The tag on a locked hero's card: the first price of its offer, in one of three looks.
class PriceDisplayController final : public Component {
 public:
  void Init(const HeroSelectionConfig& hero);

 private:
  void ShowWalletPrice(const WalletPrice& price, const HeroSelectionConfig& hero);

  Ref<Text> iapPriceDisplay;
  Ref<Text> diamondPriceDisplay;
  Ref<FillbarController> heroCardPriceDisplay;

  FIELDS(Required(iapPriceDisplay), Required(diamondPriceDisplay), Required(heroCardPriceDisplay))
};

/// One hero's card.
class HeroSelectableController final : public Component {
 public:
  using Highlight = Callback<HeroSelectableController&>;

  /// The current hero's card highlights itself at once.
  void Init(const HeroSelectionConfig& config, const Highlight& highlight);
  const HeroSelectionConfig& Hero() const { return *_heroSelectionConfig; }

  /// Makes a mark this card's child, in the same local place.
  void Carry(Transform& mark) { mark.SetParent(&GetTransform(), /*keepWorldPlacement=*/false); }

 private:
  Ref<ImageController> imageController;
  Ref<ButtonController> button;
  Ref<PriceDisplayController> priceDisplayController;

  const HeroSelectionConfig* _heroSelectionConfig = nullptr;

  FIELDS(Required(imageController), Required(button), Required(priceDisplayController))
};

/// The cards of all heroes, with a frame behind the highlighted one.
class HeroSelectionPanelController final : public Component {
 public:
  void Init(HeroSelectableController::Highlight showHero);
  void Dispose() { _showHero = nullptr; }

 private:
  void DestroyAllChildren();
  void HighlightHero(HeroSelectableController& card);

  Ref<HeroSelectableController> heroSelectableControllerTemplate;
  Ref<Transform> heroSelectablesParent;
  Ref<ImageController> highlightImageController;

  HeroSelectableController::Highlight _showHero;

  FIELDS(Required(heroSelectableControllerTemplate), Required(heroSelectablesParent),
         Required(highlightImageController))
};

}  // namespace metagame
