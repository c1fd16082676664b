#include "engine/ui/Widget.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Documents.h"
#include "engine/scene/TreeLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_TYPE(CanvasGroup, RectClip, HitArea);

void RequireRect(const Component& component) {
  if (!component.GetTransform().AsRect()) throw ContentError("its object must be a rect: give it an anchor or a size");
}

bool CanvasGroup::AllowInteraction(const Transform& transform) {
  const auto* group = transform.GetComponent<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !transform.Parent() || AllowInteraction(*transform.Parent());
}

void CanvasGroup::Affect(CanvasState& state) const {
  state.opacity *= alpha;
  state.blocksInput = state.blocksInput && blocksInput;
}

void RectClip::Affect(CanvasState& state) const {
  const Affine localToScreen = state.view * GetTransform().LocalToWorld();
  state.clip = state.clip.Intersection(localToScreen.Bounds(GetRect().LocalRect()));
}

std::optional<Rect> HitArea::HitRect() const { return GetRect().LocalRect(); }

const Canvas* SortingCanvas(const Transform& transform) {
  const Canvas* found = nullptr;
  for (const Transform* above = &transform; above; above = above->Parent()) {
    if (const auto* canvas = above->GetComponent<Canvas>()) {
      found = canvas;
      if (canvas->OverridesSorting()) break;
    }
  }
  return found;
}

std::string WhereSortingOrderIs(const Canvas& canvas) {
  const auto order = FieldList::Of(canvas).Find("sortingOrder");
  if (const JsonPlace* place = order ? PlaceOfValue(order->value) : nullptr) return Documents::Describe(*place);
  const std::string written = Assets::WhereWritten(canvas.GetGameObject());
  const std::string object = written.empty() ? canvas.GetGameObject().Path() : written;
  return object + (object.find(": ") == std::string::npos ? ": " : ".") + "Canvas.sortingOrder";
}

namespace {

/// Whether a rect fills its canvas: it and each rect up to the canvas stretch over their parent's whole rectangle.
bool FillsCanvas(const Transform& transform, const Canvas& canvas) {
  for (const Transform* above = &transform; above; above = above->Parent()) {
    if (above == &canvas.GetTransform()) return true;
    const RectTransform* rect = above->AsRect();
    if (!rect || rect->AnchorMin() != Vec2(0.f) || rect->AnchorMax() != Vec2(1.f) || rect->OffsetMin() != Vec2(0.f) ||
        rect->OffsetMax() != Vec2(0.f))
      return false;
  }
  return false;
}

/// The "extends" of a template that took one of another kind than the templates beside it take
/// (Documents::ExtendsOfAnotherKind) and so made `object` break a rule that, built with their base, it `meets`. A
/// template that an object written in place names as it is is no slip here: any other would break no such rule.
std::optional<Documents::KindSlip> AtExtendsOfAnotherKind(const GameObject& object,
                                                          const std::function<bool(GameObject&)>& meets) {
  const JsonPlace* place = Assets::PlaceWritten(object);
  const Json* written = place ? Documents::WrittenAt(*place) : nullptr;
  const auto slip =
      written ? Documents::ExtendsOfAnotherKind(*written,
                                                [&](const Json& resolved) {
                                                  Reader reader;
                                                  return meets(TreeLoader(reader).Build("restored", resolved));
                                                })
              : std::nullopt;
  return slip && !slip->isInPlace && slip->extends->Place() ? slip : std::nullopt;
}

/// A HitArea that fills a canvas that covers the screen, as the stick's, takes every press that comes to it. The
/// pointer goes to the top hit, so such a catcher must lie beneath every button of its scene, or it takes their
/// presses: a sorting order that puts it over one is refused at that order, or at the button's canvas's, where that was
/// put beneath the world; or at the "extends" through which a template took either from one of another kind.
void CheckScreenCatchersLieBeneathButtons() {
  std::vector<std::string> faults;
  std::set<std::string, std::less<>> told;
  for (const std::string& path : Assets::List("scenes")) {
    const GameObject& root = Assets::Load<GameObject>(path);
    std::vector<const Transform*> objects{&root.GetTransform()};
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const auto children = objects[i]->Children();
      objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(i) + 1, children.begin(), children.end());
    }
    // Hit first: the screen's canvases of order 0 or more, the highest first, then the world's, then the screen's
    // of a negative order; in one order, the later in the tree.
    const auto rank = [&](std::size_t index) {
      const Canvas* canvas = SortingCanvas(*objects[index]);
      const Canvas* rootCanvas = Canvas::RootOf(*objects[index]);
      const int order = canvas ? canvas->SortingOrder() : 0;
      const int tier = rootCanvas && rootCanvas->Mode() == CanvasMode::World ? 1 : order >= 0 ? 2 : 0;
      return std::tuple(tier, tier == 1 ? 0 : order, index);
    };
    for (std::size_t c = 0; c < objects.size(); ++c) {
      if (!objects[c]->GetComponent<HitArea>()) continue;
      const Canvas* catcher = SortingCanvas(*objects[c]);
      const Canvas* rootCanvas = Canvas::RootOf(*objects[c]);
      if (!catcher || !rootCanvas || rootCanvas->Mode() == CanvasMode::World) continue;
      if (!FillsCanvas(*objects[c], *rootCanvas)) continue;
      const auto catcherRank = rank(c);
      for (std::size_t b = 0; b < objects.size(); ++b) {
        const auto* button = objects[b]->GetComponent<Button>();
        if (!button || rank(b) >= catcherRank) continue;
        const Canvas* under = SortingCanvas(*objects[b]);
        const bool underWasLowered = under && under != catcher && under->SortingOrder() < 0 &&
                                     PlaceOfValue(FieldList::Of(*under).Find("sortingOrder")->value);
        std::string where = WhereSortingOrderIs(underWasLowered ? *under : *catcher);
        const std::string need = fmt::format(
            "the HitArea of {}, which fills the screen, lies at sorting order {} over the button {} (sorting order "
            "{}) in {}, and would take its presses; a catcher of the whole screen must lie beneath every button",
            objects[c]->GetGameObject().Path(), catcher->SortingOrder(), objects[b]->GetGameObject().Path(),
            under ? under->SortingOrder() : 0, path);
        std::string fault = fmt::format("{}: {}", where, need);
        // With a sibling's base, the object catches nothing, or its canvas is not lowered.
        auto slip = AtExtendsOfAnotherKind(objects[c]->GetGameObject(), [](GameObject& restored) {
          return !restored.GetTransform().GetComponent<HitArea>();
        });
        if (!slip && underWasLowered) {
          slip = AtExtendsOfAnotherKind(under->GetGameObject(), [](GameObject& restored) {
            const auto* canvas = restored.GetTransform().GetComponent<Canvas>();
            return !canvas || canvas->SortingOrder() >= 0;
          });
        }
        if (slip) {
          where = Documents::Describe(*slip->extends->Place());
          fault = fmt::format("{}: {}", where, slip->Describe(need));
        }
        if (!told.insert(where).second) break;
        faults.push_back(std::move(fault));
        break;
      }
    }
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

/// What a scene's cover lets through at most of what lies beneath, as a pop-up's dimmer lets half of a screen through.
constexpr float CoverShowing = 0.5f;

/// A picture over all of a screen's canvas that a scene shows as it begins hides the world, or what else lies beneath,
/// until the code hides it, as it fades a window's CanvasGroup or hides a loading screen that its field names: one
/// that nothing fades or names, nor one above it, stays for good. One that an "extends" of another kind brought, as the
/// tutorial's canvas made a dimmer, is told at that "extends".
void CheckScenesShowNoCoverForGood() {
  std::vector<std::string> faults;
  for (const std::string& path : Assets::List("scenes")) {
    const GameObject& root = Assets::Load<GameObject>(path);
    for (const Image* image : root.GetComponentsInChildren<Image>(/*includeInactive=*/true)) {
      const Canvas* canvas = Canvas::RootOf(image->GetTransform());
      if (!image->IsEnabled() || !canvas || canvas->Mode() == CanvasMode::World ||
          !FillsCanvas(image->GetTransform(), *canvas))
        continue;
      // What fades it, or names it, shows and hides it: a window's CanvasGroup, a loading screen's field.
      bool isDriven = image->Alpha() <= CoverShowing;
      for (const Transform* above = &image->GetTransform(); above && !isDriven; above = above->Parent()) {
        const GameObject& at = above->GetGameObject();
        isDriven = !at.IsActiveSelf() || at.GetComponent<CanvasGroup>() || TreeLoader::IsNamedByAField(at);
      }
      if (isDriven) continue;
      const GameObject& object = image->GetGameObject();
      const std::string need = fmt::format(
          "its picture covers all of the screen as {} begins, and nothing fades or names it, nor an object above it, "
          "through which the code would hide it: what lies beneath stays covered",
          path);
      try {
        TreeLoader::ThrowIfMadeOfAnotherKind(
            object, [](GameObject& restored) { return !restored.GetTransform().GetComponent<Image>(); },
            fmt::format("{}: {}", object.Path(), need));
      } catch (const LocatedError& error) {
        faults.push_back(error.what());
        continue;
      }
      const std::string written = Assets::WhereWritten(object);
      faults.push_back(fmt::format("{}: {}", written.empty() ? object.Path() : written, need));
    }
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckScreenCatchersLieBeneathButtons);
REGISTER_CONTENT_CHECK(CheckScenesShowNoCoverForGood);

}  // namespace engine
