/*
 * Turns an aim into the starting points and directions of one volley. The random turn comes first
 * and applies to the whole volley, then the shots are placed alternately on both sides of the aim.
 */
#include "ingame/projectiles/Patterns.h"

#include "sdk/extensions/Helpers.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(ProjectilePattern, BurstPattern);

// A count below 1 is logged and gives an empty volley.
std::vector<PatternData> ProjectilePattern::GetSpawnPattern(Vec2 origin, Vec2 direction) {
  if (projectileCount < 1) Logger::LogError(this, "A pattern needs at least one projectile");
  if (projectileCount > 1 && std::exchange(isHoming, false)) {
    Logger::LogWarning(this,
                       "You are tyring to create a projectile with a pattern that has more than one projectile and "
                       "homing. This is not supported. Homing property is disabled.");
  }
  if (!rotationRandomMinMax.IsNone()) {
    direction = RotateWithRandomAngle(direction, {rotationRandomMinMax.min, rotationRandomMinMax.max});
  }

  // At right angles to the turned aim, whose length should be 1, as it scales the gap.
  const Vec2 spacing = Vec2(-direction.y, direction.x) * horizontalDistanceBetweenProjectiles;
  // Centres an even row: two shots at places 0 and -1 end up half a gap to either side.
  if (projectileCount % 2 == 0) origin += spacing * 0.5f;

  std::vector<PatternData> volley;
  for (int i = 0; i < projectileCount; ++i) {
    // 0, -1, 1, -2, 2 and so on.
    const auto place = static_cast<float>(i % 2 == 0 ? i / 2 : -(i + 1) / 2);
    if (areShotsStraight) {
      volley.push_back({origin + spacing * place, direction, isHoming});
    } else {
      volley.push_back({origin, Rotated(direction, angleBetweenShots * place), isHoming});
    }
  }
  return volley;
}

}  // namespace ingame
