/*
 * Checks which permanent progress reaches a unit's damage inside a level, and that event levels
 * differ. Each test measures damage in a main level, changes the saved progress or the game mode,
 * and measures again with the same helper. The level must be started before measuring, since the
 * result depends on the mode in play.
 */
#include <gtest/gtest.h>

#include "app/items/ItemService.h"
#include "app/units/UnitConfigService.h"
#include "ingame/units/MetaGamePatchHandlers.h"
#include "support/Battlefield.h"
#include "support/LevelCommands.h"

namespace ingame {
namespace {

class MetaGamePatchHandlersTest : public testing::Test {
 protected:
  void SetUp() override {
    _game.Boot();
    playtest::SkipFirstSession(_game);
  }

  // Every call patches a new config instance, so earlier measurements never add up and two results
  // can be compared directly.
  static float DamageInALevel(std::string_view unitId) {
    const ConfigInstance<UnitConfig> config(&playtest::UnitConfigOf(unitId));
    BuildingMetaGamePatchHandler handler;
    handler.Initialize(config);
    handler.ApplyMetaGamePatches();
    return config.Instance()->AttackConfig().CurrentDamage();
  }

  playtest::Harness _game;
};

TEST_F(MetaGamePatchHandlersTest, AnUpgradeReachesEveryStageOfItsBuildingExceptInEventLevels) {
  playtest::StartLevel(_game, GameModeId::Main, 0);
  const float cannon = DamageInALevel("Cannon Tower 3");
  const float crossbow = DamageInALevel("Crossbow Tower 1");

  AppServiceField<UnitConfigService>()->SaveUnitSaveData("Cannon Tower 1", {.level = 7, .isUnlocked = true});
  // The upgrade was saved for stage 1 but is measured on stage 3; the crossbow, another building,
  // must not change.
  EXPECT_GT(DamageInALevel("Cannon Tower 3"), cannon);
  EXPECT_EQ(DamageInALevel("Crossbow Tower 1"), crossbow);

  playtest::StartLevel(_game, GameModeId::Events, 0);
  // The saved upgrade is still there, yet the damage equals the figure taken before it.
  EXPECT_EQ(DamageInALevel("Cannon Tower 3"), cannon);
}

TEST_F(MetaGamePatchHandlersTest, ForcedItemsReplaceTheEquipmentOnlyForUnitsInALevel) {
  const AppServiceField<ItemService> items;
  // A bow is gained and equipped first, so that the hero has an equipped patch of his own to
  // compare afterwards.
  EventBus<GainItemEventRequest>::Raise({.itemAmount = {"Ember_Bow", HighestRarity, 1}, .equipOnGain = true});
  const auto ownPatch = items->TryLoadAllEquippedItemPatchesForUnitCategory("Hero").front();
  playtest::StartLevel(_game, GameModeId::Main, 0);
  const float ownDamage = DamageInALevel("Ada");

  playtest::StartLevel(_game, GameModeId::Events, 0);
  EXPECT_NE(DamageInALevel("Ada"), ownDamage);
  // The event level changed the damage only; the item service still reports the hero's own patch.
  EXPECT_EQ(items->TryLoadAllEquippedItemPatchesForUnitCategory("Hero").front(), ownPatch);
}

}  // namespace
}  // namespace ingame
