#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Curve.h"

namespace engine {

/// `count` particles at once, `cycles` times over.
struct Burst {
  float TimeOf(int cycle) const { return time + static_cast<float>(cycle) * interval; }

  float time = 0.f;
  int count = 1;
  int cycles = 1;
  float interval = 0.01f;

  FIELDS(Within(time, 0, 3600), Within(count, 0, 10000), Within(cycles, 1, 1000), Within(interval, 0, 3600))
};

/// One live particle, in the space that its system simulates in.
struct Particle {
  float RemainingLifetime() const { return lifetime - age; }
  /// It is drawn no more, and is removed at the next update.
  void Kill() { age = lifetime; }

  /// Unique within its system.
  std::uint32_t id = 0;
  Vec2 position{};
  Vec2 velocity{};
  float age = 0.f;
  float lifetime = 0.f;
  float size = 0.f;
  float rotation = 0.f;
  float spin = 0.f;
  Color color;
  const Sprite* sprite = nullptr;
};

/// Emits, moves and draws small sprites. Lengths are in the object's local units: tiles in the world, reference
/// pixels in the UI. It runs the same whether or not anything is drawn, so game logic may wait for it.
class ParticleSystem final : public Renderer {
 public:
  /// Where particles are born: within `radius`, on the rim of it, or within the rectangle `box`.
  enum class Shape { Circle, Ring, Box };
  /// Local particles move with the object; world particles are left behind, as a trail.
  enum class Space { Local, World };

  /// Raised when the emission is over and the last particle has died, those of child systems that end included.
  /// Disabling the system clears it without this report.
  Signal<> Stopped;

  /// Starts the emission here and in the children. A system that is still emitting just goes on.
  void Play();
  /// Ends the emission here and in the children; live particles finish.
  void Stop();
  /// Removes the live particles here and in the children.
  void Clear();
  /// Adds particles at once, outside the authored emission.
  void Emit(int count);

  bool IsEmitting() const { return _emitting; }
  /// True from `Play` until `Stopped`.
  bool IsPlaying() const { return _playing; }

  std::span<Particle> Particles() { return _particles; }
  Vec2 WorldPositionOf(const Particle& particle) const;
  void SetWorldPosition(Particle& particle, Vec2 position) const;

  Spread Lifetime() const { return lifetime; }
  void SetRate(float perSecond) { rate = perSecond; }
  const std::vector<Burst>& Bursts() const { return bursts; }
  void SetBursts(std::vector<Burst> value) { bursts = std::move(value); }
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }
  const std::vector<Color>& StartColors() const { return colors; }
  void SetStartColors(std::vector<Color> value) { colors = std::move(value); }
  void SetStartColor(Color color) { colors = {color}; }

  /// Lets time pass. The loop calls it once a frame on every enabled system.
  void Advance(float delta, float unscaledDelta);
  void Draw(DrawList& list) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StartEmitting();
  void Simulate(float delta);
  void MoveParticles(float delta);
  void RunEmission(float delta);
  int BurstParticlesBetween(float from, float to) const;
  float EmissionLength() const;
  Particle NewParticle();
  bool ChildrenAreFinishing();

  bool autoPlay = false;
  bool loop = false;
  bool unscaled = false;
  /// Starts a looping system as if it had been running for a while.
  bool prewarm = false;
  bool destroyWhenStopped = false;
  Space space = Space::Local;
  int maxParticles = 1000;

  /// How long `rate` emits, and the period of a loop.
  float duration = 1.f;
  /// Particles a second.
  float rate = 0.f;
  std::vector<Burst> bursts;

  Shape shape = Shape::Circle;
  float radius = 0.f;
  Vec2 box{};
  /// In degrees, 90 being up. A round shape bears each particle on the side that it flies to.
  Spread direction{0.f, 360.f};

  Spread lifetime = 1.f;
  /// How fast it sets off along its direction, which alone gives the way.
  Spread speed = 0.f;
  /// The width; the height follows the sprite.
  Spread size = 0.25f;
  Spread rotation = 0.f;
  /// Degrees a second.
  Spread spin = 0.f;
  /// Each particle takes one of these.
  std::vector<Color> colors;
  std::vector<const Sprite*> sprites;

  /// Downward acceleration; smoke has a negative one.
  float gravity = 0.f;
  /// How quickly speed is lost: at 1, about two thirds of it each second.
  float drag = 0.f;
  Curve sizeOverLife = Curve::Constant(1.f);
  Curve alphaOverLife = Curve::Constant(1.f);
  /// Spread evenly over the life; they multiply the start colour.
  std::vector<Color> colorOverLife;
  /// Points the sprite's right side along the flight, as for sparks.
  bool alignToVelocity = false;
  bool additive = false;

  std::vector<Particle> _particles;
  std::uint32_t _lastId = 0;
  float _time = 0.f;
  /// The fraction of a particle that the rate has earned but not yet emitted.
  float _owed = 0.f;
  bool _emitting = false;
  bool _playing = false;
  bool _wantsPrewarm = false;

  FIELDS_WITH(Renderer, autoPlay, loop, unscaled, prewarm, destroyWhenStopped, space, Within(maxParticles, 1, 10000),
              Within(duration, 0.01, 3600), Within(rate, 0, 10000), bursts, shape, Within(radius, 0, 10000),
              Within(box, 0, 10000), direction, Within(lifetime, 0, 3600), Within(speed, 0, 10000),
              Within(size, 0, 10000), rotation, spin, colors, sprites, Within(gravity, -10000, 10000),
              Within(drag, 0, 100), sizeOverLife, alphaOverLife, colorOverLife, alignToVelocity, additive)
};

}  // namespace engine
