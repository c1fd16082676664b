/*
 * Covers four independent helpers: component pools, the asset board, the build tool's
 * configuration and the quick sort. The tests share no state beyond the small asset and component
 * types declared here for the pools. Each builds its subject directly from inline JSON or plain
 * values, without starting any services.
 */
#include <gtest/gtest.h>

#include "app/asset_board/AssetBoardService.h"
#include "app/build_config/BuildTool.h"
#include "app/pool/KeyedComponentPool.h"
#include "app/sorter/GenericQuickSort.h"
#include "engine/render/Sprite.h"
#include "support/Testing.h"

namespace app {
namespace {

struct Kind : Asset {};

struct PooledThing final : Component {
  // Records every call instead of a flag, so that a second initialization of a reused item would
  // show up as a second entry.
  void Initialize(const Kind& kind) { initializedWith.push_back(&kind); }

  std::vector<const Kind*> initializedWith;
};

REGISTER_TYPE(PooledThing);

TEST(KeyedComponentPoolTest, InitializesEachItemOnceAndOnlyThrowablePoolsAreForgotten) {
  const auto* original = test::Spawn(R"({"PooledThing": {}})").GetComponent<PooledThing>();
  const Kind kind;
  OfferInteractablePoolDictionary<PooledThing, const Kind> offers;
  offers.AddPool(0, original, kind);
  PooledThing& thing = *offers.GetItem(kind);
  // Clearing must leave this pool usable: the item handed out earlier can still be returned, and
  // the next request yields the same object without initializing it again.
  offers.ClearAllPools();
  offers.ReturnItemBackToPool(kind, thing);
  EXPECT_EQ(offers.GetItem(kind), &thing);
  EXPECT_EQ(thing.initializedWith, std::vector{&kind});

  ThrowableComponentPoolDictionary<PooledThing, const Kind> throwables;
  throwables.AddPool(1, original, kind);
  throwables.ClearAllPools();
  // A throwable pool is gone after clearing, so asking for an item gives null and logs exactly one
  // error.
  EXPECT_EQ(throwables.GetItem(kind), nullptr);
  EXPECT_EQ(test::TakeErrors().size(), 1u);
}

TEST(AssetBoardTest, LaterDataWinsOnTheBoardAndEarlierEntriesWithinTheirData) {
  auto& service = test::MakeAsset<AssetBoardService>(R"({"type": "AssetBoardService", "assetBoards": [
    {"entries": [{"keyName": "a", "value": {"spriteValue": "art/icons/coin"}}]},
    {"entries": [{"keyName": "a", "valueType": "LocalizationString", "value": {"localizationStringValue": "Kit/PLUS"}}]}]})");
  const Sprite* wood = &Assets::Load<Sprite>("art/icons/wood");
  // The second data already defines "a" as a text, so this sprite comes too late and is ignored.
  // That text in turn beats the coin sprite of the first data, while "b" has no rival and keeps
  // the wood sprite.
  service.AssetBoardDatas()[1]->AddEntry({"a", wood});
  service.AssetBoardDatas()[1]->AddEntry({"b", wood});
  service.RefreshAssetBoard();

  EXPECT_FALSE(service.Board().TryGetValue<const Sprite*>(AssetBoardKey("a")));
  EXPECT_EQ(service.Board().TryGetValue<LocalizedString>(AssetBoardKey("a")).value().Key(), "PLUS");
  EXPECT_EQ(service.Board().TryGetValue<const Sprite*>(AssetBoardKey("b")), wood);
}

TEST(BuildToolTest, HasTheProgramsVersionNeedsABuildAndTakesNoPassword) {
  EXPECT_EQ(Assets::Load<BuildTool>("config/build-tool").buildVersion.ApplicationVersion(), Application::Version());
  EXPECT_THROW(test::MakeAsset<BuildTool>(R"({"type": "BuildTool", "buildConfig": {"type": "MultiBuildConfig"}})"),
               ContentError);
  EXPECT_THROW(test::MakeAsset<BuildConfig>(R"({"type": "AndroidBuildConfig", "keyStorePass": "x"})"), ContentError);
}

TEST(GenericQuickSortTest, SortsByKeyWithTiesInAFixedOrder) {
  // Letters that differ only in case have equal keys, so the expected texts pin down how ties
  // fall. The sort is not stable: in "abBcA" the last letter A ends up before the a that came
  // first, while b stays before B.
  const std::pair<std::string, std::string> cases[] = {{"", ""}, {"cab", "abc"}, {"bBa", "abB"}, {"abBcA", "AabBc"}};
  for (auto [letters, sorted] : cases) {
    GenericQuickSort::QuickSort(letters, [](char letter) { return std::tolower(letter); });
    EXPECT_EQ(letters, sorted);
  }
}

}  // namespace
}  // namespace app
