#pragma once

#include <functional>
#include <map>

#include "engine/core/Math.h"

namespace engine {

class DrawList;

/// The painter's textures of the pictures (`Picture`): each one a colour target that it paints a picture's draw list
/// into, and then samples as the picture's page. It needs a current context all its life.
class GlPictures {
 public:
  /// Paints the given list into the bound framebuffer, which is `size` pixels large.
  using PaintList = std::function<void(const DrawList& list, Vec2i size)>;

  GlPictures() = default;
  ~GlPictures();
  GlPictures(const GlPictures&) = delete;
  GlPictures& operator=(const GlPictures&) = delete;

  /// Frees the textures of the pictures that have gone, and paints those drawn anew. Leaves the window's framebuffer
  /// bound.
  void Update(const PaintList& paint);
  /// The texture of a picture's page, or 0 for a picture never painted.
  unsigned Texture(int page) const;
  /// The size of a picture's texture, or 0 for a picture never painted.
  Vec2i Size(int page) const;

 private:
  struct Target {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    Vec2i size{0};
  };

  static void Release(Target& target);

  std::map<int, Target> _targets;
};

}  // namespace engine
