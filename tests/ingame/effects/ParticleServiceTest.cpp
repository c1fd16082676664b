/*
 * Plays the game's own particle effects through the particle service and checks what remains in
 * the scene afterwards. Just that service is started, with no level around it. Each test plays its
 * effects, runs two frames to see them at work and, where their end matters, runs on until they
 * are over.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "ingame/effects/ParticleContainer.h"
#include "ingame/effects/ParticleService.h"
#include "ingame/effects/ProjectileHitParticle.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace ingame {
namespace {

class ParticleServiceTest : public testing::Test {
 protected:
  void SetUp() override { test::StartServices({.inGame = {"config/services/ingame/particle"}}); }

  /// Those of the game's effect templates that are a T.
  template <class T>
  static std::vector<T*> Effects(std::string_view folder) {
    // Templates without the component yield null and are dropped. The check for an empty result
    // keeps a wrong folder from letting the loops pass without testing anything.
    std::vector<T*> effects;
    for (const GameObject* object : Assets::LoadAll<GameObject>(folder)) effects.push_back(object->GetComponent<T>());
    std::erase(effects, nullptr);
    EXPECT_FALSE(effects.empty());
    return effects;
  }

  InGameServiceField<ParticleService> _particles;
};

TEST_F(ParticleServiceTest, EveryHitEffectRemovesItself) {
  const auto effects = Effects<ProjectileHitParticle>("templates/effects");
  for (const auto* effect : effects) _particles->PlayProjectileParticle(effect, Vec2(0.f), 2.f);
  test::RunFrames(2);
  EXPECT_EQ(Scenes::FindComponents<ProjectileHitParticle>().size(), effects.size());
  test::RunSeconds(3.f);
  // The search includes inactive objects, so an effect that was merely switched off would be
  // found: these must be destroyed.
  EXPECT_EQ(Scenes::FindComponent<ProjectileHitParticle>(true), nullptr);
}

TEST_F(ParticleServiceTest, EveryDeathEffectGoesBackToItsPoolEachTime) {
  const auto effects = Effects<ParticleContainer>("templates/effects/death");
  // Registration comes before the first play and happens once, while the effects are played in two
  // rounds.
  for (auto* effect : effects) _particles->RegisterDeathParticle(effect);
  for (int round = 0; round < 2; ++round) {
    for (auto* effect : effects) _particles->PlayDeathParticle(effect, Vec2(3.f));
    test::RunFrames(2);
    EXPECT_FALSE(Scenes::FindComponent<ParticleSystem>()->Particles().empty());
    test::RunSeconds(3.f);
    EXPECT_EQ(Scenes::FindComponent<ParticleContainer>(), nullptr);
  }
  // After two rounds there is still one container per effect, now inactive. Without reuse there
  // would be twice as many.
  EXPECT_EQ(Scenes::FindComponents<ParticleContainer>(true).size(), effects.size());
}

TEST_F(ParticleServiceTest, TheOneBuildBurstPlaysAgainWhereItIsAskedFor) {
  _particles->PlayBuildingSpawnAnimationCompleteParticle(Vec2(1.f));
  test::RunFrames(2);
  ParticleSystem& burst = *Scenes::FindComponent<ParticleSystem>();
  const std::size_t once = burst.Particles().size();
  _particles->PlayBuildingSpawnAnimationCompleteParticle(Vec2(4.f));
  test::RunFrames(2);
  // The particles of the first burst are still alive, so replaying adds the same number again
  // instead of restarting. The burst itself has moved to the new place.
  EXPECT_EQ(burst.Particles().size(), 2 * once);
  EXPECT_EQ(burst.GetTransform().Position(), Vec2(4.f));
}

}  // namespace
}  // namespace ingame
