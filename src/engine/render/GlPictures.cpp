/*
 * Gives each painted picture page a GL texture and a framebuffer that draws into it, held in one
 * map by page. Update first drops the targets of released pages, then lets the caller's callback
 * paint each pending list into its target. Texture and Size look up what those calls left, so they
 * answer for a page once Update has painted it.
 */
#include "engine/render/GlPictures.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/Picture.h"

namespace engine {

GlPictures::~GlPictures() {
  for (auto& [page, target] : _targets) Release(target);
}

void GlPictures::Update(const PaintList& paint) {
  for (const int page : Picture::TakeReleased()) {
    const auto found = _targets.find(page);
    // A picture that went before it was ever painted has no target here.
    if (found != _targets.end()) {
      Release(found->second);
      _targets.erase(found);
    }
  }
  Picture::PaintPending([&](int page, Vec2i size, const DrawList& list) {
    Target& target = _targets[page];
    // A new target has size 0 and a picture is at least 1 by 1, so a first painting enters here.
    // Storage from glTexStorage2D cannot be resized, so another size needs a new texture, while a
    // repaint at the same size keeps its own.
    if (target.size != size) {
      Release(target);
      target.size = size;
      glGenTextures(1, &target.texture);
      glBindTexture(GL_TEXTURE_2D, target.texture);
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glGenFramebuffers(1, &target.framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The graphics driver cannot paint into a picture of {}x{} pixels", size.x, size.y);
      }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // The scissor test clips glClear too; left on, it would keep texels of the previous painting
    // outside its box.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    paint(list, size);
  });
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

unsigned GlPictures::Texture(int page) const {
  const auto found = _targets.find(page);
  return found == _targets.end() ? 0 : found->second.texture;
}

Vec2i GlPictures::Size(int page) const {
  const auto found = _targets.find(page);
  return found == _targets.end() ? Vec2i(0) : found->second.size;
}

void GlPictures::Release(Target& target) {
  glDeleteFramebuffers(1, &target.framebuffer);
  glDeleteTextures(1, &target.texture);
  // The zeros matter because GL ignores the name 0 when deleting, and Update passes in targets
  // that hold nothing yet.
  target = {};
}

}  // namespace engine
