#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/assets/Documents.h"

namespace engine {
namespace {

std::vector<Scene*> loadedScenes;
Ref<Scene> persistentScene;
Ref<Scene> activeScene;
Ref<Scene> loadingScene;

Scene& Persistent() {
  if (!persistentScene) persistentScene = new Scene("Kept Across Scenes");
  return *persistentScene;
}

void UnloadLoadedScenes() {
  while (!loadedScenes.empty()) Scenes::UnloadNow(*loadedScenes.back());
}

struct Requirement {
  std::string scene;
  std::string object;
  std::string component;
  bool (*holds)(const GameObject& root);
};

std::vector<Requirement>& Requirements() {
  static std::vector<Requirement> requirements;
  return requirements;
}

/// The requirements of one object of a scene that it fails.
using Unmet = std::vector<const Requirement*>;

/// Another template than `named` that holds all that the requirements ask for, or empty.
std::string TemplateThatHolds(const Unmet& unmet, const std::string& named) {
  for (const std::string& path : Assets::List("templates")) {
    if (path == named) continue;
    try {
      if (const auto* root = dynamic_cast<const GameObject*>(&Assets::LoadAny(path));
          root && std::ranges::all_of(unmet, [&](const Requirement* requirement) { return requirement->holds(*root); }))
        return path;
    } catch (const ContentError&) {
      // told where it is loaded
    }
  }
  return {};
}

/// The fault of a scene without what requirements of one of its objects ask for. It is the file that wrote that
/// object: the template, where the scene gives only its path, unless another template holds what is asked for, when
/// the scene's field names the wrong one.
std::string FaultOf(const Unmet& unmet, const GameObject& root) {
  const std::string& scene = unmet.front()->scene;
  const std::string& object = unmet.front()->object;
  const std::string component =
      fmt::format("{}", fmt::join(unmet | std::views::transform(&Requirement::component), " or "));
  const std::string missing =
      fmt::format("there is no {}, which the game finds in {}, on {}", component, scene, object);
  const Json* authored = Documents::Find(scene).json;
  for (const auto part : std::views::split(object, '/')) {
    const Json* children = authored->IsObject() ? authored->Find("children") : nullptr;
    authored = children && children->IsObject() ? children->Find(std::string_view(part.begin(), part.end())) : nullptr;
    if (!authored) break;
  }
  if (authored && authored->IsString()) {
    const std::string& named = authored->AsString();
    if (const std::string other = TemplateThatHolds(unmet, named); !other.empty() && authored->Place()) {
      return fmt::format("{}: {} has no {}, which the game finds in {}, on {}; {} has one",
                         Documents::Describe(*authored->Place()), named, component, scene, object, other);
    }
    return fmt::format("{}: {}", Documents::Find(named).origin, missing);
  }
  if (const Transform* holder = root.GetTransform().Find(object)) {
    if (std::string place = Assets::WhereWritten(holder->GetGameObject()); !place.empty())
      return fmt::format("{}: {}", place, missing);
  }
  std::string path = object;
  std::ranges::replace(path, '/', '.');
  return fmt::format("{}.json: {}: {}", scene, path, missing);
}

void CheckScenesHoldWhatTheCodeNeeds() {
  std::vector<Unmet> unmet;  // by object, in the order of the first declaration of each
  for (const Requirement& requirement : Requirements()) {
    if (requirement.holds(Assets::Load<GameObject>(requirement.scene))) continue;
    const auto same = std::ranges::find_if(unmet, [&](const Unmet& group) {
      return group.front()->scene == requirement.scene && group.front()->object == requirement.object;
    });
    if (same == unmet.end())
      unmet.push_back({&requirement});
    else
      same->push_back(&requirement);
  }
  std::vector<std::string> faults;
  for (const Unmet& group : unmet) faults.push_back(FaultOf(group, Assets::Load<GameObject>(group.front()->scene)));
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

REGISTER_CONTENT_CHECK(CheckScenesHoldWhatTheCodeNeeds);

}  // namespace

void Scenes::Require(std::string scene, std::string object, std::string component,
                     bool (*holds)(const GameObject& root)) {
  Requirements().push_back({std::move(scene), std::move(object), std::move(component), holds});
}

Scene::Scene(std::string name) : _name(std::move(name)), _root(new GameObject(_name, false, nullptr)) {
  _root->_scene = this;
  _root->_transform->_isSceneRoot = true;
  _root->RefreshActivity();
}

void Scene::Fill(const GameObject& authored) {
  // The copy is made and unpacked while the scene sleeps, so that no hook sees half of it.
  _root->SetActive(false);
  GameObject& copy = Instantiate(authored, &Root());
  for (Transform* child : std::vector(copy.GetTransform().Children())) child->SetParent(&Root(), false);
  DestroyNow(&copy);
  _root->SetActive(true);
}

Task<> Scenes::Load(std::string scene, LoadMode mode) {
  co_await Tasks::NextFrame();
  LoadNow(scene, mode);
}

Task<> Scenes::Unload(std::string name) {
  co_await Tasks::NextFrame();
  Scene* scene = Find(name);
  if (!scene) throw std::runtime_error("The scene \"" + name + "\" is not loaded");
  UnloadNow(*scene);
}

Scene& Scenes::LoadNow(const std::string& path, LoadMode mode) {
  const GameObject& authored = Assets::Load<GameObject>(PathOf(path));
  if (authored.Components().size() > 1) throw ContentError(path + ": a scene's components belong on its children");
  if (mode == LoadMode::Single) UnloadLoadedScenes();

  Scene& scene = *loadedScenes.emplace_back(new Scene(authored.Name()));
  const Ref<Scene> outer = std::exchange(loadingScene, &scene);
  scene.Fill(authored);
  loadingScene = outer;
  if (!activeScene) activeScene = &scene;
  Loaded()(scene);
  return scene;
}

void Scenes::UnloadNow(Scene& scene) {
  // What its objects make while they go, goes with them.
  const Ref<Scene> outer = std::exchange(loadingScene, &scene);
  DestroyNow(&scene.Root().GetGameObject());
  loadingScene = outer;

  std::erase(loadedScenes, &scene);
  FreeAtFrameEnd(&scene);
  if (!activeScene && !loadedScenes.empty()) activeScene = loadedScenes.front();
  Unloaded()(scene);
}

void Scenes::UnloadAll() {
  UnloadLoadedScenes();
  if (persistentScene) UnloadNow(*persistentScene);
}

Scene* Scenes::Find(std::string_view name) {
  const auto found = std::ranges::find(loadedScenes, name, &Scene::Name);
  return found != loadedScenes.end() ? *found : nullptr;
}

std::vector<Scene*> Scenes::All() {
  std::vector<Scene*> scenes{&Persistent()};
  scenes.insert(scenes.end(), loadedScenes.begin(), loadedScenes.end());
  return scenes;
}

Scene& Scenes::Active() { return activeScene ? *activeScene : Persistent(); }

void Scenes::SetActive(Scene& scene) { activeScene = &scene; }

Scene& Scenes::ForNewObjects() { return loadingScene ? *loadingScene : Active(); }

void Scenes::KeepAcrossScenes(GameObject& object) { object.GetTransform().SetParent(&Persistent().Root()); }

Signal<Scene&>& Scenes::Loaded() {
  static Signal<Scene&> loaded;
  return loaded;
}

Signal<Scene&>& Scenes::Unloaded() {
  static Signal<Scene&> unloaded;
  return unloaded;
}

std::string Scenes::PathOf(const std::string& scene) {
  if (Documents::IsTree(scene)) return scene;
  for (const std::string& path : Assets::List("scenes")) {
    const Json* name = Documents::Find(path).json->Find("name");
    if (name && name->AsString() == scene) return path;
  }
  throw ContentError("there is no scene \"" + scene + '"');
}

}  // namespace engine
