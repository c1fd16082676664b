#include "engine/animation/Rig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Puppet.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

float ValueOr(const std::optional<Curve>& curve, float time, float rest) {
  return curve ? curve->Evaluate(time) : rest;
}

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

Rig::Rig(Transform& root, const AnimationSet& animations)
    : _childCount(root.Children().size()),
      _puppet(root.GetComponent<Puppet>()),
      _art(_puppet ? _puppet->Art() : nullptr) {
  for (const AnimationState& state : animations.states) {
    std::vector<BoundTrack>& tracks = _tracksByState.emplace_back();
    for (const AnimationTrack& track : state.clip->tracks)
      if (BoundTrack bound = Bind(root, track); !bound.parts.empty()) tracks.push_back(std::move(bound));
    // A figure carries its parts as they are posed, so its tracks come last.
    std::ranges::stable_sort(tracks, {}, [](const BoundTrack& bound) { return bound.track->asOne; });
  }
}

Rig::BoundTrack Rig::Bind(Transform& root, const AnimationTrack& track) {
  BoundTrack bound{&track, {}};
  for (Transform* object : ObjectsOf(root, track)) {
    bound.parts.push_back(PartFor(*object));
    Part& part = _parts[bound.parts.back()];
    part.moves |= track.x || track.y || track.asOne;
    part.turns |= track.rotation.has_value();
    part.scales |= track.scale || track.scaleX || track.scaleY;
    part.fades |= track.alpha.has_value();
    part.recolors |= !track.colors.empty();
    part.flips |= !track.sprites.empty();
  }
  return bound;
}

std::size_t Rig::PartFor(Transform& transform) {
  const auto known = std::ranges::find_if(_parts, [&](const Part& part) { return part.transform.Get() == &transform; });
  if (known != _parts.end()) return static_cast<std::size_t>(known - _parts.begin());

  Part& part = _parts.emplace_back();
  part.transform = &transform;
  part.appearance = Appearance(transform.GetGameObject());
  part.restPosition = AuthoredPosition(transform);
  part.restRotation = transform.LocalRotation();
  part.restScale = transform.LocalScale();
  part.restColor = part.appearance.GetColor();
  part.restSprite = part.appearance.GetSprite();
  return _parts.size() - 1;
}

bool Rig::HasNewArt() const { return _puppet && _puppet->Art() != _art; }

bool Rig::Fits(const Transform& root) const {
  return root.Children().size() == _childCount && !HasNewArt() &&
         std::ranges::all_of(_parts, [](const Part& part) { return static_cast<bool>(part.transform); });
}

Rig::Pose Rig::Sample(const AnimationTrack& track, float time) {
  Pose pose;
  pose.offset = {ValueOr(track.x, time, 0.f), ValueOr(track.y, time, 0.f)};
  pose.rotation = ValueOr(track.rotation, time, 0.f);
  pose.scale =
      ValueOr(track.scale, time, 1.f) * Vec2(ValueOr(track.scaleX, time, 1.f), ValueOr(track.scaleY, time, 1.f));
  pose.color = SampleGradient(track.colors, time);
  pose.color.a *= ValueOr(track.alpha, time, 1.f);
  if (const std::size_t count = track.sprites.size(); count > 0)
    pose.sprite = track.sprites[std::min(static_cast<std::size_t>(time * static_cast<float>(count)), count - 1)];
  return pose;
}

void Rig::Add(int state, float time) {
  for (const BoundTrack& bound : _tracksByState[static_cast<std::size_t>(state)]) {
    const Pose change = Sample(*bound.track, time);
    const bool asOne = bound.track->asOne;
    const Affine figure = asOne ? Affine::Compose(change.offset, change.rotation, change.scale) : Affine();
    for (const std::size_t index : bound.parts) {
      Part& part = _parts[index];
      Pose& pose = part.next;
      pose.offset =
          asOne ? figure.Point(part.restPosition + pose.offset) - part.restPosition : pose.offset + change.offset;
      pose.rotation += change.rotation;
      pose.scale *= change.scale;
      pose.color = pose.color * change.color;
      if (change.sprite) pose.sprite = change.sprite;
    }
  }
}

Rig::Pose Rig::Blend(const Pose& from, const Pose& to, float amount) {
  return {.offset = Lerp(from.offset, to.offset, amount),
          .rotation = Lerp(from.rotation, to.rotation, amount),
          .scale = Lerp(from.scale, to.scale, amount),
          .color = Lerp(from.color, to.color, amount),
          .sprite = to.sprite};
}

void Rig::Show(float blend) {
  for (Part& part : _parts) {
    const Pose pose = std::exchange(part.next, {});
    part.shown = blend < 1.f ? Blend(part.blendFrom, pose, blend) : pose;
    if (part.transform) Write(part);
  }
}

void Rig::Write(const Part& part) {
  Transform& transform = *part.transform;
  const Pose& pose = part.shown;
  if (part.moves) SetAuthoredPosition(transform, part.restPosition + pose.offset);
  if (part.turns) transform.SetLocalRotation(part.restRotation + pose.rotation);
  if (part.scales) transform.SetLocalScale(part.restScale * pose.scale);
  if (part.recolors)
    part.appearance.SetColor(part.restColor * pose.color);
  else if (part.fades)
    part.appearance.SetAlpha(part.restColor.a * pose.color.a);
  if (part.flips) part.appearance.SetSprite(pose.sprite ? pose.sprite : part.restSprite);
}

void Rig::ShowRestPose() {
  // New art has put its parts on joints of its own.
  if (HasNewArt()) {
    for (SpriteRenderer* renderer : _puppet->Renderers()) {
      for (Part& part : _parts) {
        if (renderer && part.transform == &renderer->GetTransform()) part.moves = false;
      }
    }
  }
  Show(1.f);
}

void Rig::BeginBlend() {
  for (Part& part : _parts) part.blendFrom = part.shown;
}

}  // namespace engine
