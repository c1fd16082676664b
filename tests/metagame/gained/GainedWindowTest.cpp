/*
 * Buys a chest at four screen sizes and checks the order of its opening, the texts on the prize
 * and the size of the card. The shop and the prize window are driven by taps, and the chest is
 * followed by sampling the opacity of its pictures while the game runs. Each round has to collect
 * its prize before the next one starts, since all rounds share one running game.
 */
#include <gtest/gtest.h>

#include "app/gain_tiles/GainedTileController.h"
#include "app/items/ItemConfigs.h"
#include "app/items/ItemService.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Inspection.h"
#include "support/LevelCommands.h"
#include "support/Navigation.h"

namespace metagame {
namespace {

// Gives 0 for an object that is missing or hidden, the opacity for a picture, and 1 for a visible
// object without a picture. A caller can thus poll a name before the object exists.
float Shown(std::string_view name) {
  const auto found = playtest::FindAll(name);
  if (found.empty() || !playtest::IsVisible(*found.front())) return 0.f;
  const Image* image = found.front()->GetComponent<Image>();
  return image ? image->Alpha() : 1.f;
}

// At each shape of the screen the chest drops in shut and rattles a while before it opens, and only then does its
// prize come out: a card at least twice as wide as the smallest thing to tap, with the item's name and its rarity.
TEST(GainedWindow, AChestBoughtForDiamondsOpensBeforeTheEyesAndThenShowsItsPrizeNamedAndRated) {
  playtest::Harness game;
  game.Boot();
  playtest::SkipFirstSession(game);
  AppServiceField<ItemService> items;
  for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}, {768, 1024}, {1280, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    game.Resize(width, height);
    game.Step();
    // Granted in each round, because each screen size buys a chest of its own.
    WalletExtensions::GainCurrencyRequest("Diamonds", 180);
    playtest::Navigation::GoTo(game, WindowID::ShopWindow);
    game.ScrollTo("gold-chest/Pay");
    game.Tap("gold-chest/Pay");

    // Each holds the moment its state was first seen; a later poll does not overwrite it. An empty
    // one means the state was not seen at all.
    std::optional<double> shut, open, prize;
    ASSERT_TRUE(game.WaitFor(
        [&] {
          // Unscaled time, so the measured gaps do not depend on the game's time scale.
          const double now = Time::UnscaledNow();
          if (!shut && Shown("gold-chest/Chest") > 0.f && Shown("gold-chest/Chest/Closed") > 0.5f) shut = now;
          if (!open && Shown("gold-chest/Chest/Open") > 0.5f) open = now;
          if (!prize && Shown("Tiles/Items/item/Prize/Face") > 0.f) prize = now;
          return prize.has_value();
        },
        5.f));
    ASSERT_TRUE(shut && open);
    EXPECT_GT(*open - *shut, 0.4);
    EXPECT_GT(*prize, *open);

    game.Wait(1.f);
    const GameObject& card = *playtest::FindAll("Tiles/Items/item").at(0);
    const auto part = [&](std::string_view path) -> const GameObject& {
      return card.GetTransform().Find(path)->GetGameObject();
    };
    const RarityItemConfig& item =
        *items->TryGetRarityItemConfigByGuid(card.GetComponent<GainedTileController>()->Shown().ID);
    EXPECT_EQ(playtest::ShownText(part("Prize/Name")), item.ItemTypeConfig()->Title().Resolve());
    EXPECT_EQ(playtest::ShownText(part("Prize/Rarity")),
              items->TryGetRarityStyleConfig(item.RarityValue())->RarityTitle().Resolve());
    // The 120 is in canvas units and is scaled to the screen: at a scale of 0.5 the card must be
    // at least 2 * 120 * 0.5 = 120 wide.
    EXPECT_GE(playtest::ScreenBounds(part("Prize/Face")).Width(), 2 * 120.f * Canvas::ScaleFor(std::nullopt));
    game.Tap("gained/Collect");
    // Waits for the button to go, so that the next round does not meet this round's window and
    // prize.
    game.UntilGone("gained/Collect");
  }
}

}  // namespace
}  // namespace metagame
