#pragma once

#include "sdk/Prelude.h"

namespace engine {
class ScrollView;
}

namespace sdk {
class CountdownTimer;
}

namespace metagame {

class OfferController;

/// Shows a category's offers: on the cards placed in its template first, then on copies of the card template.
class CategoryController : public Component {
 public:
  virtual void Init(const std::string& categoryId);
  /// The cards placed in the template by hand, which show the category's first offers.
  const std::vector<Ref<OfferController>>& PlacedCards() const { return offerControllers; }
  /// The card copied for each offer past those.
  const Ref<OfferController>& OfferTemplate() const { return offerTemplate; }

 protected:
  void OnDisable() override;
  std::vector<Ref<OfferController>> AllOfferControllers() const;

  std::string _currentCategoryId;

 private:
  Ref<OfferController> offerTemplate;
  Ref<Transform> offerParent;
  std::vector<Ref<OfferController>> offerControllers;

  std::vector<Ref<OfferController>> _instantiatedOfferControllers;

  FIELDS(offerTemplate, offerParent, Distinct(offerControllers))
};

/// A strip that glides to its last card. Unlike the plain view it follows the shop's refreshes, and hides when empty.
class HorizontalGroupCategoryController final : public CategoryController {
 public:
  void Init(const std::string& categoryId) override;
  const Ref<ScrollView>& ScrollSnap() const { return scrollSnap; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCategoryRefresh();
  void StopScrollDelay();
  void Scroll();

  Ref<ScrollView> scrollSnap;

  std::shared_ptr<CountdownTimer> _scrollDelayTimer;

  FIELDS_WITH(CategoryController, Required(scrollSnap))
};

}  // namespace metagame
