/*
 * Moves objects within the tree and works out their placement in the world, lazily for transforms
 * and at once for rectangles. Changing a placement marks it and its descendants stale; the next
 * read refreshes it from its parent, which refreshes first if it is stale too. So a fresh
 * transform has only fresh ancestors, and the stale marks and the counts of fresh children rest on
 * that. A rectangle's size and anchor point are instead pushed down through Place as soon as
 * anchors, pivot, size delta or parent change.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
  if (!parent) {
    Scene* scene = GetGameObject().GetScene();
    parent = &(scene ? *scene : Scenes::ForNewObjects()).Root();
  }
  // Naming the present parent changes nothing, not even the place among the siblings.
  if (parent == _parent || IsDestroyed() || parent->IsDestroyed()) return;
  if (parent->IsWithin(*this)) throw std::logic_error(Name() + " cannot become its own descendant");

  if (keepWorldPlacement) {
    // Read before Link, since afterwards the same getters would answer for the new parent.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = Rotation();
    const float depth = Depth();
    const Vec2 size = _isRect ? AsRect()->Size() : Vec2(0.f);
    Link(parent);
    // Comes before SetPosition, because placing the rectangle can shift the local position.
    if (_isRect) AsRect()->SetSize(size);
    const Vec2 parentScale = parent->WorldScale();
    // A world scale of 2 under a parent scaled by 4 becomes 0.5; a parent scaled to zero on either
    // axis leaves the local scale alone, as nothing can be divided by it.
    if (parentScale.x != 0.f && parentScale.y != 0.f) SetLocalScale(scale / parentScale);
    SetPosition(position);
    SetRotation(rotation);
    SetDepth(depth);
  } else {
    Link(parent);
  }
  TellParentChanged();
  GetGameObject().RefreshActivity();
}

void Transform::Link(Transform* parent) {
  // Marked while still under the former parent, which counts its fresh children.
  MarkStale();
  Transform* former = std::exchange(_parent, parent);
  if (former) std::erase(former->_children, this);
  if (parent) parent->_children.push_back(this);
  if (_isRect && parent) AsRect()->Place();
  if (former) former->GetGameObject().Tell(&Component::OnChildrenChanged);
  if (parent) parent->GetGameObject().Tell(&Component::OnChildrenChanged);
}

void Transform::TellParentChanged() {
  GetGameObject().Tell(&Component::OnParentChanged);
  // Goes by index, as a hook may change the list and invalidate iterators.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->TellParentChanged();
}

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Transform::SiblingIndex() const {
  return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  std::vector<Transform*>& siblings = _parent->_children;
  std::erase(siblings, this);
  // Clamped after the removal: of four siblings three remain, so 3 or more means last and a
  // negative index first.
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
  _parent->GetGameObject().Tell(&Component::OnChildrenChanged);
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // The queue makes the search breadth first. An "A" without a "B" below it does not end the
  // search for "A/B"; the next "A" is tried.
  std::vector<Transform*> queue = _children;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Transform* candidate = queue[i];
    if (candidate->Name() == path.substr(0, slash)) {
      Transform* found = slash == std::string_view::npos ? candidate : candidate->Find(path.substr(slash + 1));
      if (found) return found;
    }
    queue.insert(queue.end(), candidate->_children.begin(), candidate->_children.end());
  }
  return nullptr;
}

float Transform::Rotation() const {
  if (!_parent) return _localRotation;
  // Under a mirrored parent a local turn runs the other way: a parent at 30 and a local 10 give
  // 20. SetRotation undoes the same flip.
  const bool isMirrored = _parent->LocalToWorld().Determinant() < 0.f;
  return _parent->Rotation() + (isMirrored ? -_localRotation : _localRotation);
}

void Transform::SetRotation(float degrees) {
  if (!_parent) return SetLocalRotation(degrees);
  const float turn = degrees - _parent->Rotation();
  SetLocalRotation(_parent->LocalToWorld().Determinant() < 0.f ? -turn : turn);
}

void Transform::SetPosition(Vec2 position) {
  SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

Vec2 Transform::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

void Transform::Refresh() const {
  _world.placement = Affine::Compose(_localPosition, _localRotation, _localScale);
  _world.depth = _localDepth;
  _world.drawOffset = _localDrawOffset;
  if (_parent) {
    const WorldCache& outer = _parent->World();
    _world.placement = outer.placement * _world.placement;
    _world.depth += outer.depth;
    _world.drawOffset += outer.drawOffset;
  }
  ++_world.version;
  _isStale = false;
  // Counted once per refresh, since World() calls this only while stale; MarkStale takes it back.
  if (_parent) ++_parent->_freshChildren;
}

void Transform::MarkStale() {
  if (!_isStale && _parent) --_parent->_freshChildren;
  _isStale = true;
  // Below a stale transform all are stale, so the walk passes them by, and it ends once no fresh child is left.
  for (std::size_t i = 0; _freshChildren > 0 && i < _children.size(); ++i) {
    if (!_children[i]->_isStale) _children[i]->MarkStale();
  }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Place();
}

void RectTransform::SetPivot(Vec2 pivot) { Place(std::exchange(_pivot, pivot) != pivot); }

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // With a pivot of 0.5, offsets 10 and 30 give an anchored position of 20 and a size delta of 20.
  SetAnchoredPosition(min + (max - min) * _pivot);
  SetSizeDelta(max - min);
}

Rect RectTransform::ParentRect() const { return _parent && _parent->_isRect ? _parent->AsRect()->LocalRect() : Rect{}; }

void RectTransform::Place(bool hasNewPivot) {
  const Rect parent = ParentRect();
  const Vec2 span = _anchorMax - _anchorMin;

  const Vec2 anchorPoint = parent.min + parent.Size() * (_anchorMin + span * _pivot);
  if (anchorPoint != _anchorPoint) {
    // AnchoredPosition() still subtracts the old anchor point here, so _anchorPoint must be
    // updated only afterwards.
    SetLocalPosition(anchorPoint + AnchoredPosition());
    _anchorPoint = anchorPoint;
  }

  const Vec2 size = parent.Size() * span + _sizeDelta;
  // Children depend on this rectangle's size and pivot alone, so a mere move stops here and
  // reaches them through the stale marks.
  if (std::exchange(_size, size) == size && !hasNewPivot) return;
  for (std::size_t i = 0; i < _children.size(); ++i) {
    if (RectTransform* child = _children[i]->AsRect()) child->Place();
  }
  GetGameObject().Tell(&Component::OnRectChanged);
}

}  // namespace engine
