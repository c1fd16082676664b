/*
 * Builds, copies, activates and destroys trees of objects. A new or copied tree is put together
 * while inactive, and RefreshActivity then works out the state of its objects and lets their
 * components run the hooks that are due. Delayed destruction waits in a queue that
 * DestroyDueObjects empties through DestroyNow. That path disables the tree, runs its destroy
 * hooks, unlinks it, and leaves the memory to FreeAtFrameEnd, so pointers held by a caller further
 * up the stack outlast the call.
 */
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct Doomed {
  Ref<GameObject> object;
  double due;
};

std::vector<Doomed> doomed;

Transform* ParentOrScene(Transform* parent) {
  if (parent && parent->IsDestroyed()) throw std::logic_error(parent->Name() + " is destroyed and takes no children");
  return parent ? parent : &Scenes::ForNewObjects().Root();
}

/// The originals whose copies are being made, outermost first, with each copy once its objects are there: a hook of a
/// copy may make more while it is made.
struct BeingCopied {
  const GameObject* original;
  const GameObject* copy;
};
std::vector<BeingCopied> beingCopied;

std::string Named(const GameObject& object) {
  const std::string where = Assets::WhereWritten(object);
  return where.empty() ? object.Path() : where;
}

/// What `original` holds where `copy` holds `place`, which is inside it; or null.
const GameObject* Counterpart(const GameObject& original, const GameObject& copy, const Transform& place) {
  // Child indices from `place` up to the copy, read backwards on the way down the original. For
  // the second child of the first child they are {1, 0}, so the descent takes child 0, then child
  // 1.
  std::vector<std::size_t> steps;
  for (const Transform* at = &place; at != &copy.GetTransform(); at = at->Parent()) {
    // The top was reached without meeting the copy, so `place` lies outside it.
    if (!at->Parent()) return nullptr;
    steps.push_back(std::ranges::find(at->Parent()->Children(), at) - at->Parent()->Children().begin());
  }
  const Transform* found = &original.GetTransform();
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    // Hooks may have given the copy children that the original lacks.
    if (*step >= found->Children().size()) return nullptr;
    found = found->Children()[*step];
  }
  return &found->GetGameObject();
}

/// A copy of an original already on the way is one that makes itself again inside its own making, as a hero's model
/// that holds a window which places that model: it never ends. The game tells the chain that content wrote, with the
/// object that makes the original again, and ends, as the copy cannot be given; the throw unwinds the one asked for.
void RefuseCopyLoop(const GameObject& original, const Transform* parent) {
  // The chain starts at the earlier copy of this same original, not at the outermost one: with A,
  // B and C under way and B asked for again, it reads "B makes C makes B again".
  const auto first = std::ranges::find(beingCopied, &original, &BeingCopied::original);
  if (first == beingCopied.end()) return;
  std::vector<std::string> chain;
  for (auto made = first; made != beingCopied.end(); ++made) chain.push_back(Named(*made->original));
  const BeingCopied& last = beingCopied.back();
  // Without a parent, or while the last copy's structure is still being made, the maker can't be
  // told and the message leaves it out.
  const GameObject* maker = parent && last.copy ? Counterpart(*last.original, *last.copy, *parent) : nullptr;
  // The maker's path below the copy tells which of the original's objects holds it, as the one that extends it.
  const std::string inside =
      maker && maker != last.original ? parent->GetGameObject().Path().substr(last.copy->Path().size() + 1) : ".";
  const std::string fault = fmt::format(
      "{} makes {} again inside its own making{}, so it would be made without end", fmt::join(chain, " makes "),
      Named(original), maker ? fmt::format(", at its {}, from {}", inside, Named(*maker)) : std::string());
  // A hook may have asked for the copy, and RunHook logs what escapes a hook, so the throw alone
  // may not end the game. Once an exit is requested, further loops only throw.
  if (!Application::RequestedExitCode()) {
    Desktop::ShowMessage(fmt::format("The game could not go on: {}", fault));
    Application::Quit(EXIT_FAILURE);
  }
  throw ContentError(fault);
}

// Built on the first call, so it is ready even for a caller that runs during static
// initialization.
std::vector<std::string>& DeclaredTags() {
  static std::vector<std::string> tags;
  return tags;
}

std::vector<std::string>& DeclaredLayers() {
  static std::vector<std::string> layers;
  return layers;
}

void CheckDeclared(const char* what, const std::vector<std::string>& declared, const std::string& name) {
  if (declared.empty() || std::ranges::count(declared, name)) return;
  // With no near match the message lists all declared names instead.
  const std::vector<std::string> nearest = Nearest(name, declared);
  throw ContentError(fmt::format("there is no {} \"{}\"; {}: {}", what, name,
                                 nearest.empty() ? fmt::format("the {}s are", what) : "the nearest are",
                                 fmt::join(nearest.empty() ? declared : nearest, ", ")));
}

}  // namespace

void DeclareTags(std::initializer_list<std::string_view> tags) { DeclaredTags().assign(tags.begin(), tags.end()); }

void DeclareLayers(std::initializer_list<std::string_view> layers) {
  DeclaredLayers().assign(layers.begin(), layers.end());
}

void CheckTag(const std::string& tag) { CheckDeclared("tag", DeclaredTags(), tag); }

void CheckLayer(const std::string& layer) { CheckDeclared("layer", DeclaredLayers(), layer); }

void Codec<LayerNames>::Read(LayerNames& names, const Json& json, Reader& reader) {
  names.clear();
  for (std::size_t i = 0; i < json.AsArray().size(); ++i) {
    const Json& name = json.AsArray()[i];
    reader.ReadPart(std::to_string(i), name, [&] {
      // A record's layers are taken as they stand, declared or not.
      if (!reader.isRecord) CheckLayer(name.AsString());
      names.push_back(name.AsString());
    });
  }
}

/// Copies a tree in two passes: first all objects and components, then their fields, which may refer to any of them.
class TreeCopier {
 public:
  static GameObject& Copy(const GameObject& original, std::optional<Vec2> position, Transform* parent) {
    TreeCopier copier;
    // This and the loop check may throw, so they come before the first object is made.
    Transform* home = ParentOrScene(parent);
    RefuseCopyLoop(original, parent);
    beingCopied.push_back({&original, nullptr});
    // Pops the entry on every way out, a throw included. It lasts through RefreshActivity, whose
    // hooks are where a copy may ask for its own original again.
    const struct Made {
      ~Made() { beingCopied.pop_back(); }
    } made;
    GameObject& copy = copier.CopyStructure(original, nullptr);
    beingCopied.back().copy = &copy;
    // A reference to something inside the original is found in `_copies` and turned to its copy;
    // one that points elsewhere, as to a template, is kept.
    for (const auto& [from, to] : copier._components) {
      to->_typeInfo->fields(*to).CopyFrom(to->_typeInfo->fields(*from), copier._copies);
    }
    for (const auto& [from, to] : copier._components) to->RunHook(&Component::OnAssembled);
    // Linked only now, so a copy that goes below its own original does not add to the children
    // while CopyStructure walks them. The position follows, since a world position depends on the
    // parent, and the hooks of activation come last.
    copy.GetTransform().Link(home);
    if (position) copy.GetTransform().SetPosition(*position);
    copy.RefreshActivity();
    return copy;
  }

 private:
  GameObject& CopyStructure(const GameObject& original, Transform* parent) {
    const Transform& transform = original.GetTransform();
    auto& copy = *new GameObject(original._name, transform._isRect, parent);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._isActiveSelf = original._isActiveSelf;
    CopyPlacement(transform, copy.GetTransform());
    _copies.emplace(&original, &copy);
    // The transform is mapped by hand, since the loop over components skips index 0, where it
    // sits.
    _copies.emplace(&transform, &copy.GetTransform());

    for (std::size_t i = 1; i < original._components.size(); ++i) CopyComponent(*original._components[i], copy);
    for (const Transform* child : transform.Children()) CopyStructure(child->GetGameObject(), &copy.GetTransform());
    return copy;
  }

  void CopyComponent(Component& original, GameObject& owner) {
    // Looked up at the first copy and kept on the original for later ones.
    if (!original._typeInfo) original._typeInfo = &Types::Of(original);
    Component& copy = owner.Attach(static_cast<Component*>(original._typeInfo->create()));
    copy._typeInfo = original._typeInfo;
    // The flags for created, live and started are not copied, so the copy goes through its own
    // create, enable and start.
    copy._isEnabled = original._isEnabled;
    _copies.emplace(&original, &copy);
    _components.emplace_back(&original, &copy);
  }

  static void CopyPlacement(const Transform& from, Transform& to) {
    to._localPosition = from._localPosition;
    to._localScale = from._localScale;
    to._localRotation = from._localRotation;
    to._localDepth = from._localDepth;
    if (const RectTransform* source = from.AsRect()) {
      // `to` is a rect too, as CopyStructure makes the copy with the same `_isRect`.
      RectTransform& rect = *to.AsRect();
      rect._anchorMin = source->_anchorMin;
      rect._anchorMax = source->_anchorMax;
      rect._pivot = source->_pivot;
      rect._sizeDelta = source->_sizeDelta;
      rect._size = source->_size;
      rect._anchorPoint = source->_anchorPoint;
    }
  }

  CopyMap _copies;
  std::vector<std::pair<const Component*, Component*>> _components;
};

GameObject::GameObject(std::string name, bool isRect, Transform* parent)
    : _name(std::move(name)), _transform(isRect ? new RectTransform : new Transform) {
  // The transform must be attached first: loops that start at index 1 rely on it to leave the
  // transform out.
  Attach(_transform);
  _transform->Link(parent);
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  auto& object = *new GameObject(std::move(name), false, ParentOrScene(parent));
  // There are no hooks to run yet, but this sets the activity that AddComponent's Synchronize
  // reads.
  object.RefreshActivity();
  return object;
}

GameObject& GameObject::CreateRect(std::string name, Transform* parent) {
  auto& object = *new GameObject(std::move(name), true, ParentOrScene(parent));
  object.RefreshActivity();
  return object;
}

std::string GameObject::Path() const {
  const Transform* parent = _transform->Parent();
  return parent ? parent->GetGameObject().Path() + '/' + _name : _name;
}

// Climbs to the topmost object, whose `_scene` answers for the whole tree; for a template it is
// null.
Scene* GameObject::GetScene() const {
  return _transform->_parent ? _transform->_parent->GetGameObject().GetScene() : _scene;
}

RectTransform& GameObject::GetRect() const {
  RectTransform* rect = _transform->AsRect();
  if (!rect) throw std::logic_error(Path() + " has no rect");
  return *rect;
}

void GameObject::SetActive(bool isActive) {
  if (IsDestroyed() || std::exchange(_isActiveSelf, isActive) == isActive) return;
  // The parent hears of the switch even when it is itself inactive and no activity below changes.
  if (_transform->_parent) _transform->_parent->GetGameObject().Tell(&Component::OnChildrenChanged);
  RefreshActivity();
}

Component& GameObject::Attach(Component* component) {
  // Set before any hook can run, as hooks and RunHook's error message reach the object through
  // them. The list takes ownership.
  component->_gameObject = this;
  component->_transform = _transform;
  return *_components.emplace_back(component);
}

std::vector<Component*> GameObject::ComponentsInChildren(bool includeInactive) const {
  std::vector<Component*> components;
  CollectComponents(includeInactive, components);
  return components;
}

void GameObject::CollectComponents(bool includeInactive, std::vector<Component*>& components) const {
  for (const auto& component : _components) components.push_back(component.get());
  for (const Transform* child : _transform->_children) {
    const GameObject& object = child->GetGameObject();
    // Only the child's own switch counts, so a template's children are found although they are
    // never active in a hierarchy. A child that is off hides its whole subtree; the object where
    // the search began is taken in any case.
    if (includeInactive || object._isActiveSelf) object.CollectComponents(includeInactive, components);
  }
}

void GameObject::Tell(void (Component::*hook)()) {
  // By index, since a hook may add a component and so move the vector's storage.
  for (std::size_t i = 1; i < _components.size(); ++i) _components[i]->RunHook(hook);
}

void GameObject::RefreshActivity() {
  // The whole subtree has its new state before the first hook runs, and a hook may change anything.
  std::vector<Component*> affected;
  PassActivityDown(affected);
  // Synchronize reads the state of this moment, not that of the collection: if an earlier hook has
  // switched the tree off again, a later component that was not live gets no enable hook.
  for (Component* component : affected) component->Synchronize();
}

void GameObject::PassActivityDown(std::vector<Component*>& affected) {
  const Transform* parent = _transform->_parent;
  // At the top only a scene's root is held, by its `_scene`; a template's root has neither parent
  // nor scene and stays inactive.
  const bool isHeld = parent ? parent->GetGameObject()._isActiveInHierarchy : _scene != nullptr;
  const bool isActive = isHeld && _isActiveSelf && !_isBeingDestroyed;
  // A child's state follows from its parent's and its own switch, so where nothing changes the
  // subtree below needs no visit. A child that is off stays off when its parent goes on, and the
  // walk stops there.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  // An object's components come before those of its children, so hooks run from the top down.
  for (std::size_t i = 1; i < _components.size(); ++i) affected.push_back(_components[i].get());
  for (const Transform* child : _transform->_children) child->GetGameObject().PassActivityDown(affected);
}

void GameObject::DestroyTree() {
  if (IsDestroyed() || std::exchange(_isBeingDestroyed, true)) return;
  // With the mark set the object counts as inactive, which disables the whole subtree before the
  // first OnDestroy.
  RefreshActivity();

  // Synchronize again: this call may have come from a hook of an outer deactivation that has not reached them all.
  for (Component* component : ComponentsInChildren(true)) component->Synchronize();
  // Collected anew, since the disable hooks may have added or removed components.
  for (Component* component : ComponentsInChildren(true)) {
    // The mark keeps OnDestroy to one run: if a hook destroys a child, the nested call marks that
    // child's components and this loop passes over them. Those never created are marked too, and
    // get no hook.
    if (!std::exchange(component->_isBeingDestroyed, true) && component->_wasCreated) {
      component->RunHook(&Component::OnDestroy);
    }
  }
  if (IsDestroyed()) return;  // A hook has destroyed an ancestor.
  _transform->Link(nullptr);
  FreeTree();
}

void GameObject::FreeTree() {
  for (const Transform* child : _transform->_children) child->GetGameObject().FreeTree();
  // The components stay in the object's own list, so only the object is handed over to be freed.
  for (const auto& component : _components) component->Retire();
  FreeAtFrameEnd(this);
}

void GameObject::DestroyComponent(Component& component) {
  if (&component == _transform) throw std::logic_error("A transform goes only with its object");
  if (component.IsDestroyed() || std::exchange(component._isBeingDestroyed, true)) return;
  // Synchronize would first run OnCreate on a component whose active object has not yet reached
  // it, so one that was never created skips both calls. For the others the mark set above makes it
  // run OnDisable if they were live.
  if (component._wasCreated) {
    component.Synchronize();
    component.RunHook(&Component::OnDestroy);
  }
  // Labels are keyed by address and must not outlast the component.
  std::erase_if(_componentLabels, [&](const auto& label) { return label.first == &component; });
  // Searched for only after the hooks, which may have changed the list.
  const auto entry = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
  // Released first, or the erase would delete a component whose hook may still be on the stack.
  FreeAtFrameEnd(entry->release());
  _components.erase(entry);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  return TreeCopier::Copy(original, std::nullopt, parent);
}

GameObject& Instantiate(const GameObject& original, Vec2 position, Transform* parent) {
  return TreeCopier::Copy(original, position, parent);
}

Component& detail::CounterpartIn(GameObject& copy, const Component& original) {
  const auto& components = original.GetGameObject().Components();
  const auto entry = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
  // CopyStructure attaches components in the original's order, so the same index gives the
  // counterpart: the third component, index 2, is matched by the copy's index 2.
  return *copy.Components().at(entry - components.begin());
}

void Destroy(GameObject* object, float delay) {
  if (object) doomed.push_back({object, Time::Now() + delay});
}

void DestroyNow(GameObject* object) {
  if (object) object->DestroyTree();
}

void DestroyNow(Component* component) {
  if (component) component->GetGameObject().DestroyComponent(*component);
}

void DestroyChildren(const Transform& parent) {
  // Destroy only queues the child, so the list of children does not change under this walk.
  for (const Transform* child : parent.Children()) Destroy(&child->GetGameObject());
}

void DestroyDueObjects() {
  // By index, since a destroy hook may doom further objects.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    // The pointer is taken from the entry before the call, as a hook that dooms more objects may
    // move the vector. An object doomed without delay by such a hook is still reached in this
    // pass.
    if (doomed[i].due <= Time::Now()) DestroyNow(doomed[i].object.Get());
  }
  // Judged by the Ref and not by the time, so an object that was destroyed early also loses its
  // waiting entry.
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

}  // namespace engine
