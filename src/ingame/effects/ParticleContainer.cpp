/*
 * Drives a group of particle systems behind one playing flag. Completion is heard through the
 * first system alone, and that subscription exists only while there are listeners.
 */
#include "ingame/effects/ParticleContainer.h"

#include "engine/particles/ParticleSystem.h"

namespace ingame {

REGISTER_TYPE(ParticleContainer);

void ParticleContainer::OnCreate() {
  // Colours are stored in list order, since ResetColors matches them to the systems by index.
  for (const auto& system : particlesToSetColor) _initColors.push_back(system->StartColors());
}

void ParticleContainer::Play(bool force, bool restart) {
  if (_isPlaying && !force) return;
  _isPlaying = true;
  for (const auto& system : particles) {
    if (restart) system->Stop();
    system->Play();
  }
}

void ParticleContainer::PlayParticles() {
  for (const auto& system : particles) system->Play();
}

void ParticleContainer::Stop(bool force) {
  if (!_isPlaying && !force) return;
  _isPlaying = false;
  for (const auto& system : particles) system->Stop();
}

void ParticleContainer::AddOnCompleteListener(Callback<> listener) {
  // Subscribing only for the first listener keeps one stop from being reported several times.
  if (_onComplete.IsEmpty()) particles.at(0)->Stopped.Add({this, &ParticleContainer::OnParticleSystemStopped});
  _onComplete.Add(std::move(listener));
}

void ParticleContainer::CleanOnCompleteAction() {
  _onComplete.Clear();
  particles.at(0)->Stopped.Remove({this, &ParticleContainer::OnParticleSystemStopped});
}

void ParticleContainer::OnParticleSystemStopped() {
  // The flag is cleared before the listeners run, so one of them can call Play again without
  // forcing it.
  _isPlaying = false;
  _onComplete();
}

void ParticleContainer::SetParticleColors(Color color) {
  for (const auto& system : particlesToSetColor) system->SetStartColor(color);
}

void ParticleContainer::ResetColors() {
  for (std::size_t i = 0; i < _initColors.size(); ++i) particlesToSetColor[i]->SetStartColors(_initColors[i]);
}

}  // namespace ingame
