#include "engine/render/Puppet.h"

namespace engine {

REGISTER_TYPE(Puppet);

void Puppet::SetArt(const Sprite* value) {
  for (SpriteRenderer* renderer : _renderers) {
    if (renderer) renderer->SetSprite(nullptr);
  }
  art = value;
  OnAssembled();
  // Its parts are its children, so new art is news to whatever poses them, as a change of children is.
  GetGameObject().Tell(&Puppet::OnChildrenChanged);
}

SpriteRenderer* Puppet::FindPart(std::string_view name) const {
  for (SpriteRenderer* renderer : _renderers) {
    if (renderer && renderer->Name() == name) return renderer;
  }
  return nullptr;
}

void Puppet::OnAssembled() {
  _renderers.clear();
  if (!art) return;

  for (const Svg::Part& part : art->Source().Parts()) {
    Transform& child = ChildNamed(part.name);
    child.SetSiblingIndex(static_cast<int>(_renderers.size()));
    auto* renderer = child.GetComponent<SpriteRenderer>();
    if (!renderer) renderer = &child.GetGameObject().AddComponent<SpriteRenderer>();
    _renderers.emplace_back(renderer);

    // A copy has its parts already, in the pose of its original.
    if (renderer->Sprite()) continue;
    renderer->SetSprite(&Assets::Load<Sprite>(art->Path() + '#' + part.name));
    child.SetLocalPosition((part.joint - art->Source().Pivot()) * Vec2(1, -1) / Sprite::PixelsPerUnit);
  }
}

Transform& Puppet::ChildNamed(const std::string& name) {
  for (Transform* child : GetTransform().Children()) {
    if (child->Name() == name) return *child;
  }
  return GameObject::Create(name, &GetTransform()).GetTransform();
}

}  // namespace engine
