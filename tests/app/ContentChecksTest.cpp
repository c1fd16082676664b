#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Testing.h"

namespace {

TEST(ContentChecks, RefuseBadIdsAndIncompleteItemsAndOffers) {
  const std::map<std::string, std::string> faults = {
      {R"({"extends": "config/items/types/ember-bow", "itemName": "Em|ber"})", "must hold no"},
      {R"({"type": "HeroConfig", "unitId": "Ada, Jr.", "unitCategoryId": "Hero"})", "must hold no"},
      {R"({"type": "WalletService", "allCurrencies": [{"type": "ChestKeyCurrency", "currencyTitle": "a,b"}]})",
       "must hold no"},
      {R"({"type": "ItemService",
           "allItemClasses": [{"extends": "config/items/classes/bow", "itemClassId": "Town House"}]})",
       "both an item class and a building"},
      {R"({"type": "ShopService", "shopCategories": ["config/shop/categories/coins", "config/shop/categories/coins"]})",
       "twice"},
      {R"({"extends": "config/shop/offers/coin-sack", "shopGainables": []})", "needs gainables"},
      {R"({"extends": "config/items/types/ember-bow", "rarityItemConfigs": ["config/items/ember-bow/common"]})",
       "rarity 1"}};

  for (const auto& [json, complaint] : faults) {
    const engine::Asset& asset = test::MakeAsset<engine::Asset>(json);
    EXPECT_THAT([&] { asset.Check(); }, testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
