/*
 * Picks shop backdrops by object name, feeds those names to the id registry, and redoes a group's
 * layout on every update.
 */
#include "app/ui/SmallComponents.h"

#include "engine/ui/Layout.h"
#include "sdk/id/IdService.h"

namespace app {

REGISTER_TYPE(ShopCardBackDropSelector, UpdateLayoutGroupSize, MetaGameDesignTool);

void ShopCardBackDropSelector::Enable(std::string_view id) {
  // Visits them all, so an id that matches no name leaves every backdrop hidden.
  for (const auto& backDrop : backDropColor) backDrop->SetActive(backDrop->Name() == id);
}

void ShopCardBackDropSelector::AddToIds() const {
  std::vector<std::string> ids;
  for (const auto& backDrop : backDropColor) ids.push_back(backDrop->Name());
  IdService::UpdateAutomatedIdContext("ShopUiOfferColors", ids);
}

void ShopCardBackDropSelector::DebugEnable() {
  AddToIds();
  Enable(debugId);
}

void UpdateLayoutGroupSize::OnUpdate() {
  layoutGroup->ForgetPlaces();
  RebuildLayout(layoutGroup->GetTransform());
}

}  // namespace app
