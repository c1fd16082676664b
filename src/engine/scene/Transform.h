#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// An object's place in the tree and in the plane. Rotations are degrees anticlockwise; a negative scale mirrors.
/// Depth only orders drawing: greater lies further back.
///
/// A crowd sets thousands of placements a frame, so what setting one and marking the descendants stale need fills the
/// cache line after the component's fields, and the world placement lies in the next.
class Transform : public Component {
 public:
  /// Null for an object at the top of its scene or template.
  Transform* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }

  /// In draw and layout order. Copy the list before changing the tree while walking it.
  const std::vector<Transform*>& Children() const { return _children; }

  /// Makes it the last child of `parent`, or with null the last object of its scene.
  void SetParent(Transform* parent, bool keepWorldPlacement = true);
  bool IsWithin(const Transform& ancestor) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// The nearest descendant of that name; in "A/B", the nearest B within the nearest A.
  Transform* Find(std::string_view path) const;

  Vec2 LocalPosition() const { return _localPosition; }
  Vec2 LocalScale() const { return _localScale; }
  float LocalRotation() const { return _localRotation; }
  float LocalDepth() const { return _localDepth; }
  void SetLocalPosition(Vec2 position) { Change(_localPosition, position); }
  void SetLocalScale(Vec2 scale) { Change(_localScale, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  void SetLocalRotation(float degrees) { Change(_localRotation, degrees); }
  void SetLocalDepth(float depth) { Change(_localDepth, depth); }

  Vec2 Position() const { return LocalToWorld().origin; }
  float Rotation() const;
  float Depth() const { return World().depth; }
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void SetDepth(float depth) { SetLocalDepth(depth - (_parent ? _parent->Depth() : 0.f)); }

  /// The product of the scales from the top down.
  Vec2 WorldScale() const;

  const Affine& LocalToWorld() const { return World().placement; }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

  /// A shift in world units that only drawing sees, with those of its ancestors: how bodies glide between steps.
  Vec2 DrawOffset() const { return World().drawOffset; }
  void SetDrawOffset(Vec2 offset) { Change(_localDrawOffset, offset); }

  /// Differs from its last value whenever the world placement may have changed.
  std::uint32_t Version() const { return World().version; }

  /// Itself if it is a RectTransform.
  RectTransform* AsRect() const;

 protected:
  template <class T>
  void Change(T& field, T value) {
    // Animations and views set the same values frame after frame; only a real change reaches the children.
    if (field == value) return;
    field = value;
    if (!_isStale) MarkStale();
  }

  /// The first of the fields that setting a placement touches, on a line of their own.
  alignas(64) bool _isRect = false;

 private:
  friend class GameObject;
  friend class RectTransform;
  friend class Scene;
  friend class TreeCopier;

  struct WorldCache {
    Affine placement;
    Vec2 drawOffset{0.f};
    float depth = 0.f;
    std::uint32_t version = 0;
  };

  const WorldCache& World() const {
    if (_isStale) Refresh();
    return _world;
  }

  void Refresh() const;
  void MarkStale();

  /// Changes only the links, and tells both parents.
  void Link(Transform* parent);
  void TellParentChanged();

  // Beside the local placement and the children, so that setting it, which tweens and rigs do thousands of times a
  // frame, and the walk that marks the descendants stale touch one line of each.
  mutable bool _isStale = true;
  bool _isSceneRoot = false;
  /// How many children are not stale, so that marking stops looking once it has met them all.
  mutable std::uint32_t _freshChildren = 0;
  Vec2 _localPosition{0.f};
  Vec2 _localScale{1.f};
  float _localRotation = 0.f;
  float _localDepth = 0.f;
  Vec2 _localDrawOffset{0.f};
  std::vector<Transform*> _children;
  mutable WorldCache _world;
  Transform* _parent = nullptr;
};

/// A transform with a rectangle, y up, that hangs from anchors in its parent's: its size is the parent's size times
/// the span of the anchors, plus the size delta.
class RectTransform final : public Transform {
 public:
  RectTransform() { _isRect = true; }

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  Vec2 SizeDelta() const { return _sizeDelta; }
  Vec2 Size() const { return _size; }

  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return LocalPosition() - _anchorPoint; }

  /// The corners' offsets from their anchors.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }

  /// The rectangle round its own pivot, and the world's rectangle round that.
  Rect LocalRect() const { return {-_size * _pivot, _size * (1.f - _pivot)}; }
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

  /// Changing the anchors keeps the offsets.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
  void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position) { SetLocalPosition(_anchorPoint + position); }
  void SetSizeDelta(Vec2 sizeDelta);

  /// Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin)); }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

 private:
  friend class Transform;
  friend class TreeCopier;

  Rect ParentRect() const;

  /// Follows a change of the anchors, the size delta or the parent's rectangle, and passes it on to the children.
  void Place(bool hasNewPivot = false);

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{100.f};
  Vec2 _size{100.f};
  Vec2 _anchorPoint{0.f};
};

inline RectTransform* Transform::AsRect() const {
  return _isRect ? static_cast<RectTransform*>(const_cast<Transform*>(this)) : nullptr;
}

}  // namespace engine
