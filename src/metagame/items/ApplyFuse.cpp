/*
 * Fills the window shown after a fusion from the guid in its window data. The item is looked up as
 * it is now, already at its new rarity; the slots and the compare panel reach the earlier rarity
 * through offsets of their own. The style of the new rarity gives the colour for the particles and
 * images, and the item gives the rarity's name and description.
 */
#include "app/items/ItemService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "metagame/items/ForgePanel.h"
#include "metagame/items/ItemDetailsWidgets.h"
#include "metagame/windows/BaseWindow.h"

namespace metagame {
namespace {

// Stands in when the item is not found or its rarity has no style.
constexpr Color ColorWithoutStyle{0.f, 1.f, 0.f, 1.f};

}  // namespace

/// Celebrates a fused item in the colour of its new rarity, and says what it has gained.
class ApplyFuse final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::ItemApplyFuse; }

 private:
  void OnOpen(const IWindowData& windowData) override;
  void Init(const std::string& fusedItemGuid);
  void Tint(Color color);

  /// All show the fused item, each with its own rarity offset.
  Ref<FuseItemSlotController> fusedItem;
  std::vector<Ref<FuseItemSlotController>> fuseTargetItemSlotControllers;

  std::vector<Ref<ParticleSystem>> particlesToTint;
  std::vector<Ref<Image>> imagesToTint;
  Ref<FuseStatComparePanel> fuseStatComparePanel;
  Ref<RarityTextController> rarityText;
  Ref<TextController> rarityDescription;
  AppServiceField<ItemService> _itemService;

  FIELDS_WITH(BaseWindow, Required(fusedItem),
              Distinct(Counted(Required(fuseTargetItemSlotControllers), app::FuseItemCount,
                               "the items that a fuse takes")),
              Distinct(particlesToTint), Distinct(imagesToTint), Required(fuseStatComparePanel), Required(rarityText),
              Required(rarityDescription))
};

REGISTER_TYPE(ApplyFuse);

void ApplyFuse::OnOpen(const IWindowData& windowData) {
  // Window data of another type fills nothing in.
  if (const auto* request = windowData.As<ItemGuidWindowData>()) Init(request->Guid);
}

void ApplyFuse::Init(const std::string& fusedItemGuid) {
  fusedItem->Init(fusedItemGuid);
  fusedItem->SetActive(true);
  for (const auto& slot : fuseTargetItemSlotControllers) {
    slot->Init(fusedItemGuid);
    slot->SetActive(true);
  }
  // The guid is that of the finished item, so the panel needs a rarityDelta of -1 here: an item
  // now at rarity 3 is then compared as 2 beside 3.
  fuseStatComparePanel->ShowComparison(true, fusedItemGuid);

  const RarityItemConfig* item = _itemService->TryGetRarityItemConfigByGuid(fusedItemGuid);
  const RarityStyleConfig* style = item ? _itemService->TryGetRarityStyleConfig(item->RarityValue()) : nullptr;
  // Runs even for an unknown item, so the effects take the fallback colour and not that of the
  // last fusion; only the texts below need the item.
  Tint(style ? style->Tintcolor() : ColorWithoutStyle);
  if (!item) return;
  rarityText->SetTextAndStyle(item->RarityValue());
  rarityDescription->Show(item->Description());
}

void ApplyFuse::Tint(Color color) {
  for (const auto& particles : particlesToTint) particles->SetStartColor(color);
  for (const auto& image : imagesToTint) image->SetColor(color);
}

}  // namespace metagame
