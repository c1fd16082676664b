/*
 * Runs the screen on which a hero is viewed, unlocked and selected. The screen passes DisplayHero
 * to the card list as its callback, so building the list also fills the large view as soon as the
 * current hero's card highlights itself. DisplayHero remembers the card, and a later tap on the
 * select button reads the hero from it and moves the selected mark onto it. A finished shop
 * refresh runs the same Build again.
 */
#include <cmath>

#include "app/heroes/HeroModels.h"
#include "app/heroes/HeroSelectionService.h"
#include "app/shop/Events.h"
#include "app/ui/ButtonController.h"
#include "app/ui/TextController.h"
#include "app/units/HeroConfig.h"
#include "engine/text/Text.h"
#include "metagame/heroes/HeroCards.h"
#include "metagame/shop/OfferControllers.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/events/EventBus.h"

namespace metagame {

/// A hero's name, story and base values.
class HeroStatPanelController final : public Component {
 public:
  void ShowStat(const HeroSelectionConfig& hero) {
    const UnitConfig& unit = *hero.HeroConfig();
    // The cooldown is the time between shots, so its inverse is the rate; a cooldown of 0 shows a
    // rate of 0 instead of dividing by it.
    const double shotsPerSecond = unit.BaseCooldown() > 0.f ? 1.f / unit.BaseCooldown() : 0.f;

    dmgText->SetText(std::to_string(unit.BaseDamage()));
    healthText->SetText(std::to_string(unit.BaseHealth()));
    movementSpeedText->SetText(fmt::to_string(unit.BaseSpeed()));
    // Rounds to two decimals: a cooldown of 0.3 gives 3.333, then 333 after scaling and rounding,
    // and shows 3.33.
    shotSpeedText->SetText(fmt::to_string(std::nearbyint(shotsPerSecond * 100.) / 100.));
    // The config holds a fraction: 0.05 shows as 5.00 %.
    heathPerWaveText->SetText(fmt::format("{:.2f} %", unit.BaseHeathPerWavePercent() * 100.));
    titleController->Show(hero.Title());
    descriptionController->Show(hero.Description());
  }

 private:
  Ref<Text> dmgText;
  Ref<Text> healthText;
  Ref<Text> shotSpeedText;
  Ref<Text> movementSpeedText;
  Ref<Text> heathPerWaveText;
  Ref<TextController> titleController;
  Ref<TextController> descriptionController;

  FIELDS(Required(dmgText), Required(healthText), Required(shotSpeedText), Required(movementSpeedText),
         Required(heathPerWaveText), Required(titleController), Required(descriptionController))
};

/// The highlighted hero in large, with the button that selects it or the offer that unlocks it.
class HighlightedHeroPanelController final : public Component {
 public:
  void DisplayHero(HeroSelectableController& card) {
    _card = &card;
    const HeroSelectionConfig& hero = card.Hero();
    heroMetaGamePlacer->InstantiateHero(hero);
    heroStatPanelController->ShowStat(hero);

    const bool isUnlocked = hero.IsUnlocked();
    // The handler reads _card when tapped, so it acts on the card shown last.
    selectHeroButton->SetOnClick({this, &HighlightedHeroPanelController::TrySelect});
    selectHeroButton->SetActive(isUnlocked);
    offerController->SetActive(!isUnlocked);
    if (!isUnlocked) offerController->Init(hero.OfferRequestData());
    // Comes after the button's SetActive above, which would otherwise bring back the button that
    // MarkSelected hides for the current hero.
    if (HeroSelectionExtension::IsCurrentHero(hero)) MarkSelected();
  }

 private:
  void TrySelect() {
    // When the selection fails, the button stays and the mark remains on the card that had it.
    if (HeroSelectionExtension::TrySelectHero(_card->Hero())) MarkSelected();
  }

  void MarkSelected() {
    selectHeroButton->SetActive(false);
    _card->Carry(*selectedVisualTransform);
  }

  Ref<HeroMetaGamePlacer> heroMetaGamePlacer;
  Ref<HeroStatPanelController> heroStatPanelController;
  Ref<OfferController> offerController;
  Ref<ButtonController> selectHeroButton;
  Ref<Transform> selectedVisualTransform;

  Ref<HeroSelectableController> _card;

  FIELDS(Required(heroMetaGamePlacer), Required(heroStatPanelController), Required(offerController),
         Required(selectHeroButton), Required(selectedVisualTransform))
};

/// Where heroes are compared, bought and chosen. Each refresh of the shop rebuilds it round the current hero.
class HeroSelectionScreen final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::HeroSelectionScreen; }

 private:
  void OnOpen(const IWindowData&) override {
    Build();
    // Registers only while the window does not yet count as open, so an OnOpen that finds it open
    // rebuilds the cards without a second registration.
    if (!IsOpen()) EventBus<FinishedRefreshShop>::Register({this, &HeroSelectionScreen::OnShopRefreshed});
  }

  void OnClose() override {
    heroSelection->Dispose();
    EventBus<FinishedRefreshShop>::Deregister({this, &HeroSelectionScreen::OnShopRefreshed});
  }

  void OnShopRefreshed() {
    // Registration happens before the window counts as open, so a refresh may arrive in between;
    // it is passed over, as OnOpen has just built the cards.
    if (IsOpen()) Build();
  }

  void Build() {
    // Comes before the cards are made, because their price tags and the large view read whether a
    // hero is unlocked.
    HeroSelectionExtension::UnlockIapPurchasedHeroes();
    heroSelection->Init({highlightedHeroPanelController.Get(), &HighlightedHeroPanelController::DisplayHero});
  }

  Ref<HighlightedHeroPanelController> highlightedHeroPanelController;
  Ref<HeroSelectionPanelController> heroSelection;

  FIELDS_WITH(BaseWindow, highlightedHeroPanelController, Required(heroSelection))
};

REGISTER_TYPE(HeroStatPanelController, HighlightedHeroPanelController, HeroSelectionScreen);

}  // namespace metagame
