/*
 * Plays out the life of buildings in a live level: paying, building, upgrading, destruction,
 * targeting and what the hero sees at a spot. Most tests set the wood, put the hero on a spot or
 * build directly through the unit service, then let game time pass and look at the standing units.
 * The tests of price tags compare screen captures through ChangedPixels, since draw order shows
 * nowhere but in the picture. Buildings return to a pool, so some tests go on using a reference
 * after an upgrade or a death to see what was left on the object.
 */
#include <algorithm>
#include <set>

#include "../BattleTesting.h"
#include "app/units/BuildingConfigs.h"
#include "app/units/MonsterConfigs.h"
#include "engine/render/Atlas.h"
#include "engine/render/Puppet.h"
#include "engine/render/RingRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ingame/buildings/BuildingController.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/buildings/TownHouseController.h"
#include "ingame/hero/UnitInteractionController.h"
#include "ingame/orbs/OrbRotationController.h"
#include "ingame/orbs/RotatingOrbConfig.h"
#include "ingame/runes/RuneCarryController.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/wood/WoodService.h"
#include "support/Inspection.h"
#include "support/Testing.h"

namespace ingame {
namespace {

/// The pixels within `area` of the screen, counted from the bitmap's start, that differ by more than a quarter in a
/// channel.
std::set<std::size_t> ChangedPixels(const Bitmap& one, const Bitmap& other, const Rect& area) {
  // Both bitmaps are read with the width and height of the first, so they must be the same size
  // and the area must lie on the screen.
  std::set<std::size_t> changed;
  // The area counts y upwards while the rows run down from the top. In a bitmap 100 high, y from
  // 10 to 30 means rows 70 to 89.
  for (int y = RoundToInt(one.height - area.max.y); y < RoundToInt(one.height - area.min.y); ++y) {
    for (int x = RoundToInt(area.min.x); x < RoundToInt(area.max.x); ++x) {
      const std::size_t pixel = static_cast<std::size_t>(y) * one.width + x;
      for (std::size_t channel = 0; channel < 4; ++channel) {
        // A difference of exactly 64 does not count yet. The set keeps a pixel once, however many
        // of its channels differ, and keeps the pixels in order.
        if (std::abs(one.pixels.at(pixel * 4 + channel) - other.pixels.at(pixel * 4 + channel)) > 64)
          changed.insert(pixel);
      }
    }
  }
  return changed;
}

class Building : public BattleTest {
 protected:
  static const BuildingConfig& ConfigOf(std::string_view id) {
    return dynamic_cast<const BuildingConfig&>(playtest::UnitConfigOf(id));
  }

  UnitController* Standing(std::string_view id) const {
    // Only active units are searched, so a building that was destroyed or upgraded away gives null
    // even if its object still exists.
    const UnitList found = units->GetActiveUnitsWithId(id);
    return found.empty() ? nullptr : found.front();
  }

  void PutHeroAt(Vec2 position) { hero->GetTransform().SetPosition(position); }
  bool StartsToBuild() {
    // A negative answer takes the full three seconds of game time.
    return game.WaitFor([&] { return hero->UnitInteractionController().IsInteracting(); }, 3.f);
  }

  InGameServiceField<WoodService> wood;
};

TEST_F(Building, WoodIsNeededToBeginAndSpentAtTheEnd) {
  const int cost = ConfigOf("Varnel Tower 1").Cost();
  const Vec2 home = hero->Position();
  const Vec2 spot = playtest::SpotOf("Varnel Tower 1").Position();
  wood->SetResourceAmount(cost - 1);
  PutHeroAt(spot);
  EXPECT_FALSE(StartsToBuild());

  wood->SetResourceAmount(cost);
  ASSERT_TRUE(StartsToBuild());
  // Walking away in the middle of the work must cancel it. The wait gives a build that wrongly ran
  // on the time to finish and take the wood.
  PutHeroAt(home);
  game.Wait(3.f);
  EXPECT_EQ(wood->CurrentResourceAmount(), cost);

  PutHeroAt(spot);
  EXPECT_TRUE(game.WaitFor([&] { return Standing("Varnel Tower 1"); }));
  EXPECT_EQ(wood->CurrentResourceAmount(), 0);
  EXPECT_FALSE(units->CanAffordAnyThing());
}

TEST_F(Building, LeavingAnotherSpotDoesNotLoseTheRunningInteraction) {
  const Vec2 home = hero->Position();
  BuildingSpotController& other = playtest::SpotOf("Cannon Tower 1");
  other.GetTransform().SetPosition(home);
  // The other spot gets two steps alone under the hero, so he is on it before the second spot
  // arrives and takes over.
  game.Step();
  game.Step();
  playtest::SpotOf("Varnel Tower 1").GetTransform().SetPosition(home);
  const int woodBefore = wood->CurrentResourceAmount();
  ASSERT_TRUE(StartsToBuild());
  ASSERT_FALSE(other.IsActive());

  // Moves the inactive spot away from under the hero. Its leaving must not cancel the interaction
  // that now belongs to the tower's spot.
  other.GetTransform().SetPosition(home + Vec2(0.f, 5.f));
  game.Wait(0.1f);
  EXPECT_TRUE(hero->UnitInteractionController().IsInteracting());

  // This time the hero leaves the running spot himself, which does cancel the build, so the wood
  // stays as it was.
  PutHeroAt(home + Vec2(0.f, -3.f));
  game.Wait(3.f);
  EXPECT_EQ(wood->CurrentResourceAmount(), woodBefore);
}

TEST_F(Building, ARuneSurvivesAnUpgradeButNotDestruction) {
  const RuneConfig& rune = Assets::Load<RuneConfig>("config/arsenal/runes/fire");
  BuildingController& first =
      *units->BuildBuilding(ConfigOf("Varnel Tower 1"), hero->Position() + Vec2(0.f, -3.f), nullptr);
  first.UnitRuneSlot()->Equip(rune);
  units->UpgradeBuilding(first);

  UnitController& second = *Standing("Varnel Tower 2");
  EXPECT_EQ(second.UnitRuneSlot()->EquipedRune(), &rune);
  // Its badge sorts as a part of the tower, so that a hero who stands at the tower's own height is never behind the
  // badge while in front of the tower.
  game.Step();
  EXPECT_EQ(second.GetTransform().Find("RuneSlot/Rune")->Depth(), second.GetTransform().Depth());
  // The rune has moved on to the new tower. Left in the old one as well, it would come back with
  // that object when the pool hands it out again.
  EXPECT_EQ(first.UnitRuneSlot()->EquipedRune(), nullptr);
  Kill(second);
  EXPECT_EQ(second.UnitRuneSlot()->EquipedRune(), nullptr);
}

TEST_F(Building, AnUpgradedBuildingLetsGoOfItsOrbsAndItsTargets) {
  const auto build = [&](float x) {
    return units->BuildBuilding(ConfigOf("Varnel Tower 1"), hero->Position() + Vec2(x, -3.f), nullptr);
  };
  BuildingController* tower = build(0.f);
  tower->AddOrbsToUnit(std::array{Assets::LoadAll<RotatingOrbConfig>("config/arsenal/rings").front()});
  ASSERT_TRUE(Scenes::FindComponent<OrbRotationController>());
  units->UpgradeBuilding(*tower);

  // Listening for deaths a second time would log an error.
  ASSERT_EQ(build(2.f), tower);
  EXPECT_FALSE(Scenes::FindComponent<OrbRotationController>());
}

TEST_F(Building, AChainThatTheMapNeverOfferedCanBeRebuilt) {
  const Vec2 place = hero->Position() + Vec2(0.f, -3.f);
  UnitService::SetMaxBuildingLevel(0);
  // Spawned without a spot of its own, the tower has to leave one behind where it dies, and the
  // hero can then build there as usual.
  Kill(units->SpawnUnpooled(ConfigOf("Mega Tower"), place));
  EXPECT_EQ(playtest::SpotOf("Mega Tower").Position(), place);

  PutHeroAt(place);
  EXPECT_TRUE(game.WaitFor([&] { return Standing("Mega Tower"); }));
}

TEST_F(Building, OnATowerTheHeroSeesItsRangeAndTheNextLevelsWithWhatPatchesAdded) {
  // With no wood the hero can stand on the tower without starting an upgrade that would replace
  // it.
  wood->SetResourceAmount(0);
  const Vec2 place = hero->Position() + Vec2(0.f, -3.f);
  BuildingController& tower = *units->BuildBuilding(ConfigOf("Varnel Tower 1"), place, nullptr);
  const auto longer = MakeShared<AttackConfigPatch>();
  longer->rangePercentageToAdd = 0.25f;
  tower.Config().Patch(UnitAspectModification({longer}));
  const UnitConfig& now = tower.Config();
  ASSERT_GT(now.CurrentRange(), now.BaseRange());

  const Transform& circle = *tower.GetTransform().Find("Range");
  const RingRenderer& inner = *circle.Find("Now")->GetComponent<RingRenderer>();
  const RingRenderer& outer = *circle.Find("Next")->GetComponent<RingRenderer>();
  PutHeroAt(place);
  game.Wait(0.3f);
  EXPECT_TRUE(inner.IsEnabled() && outer.IsEnabled());
  EXPECT_FLOAT_EQ(inner.Radius(), now.CurrentRange());
  // The next level takes over the added range as an amount, not as a percentage. With a base of 4
  // patched to 5 and a next base of 6, the outer ring is 7, not 7.5.
  EXPECT_FLOAT_EQ(outer.Radius(), ConfigOf("Varnel Tower 2").BaseRange() + now.CurrentRange() - now.BaseRange());

  PutHeroAt(place + Vec2(0.f, -6.f));
  game.Wait(0.3f);
  EXPECT_FALSE(inner.IsEnabled() || outer.IsEnabled());
}

TEST_F(Building, EveryTowerHitsFromEveryEdgeOfTheMap) {
  // Off the map, where neither the hero nor the town house reaches what the towers shoot at.
  hero->GetTransform().SetPosition({0.f, -40.f});
  units->TryGetTownHouse()->GetTransform().SetPosition({0.f, -50.f});
  const auto dummy = [](std::string_view monster) -> const BaseMonsterConfig& {
    // The empty state machine keeps the target on its cell, and the large health lets it outlive
    // the hits, so a drop in health can be read from a living unit.
    return test::MakeAsset<BaseMonsterConfig>(fmt::format(
        R"({{"extends": "config/units/monsters/melee/{0}", "unitId": "Still {0}",
             "baseStateMachine": {{"type": "EmptyStateMachine"}}, "health": {{"maxHealth": 100000}}}})",
        monster));
  };
  const BaseMonsterConfig& walker = dummy("goblin");
  const BaseMonsterConfig& flier = dummy("flying-goblin");

  // The map's eleven columns run from x -5 to 5 and its rows from y 0 to 18; the trees begin beyond. A turret's muzzle
  // stands above its spot, up to two rows higher: in the top two rows it reaches in among the trees.
  const Rect map{{-5.f, 0.f}, {5.f, 18.f}};
  const Vec2 cells[] = {{-5.f, 18.f}, {0.f, 18.f}, {5.f, 18.f}, {-4.f, 17.f}, {0.f, 16.f},
                        {-5.f, 9.f},  {5.f, 9.f},  {-5.f, 0.f}, {5.f, 0.f}};
  for (const char* id :
       {"Varnel Tower 1", "Crossbow Tower 1", "Cannon Tower 1", "Magic Tower 1", "Mega Tower", "AntiAir Tower 1"}) {
    for (const Vec2& cell : cells) {
      BuildingController& tower = *units->BuildBuilding(ConfigOf(id), cell, nullptr);
      for (const Vec2& offset : {Vec2(2.f, 0.f), Vec2(-2.f, 0.f), Vec2(0.f, 2.f), Vec2(0.f, -2.f), Vec2(2.f, 2.f),
                                 Vec2(-2.f, 2.f), Vec2(2.f, -2.f), Vec2(-2.f, -2.f)}) {
        // Around the corner cell (-5, 18) the offset (0, 2) would lie at y 20, off the map, and is
        // skipped; (2, -2) gives (-3, 16) and is tried.
        if (!map.Contains(cell + offset)) continue;
        UnitController& target =
            playtest::SpawnMonster(tower.Config().CanAttackGroundUnits() ? walker : flier, cell + offset);
        const int full = target.HealthController().CurrentHealth();
        EXPECT_TRUE(game.WaitFor([&] { return target.HealthController().CurrentHealth() < full; }, 4.f))
            << id << " at " << cell.x << " " << cell.y << " misses a monster at " << offset.x << " " << offset.y;
        // Removes the target before the next one appears, so the tower has to turn to the new
        // direction and cannot keep shooting at the old one.
        Kill(target);
      }
      Kill(tower);
      game.Wait(0.5f);
    }
  }
}

TEST_F(Building, ATrapLetsFliersPassAndGoesOffOnce) {
  BuildingSpotController& spot = playtest::SpotOf("Trap Fire");
  const Vec2 place = spot.Position();
  units->DeregisterBuildingSpot(spot);
  // The spot is taken away first, so that the one counted at the end can only come from the trap
  // going off.
  units->ReturnBuildingSpotToPool(spot);
  units->Build(ConfigOf("Trap Fire"), place);

  playtest::SpawnMonster(playtest::UnitConfigOf("Goblin Flying Lv1"), place);
  game.Wait(0.2f);
  ASSERT_TRUE(Standing("Trap Fire"));

  const std::size_t spotsBefore = units->AllActiveBuildingSpots().size();
  // Two giants arrive at the same moment. A trap that went off for each of them would leave two
  // spots instead of one.
  for (int i = 0; i < 2; ++i) playtest::SpawnMonster(playtest::UnitConfigOf("Giant"), place);
  game.Wait(0.2f);
  EXPECT_FALSE(Standing("Trap Fire"));
  EXPECT_EQ(units->AllActiveBuildingSpots().size(), spotsBefore + 1);
}

TEST_F(Building, ThePriceTagAndTheProgressBarMakeWayForTheHerosFeetOnTheirSpot) {
  wood->SetResourceAmount(0);
  BuildingSpotController& spot = playtest::SpotOf("Varnel Tower 1");
  const GameObject& figure = hero->GetComponentInChildren<Puppet>()->GetGameObject();
  const Transform* tag = spot.GetTransform().Find("CostPanel");
  const Transform* bar = spot.GetTransform().Find("Progress");
  // Noted before the hero comes near, because the tag moves aside for him and must return to
  // exactly this place once he has left.
  const Vec2 home = tag->Position();
  for (const Vec2& offset : {Vec2(0.f), Vec2(0.f, -0.5f), Vec2(-0.5f, -0.8f), Vec2(0.3f, -1.f)}) {
    PutHeroAt(spot.Position() + offset);
    game.Wait(0.3f);
    for (const Transform* shown : {tag, bar})
      EXPECT_FALSE(playtest::ScreenBounds(shown->GetGameObject()).Overlaps(playtest::DrawnBounds(figure)))
          << shown->GetGameObject().Name() << " " << offset.x << " " << offset.y;
  }
  PutHeroAt(spot.Position() + Vec2(0.f, 3.f));
  game.Wait(1.f);
  EXPECT_EQ(tag->Position(), home);
}

TEST_F(Building, APriceTagReadsTheSameUnderTheRuneThatTheHeroCarries) {
  hero->RuneCarryController()->SetCarriedRune(Assets::Load<RuneConfig>("config/arsenal/runes/ice"));
  const GameObject& tag = playtest::SpotOf("Varnel Tower 1").GetTransform().Find("CostPanel")->GetGameObject();
  const GameObject& rune = hero->GetTransform().Find("Overhead/CarriedRune")->GetGameObject();
  // Shifts the hero by the gap between rune and tag. With the rune at (0, 2) and the tag at (3, 5)
  // he moves by (3, 3), which lays the rune right on the tag.
  PutHeroAt(hero->Position() + tag.GetTransform().Position() - rune.GetTransform().Position());
  game.Wait(0.5f);
  const Rect shown = playtest::ScreenBounds(tag);
  // Without an overlap the two captures would match whatever the draw order, and the test would
  // pass for nothing.
  ASSERT_TRUE(shown.Overlaps(playtest::DrawnBounds(rune)));

  // The rune may show faintly through the tag's backing, but nothing of it may be drawn over the tag.
  const Bitmap under = game.Capture();
  hero->RuneCarryController()->RemoveCarriedRune();
  EXPECT_EQ(ChangedPixels(under, game.Capture(), shown).size(), 0u);
}

TEST_F(Building, AHealthBarCrossesAPriceTagOverItsBackingAndUnderItsPrice) {
  const GameObject& tag = playtest::SpotOf("Varnel Tower 1").GetTransform().Find("CostPanel")->GetGameObject();
  GameObject& bar = hero->GetTransform().Find("Overhead/HealthBar")->GetGameObject();
  // As the hero walks up below the tag, his bar reaches over its lower edge.
  const float halfHeight = tag.GetTransform().AsRect()->Size().y / 2.f * Sprite::UnitsPerPixel;
  const Vec2 lowEdge = tag.GetTransform().Position() - Vec2(0.f, 0.75f * halfHeight);
  PutHeroAt(hero->Position() + lowEdge - bar.GetTransform().Position());
  game.Wait(0.5f);
  const Rect shown = playtest::ScreenBounds(tag);
  ASSERT_TRUE(bar.IsActiveSelf() && shown.Overlaps(playtest::ScreenBounds(bar)));

  // Three pictures are needed: with bar and price, with the price alone, and with neither. The
  // last two differ where the price is drawn, the first two where the bar shows.
  const Bitmap crossed = game.Capture();
  bar.SetActive(false);
  const Bitmap priced = game.Capture();
  std::vector<GameObject*> price;
  for (const char* name : {"Wood", "Cost"}) price.push_back(&tag.GetTransform().Find(name)->GetGameObject());
  for (GameObject* part : price) part->SetActive(false);
  const std::set<std::size_t> drawnPrice = ChangedPixels(priced, game.Capture(), shown);
  for (GameObject* part : price) part->SetActive(true);
  bar.SetActive(true);

  const std::set<std::size_t> drawnBar = ChangedPixels(crossed, priced, shown);
  std::vector<std::size_t> covered;
  // Needs sorted input, which std::set provides. The result is the part of the price that the bar
  // changes, and it should be next to nothing.
  std::ranges::set_intersection(drawnPrice, drawnBar, std::back_inserter(covered));
  ASSERT_GT(drawnPrice.size(), 100u);
  EXPECT_GT(drawnBar.size() - covered.size(), 100u) << "the bar shows over the backing";
  EXPECT_LT(covered.size(), 10u) << "of " << drawnPrice.size() << " pixels of the price";
}

TEST_F(Building, TheMedalFollowsTheTownHousesHealth) {
  TownHouseController& house = *units->TryGetTownHouse();
  using enum TownHouseHpBonusStates;
  // Gold begins between 66 and 67 percent. The last step goes back to full health, so the medal
  // must rise again as well as fall.
  for (const auto& [share, medal] : {std::pair{0.67f, Gold}, {0.66f, Silver}, {0.1f, Bronze}, {1.f, Gold}}) {
    house.HealthController().SetHealthPercent(share);
    EXPECT_EQ(house.HpBonusResult().townHouseHpBonusState, medal) << share;
  }
}

TEST_F(Building, WithoutAMedalForFullHealthTheTownHouseShowsNoneUntilOneCovers) {
  const auto& config = test::MakeAsset<TownHouseConfig>(R"({"extends": "config/units/buildings/town-house",
    "hpBonusList": [{"townHouseHpBonusState": "Silver", "minPercent": 0, "maxPercent": 66, "sprite": "art/buildings/medal@silver"}]})");
  auto& house = dynamic_cast<TownHouseController&>(units->SpawnUnpooled(config, hero->Position() + Vec2(4.f, 0.f)));
  const std::vector<std::string> errors = test::TakeErrors();
  // Stops the test unless there is exactly one error, which also makes reading the first element
  // below valid.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Medal sprite for 100 percent"), std::string::npos) << errors[0];
  const Image& medal = *house.GetTransform().Find("Overhead/Medal")->GetComponent<Image>();
  EXPECT_FALSE(house.HpBonusResult().sprite);
  EXPECT_FALSE(medal.IsEnabled());

  // Half health falls within the only entry, 0 to 66, so the medal that was switched off at full
  // health must now appear.
  house.HealthController().SetHealthPercent(0.5f);
  game.Wait(1.f);
  EXPECT_EQ(house.HpBonusResult().townHouseHpBonusState, TownHouseHpBonusStates::Silver);
  EXPECT_EQ(medal.GetSprite(), &Assets::Load<Sprite>("art/buildings/medal@silver"));
  EXPECT_TRUE(medal.IsEnabled());
}

}  // namespace
}  // namespace ingame
