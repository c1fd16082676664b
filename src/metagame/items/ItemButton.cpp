#include "engine/ui/Image.h"
#include "sdk/Prelude.h"

namespace metagame {

/// A fixed tile that shows a kind of item at a rarity, as its template says.
class ItemButton final : public Component {
 public:
  enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };
  enum class ItemType { Bow, Cape, Hammer, Hat, Pet, Ring };

 private:
  void OnStart() override {
    tile->SetSprite(tiles.at(static_cast<std::size_t>(rarity)));
    itemImage->SetSprite(itemImageOverriede ? itemImageOverriede : items.at(static_cast<std::size_t>(itemType)));
  }

  Ref<Image> tile;
  Ref<Image> itemImage;

  /// One for each rarity and for each kind, in their order.
  std::vector<const Sprite*> tiles;
  std::vector<const Sprite*> items;
  const Sprite* itemImageOverriede = nullptr;
  Rarity rarity = Rarity::Common;
  ItemType itemType = ItemType::Bow;

  FIELDS(Required(tile), Required(itemImage), Counted(Required(tiles), 5, "the rarities, from common to legendary"),
         Counted(Required(items), 6, "the kinds of item, in their order"), itemImageOverriede, rarity, itemType)
};

REGISTER_TYPE(ItemButton);

}  // namespace metagame
