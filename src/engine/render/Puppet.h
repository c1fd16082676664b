#pragma once

#include <string_view>
#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace engine {

/// A character cut into its jointed parts (docs/art.md): one child for each, named after it and placed on its joint, so
/// that clips can swing them. The children are there from the moment the tree is loaded, in templates too. A child of a
/// part's name that was authored becomes that part, and can carry more. The parts sort as one group.
class Puppet final : public SortingGroup {
 public:
  const Sprite* Art() const { return art; }
  /// Changes into another character. Parts that the new one lacks stay, but show nothing. Its object's components hear
  /// of it as of a change of children.
  void SetArt(const Sprite* value);

  /// The parts' renderers, back to front.
  const std::vector<Ref<SpriteRenderer>>& Renderers() const { return _renderers; }
  /// Null when the art has no such part.
  SpriteRenderer* FindPart(std::string_view name) const;

 private:
  void OnAssembled() override;
  Transform& ChildNamed(const std::string& name);

  const Sprite* art = nullptr;
  std::vector<Ref<SpriteRenderer>> _renderers;

  FIELDS_WITH(SortingGroup, art)
};

}  // namespace engine
