/*
 * Runs particle effects on the CPU. Once a frame the loop advances each enabled system, which
 * first moves and ages its particles, then works out how many new ones the rate and the bursts
 * owe, and adds them through Emit. Two flags carry its state: `_emitting` while new particles are
 * due, and `_playing` until the last particle is gone and Stopped has been raised. Play, Stop and
 * Clear also reach the child systems, but each system keeps its own clock and particles.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Loop.h"
#include "engine/tween/Appearance.h"

namespace engine {

REGISTER_TYPE(ParticleSystem);

namespace {

constexpr float ShortestLoop = 0.01f;
constexpr float PrewarmStep = 0.1f;

/// A number in [0, 1). Effects have a stream of their own, so that changing one never changes how a seeded level plays.
float Chance() {
  static std::mt19937 generator;
  // The shift leaves 24 bits, which a float holds exactly, so the result cannot round up to 1 and
  // PickOr cannot index past the end.
  return static_cast<float>(generator() >> 8) * 0x1p-24f;
}

float Pick(Spread spread) { return std::lerp(spread.min, spread.max, Chance()); }

template <class T>
T PickOr(const std::vector<T>& choices, T otherwise) {
  return choices.empty() ? otherwise
                         : choices[static_cast<std::size_t>(Chance() * static_cast<double>(choices.size()))];
}

/// The world length of one local unit.
float UnitOf(const Affine& localToWorld) { return Length(localToWorld.Vector({0.f, 1.f})); }

LiveList<ParticleSystem> liveSystems;

void UpdateParticles() {
  liveSystems.ForEach("a particle system",
                      [](ParticleSystem& system) { system.Advance(Time::Delta(), Time::UnscaledDelta()); });
}

}  // namespace

RUN_IN_PHASE(Phase::Particles, UpdateParticles);

void ParticleSystem::OnEnable() {
  liveSystems.Add(*this);
  if (autoPlay) StartEmitting();
}

void ParticleSystem::OnDisable() {
  liveSystems.Remove(*this);
  _particles.clear();
  _emitting = false;
  _playing = false;
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) system->StartEmitting();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) system->_emitting = false;
}

void ParticleSystem::Clear() {
  // Kill only sets the age, so the vector keeps its length until MoveParticles erases the dead at
  // the next update.
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true))
    for (Particle& particle : system->_particles) particle.Kill();
}

void ParticleSystem::StartEmitting() {
  // Playing a system that still emits must not restart its clock, or its bursts would fire again.
  if (_emitting) return;
  _emitting = true;
  _playing = true;
  _time = 0.f;
  _owed = 0.f;
  _wantsPrewarm = prewarm && loop && _particles.empty();
}

void ParticleSystem::Emit(int count) {
  // With a maximum of 1000 and 990 alive, a request for 50 adds 10. With no room left the count is
  // 0 and the system is not marked as playing.
  count = std::min(count, maxParticles - static_cast<int>(_particles.size()));
  for (int i = 0; i < count; ++i) _particles.push_back(NewParticle());
  _playing |= count > 0;
}

Particle ParticleSystem::NewParticle() {
  const float angle = Pick(direction) * DegreesToRadians;
  const Vec2 heading(std::cos(angle), std::sin(angle));

  Particle particle;
  particle.id = ++_lastId;
  if (shape == Shape::Box) {
    particle.position.x = box.x * (Chance() - 0.5f);
    particle.position.y = box.y * (Chance() - 0.5f);
  } else {
    // The square root spreads particles evenly over the disc: a chance of 0.25 gives half the
    // radius, and the inner half holds a quarter of the area.
    particle.position = heading * radius * (shape == Shape::Ring ? 1.f : std::sqrt(Chance()));
  }
  particle.velocity = heading * Pick(speed);
  particle.lifetime = Pick(lifetime);
  particle.size = Pick(size);
  particle.rotation = Pick(rotation);
  particle.spin = Pick(spin);
  particle.color = PickOr(colors, Color::White);
  particle.sprite = PickOr<const Sprite*>(sprites, nullptr);

  // World particles take the object's transform once, at birth, and do not follow it afterwards.
  if (space == Space::World) {
    const Affine toWorld = GetTransform().LocalToWorld();
    particle.position = toWorld.Point(particle.position);
    particle.velocity = toWorld.Vector(particle.velocity);
    particle.size *= UnitOf(toWorld);
  }
  return particle;
}

Vec2 ParticleSystem::WorldPositionOf(const Particle& particle) const {
  return space == Space::World ? particle.position : GetTransform().TransformPoint(particle.position);
}

void ParticleSystem::SetWorldPosition(Particle& particle, Vec2 position) const {
  particle.position = space == Space::World ? position : GetTransform().InverseTransformPoint(position);
}

void ParticleSystem::Advance(float delta, float unscaledDelta) {
  if (!_playing) return;
  if (std::exchange(_wantsPrewarm, false)) {
    // Enough steps to cover the longest lifetime, so that the first picture shows a steady stream:
    // 1.25 s takes 13 steps of 0.1 s.
    const int steps = static_cast<int>(std::ceil(lifetime.max / PrewarmStep));
    for (int step = 0; step < steps; ++step) Simulate(PrewarmStep);
  }
  Simulate(unscaled ? unscaledDelta : delta);

  if (_emitting || !_particles.empty() || ChildrenAreFinishing()) return;
  // Cleared before the signal, because a listener may call Play again; the check below then keeps
  // the object alive.
  _playing = false;
  Stopped();
  if (destroyWhenStopped && !_playing) Destroy(&GetGameObject());
}

void ParticleSystem::Simulate(float delta) {
  // Moving comes first, so a new particle is drawn once at its birthplace before it travels.
  MoveParticles(delta);
  if (_emitting && delta > 0.f) RunEmission(delta);
}

void ParticleSystem::MoveParticles(float delta) {
  const float unit = space == Space::World ? UnitOf(GetTransform().LocalToWorld()) : 1.f;
  const float fall = gravity * unit * delta;
  // The exponential makes the loss independent of the frame rate: at a drag of 1, about 0.37 of
  // the speed is left after a second, however many steps it took.
  const float speedKept = std::exp(-drag * delta);
  for (Particle& particle : _particles) {
    particle.age += delta;
    particle.velocity.y -= fall;
    particle.velocity *= speedKept;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float delta) {
  const float from = _time;
  _time += delta;
  // The span includes its start but not its end, so a burst at time 0 fires in the first step and
  // one on a step's edge fires once.
  int count = BurstParticlesBetween(from, _time);

  if (loop) {
    _owed += rate * delta;
    // With a period of 1, a step of 0.3 from 0.9 reaches 1.2, wraps to 0.2 and adds the bursts of
    // the new round before 0.2.
    for (const float period = std::max(duration, ShortestLoop); _time > period;) {
      _time -= period;
      count += BurstParticlesBetween(0.f, _time);
    }
  } else {
    // Only the part of the step inside the duration earns particles: from 0.9, a step of 0.3 with
    // a duration of 1 earns 0.1 s.
    _owed += rate * std::clamp(duration - from, 0.f, delta);
    // Still emitting when the time equals the length, because a burst at exactly that time fires
    // only in the next step.
    _emitting = _time <= EmissionLength();
  }

  // The fraction is carried over: at 10 a second and steps of 0.016 s, each step earns 0.16 and
  // the seventh emits one.
  const float whole = std::floor(_owed);
  _owed -= whole;
  Emit(count + static_cast<int>(whole));
}

int ParticleSystem::BurstParticlesBetween(float from, float to) const {
  int count = 0;
  for (const Burst& burst : bursts)
    for (int cycle = 0; cycle < burst.cycles; ++cycle)
      if (const float time = burst.TimeOf(cycle); time >= from && time < to) count += burst.count;
  return count;
}

float ParticleSystem::EmissionLength() const {
  float length = rate > 0.f ? duration : 0.f;
  for (const Burst& burst : bursts) length = std::max(length, burst.TimeOf(burst.cycles - 1));
  return length;
}

bool ParticleSystem::ChildrenAreFinishing() {
  // A child that loops and still emits would never end, so it does not hold back the report. Once
  // it has been stopped, its remaining particles do.
  return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
    const bool endless = system->loop && system->_emitting;
    return system->IsLive() && !endless && (system->_emitting || !system->_particles.empty());
  });
}

void ParticleSystem::Draw(DrawList& list) {
  if (space == Space::World) list.SetTransform(Affine());

  for (const Particle& particle : _particles) {
    // Skips killed particles, and keeps a lifetime of 0 out of the division below.
    if (!particle.sprite || particle.age >= particle.lifetime) continue;
    const float life = particle.age / particle.lifetime;
    Paint paint{.color = particle.color * SampleGradient(colorOverLife, life), .additive = additive};
    paint.color.a *= alphaOverLife.Evaluate(life);

    const Vec2 picture = particle.sprite->Size();
    // A picture of 64 by 32 at size 0.5 is drawn 0.5 wide and 0.25 high.
    const Vec2 extent = picture * (particle.size * sizeOverLife.Evaluate(life) / picture.x);
    const float heading = alignToVelocity ? AngleOf(particle.velocity) : 0.f;
    list.AddSprite(*particle.sprite, particle.position, extent, particle.rotation + heading, paint);
  }
}

}  // namespace engine
