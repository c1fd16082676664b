#include "metagame/shop/CategoryControllers.h"

#include <algorithm>
#include <set>

#include "app/shop/Events.h"
#include "app/shop/ShopCategory.h"
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopOffer.h"
#include "app/shop/ShopWindowVisualConfig.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeLoader.h"
#include "engine/ui/ScrollView.h"
#include "metagame/shop/GainableControllers.h"
#include "metagame/shop/OfferControllers.h"
#include "sdk/events/EventBus.h"
#include "sdk/logger/Logger.h"
#include "sdk/timer/Timer.h"

namespace metagame {

REGISTER_TYPE(CategoryController, HorizontalGroupCategoryController);
MAKES_FROM(CategoryController, offerTemplate);
// A category fills the cards that it lists, and copies its template for the rest; one left out would stay blank.
LISTS_EACH(OfferController, CategoryController, offerControllers, "card");

namespace {
constexpr float ScrollDelay = 0.4f;

// A card that a category's template places by hand and names after an offer, such as a hero's card with its portrait,
// is made for that offer; the view gives each placed card the offer at its place in the category's list, so a template
// made for one category and shown with another shows its cards for the wrong offers.
void CheckCardsPlacedForOffers() {
  std::set<std::string, std::less<>> offers;
  for (const Asset* asset : Assets::Loaded()) {
    if (const auto* offer = dynamic_cast<const ShopOfferInstruction*>(asset)) offers.insert(offer->Name());
  }
  for (const Asset* asset : Assets::Loaded()) {
    const auto* visual = dynamic_cast<const CategoryVisualConfig*>(asset);
    const CategoryController* view = visual ? &visual->CategoryTemplate() : nullptr;
    if (!view) continue;
    const auto* direct = dynamic_cast<const DirectPurchaseCategory*>(&visual->ShopCategory());
    const std::vector<Ref<OfferController>>& cards = view->PlacedCards();
    // Cards that the category lists, each, only in another order: the template's cards are made each for its offer,
    // and the list put them out of that order.
    std::vector<std::string> placed;
    std::vector<std::string> listed;
    for (std::size_t i = 0; direct && i < cards.size(); ++i) {
      const std::string& name = cards[i] ? cards[i]->GetGameObject().Name() : "";
      if (!offers.contains(name) || (i < direct->Instructions().size() && direct->Instructions()[i]->Name() == name))
        continue;
      placed.push_back(name);
      listed.push_back(i < direct->Instructions().size() ? direct->Instructions()[i]->Name() : "");
    }
    if (!placed.empty() && std::ranges::is_permutation(placed, listed)) {
      const std::string where = Assets::WhereWritten(visual->CategoryTemplate().GetGameObject());
      Assets::RefuseValue(
          &direct->Instructions(), "instructions",
          fmt::format("lists the offers {} where {} places its cards for them in the order {}; the "
                      "view gives each placed card the offer at its place in the list",
                      fmt::join(listed, ", "), where.empty() ? "the template" : where, fmt::join(placed, ", ")));
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const std::string& name = cards[i] ? cards[i]->GetGameObject().Name() : "";
      if (!offers.contains(name)) continue;
      const bool hasOne = direct && i < direct->Instructions().size();
      if (hasOne && direct->Instructions()[i]->Name() == name) continue;
      const std::string where = Assets::WhereWritten(visual->CategoryTemplate().GetGameObject());
      visual->RefuseTemplate(fmt::format(
          "{} places its card {} for the offer {}, but {} shows {} there; a template whose cards are made for the "
          "offers of one category shows only that one",
          where.empty() ? "the template" : where, i, name, visual->ShopCategory().Path(),
          hasOne ? fmt::format("the offer {}", direct->Instructions()[i]->Name()) : std::string("no offer")));
    }
  }
}

// The cards that a category's template copies for its offers show what each offer grants on the card's views, in
// turn; a view shows only the kinds that it has a way to show (the asset board's pictures, a gained tile). A template
// whose cards are made for another category's offers, as the currencies' copied for the heroes, shows them blank.
void CheckCardsShowOffers() {
  for (const Asset* asset : Assets::Loaded()) {
    const auto* visual = dynamic_cast<const CategoryVisualConfig*>(asset);
    const CategoryController* view = visual ? &visual->CategoryTemplate() : nullptr;
    const OfferController* card = view ? view->OfferTemplate().Get() : nullptr;
    if (!card) continue;
    const std::vector<ShopCategoryAsset::Listing> listings = visual->ShopCategory().Listings();
    for (std::size_t i = view->PlacedCards().size(); i < listings.size(); ++i) {
      const Gainables* gainables = listings[i].gainables;
      if (!gainables || gainables->empty()) continue;
      const std::vector<Ref<GainableControllerBase>>& views = card->GainableViews();
      for (std::size_t v = 0; v < views.size(); ++v) {
        const IGainable& gainable = *(*gainables)[v % gainables->size()];
        if (!views[v] || views[v]->Shows(gainable)) continue;
        const std::string where = Assets::WhereWritten(visual->CategoryTemplate().GetGameObject());
        const std::string given = Assets::WhereWritten(gainable);
        const std::string cardWhere = Assets::WhereWritten(card->GetGameObject());
        visual->RefuseTemplate(fmt::format(
            "{} makes the cards of {} from {}, whose {} has no way to show what the offer {} grants{}; a category's "
            "template is one whose cards show that category's offers",
            where.empty() ? "the template" : where, visual->ShopCategory().Path(),
            cardWhere.empty() ? card->GetGameObject().Name() : cardWhere, views[v]->GetGameObject().Name(),
            listings[i].name, given.empty() ? "" : ", at " + given));
      }
    }
  }
}

/// How well a template's name says a category, by the category's name or its id.
int HowWellNameSaysCategory(const std::string& name, const ShopCategoryAsset& category) {
  return std::max(HowWellNameSays(name, category.Name()), HowWellNameSays(name, category.Id()));
}

// A category's template gives it its look, its ribbon's title and colour: the template named after another category
// of the window, copied from the neighbouring line, shows this category under that one's title. Told at the
// categoryTemplate, naming the category whose it is; a template whose cards cannot show this category's offers is
// told so first, by the rules above.
void CheckTemplatesAreTheirCategories() {
  for (const Asset* asset : Assets::Loaded()) {
    const auto* window = dynamic_cast<const ShopWindowVisualConfig*>(asset);
    if (!window) continue;
    for (const CategoryVisualConfig* visual : window->CategoryVisualConfigs()) {
      if (!visual) continue;
      const std::string& name = visual->CategoryTemplate().GetGameObject().Name();
      const CategoryVisualConfig* owner = nullptr;
      int best = std::max(HowWellNameSaysCategory(name, visual->ShopCategory()), 0);
      for (const CategoryVisualConfig* other : window->CategoryVisualConfigs()) {
        if (!other || &other->ShopCategory() == &visual->ShopCategory()) continue;
        const int says = HowWellNameSaysCategory(name, other->ShopCategory());
        if (says > best) std::tie(owner, best) = std::pair(other, says);
      }
      if (!owner) continue;
      const std::string where = Assets::WhereWritten(visual->CategoryTemplate().GetGameObject());
      visual->RefuseTemplate(fmt::format(
          "{} is the template of the category {} (\"{}\"), while it shows the category {} (\"{}\") here, with the "
          "other's title and look; a category is shown with a template of its own",
          where.empty() ? name : where, owner->ShopCategory().Path(), owner->ShopCategory().Id(),
          visual->ShopCategory().Path(), visual->ShopCategory().Id()));
    }
  }
}

/// Whether an object, resolved, scrolls sideways.
bool ScrollsSideways(const Json& resolved) {
  const Json* view = resolved.IsObject() ? resolved.Find("ScrollView") : nullptr;
  const Json* axis = view && view->IsObject() ? view->Find("axis") : nullptr;
  return axis && axis->IsString() && axis->AsString() == "Horizontal";
}

// A strip of cards scrolls sideways to its last page after a refresh: its scrollSnap is a ScrollView along its row.
// One that scrolls up and down, as a strip made a grid, never shows the cards past the first. Told at the "extends"
// that made it of another kind, or else at the field.
void CheckStripsScrollSideways() {
  std::vector<std::string> faults;  // each once, however many categories share the strip
  for (const HorizontalGroupCategoryController* strip :
       Scenes::FindWrittenComponents<HorizontalGroupCategoryController>()) {
    const ScrollView* view = strip->ScrollSnap();
    if (!view || view->ScrollAxis() == Axis::Horizontal) continue;
    const std::string need =
        fmt::format("its {} scrolls up and down, where the strip's cards go sideways", view->GetGameObject().Name());
    try {
      TreeLoader::ThrowIfMadeOfAnotherKind(view->GetGameObject(), ScrollsSideways, need);
      Assets::RefuseValue(&strip->ScrollSnap(), "HorizontalGroupCategoryController.scrollSnap",
                          need + "; its ScrollView's axis must be Horizontal");
    } catch (const ContentError& error) {
      if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckCardsPlacedForOffers);
REGISTER_CONTENT_CHECK(CheckCardsShowOffers);
REGISTER_CONTENT_CHECK(CheckTemplatesAreTheirCategories);
REGISTER_CONTENT_CHECK(CheckStripsScrollSideways);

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
