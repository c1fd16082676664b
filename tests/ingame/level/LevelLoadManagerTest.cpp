#include "app/level/LevelConfig.h"
#include "app/level/LevelTesting.h"
#include "engine/render/Camera.h"
#include "engine/render/TileMap.h"
#include "ingame/hero/HeroController.h"
#include "support/Inspection.h"

namespace ingame {
namespace {

/// The cells that the camera shows which hold no tile: there the screen would show the bare ground colour.
std::vector<std::string> BareCellsInView() {
  const TileMap& map = *playtest::FindAll("Ground/Tiles").at(0)->GetComponent<TileMap>();
  const Rect view = Camera::Main()->WorldRect();
  std::vector<std::string> bare;
  const Vec2i first = map.WorldToCell(view.min);
  const Vec2i last = map.WorldToCell(view.max);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      if (!map.GetTile({x, y})) bare.push_back(fmt::format("{},{}", x, y));
    }
  }
  return bare;
}

// From the slimmest phone to the widest screen, which a desktop window shows between bars; at the build time, whose
// banner widens the view, and with the hero in each corner of the map.
TEST_F(OwnLevelTest, TheWorldReachesEveryEdgeOfTheScreenAtEveryShapeOnEveryMap) {
  for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}, {540, 1260}, {768, 1024}, {1280, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    game.Resize(width, height);
    OnEveryLevel([&] {
      game.Wait(1.f);
      EXPECT_EQ(BareCellsInView(), std::vector<std::string>{});
      const Rect map = LevelExtensions::LastStartedLevelConfig()->map.Area();
      Transform& hero = units->TryGetHero()->GetTransform();
      for (const Vec2& corner : {map.min, Vec2(map.max.x, map.min.y), map.max, Vec2(map.min.x, map.max.y)}) {
        hero.SetPosition(corner);
        game.Wait(1.f);
        EXPECT_EQ(BareCellsInView(), std::vector<std::string>{}) << "hero at " << corner.x << " " << corner.y;
      }
    });
  }
}

}  // namespace
}  // namespace ingame
