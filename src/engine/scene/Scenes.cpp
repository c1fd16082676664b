#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <set>

#include "engine/assets/Documents.h"
#include "engine/scene/TreeLoader.h"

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
  std::vector<const Component*> (*find)(const GameObject& root);
};

std::vector<Requirement>& Requirements() {
  static std::vector<Requirement> requirements;
  return requirements;
}

/// The requirements of one object of a scene that it fails.
using Unmet = std::vector<const Requirement*>;

/// Another template than `named` that holds all that the requirements ask for, at its object `below` when that is
/// given, or empty.
std::string TemplateThatHolds(const Unmet& unmet, const std::string& named, const std::string& below = {}) {
  for (const std::string& path : Assets::List("templates")) {
    if (path == named) continue;
    try {
      const auto* root = dynamic_cast<const GameObject*>(&Assets::LoadAny(path));
      const Transform* holder = root && !below.empty() ? root->GetTransform().Find(below) : nullptr;
      const GameObject* held = below.empty() ? root : holder ? &holder->GetGameObject() : nullptr;
      if (held &&
          std::ranges::all_of(unmet, [&](const Requirement* requirement) { return !requirement->find(*held).empty(); }))
        return path;
    } catch (const ContentError&) {
      // told where it is loaded
    }
  }
  return {};
}

/// The object as its file wrote it, or null.
const Json* AuthoredObject(const JsonPlace& place) {
  std::vector<std::string_view> steps;
  const JsonPlace* root = &place;
  for (; root->parent; root = root->parent) steps.push_back(root->step);
  if (!root->step.ends_with(".json")) return nullptr;
  const Json* authored = Documents::Find(root->step.substr(0, root->step.size() - 5)).json;
  for (const std::string_view step : std::views::reverse(steps)) {
    const Json* children = authored && authored->IsObject() ? authored->Find("children") : nullptr;
    authored = children && children->IsObject() ? children->Find(step) : nullptr;
  }
  return authored;
}

/// Where an object was put into a tree that it does not belong in: the "extends" that brought what it holds, if its
/// file wrote one, or else the object itself.
std::string WherePlaced(const GameObject& object) {
  const JsonPlace* place = Assets::PlaceWritten(object);
  if (!place) return object.Path();
  // Also one written below a path key, as a button in a window's "Frame/Content".
  const Json* authored = Documents::WrittenAt(*place);
  const bool extends = place->parent && authored && authored->IsObject() && authored->Find("extends");
  return Documents::Describe(*place) + (extends ? ".extends" : "");
}

/// The fault of a scene without what requirements of one of its objects ask for. It is the file that wrote that
/// object, or the deepest of its path that the scene has: the template, where the scene gives only its path, unless
/// another template holds what is asked for, when the scene's field names the wrong one; or else the "extends" that
/// made it something else.
std::string FaultOf(const Unmet& unmet, const GameObject& root) {
  const std::string& scene = unmet.front()->scene;
  const std::string& object = unmet.front()->object;
  const std::string component =
      fmt::format("{}", fmt::join(unmet | std::views::transform(&Requirement::component), " or "));
  const std::string missing =
      fmt::format("there is no {}, which the game finds in {}, on {}", component, scene, object);
  if (const auto removal = TreeLoader::WhereRemoved(root.GetTransform(), object)) {
    return fmt::format("{}: null removes the object \"{}\", where the game finds a {} in {}, on {}",
                       Documents::Describe(*removal->null), removal->child, component, scene, object);
  }
  // One that a null took back from the object, which what the object is made from gave.
  if (const Transform* holder = root.GetTransform().Find(object)) {
    for (const Requirement* requirement : unmet) {
      if (const auto taken = TreeLoader::TakenBack(holder->GetGameObject(), requirement->component)) {
        return fmt::format("{}: null takes back the {} that {} gives, where the game finds one in {}, on {}",
                           Documents::Describe(*taken->null), requirement->component, taken->giver, scene, object);
      }
    }
  }
  for (std::string path = object; !path.empty(); path.resize(std::min(path.size(), path.rfind('/')))) {
    if (const Transform* holder = root.GetTransform().Find(path)) {
      const JsonPlace* place = Assets::PlaceWritten(holder->GetGameObject());
      if (!place) break;
      // A template placed by its path answers for what it holds.
      const Json* authored = AuthoredObject(*place);
      if (authored && authored->IsString()) {
        const std::string& named = authored->AsString();
        // Placed at the object or above it, it is the wrong template where another has what is asked for there.
        if (authored->Place()) {
          const std::string below = path == object ? std::string() : object.substr(path.size() + 1);
          if (const std::string other = TemplateThatHolds(unmet, named, below); !other.empty()) {
            return fmt::format("{}: {} has no {}, which the game finds in {}, on {}; {} has one",
                               Documents::Describe(*authored->Place()), named, component, scene, object, other);
          }
        }
        return fmt::format("{}: {}", Documents::Find(named).origin, missing);
      }
      return fmt::format("{}: {}", WherePlaced(holder->GetGameObject()), missing);
    }
    if (path.find('/') == std::string::npos) break;
  }
  std::string path = object;
  std::ranges::replace(path, '/', '.');
  return fmt::format("{}.json: {}: {}", scene, path, missing);
}

/// Where a second of something was put beside the first: where it was written, when it is on the first one's object;
/// else the lowest object on its way up that was written in a place that the first one's way does not pass, as a
/// copied child, or a template placed where it does not belong.
std::string WhereSecondIsPut(const Component& secondComponent, const Component& firstComponent) {
  const GameObject& second = secondComponent.GetGameObject();
  const GameObject& first = firstComponent.GetGameObject();
  if (&second == &first) {
    if (const JsonPlace* place = TreeLoader::WhereComponentWritten(secondComponent)) return Documents::Describe(*place);
  }
  std::set<std::string, std::less<>> firstWay;
  for (const Transform* above = &first.GetTransform(); above; above = above->Parent()) {
    firstWay.insert(Assets::WhereWritten(above->GetGameObject()));
  }
  for (const Transform* above = &second.GetTransform(); above; above = above->Parent()) {
    const std::string written = Assets::WhereWritten(above->GetGameObject());
    if (!written.empty() && !firstWay.contains(written)) return WherePlaced(above->GetGameObject());
  }
  return second.Path();
}

/// A component's object by its path below the root of its tree: "Wave Countdown/Display".
std::string PathInTree(const Component& component) {
  std::string path;
  for (const Transform* up = &component.GetTransform(); up->Parent(); up = up->Parent()) {
    path = path.empty() ? std::string(up->Name()) : fmt::format("{}/{}", up->Name(), path);
  }
  return path;
}

/// Whether a document, one that it extends in turn or a template that an object below it is made from (the HUD that
/// the level's interface holds), was written in the file.
bool Reaches(const std::string& document, std::string_view file) {
  const auto isIn = [&](const std::string& path) {
    return path == file || (path.starts_with(file) && path[file.size()] == '/');
  };
  try {
    if (std::ranges::any_of(Documents::TemplatesBelow(*Documents::Find(document).json), isIn)) return true;
  } catch (const ContentError&) {
    return false;
  }
  std::string at = document;
  for (std::size_t steps = 0; steps < 64 && !at.empty(); ++steps) {
    if (isIn(at)) return true;
    try {
      const Json* json = Documents::Find(at).json;
      const Json* extends = json && json->IsObject() ? json->Find("extends") : nullptr;
      at = extends && extends->IsString() ? extends->AsString() : std::string();
    } catch (const ContentError&) {
      return false;
    }
  }
  return false;
}

}  // namespace

std::optional<std::pair<std::string, std::string>> Scenes::AtExtendsThatBrought(const Component& component,
                                                                                const std::string& need) {
  const std::type_info& type = typeid(component);
  std::vector<std::string> writers;
  if (const JsonPlace* place = TreeLoader::WhereComponentWritten(component))
    writers.emplace_back(Documents::FileOf(*place));
  if (const JsonPlace* place = Assets::PlaceWritten(component.GetGameObject()))
    writers.emplace_back(Documents::FileOf(*place));
  std::vector<std::string_view> below;  // the names from the object tried down to the component's
  for (const Transform* above = &component.GetTransform(); above; above = above->Parent()) {
    const JsonPlace* place = Assets::PlaceWritten(above->GetGameObject());
    const Json* written = place ? Documents::WrittenAt(*place) : nullptr;
    const auto lacks = [&](const Json& resolved) {
      Reader reader;
      const Transform* at = &TreeLoader(reader).Build("restored", resolved).GetTransform();
      for (const std::string_view name : below | std::views::reverse) {
        const auto child = std::ranges::find(at->Children(), name, &Transform::Name);
        if (child == at->Children().end()) return true;
        at = *child;
      }
      return std::ranges::none_of(at->GetGameObject().Components(),
                                  [&](const auto& each) { return typeid(*each) == type; });
    };
    const auto slip = written ? Documents::ExtendsOfAnotherKind(*written, lacks) : std::nullopt;
    if (slip && !slip->isInPlace && slip->extends->Place() &&
        std::ranges::any_of(writers,
                            [&](const std::string& file) { return Reaches(slip->extends->AsString(), file); })) {
      std::string where = Documents::Describe(*slip->extends->Place());
      return std::pair(where, fmt::format("{}: {}", where, slip->Describe(need)));
    }
    below.push_back(above->Name());
  }
  return std::nullopt;
}

namespace {

struct OneInAScene {
  std::string component;
  std::vector<const Component*> (*find)(const GameObject& root);
};

std::vector<OneInAScene>& OnesInAScene() {
  static std::vector<OneInAScene> declared;
  return declared;
}

void CheckScenesHoldWhatTheCodeNeeds() {
  std::vector<Unmet> unmet;                                  // by object, in the order of the first declaration of each
  std::vector<std::pair<std::string, std::string>> seconds;  // where each was put, and its fault
  // One that a template brought through an "extends" of another kind, on either of the two, is told there, once.
  const auto putSecond = [&](const Component& second, const Component& first, std::string where, std::string fault,
                             const std::string& need) {
    if (auto slipped = Scenes::AtExtendsThatBrought(second, need);
        slipped || (slipped = Scenes::AtExtendsThatBrought(first, need))) {
      if (std::ranges::count(seconds, slipped->first, &std::pair<std::string, std::string>::first)) return;
      std::tie(where, fault) = std::move(*slipped);
    }
    seconds.emplace_back(std::move(where), std::move(fault));
  };
  for (const Requirement& requirement : Requirements()) {
    const GameObject& root = Assets::Load<GameObject>(requirement.scene);
    const std::vector<const Component*> found = requirement.find(root);
    // The one where the scene gives it is the first; one written before it elsewhere is the second all the same.
    const Transform* holder = root.GetTransform().Find(requirement.object);
    const auto atHolder = std::ranges::find_if(found, [&](const Component* each) {
      for (const Transform* above = &each->GetGameObject().GetTransform(); above; above = above->Parent()) {
        if (above == holder) return true;
      }
      return false;
    });
    const Component* first = atHolder != found.end() ? *atHolder : nullptr;
    if (!first && !found.empty()) first = found.front();
    for (const Component* second : found) {
      if (second == first) continue;
      std::string where = WhereSecondIsPut(*second, *first);
      std::string fault = fmt::format("{}: a second {} in {}, where the game finds one, at {}", where,
                                      requirement.component, requirement.scene, requirement.object);
      putSecond(
          *second, *first, std::move(where), std::move(fault),
          fmt::format("{} brings a second {} to {}", PathInTree(*second), requirement.component, requirement.scene));
    }
    if (!found.empty()) continue;
    const auto same = std::ranges::find_if(unmet, [&](const Unmet& group) {
      return group.front()->scene == requirement.scene && group.front()->object == requirement.object;
    });
    if (same == unmet.end())
      unmet.push_back({&requirement});
    else
      same->push_back(&requirement);
  }
  for (const std::string& scene : Assets::List("scenes")) {
    const GameObject& root = Assets::Load<GameObject>(scene);
    for (const OneInAScene& declared : OnesInAScene()) {
      const std::vector<const Component*> found = declared.find(root);
      for (const Component* second : found | std::views::drop(1)) {
        std::string where = WhereSecondIsPut(*second, *found.front());
        std::string fault = fmt::format("{}: a second {} in {}, where the game takes the one at {} for its only one",
                                        where, declared.component, scene, PathInTree(*found.front()));
        putSecond(*second, *found.front(), std::move(where), std::move(fault),
                  fmt::format("{} and {} are two {} in {}, where the game takes one", PathInTree(*found.front()),
                              PathInTree(*second), declared.component, scene));
      }
    }
  }
  std::vector<std::string> faults;
  for (const Unmet& group : unmet) faults.push_back(FaultOf(group, Assets::Load<GameObject>(group.front()->scene)));
  // A template put where another belongs is one slip: it lacks what that one holds, and brings a second of its own.
  // So is one put twice, whatever number of the scene's own parts it brings again.
  for (const auto& [where, fault] : seconds) {
    const std::string prefix = where + ": ";
    if (std::ranges::none_of(faults, [&](const std::string& told) { return told.starts_with(prefix); }))
      faults.push_back(fault);
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

REGISTER_BOOT_CHECK(CheckScenesHoldWhatTheCodeNeeds);

/// Faults gathered over every tree, each told once.
struct Faults {
  std::vector<std::string> told;
  std::set<std::string, std::less<>> seen;

  void Tell(std::string fault) {
    if (!fault.empty() && seen.insert(fault).second) told.push_back(std::move(fault));
  }
  /// A ContentError for faults that name a template's objects, a LocatedError for those that begin with their file.
  template <typename Error>
  void ThrowIfAny() const {
    if (!told.empty()) throw Error(fmt::format("{}", fmt::join(told, "; ")));
  }
};

/// Where an owner's field was written: the value's own place, else the owner's file and the field's name.
std::string WhereFieldWritten(const void* value, const Component& owner, std::string_view field) {
  const JsonPlace* place = PlaceOfValue(value);
  return place ? Documents::Describe(*place) : fmt::format("{}.{}", Assets::WhereWritten(owner.GetGameObject()), field);
}

struct Listing {
  std::string owner;
  std::string field;
  bool (*isComponent)(const Component&);
  bool (*isOwner)(const Component&);
  bool (*lists)(const Component& owner, const Component& component);
};

std::vector<Listing>& Listings() {
  static std::vector<Listing> listings;
  return listings;
}

/// Each component of a listed class, in every template and scene, is listed by the nearest owner above it.
void CheckOwnersListWhatTheyDrive() {
  Faults faults;
  std::set<std::string> blamed;  // the "extends" told, each once for all the objects made from its template
  const auto check = [&](const std::string& path, const GameObject& root) {
    const auto where = [&](const GameObject& object) {
      const std::string written = Assets::WhereWritten(object);
      return !written.empty() ? written : &object == &root ? path + ".json" : object.Path();
    };
    std::vector<const Transform*> objects{&root.GetTransform()};
    for (std::size_t i = 0; i < objects.size(); ++i) {
      for (const Transform* child : objects[i]->Children()) objects.push_back(child);
      const GameObject& object = objects[i]->GetGameObject();
      for (const auto& component : object.Components()) {
        for (const Listing& listing : Listings()) {
          if (!listing.isComponent(*component)) continue;
          const Component* owner = nullptr;
          for (const Transform* above = objects[i]; above && !owner; above = above->Parent()) {
            for (const auto& candidate : above->GetGameObject().Components()) {
              if (listing.isOwner(*candidate)) owner = candidate.get();
            }
          }
          if (!owner && &object == &root) continue;
          const Component& held = *component;
          const std::string kind = TypeName(typeid(held));
          std::string at, need;
          if (!owner) {
            at = WherePlaced(object);
            need = fmt::format("its {} works only where the {} above it lists it in {}, and no {} is above it", kind,
                               listing.owner, listing.field, listing.owner);
          } else if (!listing.lists(*owner, *component)) {
            at = where(object);
            need = fmt::format("its {} is not among the {} of the {} at {}, which drives only those", kind,
                               listing.field, listing.owner, where(owner->GetGameObject()));
          }
          if (need.empty()) continue;
          std::string fault = fmt::format("{}: {}", at, need);
          if (auto slipped = Scenes::AtExtendsThatBrought(held, fmt::format("{}: {}", object.Path(), need))) {
            if (!blamed.insert(slipped->first).second) continue;
            fault = std::move(slipped->second);
          }
          faults.Tell(std::move(fault));
        }
      }
    }
  };
  for (const auto& [path, root] : Scenes::AllWritten()) check(path, *root);
  faults.ThrowIfAny<ContentError>();
}

REGISTER_CONTENT_CHECK(CheckOwnersListWhatTheyDrive);

struct EachListed {
  std::string owner;
  std::string field;
  std::string what;
  bool (*isComponent)(const Component&);
  bool (*isOwner)(const Component&);
  std::pair<const void*, std::vector<const Component*>> (*listed)(const Component& owner);
};

std::vector<EachListed>& EachListings() {
  static std::vector<EachListed> listings;
  return listings;
}

/// The object on the way from a component up to `top` that was written as a copy of a sibling beside it, all that it
/// holds, under a new name, with that sibling's name: a price button copied beside the one that the list names. Null
/// where there is none.
std::pair<const GameObject*, std::string> CopyOfSibling(const Component& component, const Transform& top) {
  for (const Transform* above = &component.GetTransform(); above && above != &top; above = above->Parent()) {
    const JsonPlace* place = Assets::PlaceWritten(above->GetGameObject());
    const Json* written = place ? Documents::WrittenAt(*place) : nullptr;
    const Json* holder = written && place->parent ? Documents::WrittenAt(*place->parent) : nullptr;
    const Json* children = holder && holder->IsObject() ? holder->Find("children") : nullptr;
    if (!children || !children->IsObject()) continue;
    for (const auto& [name, sibling] : children->AsObject()) {
      if (&sibling != written && name != above->Name() && sibling.Dump() == written->Dump())
        return {&above->GetGameObject(), name};
    }
  }
  return {};
}

/// Each component of a listed class below an owner that lays out every one, in every template and scene, is in the
/// owner's list; those below another owner of the kind are in that one's.
void CheckOwnersListEachTheyLayOut() {
  Faults faults;
  std::set<std::string> blamed;  // the "extends" told, each once for all the objects made from its template
  for (const auto& [path, root] : Scenes::AllWritten()) {
    for (const EachListed& listing : EachListings()) {
      for (const Component* owner : root->GetComponentsInChildren<Component>(/*includeInactive=*/true)) {
        if (!listing.isOwner(*owner)) continue;
        const auto [list, entries] = listing.listed(*owner);
        // What it should list: every one below it, down to the next owner of the kind.
        std::vector<const Component*> every;
        std::vector<const Transform*> objects{&owner->GetTransform()};
        for (std::size_t i = 0; i < objects.size(); ++i) {
          const GameObject& object = objects[i]->GetGameObject();
          const auto& components = object.Components();
          if (i > 0 && std::ranges::any_of(components, [&](const auto& c) { return listing.isOwner(*c); })) continue;
          for (const auto& component : components) {
            if (listing.isComponent(*component)) every.push_back(component.get());
          }
          for (const Transform* child : objects[i]->Children()) objects.push_back(child);
        }
        // Each by its name, or its path from the owner where another has that name.
        const auto nameOf = [&](const Component& component) {
          std::string name = component.GetGameObject().Name();
          const auto isNamesake = [&](const Component* other) { return other->GetGameObject().Name() == name; };
          if (std::ranges::count_if(every, isNamesake) < 2) return name;
          for (const Transform* above = component.GetTransform().Parent(); above && above != &owner->GetTransform();
               above = above->Parent()) {
            name = above->GetGameObject().Name() + "/" + name;
          }
          return name;
        };
        std::vector<std::string> leftOut;
        std::vector<std::string> names;
        for (const Component* component : every) {
          names.push_back(nameOf(*component));
          if (std::ranges::find(entries, component) != entries.end()) continue;
          // One that a template brought through an "extends" of another kind is told there, once.
          if (auto slipped =
                  Scenes::AtExtendsThatBrought(*component, fmt::format("{}: the {} above it does not list it in {}",
                                                                       component->GetGameObject().Path(),
                                                                       TypeName(typeid(*owner)), listing.field))) {
            if (blamed.insert(slipped->first).second) faults.Tell(std::move(slipped->second));
            continue;
          }
          // A child copied beside its sibling under a new name, all that it holds, is the copy's slip, told where it
          // was written, once for all the owners made from it.
          if (const auto [copy, original] = CopyOfSibling(*component, owner->GetTransform()); copy) {
            const std::string where = Assets::WhereWritten(*copy);
            if (blamed.insert(where).second) {
              faults.Tell(
                  fmt::format("{}: a copy of its sibling \"{}\", all that it holds, under a new name, which the {} "
                              "above it leaves out of its {}",
                              where, original, TypeName(typeid(*owner)), listing.field));
            }
            continue;
          }
          leftOut.push_back(fmt::format("\"{}\"", names.back()));
        }
        if (leftOut.empty()) continue;
        faults.Tell(fmt::format(
            "{}: leaves out the {} {}, which the {} fills only from this list; it names each {} below it once: {}",
            WhereFieldWritten(list, *owner, listing.field), listing.what, fmt::join(leftOut, ", "),
            TypeName(typeid(*owner)), listing.what, fmt::join(names, ", ")));
      }
    }
  }
  // Each names its file and field already.
  faults.ThrowIfAny<LocatedError>();
}

REGISTER_CONTENT_CHECK(CheckOwnersListEachTheyLayOut);

struct Driven {
  std::string component;
  bool (*isComponent)(const Component&);
};

std::vector<Driven>& DrivenThroughFields() {
  static std::vector<Driven> declared;
  return declared;
}

/// Whether an object is made, through the "extends" of its templates, from one whose "extends" is told at `blamed`.
bool IsMadeThrough(const GameObject& object, const std::set<std::string>& blamed) {
  const JsonPlace* place = Assets::PlaceWritten(object);
  const Json* at = place ? Documents::WrittenAt(*place) : nullptr;
  for (std::size_t steps = 0; steps < 64 && at; ++steps) {
    const Json* extends = at->IsString() ? at : at->IsObject() ? at->Find("extends") : nullptr;
    if (!extends || !extends->IsString()) return false;
    if (extends != at && extends->Place() && blamed.contains(Documents::Describe(*extends->Place()))) return true;
    try {
      at = Documents::Find(extends->AsString()).json;
    } catch (const ContentError&) {
      return false;
    }
  }
  return false;
}

/// Each component of a class that what names it drives, in every template and scene, is named by a field. One that a
/// template brought through an "extends" of another kind is told there, once for every object made from it.
void CheckFieldsNameWhatTheyDrive() {
  std::set<std::string> blamed;
  std::vector<std::string> faults;
  std::vector<std::pair<const GameObject*, std::string>> unblamed;
  for (const auto& [path, root] : Scenes::AllWritten()) {
    for (const Component* component : root->GetComponentsInChildren<Component>(/*includeInactive=*/true)) {
      const GameObject& object = component->GetGameObject();
      if (&object == root || TreeLoader::IsNamedByAField(*component) ||
          std::ranges::none_of(DrivenThroughFields(), [&](const Driven& d) { return d.isComponent(*component); }))
        continue;
      // One of a class that an owner lists is told by the owners' checks: at the list that leaves it out.
      const auto isOwned = [&](bool (*isOwner)(const Component&)) {
        for (const Transform* above = &object.GetTransform(); above; above = above->Parent()) {
          const auto& components = above->GetGameObject().Components();
          if (std::ranges::any_of(components, [&](const auto& c) { return isOwner(*c); })) return true;
        }
        return false;
      };
      if (std::ranges::any_of(Listings(), [&](const Listing& l) { return l.isComponent(*component); }) ||
          std::ranges::any_of(EachListings(),
                              [&](const EachListed& l) { return l.isComponent(*component) && isOwned(l.isOwner); }))
        continue;
      const std::string need =
          fmt::format("its {} does nothing of itself, and no field names it, through which something would drive it",
                      TypeName(typeid(*component)));
      if (auto slipped = Scenes::AtExtendsThatBrought(*component, fmt::format("{}: {}", object.Path(), need))) {
        if (blamed.insert(slipped->first).second) faults.push_back(std::move(slipped->second));
        continue;
      }
      unblamed.emplace_back(&object, fmt::format("{}: {}", WherePlaced(object), need));
    }
  }
  Faults told;
  for (std::string& fault : faults) told.Tell(std::move(fault));
  for (auto& [object, fault] : unblamed) {
    if (!IsMadeThrough(*object, blamed)) told.Tell(std::move(fault));
  }
  told.ThrowIfAny<ContentError>();
}

REGISTER_CONTENT_CHECK(CheckFieldsNameWhatTheyDrive);

struct MadeWith {
  std::string owner;
  std::string field;
  std::string made;
  std::string part;
  std::string why;
  bool (*isMade)(const Component&);
  std::pair<const void*, const Component*> (*follow)(const Component& owner);
  bool (*gives)(const Component& made);
};

std::vector<MadeWith>& MadeWiths() {
  static std::vector<MadeWith> declared;
  return declared;
}

/// A template that an owner makes objects from gives, on the part that the owner works them through, what the owner
/// works them by. The field that names it is to blame: the template serves its other users as it is.
void CheckTemplatesGiveWhatTheirMakersWork() {
  const auto trees = Scenes::AllWritten();
  const auto pathOf = [&](const GameObject& root) {
    const auto found = std::ranges::find(trees, &root, &std::pair<std::string, const GameObject*>::second);
    return found != trees.end() ? found->first : root.Path();
  };
  Faults faults;
  for (const MadeWith& declared : MadeWiths()) {
    const auto giver = [&](const std::string& named) {
      for (const auto& [path, root] : trees) {
        const auto& components = root->Components();
        if (path != named &&
            std::ranges::any_of(components, [&](const auto& c) { return declared.isMade(*c) && declared.gives(*c); }))
          return path;
      }
      return std::string();
    };
    for (const auto& [path, root] : trees) {
      for (const Component* owner : root->GetComponentsInChildren<Component>(/*includeInactive=*/true)) {
        const auto [value, made] = declared.follow(*owner);
        if (!made || declared.gives(*made)) continue;
        const std::string at = WhereFieldWritten(value, *owner, fmt::format("{}.{}", declared.owner, declared.field));
        const std::string named = pathOf(made->GetGameObject());
        const std::string other = giver(named);
        faults.Tell(fmt::format("{}: {} has no {}.{}, {}{}", at, named, declared.made, declared.part, declared.why,
                                other.empty() ? "" : fmt::format("; {} has one", other)));
      }
    }
  }
  // Each names its file and field already.
  faults.ThrowIfAny<LocatedError>();
}

REGISTER_CONTENT_CHECK(CheckTemplatesGiveWhatTheirMakersWork);

struct Role {
  std::string role;
  std::string component;
  bool (*holds)(const GameObject& root);
};

std::vector<Role>& Roles() {
  static std::vector<Role> roles;
  return roles;
}

}  // namespace

void Scenes::RequireListed(std::string owner, std::string field, bool (*isComponent)(const Component&),
                           bool (*isOwner)(const Component&),
                           bool (*lists)(const Component& owner, const Component& component)) {
  Listings().push_back({std::move(owner), std::move(field), isComponent, isOwner, lists});
}

void Scenes::RequireNamed(std::string component, bool (*isComponent)(const Component&)) {
  DrivenThroughFields().push_back({std::move(component), isComponent});
}

void Scenes::RequireEachListed(
    std::string owner, std::string field, std::string what, bool (*isComponent)(const Component&),
    bool (*isOwner)(const Component&),
    std::pair<const void*, std::vector<const Component*>> (*listed)(const Component& owner)) {
  EachListings().push_back({std::move(owner), std::move(field), std::move(what), isComponent, isOwner, listed});
}

void Scenes::RequireMadeWith(std::string owner, std::string field, std::string made, std::string part, std::string why,
                             bool (*isMade)(const Component&),
                             std::pair<const void*, const Component*> (*follow)(const Component& owner),
                             bool (*gives)(const Component& made)) {
  TreeLoader::DeclareMadeFrom(field, [follow](const Component& owner) { return follow(owner).first != nullptr; });
  MadeWiths().push_back(
      {std::move(owner), std::move(field), std::move(made), std::move(part), std::move(why), isMade, follow, gives});
}

void Scenes::DeclareOneInAScene(std::string component, std::vector<const Component*> (*find)(const GameObject& root)) {
  OnesInAScene().push_back({std::move(component), find});
}

void Scenes::DeclareRole(std::string role, std::string component, bool (*holds)(const GameObject& root)) {
  Roles().push_back({std::move(role), std::move(component), holds});
}

void Scenes::CheckRole(std::string_view role, const std::string& path) {
  const GameObject& root = Assets::Load<GameObject>(PathOf(path));
  for (const auto& [declared, component, holds] : Roles()) {
    if (declared != role || holds(root)) continue;
    std::vector<std::string> holders;
    for (const std::string& scene : Assets::List("scenes")) {
      if (holds(Assets::Load<GameObject>(scene))) holders.push_back(scene);
    }
    throw ContentError(fmt::format("{} holds no {}, which the {} scene begins with{}{}", path, component, role,
                                   holders.empty() ? "" : "; it is in ", fmt::join(holders, ", ")));
  }
}

void Scenes::Require(std::string scene, std::string object, std::string component,
                     std::vector<const Component*> (*find)(const GameObject& root)) {
  Requirements().push_back({std::move(scene), std::move(object), std::move(component), find});
}

std::pair<std::string, std::string> Scenes::WhereBrought(const Component& component, const std::string& need) {
  if (auto slipped = AtExtendsThatBrought(component, need)) return std::move(*slipped);
  std::string where = WherePlaced(component.GetGameObject());
  std::string fault = fmt::format("{}: {}", where, need);
  return {std::move(where), std::move(fault)};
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

std::vector<std::pair<std::string, const GameObject*>> Scenes::AllWritten() {
  std::vector<std::pair<std::string, const GameObject*>> trees;
  for (const char* folder : {"templates", "scenes"}) {
    for (const std::string& path : Assets::List(folder)) trees.emplace_back(path, &Assets::Load<GameObject>(path));
  }
  std::ranges::copy(Assets::TreesWrittenInPlace(), std::back_inserter(trees));
  return trees;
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
