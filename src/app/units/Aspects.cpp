/*
 * Carries authored effects to units: a container wraps its patches and level aspects in a
 * modification, which then patches or unpatches a config and runs the aspects.
 */
#include "app/units/Aspects.h"

namespace app {

void UnitAspectModification::Patch(IPatchableUnit& unitConfig) const {
  for (const auto& patch : _patches) patch->Patch(unitConfig);
}

void UnitAspectModification::Unpatch(IPatchableUnit& unitConfig) const {
  for (const auto& patch : _patches) patch->Unpatch(unitConfig);
}

void UnitAspectModification::ExecuteAspects(const std::string& categoryId, bool consume) const {
  // An aspect can do anything, also move the list that holds this modification.
  for (const auto& aspect : app::LevelAspects(_levelAspects)) {
    if (consume || !aspect->IsConsumable()) aspect->Execute(categoryId);
  }
}

std::optional<UnitAspectModification> AspectContainer::TryCreateAspectModification(const std::string& sourceId) const {
  if (IsEmpty()) return std::nullopt;

  // Relabels the container's own patches, so modifications made from it earlier show the new
  // source too.
  for (const auto& patch : patches) patch->SetSourceId(sourceId);
  return UnitAspectModification(patches, levelAspects);
}

std::optional<UnitAspectModification> AspectContainer::TryCreateAspectModificationCopy(
    const std::string& source) const {
  if (IsEmpty()) return std::nullopt;

  AspectContainer copy;
  // Deep copies give the patches an identity of their own, and labelling them leaves the
  // originals' labels alone.
  copy.CopyFrom(*this);
  // The index keeps labels apart: source "rune" with two patches gives "rune_clone_0" and
  // "rune_clone_1".
  for (std::size_t i = 0; i < copy.patches.size(); ++i)
    copy.patches[i]->SetSourceId(fmt::format("{}_clone_{}", source, i));
  return UnitAspectModification(std::move(copy.patches), std::move(copy.levelAspects));
}

void AspectContainer::CopyFrom(const AspectContainer& other) {
  if (&other != this) CopyValue(*this, other, {});
}

}  // namespace app
