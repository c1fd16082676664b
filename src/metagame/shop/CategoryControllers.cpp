#include "metagame/shop/CategoryControllers.h"

#include "app/shop/Events.h"
#include "app/shop/ShopExtensions.h"
#include "engine/ui/ScrollView.h"
#include "metagame/shop/OfferControllers.h"
#include "sdk/events/EventBus.h"
#include "sdk/logger/Logger.h"
#include "sdk/timer/Timer.h"

namespace metagame {

REGISTER_TYPE(CategoryController, HorizontalGroupCategoryController);

namespace {
constexpr float ScrollDelay = 0.4f;
}

void CategoryController::Init(const std::string& categoryId) {
  _currentCategoryId = categoryId;
  const auto offerIds = ShopExtensions::TryGetOfferInstanceIdsForCategory(categoryId);
  if (!offerIds) {
    return Logger::LogWarning(this, "Cannot Set Category Key, Offer Keys not found for category: " + categoryId);
  }

  std::vector<Ref<OfferController>> cards = AllOfferControllers();
  for (std::size_t index = 0; index < offerIds->size(); ++index) {
    if (index == cards.size()) {
      if (!offerTemplate) return Logger::LogWarning(this, "No offers can be generated: the offer template is missing");
      cards.emplace_back(&Instantiate(*offerTemplate, offerParent));
      cards.back()->GetGameObject().SetName((*offerIds)[index]);
      _instantiatedOfferControllers.push_back(cards.back());
    }
    cards[index]->Init({categoryId, (*offerIds)[index]});
  }
}

void CategoryController::OnDisable() {
  for (OfferController* card : std::exchange(_instantiatedOfferControllers, {})) {
    if (card) Destroy(&card->GetGameObject());
  }
}

std::vector<Ref<OfferController>> CategoryController::AllOfferControllers() const {
  std::vector<Ref<OfferController>> cards = offerControllers;
  cards.insert(cards.end(), _instantiatedOfferControllers.begin(), _instantiatedOfferControllers.end());
  return cards;
}

void HorizontalGroupCategoryController::Init(const std::string& categoryId) {
  CategoryController::Init(categoryId);

  const bool showsAnyCard = std::ranges::any_of(
      AllOfferControllers(), [](const OfferController* card) { return card->GetGameObject().IsActiveSelf(); });
  SetActive(showsAnyCard);
  StopScrollDelay();
  if (!showsAnyCard) return;

  _scrollDelayTimer = CountdownTimer::Create("Shop Scroll Delay", ScrollDelay)
                          ->OnComplete({this, &HorizontalGroupCategoryController::Scroll});
}

void HorizontalGroupCategoryController::OnEnable() {
  EventBus<FinishedRefreshShop>::Register({this, &HorizontalGroupCategoryController::OnCategoryRefresh});
}

void HorizontalGroupCategoryController::OnDisable() {
  CategoryController::OnDisable();
  StopScrollDelay();
  EventBus<FinishedRefreshShop>::Deregister({this, &HorizontalGroupCategoryController::OnCategoryRefresh});
}

void HorizontalGroupCategoryController::OnCategoryRefresh() {
  if (IsLive()) Init(_currentCategoryId);
}

void HorizontalGroupCategoryController::StopScrollDelay() {
  if (_scrollDelayTimer) std::exchange(_scrollDelayTimer, nullptr)->Stop();
}

void HorizontalGroupCategoryController::Scroll() { scrollSnap->ScrollToPage(scrollSnap->PageCount() - 1); }

}  // namespace metagame
