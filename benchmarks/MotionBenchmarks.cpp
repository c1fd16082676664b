#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/Puppet.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr int TweenCount = 10'000;
constexpr float FrameSeconds = 1.f / 60.f;

Vec2 GoalOf(int index) { return {static_cast<float>(index % 100), static_cast<float>(index / 100)}; }
float DurationOf(int index) { return 1.f + static_cast<float>(index % 7); }

// The twins are aligned, as the ease they share is, so that where the linker happens to put them, which shifts
// whenever the engine changes, doesn't change what their tight loops cost.

/// One frame of 10,000 looping position tweens on scene objects.
[[gnu::aligned(64)]] void RunTweens(benchmark::State& state) {
  GameObject& root = GameObject::Create("Tweens");
  for (int i = 0; i < TweenCount; ++i) {
    Transform& transform = GameObject::Create("Mover", &root.GetTransform()).GetTransform();
    Tweens::LocalMove(transform, GoalOf(i), DurationOf(i)).SetEase(Ease::OutQuad).SetLoops(Tween::Forever);
  }

  for (auto _ : state) Tweens::Update(FrameSeconds, FrameSeconds);

  DestroyNow(&root);
  Loop::Step(FrameSeconds);
}

/// The same easing over a plain array.
[[gnu::aligned(64)]] void RunBareTweens(benchmark::State& state) {
  struct Mover {
    Vec2 start, end, position;
    float time, duration;
  };
  std::vector<Mover> movers;
  for (int i = 0; i < TweenCount; ++i) movers.push_back({{}, GoalOf(i), {}, 0.f, DurationOf(i)});

  for (auto _ : state) {
    for (Mover& mover : movers) {
      mover.time += FrameSeconds;
      if (mover.time >= mover.duration) mover.time -= mover.duration;
      mover.position = LerpUnclamped(mover.start, mover.end, Evaluate(Ease::OutQuad, mover.time / mover.duration));
    }
    benchmark::DoNotOptimize(movers.data());
    benchmark::ClobberMemory();
  }
}

/// One frame, without drawing, of 1,000 walking characters.
void RunAnimators(benchmark::State& state) {
  Assets::MountDefault();
  GameObject& root = GameObject::Create("Animators");
  for (int i = 0; i < 1'000; ++i) {
    GameObject& character = GameObject::Create("Walker", &root.GetTransform());
    character.AddComponent<Puppet>().SetArt(&Assets::Load<Sprite>("art/monsters/goblin"));
    Animator& animator = character.AddComponent<Animator>();
    animator.SetAnimations(&Assets::Load<AnimationSet>("config/animation/walker"));
    animator.SetBool("move", true);
    animator.SetFloat("randomOffset", static_cast<float>(i) / 1'000.f);
  }

  for (auto _ : state) Loop::Step(FrameSeconds);

  DestroyNow(&root);
  Loop::Step(FrameSeconds);
}

}  // namespace

BENCHMARK(RunTweens)->Name("Tweens")->Unit(benchmark::kMicrosecond);
BENCHMARK(RunBareTweens)->Name("BareTweens")->Unit(benchmark::kMicrosecond);
BENCHMARK(RunAnimators)->Name("Animators")->Unit(benchmark::kMicrosecond);
