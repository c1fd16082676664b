/*
 * Puts a button on screen for every running special offer and keeps its countdown current. The
 * manager makes buttons from a template, first for the offers already active when it is enabled,
 * then as the shop's signals report new ones. It passes each signal on to the button concerned,
 * which holds the offer and opens its popup on a click. Disabling undoes the subscriptions and
 * empties the list, so that the next enabling starts afresh.
 */
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopService.h"
#include "app/ui/ButtonController.h"
#include "engine/scene/TreeLoader.h"
#include "engine/text/Text.h"
#include "metagame/shop/LocalizedLeftTime.h"

namespace metagame {

/// Shows the time that a special offer has left, and opens it.
class SpecialOfferButtonController final : public Component {
 public:
  const ActiveOfferPtr& Offer() const { return _activeOfferDto; }

  void Initialize(const ActiveOfferPtr& offer) {
    _activeOfferDto = offer;
    buttonController->SetOnClick({this, &SpecialOfferButtonController::ShowOfferPopup});
  }

  void Dispose() {
    _activeOfferDto = nullptr;
    buttonController->SetOnClick(nullptr);
  }

  void UpdateTimeLeft() {
    // With no time to be had, the text keeps what it last showed; zero seconds is still a value
    // and is written.
    if (const auto seconds = ShopExtensions::TryGetLeftSeconds(*_activeOfferDto)) {
      timeLeftText->SetText(localizedLeftTime->GetLeftTimeString(*seconds));
    }
  }

 private:
  void ShowOfferPopup() { ShopExtensions::ShowSpecialOfferPopup(_activeOfferDto); }

  Ref<ButtonController> buttonController;
  Ref<Text> timeLeftText;
  Ref<LocalizedLeftTime> localizedLeftTime;

  ActiveOfferPtr _activeOfferDto;

  FIELDS(Required(buttonController), Required(timeLeftText), Required(localizedLeftTime))
};

/// Keeps one button for each active special offer while it is enabled.
class SpecialOfferButtonManager final : public Component {
  void OnEnable() override {
    SpecialOffers& offers = _shopService->SpecialOffers();
    for (const ActiveOfferPtr& offer : offers.ActiveSpecialOffers()) ActivateButtonForOffer(offer);

    offers.OnSpecialOfferActivated.Add({this, &SpecialOfferButtonManager::ActivateButtonForOffer});
    offers.OnSpecialOfferDeactivated.Add({this, &SpecialOfferButtonManager::OnOfferDeactivated});
    offers.OnSpecialOfferDurationUpdated.Add({this, &SpecialOfferButtonManager::OnOfferDurationUpdated});
  }

  void OnDisable() override {
    SpecialOffers& offers = _shopService->SpecialOffers();
    // Each pair of object and method matches one added in OnEnable, so a signal added there needs
    // its removal here.
    offers.OnSpecialOfferActivated.Remove({this, &SpecialOfferButtonManager::ActivateButtonForOffer});
    offers.OnSpecialOfferDeactivated.Remove({this, &SpecialOfferButtonManager::OnOfferDeactivated});
    offers.OnSpecialOfferDurationUpdated.Remove({this, &SpecialOfferButtonManager::OnOfferDurationUpdated});

    _activeButtons.clear();
    // Takes every child of the parent, also one that was not made here.
    if (buttonParentTransform) DestroyChildren(*buttonParentTransform);
  }

  // Doesn't look for a button that the offer already has: each call adds one.
  void ActivateButtonForOffer(const ActiveOfferPtr& offer) {
    SpecialOfferButtonController& button = Instantiate(*buttonTemplate, buttonParentTransform);
    button.Initialize(offer);
    _activeButtons.emplace_back(&button);
  }

  void OnOfferDeactivated(const ActiveOfferPtr& offer) {
    // Finds the button by the offer given to Initialize; an offer without a button is ignored.
    const auto button = std::ranges::find(_activeButtons, offer, &SpecialOfferButtonController::Offer);
    if (button == _activeButtons.end()) return;

    (*button)->Dispose();
    Destroy(&(*button)->GetGameObject());
    // Comes last, as the iterator is still used above: with buttons for A, B and C, ending B
    // leaves A and C.
    _activeButtons.erase(button);
  }

  void OnOfferDurationUpdated() {
    for (SpecialOfferButtonController* button : _activeButtons) button->UpdateTimeLeft();
  }

  Ref<Transform> buttonParentTransform;
  Ref<SpecialOfferButtonController> buttonTemplate;

  AppServiceField<ShopService> _shopService;
  std::vector<Ref<SpecialOfferButtonController>> _activeButtons;

  FIELDS(buttonParentTransform, Required(buttonTemplate))
};

REGISTER_TYPE(SpecialOfferButtonController, SpecialOfferButtonManager);
MAKES_FROM(SpecialOfferButtonManager, buttonTemplate);

}  // namespace metagame
