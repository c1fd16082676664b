#include "engine/animation/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

namespace engine {

REGISTER_TYPE(AnimationClip, AnimationSet);

void AnimationSet::OnLoaded() {
  std::vector<std::string> names;
  for (const AnimationState& state : states) {
    if (!state.clip) throw ContentError("the state \"" + state.name + "\" has no \"clip\"");
    if (std::ranges::count(names, state.name)) {
      Assets::RefuseValue(&state.name, fmt::format("states.{}.name", names.size()),
                          "there must be exactly one state named \"" + state.name + "\"");
    }
    names.push_back(state.name);
  }
  // A field that names a state is told where it is written, with the names nearest to it.
  const auto expectState = [&](const std::string& name, const std::string& field) {
    if (name.empty() || std::ranges::count(names, name)) return;
    const std::vector<std::string> nearest = Nearest(name, names);
    Assets::RefuseValue(
        &name, field,
        fmt::format("no state is named \"{}\"; {}: {}", name, nearest.empty() ? "the states are" : "the nearest are",
                    fmt::join(nearest.empty() ? names : nearest, ", ")));
  };
  expectState(fallback, "fallback");
  for (std::size_t i = 0; i < states.size(); ++i) expectState(states[i].over, fmt::format("states.{}.over", i));
}

namespace {

/// Every name that a track can move: the parts of every picture, and every object of a template or a scene.
std::vector<std::string> MovableNames() {
  std::set<std::string> names;
  for (const std::string& path : Sprite::List("art")) {
    for (const Svg::Part& part : Assets::Load<Sprite>(path).Source().Parts()) names.insert(part.name);
  }
  for (const auto& [path, root] : Scenes::AllWritten()) {
    std::vector<const Transform*> objects{&root->GetTransform()};
    for (std::size_t i = 0; i < objects.size(); ++i) {
      names.insert(objects[i]->Name());
      for (const Transform* child : objects[i]->Children()) objects.push_back(child);
    }
  }
  return {names.begin(), names.end()};
}

/// A track moves the parts of whatever plays it, and passes over one that it lacks: a name that nothing has, a
/// misspelt part, moves nothing anywhere.
void CheckTracksNameParts() {
  const std::vector<std::string> names = MovableNames();
  for (const Asset* asset : Assets::Loaded()) {
    const auto* clip = dynamic_cast<const AnimationClip*>(asset);
    if (!clip) continue;
    for (const AnimationTrack& track : clip->tracks) {
      for (const std::vector<std::string>* list : {&track.parts, &track.except}) {
        for (const std::string& name : *list) {
          const std::string_view part = std::string_view(name).substr(name.rfind('/') + 1);
          if (name == "*" || std::ranges::binary_search(names, part)) continue;
          const std::vector<std::string> nearest = Nearest(part, names);
          Assets::RefuseValue(
              &name,
              fmt::format("no picture has a part \"{}\", and no object is named so, so the track "
                          "moves nothing{}",
                          part, nearest.empty() ? "" : fmt::format("; the nearest are: {}", fmt::join(nearest, ", "))));
        }
      }
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckTracksNameParts);

}  // namespace engine
