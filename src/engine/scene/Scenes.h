#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Objects that are loaded and unloaded together.
class Scene final : public Object {
 public:
  explicit Scene(std::string name);

  const std::string& Name() const { return _name; }

  /// The hidden object whose children are the scene's top objects.
  Transform& Root() const { return _root->GetTransform(); }

  /// Copies in a template's children, then runs their hooks in authored order.
  void Fill(const GameObject& authored);

 private:
  std::string _name;
  GameObject* _root;
};

enum class LoadMode { Single, Additive };

/// Declares that a scene, named by its path, holds a component of a class that the code finds there by itself
/// (FindComponent, or events it answers) and cannot do without; `object` is the path of the object that content gives
/// it to. content-check refuses a scene that lacks one, against the file that wrote that object.
#define REQUIRE_IN_SCENE(scene, object, Class)                                               \
  RUN_AT_START(::engine::Scenes::Require(scene, object, #Class, [](const GameObject& root) { \
    return root.GetComponentInChildren<Class>(/*includeInactive=*/true) != nullptr;          \
  }))

/// The loaded scenes. A scene is named by its path ("scenes/app") or by the "name" in its file ("App Scene").
namespace Scenes {

void Require(std::string scene, std::string object, std::string component, bool (*holds)(const GameObject& root));

/// These finish on a later frame. A broken scene file or an unknown scene fails the task, and nothing is unloaded.
/// A scene becomes the active one only if it is the only one.
Task<> Load(std::string scene, LoadMode mode = LoadMode::Single);
Task<> Unload(std::string name);

Scene& LoadNow(const std::string& scene, LoadMode mode = LoadMode::Single);
void UnloadNow(Scene& scene);

/// Unloads the newest first, and what was kept across scenes last.
void UnloadAll();

Scene* Find(std::string_view name);

/// The file of a scene named by its path or its name. Throws ContentError when there is none.
std::string PathOf(const std::string& scene);

/// In load order, after the scene that holds what is kept across scenes.
std::vector<Scene*> All();

Scene& Active();
void SetActive(Scene& scene);

/// Where objects without a parent land: the scene that is loading, or else the active one.
Scene& ForNewObjects();

/// Moves an object to the top of a scene that is never unloaded.
void KeepAcrossScenes(GameObject& object);

/// Fire after a scene's hooks have run.
Signal<Scene&>& Loaded();
Signal<Scene&>& Unloaded();

/// The first component of that type in the loaded scenes. It walks them all, so keep what it gives.
template <class T>
T* FindComponent(bool includeInactive = false) {
  for (const Scene* scene : All()) {
    if (T* found = scene->Root().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
  std::vector<T*> found;
  for (const Scene* scene : All()) {
    for (T* component : scene->Root().GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
  }
  return found;
}

}  // namespace Scenes
}  // namespace engine
