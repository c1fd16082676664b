#pragma once

#include "sdk/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace ingame {

/// The particle systems of one effect, played, stopped and recoloured as one. The effect is complete when the first
/// of them has stopped.
class ParticleContainer final : public Component {
 public:
  bool IsPlaying() const { return _isPlaying; }

  /// Without `force`, these do nothing when the effect is already in that state. Live particles outlast a stop.
  void Play(bool force = false, bool restart = false);
  void Stop(bool force = false);

  /// Plays the systems and leaves IsPlaying as it is.
  void PlayParticles();

  /// Only an effect that has listeners notices its own end and clears IsPlaying.
  void AddOnCompleteListener(Callback<> listener);
  void CleanOnCompleteAction();

  void SetParticleColors(Color color);
  void ResetColors();

 private:
  void OnCreate() override;
  void OnParticleSystemStopped();

  std::vector<Ref<ParticleSystem>> particles;
  std::vector<Ref<ParticleSystem>> particlesToSetColor;
  Signal<> _onComplete;
  std::vector<std::vector<Color>> _initColors;
  bool _isPlaying = false;

  FIELDS(Distinct(Required(particles)), Distinct(particlesToSetColor))
};

}  // namespace ingame
