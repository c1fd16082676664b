#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Appearance.h"

namespace engine {

class AnimationSet;
class Puppet;
class Transform;
struct AnimationTrack;

/// The parts of one object that an animation set moves, looked up once, with their rest poses.
///
/// Each frame one call of `Show` adds up the clips of its layers and writes the pose. Only what some clip of the set
/// animates is ever written, so other code may own the rest. A crowd poses thousands of parts a frame, so a rig keeps
/// little more of its own than a Ref to each part: the rest poses and bindings are shared by the figures of a kind,
/// what only colours and sprites need lies apart, and the pose being built is kept in a buffer that all rigs share.
class Rig {
 public:
  /// A state's clip at `time` (0..1).
  struct Layer {
    int state = 0;
    float time = 0.f;
  };

  Rig(Transform& root, const AnimationSet& animations);

  /// False once children have come or gone, or its puppet has changed its art. Its animator asks only after it has been
  /// told of either.
  bool Fits(const Transform& root) const;

  /// Shows the sum of the clips of up to two layers, mixed by `blend` (0..1) with the pose shown at `BeginBlend`. False
  /// when one of its parts has died, and then it fits no longer; the others have been posed.
  bool Show(std::span<const Layer> layers, float blend);
  void BeginBlend();
  void ShowRestPose();

 private:
  /// A difference from the rest placement.
  struct Motion {
    Vec2 offset{0.f};
    float rotation = 0.f;
    Vec2 scale{1.f};
  };

  /// A difference from the rest colour, and the sprite shown instead of the rest one.
  struct Look {
    Color color;
    const Sprite* sprite = nullptr;
  };

  /// A part's rest placement, and what the tracks change of it.
  struct Joint {
    Vec2 restPosition{};
    Vec2 restScale{};
    float restRotation = 0.f;
    bool moves = false;
    bool turns = false;
    bool scales = false;
    /// Some track colours, fades or flips it, and its `Dress` is in use.
    bool isDressed = false;

    /// Bit for bit, so that the figures that share a joint are posed to the very same floats, the sign of a zero too.
    bool operator==(const Joint& other) const { return std::memcmp(this, &other, sizeof(Joint)) == 0; }
  };
  static_assert(sizeof(Joint) == 2 * sizeof(Vec2) + sizeof(float) + 4 * sizeof(bool), "a joint has no padding");

  /// What only a part's colour and sprite need, at the same index as the part.
  struct Dress {
    Appearance appearance;
    Color restColor;
    const Sprite* restSprite = nullptr;
    Look shown;
    Look blendFrom;
    bool recolors = false;
    bool fades = false;
    bool flips = false;
  };

  /// A track and the parts it moves, which are `partsOfTracks[first, first + count)` of its binding.
  struct BoundTrack {
    const AnimationTrack* track = nullptr;
    bool changesLook = false;
    std::uint32_t first = 0;
    std::uint32_t count = 0;

    bool operator==(const BoundTrack&) const = default;
  };

  /// The parts' joints, and which parts the tracks of each state move. Figures of one kind bind alike under one set,
  /// so a crowd shares one.
  struct Binding {
    std::vector<Joint> joints;
    /// The tracks of state `s` are `tracks[firstTrackOf[s], firstTrackOf[s + 1])`.
    std::vector<BoundTrack> tracks;
    std::vector<std::uint32_t> firstTrackOf;
    std::vector<std::uint32_t> partsOfTracks;

    bool operator==(const Binding&) const = default;
  };

  static Motion SampleMotion(const AnimationTrack& track, float time);
  static Look SampleLook(const AnimationTrack& track, float time);
  static Motion Blend(const Motion& from, const Motion& to, float amount);
  static Look Blend(const Look& from, const Look& to, float amount);
  void Add(const Layer& layer, std::span<Motion> motions, std::span<Look> looks) const;
  /// The sum of the layers' motions, and their looks where some part is dressed, in a buffer that all rigs share.
  struct Pose {
    std::span<Motion> motions;
    std::span<Look> looks;
  };

  Pose Build(std::span<const Layer> layers) const;
  static void Write(Transform& transform, const Joint& joint, const Motion& motion);
  static void Write(const Dress& dress);

  static std::shared_ptr<const Binding> Share(Binding binding);

  bool HasNewArt() const;
  void Bind(Transform& root, const AnimationTrack& track, Binding& binding);
  std::uint32_t PartFor(Transform& transform, Binding& binding);

  // What every frame needs comes first.
  std::vector<Ref<Transform>> _parts;
  std::shared_ptr<const Binding> _binding;
  /// What the last `Show` was given, from which `BeginBlend` works out what it showed.
  std::array<Layer, 2> _shownLayers{};
  std::size_t _shownLayerCount = 0;
  float _shownBlend = 1.f;
  bool _isShownInBlendFrom = false;
  /// Some part is.
  bool _isDressed = false;
  std::size_t _childCount = 0;
  Ref<Puppet> _puppet;
  const Sprite* _art = nullptr;
  /// The shown motions at `BeginBlend`.
  std::vector<Motion> _blendFrom;
  std::vector<Dress> _dresses;
};

}  // namespace engine
