#include "app/shop/Events.h"
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopService.h"
#include "app/shop/ShopWindowRequests.h"
#include "app/shop/SpecialOfferCategory.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/Layout.h"
#include "metagame/shop/GainableControllers.h"
#include "metagame/shop/LocalizedLeftTime.h"
#include "metagame/shop/OfferControllers.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/events/EventBus.h"

namespace metagame {

/// The panel for the special offers of one rarity.
class SpecialOfferWindowType final : public Component {
 public:
  SpecialOfferRarity Rarity() const { return rarity; }
  /// Where its offer's gains are placed, a tile each.
  const GameObject* TileParent() const { return layoutGroupParent.Get(); }

  void Show(const ActiveOfferPtr& offer) {
    _activeOfferDto = offer;

    const SpecialOfferLocaSettings& texts = offer->SpecialOfferCategory->LocaSettings();
    titleText->SetText(texts.title);
    descriptionText->SetText(texts.description);
    badgeText->SetText(texts.badgeText);
    offerController->Init(offer->OfferRequestData);

    DestroyChildren(layoutGroupParent->GetTransform());
    for (const auto& gainable : offer->OfferInstance->ShopGainables()) {
      TryInstantiateTile(*gainable, *layoutGroupParent, TileScale);
    }

    UpdateTimeLeft();
    DurationUpdated().Add({this, &SpecialOfferWindowType::UpdateTimeLeft});
    SetActive(true);
  }

  void Hide() {
    SetActive(false);
    DestroyChildren(layoutGroupParent->GetTransform());
    DurationUpdated().Remove({this, &SpecialOfferWindowType::UpdateTimeLeft});
  }

 private:
  static constexpr float TileScale = 0.7f;

  static Signal<>& DurationUpdated() { return ShopExtensions::Shop().SpecialOffers().OnSpecialOfferDurationUpdated; }

  void UpdateTimeLeft() {
    if (const auto seconds = ShopExtensions::TryGetLeftSeconds(*_activeOfferDto)) {
      timeLeftText->SetText(localizedLeftTime->GetLeftTimeString(*seconds));
    }
  }

  Ref<GameObject> layoutGroupParent;
  Ref<OfferController> offerController;
  Ref<Text> timeLeftText;
  Ref<LocalizedLeftTime> localizedLeftTime;
  Ref<Text> titleText;
  Ref<Text> descriptionText;
  Ref<Text> badgeText;
  SpecialOfferRarity rarity = SpecialOfferRarity::Green;

  ActiveOfferPtr _activeOfferDto;

  FIELDS(Required(layoutGroupParent), Required(offerController), Required(timeLeftText), Required(localizedLeftTime),
         Required(titleText), Required(descriptionText), Required(badgeText), rarity)
};

/// Shows one special offer on the panel of its rarity, and closes when that offer is paid. A second offer takes the
/// place of the first.
class SpecialOfferWindow final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::SpecialOffer; }

 private:
  void OnCreate() override {
    BaseWindow::OnCreate();
    for (SpecialOfferWindowType* panel : windowInstances) panel->SetActive(false);
  }

  void OnOpen(const IWindowData& windowData) override {
    const auto* request = windowData.As<SpecialOfferWindowData>();
    if (!request) return;

    OnClose();
    _activeOfferDto = request->ActiveOfferDto;
    EventBus<ShopPaymentSuccessEvent>::Register({this, &SpecialOfferWindow::OnPurchaseSuccess});

    const auto panel = std::ranges::find(windowInstances, _activeOfferDto->Rarity, &SpecialOfferWindowType::Rarity);
    if (panel == windowInstances.end()) return;
    _activeWindowInstance = *panel;
    _activeWindowInstance->Show(_activeOfferDto);
  }

  void OnClose() override {
    if (!std::exchange(_activeOfferDto, nullptr)) return;
    EventBus<ShopPaymentSuccessEvent>::Deregister({this, &SpecialOfferWindow::OnPurchaseSuccess});
    if (const auto panel = std::exchange(_activeWindowInstance, nullptr)) panel->Hide();
  }

  void OnPurchaseSuccess(const ShopPaymentSuccessEvent& event) {
    if (_activeOfferDto && _activeOfferDto->OfferRequestData == event.OfferRequestData) CloseCurrentWindow();
  }

  std::vector<Ref<SpecialOfferWindowType>> windowInstances;

  Ref<SpecialOfferWindowType> _activeWindowInstance;
  ActiveOfferPtr _activeOfferDto;

  FIELDS_WITH(BaseWindow, Distinct(windowInstances))
};

namespace {

/// A panel places each gain of its rarity's offers in a tile of its grid, which holds so many: the further ones fall
/// out of it, over the panel's timer and price. Told at the offer's gains.
void CheckOffersFitTheirPanels() {
  std::vector<std::string> faults;  // each once, however many trees hold the panel
  for (const SpecialOfferWindowType* panel : Scenes::FindWrittenComponents<SpecialOfferWindowType>()) {
    const auto* grid = panel->TileParent() ? panel->TileParent()->GetComponent<GridLayout>() : nullptr;
    const std::optional<int> holds = grid ? grid->Holds() : std::nullopt;
    if (!holds) continue;
    for (const Asset* asset : Assets::Loaded()) {
      const auto* category = dynamic_cast<const SpecialOfferCategory*>(asset);
      if (!category || category->Rarity() != panel->Rarity()) continue;
      for (const ShopOfferInstruction* offer : category->Instructions()) {
        if (!offer || std::cmp_less_equal(offer->Terms().shopGainables.size(), *holds)) continue;
        try {
          Assets::RefuseValue(&offer->Terms().shopGainables, "shopGainables",
                              fmt::format("the offer gives {}, and the {} panel's {} has room for {} tiles; the "
                                          "others would fall out of the panel",
                                          offer->Terms().shopGainables.size(), EnumName(panel->Rarity()),
                                          panel->TileParent()->Name(), *holds));
        } catch (const ContentError& error) {
          if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
        }
      }
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_TYPE(SpecialOfferWindowType, SpecialOfferWindow);
REGISTER_CONTENT_CHECK(CheckOffersFitTheirPanels);
// The window hides every panel of its list and shows the one of the offer's rarity; one left out would stay shown.
LISTED_BY(SpecialOfferWindowType, SpecialOfferWindow, windowInstances);

}  // namespace metagame
