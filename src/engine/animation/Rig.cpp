/*
 * Binds the tracks of an animation set to the transforms under a root, then poses them from
 * sampled clips. Construction walks the states in order, gives each touched transform one index
 * shared by the parts, joints, dresses and blend buffers, and swaps the finished binding for an
 * equal one if another rig holds it. A frame then runs from layers through sampling and summing
 * into a scratch pose, is mixed with the pose a blend started from, and is written as rest plus
 * difference. Starting a blend recomputes the last shown motions from the remembered layers, so it
 * depends on what the previous show recorded.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Puppet.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

float ValueOr(const std::optional<Curve>& curve, float time, float rest) {
  return curve ? curve->Evaluate(time) : rest;
}

// No names means the track drives the root itself, and then the exceptions aren't consulted. Names
// that find nothing are skipped. An object reached twice, by the star and by its name, stays in
// the list twice.
std::vector<Transform*> ObjectsOf(Transform& root, const AnimationTrack& track) {
  if (track.parts.empty()) return {&root};

  std::vector<Transform*> objects;
  for (const std::string& name : track.parts) {
    if (name == "*") {
      for (Transform* child : root.Children()) objects.push_back(child);
    } else if (Transform* part = root.Find(name)) {
      objects.push_back(part);
    }
  }
  std::erase_if(objects, [&](const Transform* object) { return std::ranges::count(track.except, object->Name()) > 0; });
  return objects;
}

}  // namespace

// The placement, colour and sprite that the parts have at this moment become their rest pose, so
// the object must stand at rest when its rig is made.
Rig::Rig(Transform& root, const AnimationSet& animations)
    : _childCount(root.Children().size()),
      _puppet(root.GetComponent<Puppet>()),
      _art(_puppet ? _puppet->Art() : nullptr) {
  Binding binding;
  for (const AnimationState& state : animations.states) {
    const auto first = static_cast<std::ptrdiff_t>(binding.tracks.size());
    // Tracks that bind 2, 0 and 3 to three states give the offsets 0, 2, 2, and the closing entry
    // after the loop adds 5, so every state's range has an end.
    binding.firstTrackOf.push_back(static_cast<std::uint32_t>(first));
    for (const AnimationTrack& track : state.clip->tracks) Bind(root, track, binding);
    // A figure carries its parts as they are posed, so its tracks come last.
    std::ranges::stable_sort(binding.tracks.begin() + first, binding.tracks.end(), {},
                             [](const BoundTrack& bound) { return bound.track->asOne; });
  }
  binding.firstTrackOf.push_back(static_cast<std::uint32_t>(binding.tracks.size()));
  _binding = Share(std::move(binding));
  _blendFrom.resize(_parts.size());
}

// Tracks are compared by address, so only rigs bound to the very same tracks can share. The list
// holds weak pointers, and a binding dies with the last rig that uses it.
std::shared_ptr<const Rig::Binding> Rig::Share(Binding binding) {
  // There are about as many as there are kinds of figure under each set, so a look through them all is quick.
  static std::vector<std::weak_ptr<const Binding>> known;
  // This must come before the search, which dereferences each locked entry without a null check.
  std::erase_if(known, [](const std::weak_ptr<const Binding>& entry) { return entry.expired(); });
  for (const std::weak_ptr<const Binding>& entry : known) {
    if (std::shared_ptr<const Binding> shared = entry.lock(); *shared == binding) return shared;
  }
  auto shared = std::make_shared<const Binding>(std::move(binding));
  known.push_back(shared);
  return shared;
}

void Rig::Bind(Transform& root, const AnimationTrack& track, Binding& binding) {
  BoundTrack bound{.track = &track,
                   .changesLook = track.alpha || !track.colors.empty() || !track.sprites.empty(),
                   .first = static_cast<std::uint32_t>(binding.partsOfTracks.size())};
  for (Transform* object : ObjectsOf(root, track)) {
    const std::uint32_t index = PartFor(*object, binding);
    binding.partsOfTracks.push_back(index);
    // Both references are taken after PartFor, because a new part grows these vectors and may move
    // their elements.
    Joint& joint = binding.joints[index];
    Dress& dress = _dresses[index];
    // The flags gather over all states, so a part that one state moves is written in the others
    // too and returns to rest there. A track played as one counts as moving, since turning or
    // scaling the whole figure also shifts its parts.
    joint.moves |= track.x || track.y || track.asOne;
    joint.turns |= track.rotation.has_value();
    joint.scales |= track.scale || track.scaleX || track.scaleY;
    dress.fades |= track.alpha.has_value();
    dress.recolors |= !track.colors.empty();
    dress.flips |= !track.sprites.empty();
    joint.isDressed |= bound.changesLook;
    _isDressed |= bound.changesLook;
  }
  bound.count = static_cast<std::uint32_t>(binding.partsOfTracks.size()) - bound.first;
  // A track that found no part is dropped here and costs nothing per frame.
  if (bound.count > 0) binding.tracks.push_back(bound);
}

// Parts, joints and dresses are appended together, which keeps one index valid for all three.
std::uint32_t Rig::PartFor(Transform& transform, Binding& binding) {
  const auto known = std::ranges::find(_parts, &transform, &Ref<Transform>::Get);
  if (known != _parts.end()) return static_cast<std::uint32_t>(known - _parts.begin());

  _parts.emplace_back(&transform);
  Joint& joint = binding.joints.emplace_back();
  joint.restPosition = AuthoredPosition(transform);
  joint.restRotation = transform.LocalRotation();
  joint.restScale = transform.LocalScale();
  Dress& dress = _dresses.emplace_back();
  dress.appearance = Appearance(transform.GetGameObject());
  dress.restColor = dress.appearance.GetColor();
  dress.restSprite = dress.appearance.GetSprite();
  return static_cast<std::uint32_t>(_parts.size() - 1);
}

bool Rig::HasNewArt() const { return _puppet && _puppet->Art() != _art; }

bool Rig::Fits(const Transform& root) const { return root.Children().size() == _childCount && !HasNewArt(); }

Rig::Motion Rig::SampleMotion(const AnimationTrack& track, float time) {
  Motion motion;
  motion.offset = {ValueOr(track.x, time, 0.f), ValueOr(track.y, time, 0.f)};
  motion.rotation = ValueOr(track.rotation, time, 0.f);
  // The common scale multiplies each axis: scale 2 with scaleX 0.5 and no scaleY gives (1, 2).
  motion.scale =
      ValueOr(track.scale, time, 1.f) * Vec2(ValueOr(track.scaleX, time, 1.f), ValueOr(track.scaleY, time, 1.f));
  return motion;
}

Rig::Look Rig::SampleLook(const AnimationTrack& track, float time) {
  Look look;
  look.color = SampleGradient(track.colors, time);
  look.color.a *= ValueOr(track.alpha, time, 1.f);
  // The sprites share the clip's time equally: of 3, time 0.5 picks index 1, and time 1 would give
  // 3, so it is held at 2. Time must not be negative.
  if (const std::size_t count = track.sprites.size(); count > 0)
    look.sprite = track.sprites[std::min(static_cast<std::size_t>(time * static_cast<float>(count)), count - 1)];
  return look;
}

void Rig::Add(const Layer& layer, std::span<Motion> motions, std::span<Look> looks) const {
  const Binding& binding = *_binding;
  const auto state = static_cast<std::size_t>(layer.state);
  for (std::uint32_t t = binding.firstTrackOf[state]; t < binding.firstTrackOf[state + 1]; ++t) {
    const BoundTrack& bound = binding.tracks[t];
    const std::span indices(binding.partsOfTracks.data() + bound.first, bound.count);
    const Motion change = SampleMotion(*bound.track, layer.time);
    if (bound.track->asOne) {
      const Affine figure = Affine::Compose(change.offset, change.rotation, change.scale);
      for (const std::uint32_t index : indices) {
        Motion& motion = motions[index];
        const Vec2 rest = binding.joints[index].restPosition;
        // The figure's transform acts on where the part already stands. With rest (2, 0), offset
        // (1, 0) and a figure scale of 2, the point (3, 0) goes to (6, 0), and the offset becomes
        // (4, 0).
        motion.offset = figure.Point(rest + motion.offset) - rest;
        motion.rotation += change.rotation;
        motion.scale *= change.scale;
      }
    } else {
      for (const std::uint32_t index : indices) {
        Motion& motion = motions[index];
        motion.offset = motion.offset + change.offset;
        motion.rotation += change.rotation;
        motion.scale *= change.scale;
      }
    }
    // Without colours, alpha or sprites a track leaves the look as it is.
    if (!bound.changesLook) continue;
    const Look lookChange = SampleLook(*bound.track, layer.time);
    for (const std::uint32_t index : indices) {
      Look& look = looks[index];
      look.color = look.color * lookChange.color;
      // Sprites can't be summed, so the last track that has one wins, and later layers override
      // earlier ones.
      if (lookChange.sprite) look.sprite = lookChange.sprite;
    }
  }
}

Rig::Motion Rig::Blend(const Motion& from, const Motion& to, float amount) {
  return {.offset = Lerp(from.offset, to.offset, amount),
          .rotation = Lerp(from.rotation, to.rotation, amount),
          .scale = Lerp(from.scale, to.scale, amount)};
}

Rig::Look Rig::Blend(const Look& from, const Look& to, float amount) {
  // The new sprite shows from the first moment of a blend, while the colour fades over.
  return {.color = Lerp(from.color, to.color, amount), .sprite = to.sprite};
}

Rig::Pose Rig::Build(std::span<const Layer> layers) const {
  // Shared by all rigs, so that building a pose touches memory that is already at hand.
  static std::vector<Motion> motions;
  // The spans returned point into these buffers, so a pose holds only until the next Build, by
  // whichever rig.
  static std::vector<Look> looks;
  if (motions.size() < _parts.size()) {
    motions.resize(_parts.size());
    looks.resize(_parts.size());
  }
  std::fill_n(motions.begin(), _parts.size(), Motion{});
  // Only the dressed parts' looks are ever changed or read.
  if (_isDressed) std::fill_n(looks.begin(), _parts.size(), Look{});
  for (const Layer& layer : layers) Add(layer, motions, looks);
  return {.motions = std::span(motions.data(), _parts.size()), .looks = std::span(looks.data(), _parts.size())};
}

bool Rig::Show(std::span<const Layer> layers, float blend) {
  _shownLayerCount = std::min(layers.size(), _shownLayers.size());
  std::copy_n(layers.begin(), _shownLayerCount, _shownLayers.begin());
  _shownBlend = blend;
  // From now on the buffer holds where the blend started, no longer what is shown.
  _isShownInBlendFrom = false;

  const Pose pose = Build(layers);
  const Binding& binding = *_binding;
  bool isWhole = true;
  for (std::size_t index = 0; index < _parts.size(); ++index) {
    const Joint& joint = binding.joints[index];
    const Motion motion = blend < 1.f ? Blend(_blendFrom[index], pose.motions[index], blend) : pose.motions[index];
    Transform* transform = _parts[index].Get();
    if (transform) Write(*transform, joint, motion);
    isWhole &= transform != nullptr;
    if (!joint.isDressed) continue;
    Dress& dress = _dresses[index];
    // Looks are kept as shown, unlike motions, so BeginBlend can simply copy them.
    dress.shown = blend < 1.f ? Blend(dress.blendFrom, pose.looks[index], blend) : pose.looks[index];
    if (transform) Write(dress);
  }
  return isWhole;
}

void Rig::Write(Transform& transform, const Joint& joint, const Motion& motion) {
  if (joint.moves) SetAuthoredPosition(transform, joint.restPosition + motion.offset);
  if (joint.turns) transform.SetLocalRotation(joint.restRotation + motion.rotation);
  if (joint.scales) transform.SetLocalScale(joint.restScale * motion.scale);
}

void Rig::Write(const Dress& dress) {
  const Look& look = dress.shown;
  // A part that only fades has just its alpha written, leaving the rest of its colour to other
  // code. Rest alpha 0.8 at a track alpha of 0.5 gives 0.4.
  if (dress.recolors)
    dress.appearance.SetColor(dress.restColor * look.color);
  else if (dress.fades)
    dress.appearance.SetAlpha(dress.restColor.a * look.color.a);
  if (dress.flips) dress.appearance.SetSprite(look.sprite ? look.sprite : dress.restSprite);
}

void Rig::ShowRestPose() {
  // New art has put its parts on joints of its own.
  if (HasNewArt()) {
    // The binding may be shared, so a copy is changed and the other figures keep theirs.
    Binding binding = *_binding;
    for (SpriteRenderer* renderer : _puppet->Renderers()) {
      for (std::size_t index = 0; index < _parts.size(); ++index) {
        if (renderer && _parts[index] == &renderer->GetTransform()) binding.joints[index].moves = false;
      }
    }
    _binding = Share(std::move(binding));
  }
  // No layers at full blend leaves each difference neutral, which writes the rest values
  // themselves.
  Show({}, 1.f);
}

void Rig::BeginBlend() {
  // What was shown is built again, rather than kept for every part on every frame. Once it is in `_blendFrom`, it
  // stays there until the next `Show`.
  if (!std::exchange(_isShownInBlendFrom, true)) {
    const Pose pose = Build(std::span(_shownLayers.data(), _shownLayerCount));
    for (std::size_t index = 0; index < _parts.size(); ++index) {
      const Motion& motion = pose.motions[index];
      // A blend cut short is mixed in place: from 10 towards 20 at 0.5 leaves 15. Doing it twice
      // would mix twice, hence the guard.
      _blendFrom[index] = _shownBlend < 1.f ? Blend(_blendFrom[index], motion, _shownBlend) : motion;
    }
  }
  for (std::size_t index = 0; index < _parts.size(); ++index) {
    if (_binding->joints[index].isDressed) _dresses[index].blendFrom = _dresses[index].shown;
  }
}

}  // namespace engine
