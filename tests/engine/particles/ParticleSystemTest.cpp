/*
 * Runs particle systems spawned from JSON and checks how many particles they emit, when they
 * report their stop and where their particles are after the system moves. One test calls Advance
 * itself to choose the frame length, while the others let the test support run whole frames.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "support/Testing.h"

namespace engine {
namespace {

ParticleSystem& Playing(const std::string& json) {
  ParticleSystem& system = *test::Spawn(json).GetComponent<ParticleSystem>();
  system.Play();
  return system;
}

TEST(ParticleSystemTest, EmitsTheSameNumberWhateverTheFrameLength) {
  // Each run covers 2.5 s, in steps from 2.5 s down to 12.5 ms. The lifetime of 9 s outlasts it,
  // so the living particles are the emitted ones: 18 is 4 bursts of 2 plus 10 from the rate, and 9
  // is three rounds of 3.
  for (const int frames : {1, 7, 200}) {
    ParticleSystem& once = Playing(R"({"ParticleSystem": {"lifetime": 9, "rate": 10.5,
        "bursts": [{"count": 2, "cycles": 4, "interval": 0.5}]}})");
    ParticleSystem& looping = Playing(R"({"ParticleSystem": {"lifetime": 9, "loop": true, "bursts": [{"count": 3}]}})");
    const float delta = 2.5f / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
      once.Advance(delta, delta);
      looping.Advance(delta, delta);
    }
    EXPECT_EQ(once.Particles().size(), 18u) << frames;
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_EQ(looping.Particles().size(), 9u) << frames;
  }
}

TEST(ParticleSystemTest, ReportsItsStopOnceWhenTheLastParticleOfItsChildrenHasDied) {
  Ref<ParticleSystem> system = &Playing(R"({
      "ParticleSystem": {"loop": true, "rate": 30, "lifetime": 0.5, "destroyWhenStopped": true},
      "children": {"Smoke": {"ParticleSystem": {"loop": true, "rate": 30, "lifetime": 1}}}})");
  Object listener;
  int reports = 0;
  system->Stopped.Add({&listener, [&] { ++reports; }});

  test::RunSeconds(2.f);
  system->Stop();
  // After 0.8 s the parent's own particles, living 0.5 s, are gone, but the child's last ones live
  // for 1 s and hold the report back.
  test::RunSeconds(0.8f);
  EXPECT_EQ(reports, 0);
  test::RunSeconds(0.5f);
  EXPECT_EQ(reports, 1);
  // The system has destroyed itself by now, which the Ref shows by turning false.
  EXPECT_FALSE(system);
}

TEST(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesFollow) {
  for (const std::string space : {"World", "Local"}) {
    ParticleSystem& system = Playing(R"({"position": [1, 0], "scale": 2, "ParticleSystem": {"space": ")" + space +
                                     R"(", "shape": "Ring", "radius": 1, "direction": 0, "bursts": [{}]}})");
    test::RunFrames(1);
    system.GetTransform().SetPosition({11.f, 0.f});
    ASSERT_EQ(system.Particles().size(), 1u);
    // The particle starts at 1 + 2 × 1 = 3, the scale doubling the radius. After the move to 11 a
    // world particle stays at 3 and a local one is at 11 + 2 = 13.
    EXPECT_FLOAT_EQ(system.WorldPositionOf(system.Particles()[0]).x, space == "World" ? 3.f : 13.f);
  }
}

}  // namespace
}  // namespace engine
