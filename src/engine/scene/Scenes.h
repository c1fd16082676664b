#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RefField.h"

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
/// it to. content-check refuses a scene that lacks one, against the file that wrote that object, and a second one,
/// which the game would never find or would take for the first, where that one was put; the game refuses them too, as
/// it boots, rather than follow a null reference in play.
#define REQUIRE_IN_SCENE(scene, object, Class)                                                                     \
  RUN_AT_START(::engine::Scenes::Require(scene, object, #Class, [](const GameObject& root) {                       \
    std::vector<const Component*> found;                                                                           \
    for (const Class* held : root.GetComponentsInChildren<Class>(/*includeInactive=*/true)) found.push_back(held); \
    return found;                                                                                                  \
  }))

/// Declares, as REQUIRE_IN_SCENE does, a component that the code finds every one of (FindComponents), as the main
/// menu's tabs: content-check refuses a scene without one, and takes any number of them.
#define REQUIRE_SOME_IN_SCENE(scene, object, Class)                                                              \
  RUN_AT_START(::engine::Scenes::Require(scene, object, #Class, [](const GameObject& root) {                     \
    std::vector<const Component*> found;                                                                         \
    if (const Class* held = root.GetComponentInChildren<Class>(/*includeInactive=*/true)) found.push_back(held); \
    return found;                                                                                                \
  }))

/// Declares that a scene has at most one component of `Class`, which the code takes to be the scene's own: one that a
/// service keeps in its single place, or that answers the bus by drawing and sounding, as the wave countdown, which a
/// second would do twice over. content-check, and the game as it boots, refuse a second one in any scene where it was
/// put, as a template placed again under another key. REQUIRE_IN_SCENE says so of what it declares already.
#define ONE_IN_A_SCENE(Class)                                                                                      \
  RUN_AT_START(::engine::Scenes::DeclareOneInAScene(#Class, [](const GameObject& root) {                           \
    std::vector<const Component*> found;                                                                           \
    for (const Class* held : root.GetComponentsInChildren<Class>(/*includeInactive=*/true)) found.push_back(held); \
    return found;                                                                                                  \
  }))

/// Declares that a component of `Class` does nothing unless the nearest `Owner` above it (or beside it) lists it in
/// its `field`, a list of Refs, as a window lists its tabs and drives only those. content-check refuses, in every
/// template and scene, one that no owner lists, against the object that put it there; one at a template's own root
/// is a part, which the files that place it answer for.
#define LISTED_BY(Class, Owner, field)                                                                   \
  RUN_AT_START(::engine::Scenes::RequireListed(                                                          \
      #Owner, #field, [](const Component& c) { return dynamic_cast<const Class*>(&c) != nullptr; },      \
      [](const Component& c) { return dynamic_cast<const Owner*>(&c) != nullptr; },                      \
      [](const Component& owner, const Component& c) {                                                   \
        const FieldList fields = FieldList::Of(dynamic_cast<const Owner&>(owner));                       \
        const auto found = fields.Find(#field);                                                          \
        const auto* listed = found ? found->As<std::vector<Ref<Class>>>() : nullptr;                     \
        if (!listed) throw std::logic_error(#Owner "::" #field " is no list of " #Class);                \
        return std::ranges::any_of(*listed, [&](const Ref<Class>& entry) { return entry.Get() == &c; }); \
      }))

/// Declares that a component of `Class` does nothing of itself: what names it in a field drives it, as a card fills its
/// buy button with the unit that it upgrades, or listens to it, as to a toggle. content-check refuses, in every
/// template and scene, one that no field names, against the object that put it there; one at a template's own root is a
/// part, which the files that place it answer for.
#define DRIVEN_THROUGH_A_FIELD(Class)          \
  RUN_AT_START(::engine::Scenes::RequireNamed( \
      #Class, [](const Component& c) { return dynamic_cast<const Class*>(&c) != nullptr; }))

/// Declares that an `Owner` lays out or fills, in the order of its `field`, a list of Refs, every component of `Class`
/// below it, as the deck fills its cards or an offer its views: one that the list leaves out stays blank, or shows its
/// placeholder. content-check refuses, at that field of every template and scene, a list that leaves one out, naming
/// it; those below another `Owner` are that one's. A second entry for one is refused where it is read: mark the field
/// `Distinct`.
#define LISTS_EACH(Class, Owner, field, what)                                                             \
  RUN_AT_START(::engine::Scenes::RequireEachListed(                                                       \
      #Owner, #field, what, [](const Component& c) { return dynamic_cast<const Class*>(&c) != nullptr; }, \
      [](const Component& c) { return dynamic_cast<const Owner*>(&c) != nullptr; },                       \
      [](const Component& owner) {                                                                        \
        const FieldList fields = FieldList::Of(dynamic_cast<const Owner&>(owner));                        \
        const auto found = fields.Find(#field);                                                           \
        const auto* listed = found ? found->As<std::vector<Ref<Class>>>() : nullptr;                      \
        if (!listed) throw std::logic_error(#Owner "::" #field " is no list of " #Class);                 \
        std::vector<const Component*> entries;                                                            \
        for (const Ref<Class>& entry : *listed) entries.push_back(entry.Get());                           \
        return std::pair<const void*, std::vector<const Component*>>(listed, std::move(entries));         \
      }))

/// Declares that an `Owner` makes objects from the template that its `field`, a Ref<Made>, names, and works each one
/// through the `part` of its `Made`, a Ref<Part> that the class itself may go without, as a list's row is claimed only
/// through its claim button, which a login day leaves to a button of its own. content-check refuses, at that field of
/// every template and scene, a template whose `Made` leaves `part` out, naming one that gives it; `why` says what the
/// part is for.
#define MAKES_WITH(Owner, field, Made, part, Part, why)                                                               \
  RUN_AT_START(::engine::Scenes::RequireMadeWith(                                                                     \
      #Owner, #field, #Made, #part, why, [](const Component& c) { return dynamic_cast<const Made*>(&c) != nullptr; }, \
      [](const Component& owner) -> std::pair<const void*, const Component*> {                                        \
        const auto* held = dynamic_cast<const Owner*>(&owner);                                                        \
        if (!held) return {nullptr, nullptr};                                                                         \
        const auto found = FieldList::Of(*held).Find(#field);                                                         \
        const auto* reference = found ? found->As<Ref<Made>>() : nullptr;                                             \
        if (!reference) throw std::logic_error(#Owner "::" #field " is no Ref<" #Made ">");                           \
        return {reference, reference->Get()};                                                                         \
      },                                                                                                              \
      [](const Component& made) { return FollowRefField<Made, Part>(made, #part) != nullptr; }))

/// Declares that a scene which content names for a role, such as "first" for the one that the run starts in, begins
/// with a component of `Class`, which does what that role asks. content-check refuses a field that names a scene
/// without one (Scenes::CheckRole).
#define SCENE_ROLE_HOLDS(role, Class)                                                   \
  RUN_AT_START(::engine::Scenes::DeclareRole(role, #Class, [](const GameObject& root) { \
    return root.GetComponentInChildren<Class>(/*includeInactive=*/true) != nullptr;     \
  }))

/// The loaded scenes. A scene is named by its path ("scenes/app") or by the "name" in its file ("App Scene").
namespace Scenes {

void DeclareOneInAScene(std::string component, std::vector<const Component*> (*find)(const GameObject& root));
void Require(std::string scene, std::string object, std::string component,
             std::vector<const Component*> (*find)(const GameObject& root));

void RequireListed(std::string owner, std::string field, bool (*isComponent)(const Component&),
                   bool (*isOwner)(const Component&),
                   bool (*lists)(const Component& owner, const Component& component));

void RequireNamed(std::string component, bool (*isComponent)(const Component&));

void RequireEachListed(std::string owner, std::string field, std::string what, bool (*isComponent)(const Component&),
                       bool (*isOwner)(const Component&),
                       std::pair<const void*, std::vector<const Component*>> (*listed)(const Component& owner));

void RequireMadeWith(std::string owner, std::string field, std::string made, std::string part, std::string why,
                     bool (*isMade)(const Component&),
                     std::pair<const void*, const Component*> (*follow)(const Component& owner),
                     bool (*gives)(const Component& made));

void DeclareRole(std::string role, std::string component, bool (*holds)(const GameObject& root));

/// Throws a ContentError, for the field that names the scene, when the scene at `path` lacks what its role begins with.
void CheckRole(std::string_view role, const std::string& path);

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

/// Every template and scene that content writes, loaded, with its path, and after them every object tree written in
/// place in a field of what is loaded so far (content-check loads everything first): for a content check that looks at
/// them all, so that it holds for a tree wherever it is written.
std::vector<std::pair<std::string, const GameObject*>> AllWritten();

/// A component that a template brought through its own "extends", which took one of another kind than the templates
/// beside it (Documents::ExtendsOfAnotherKind), is that "extends"'s fault, once, and not the fault of each object made
/// from the template: with a sibling's base, the object or one above it holds no component of its class there, and
/// the template that was taken wrote the component or its object, itself or through what it extends. The nearest such
/// "extends" and the fault told there, `need` saying what the component then does wrong; or nothing.
std::optional<std::pair<std::string, std::string>> AtExtendsThatBrought(const Component& component,
                                                                        const std::string& need);

/// Where a component was brought into a tree in which it does wrong, and the fault told there, `need` saying what it
/// does wrong: the "extends" of another kind than those beside it that brought it (Documents::ExtendsOfAnotherKind),
/// the same for every object made from its template; or else the object that holds it, or the "extends" that its file
/// wrote for it.
std::pair<std::string, std::string> WhereBrought(const Component& component, const std::string& need);

/// Every component of that type in them, inactive ones too.
template <class T>
std::vector<const T*> FindWrittenComponents() {
  std::vector<const T*> found;
  for (const auto& [path, root] : AllWritten()) {
    for (const T* component : root->GetComponentsInChildren<T>(/*includeInactive=*/true)) found.push_back(component);
  }
  return found;
}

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
