#include "engine/scene/TreeLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <limits>
#include <map>
#include <ranges>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/assets/Documents.h"
#include "engine/assets/Types.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

struct NamedAnchor {
  std::string_view name;
  Rect anchors;
};

const NamedAnchor NamedAnchors[] = {
    {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},        {"bottom", {{.5f, 0}, {.5f, 0}}},
    {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},      {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}},    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},        {"stretch-x", {{0, .5f}, {1, .5f}}},  {"stretch-y", {{.5f, 0}, {.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},    {"stretch-bottom", {{0, 0}, {1, 0}}}, {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// Keys that Build and PlaceRect read for themselves.
constexpr std::string_view RectKeys[] = {"anchor", "pivot", "size", "margin"};

/// The width and the height of a rect that no size, anchor or margin gives.
constexpr float DefaultSize = 100.f;

/// Every key of an object that names no component.
constexpr std::string_view PropertyKeys[] = {"name",  "extends",  "active", "tag",     "layer",  "position",
                                             "scale", "rotation", "depth",  "rect",    "anchor", "pivot",
                                             "size",  "margin",   "order",  "children"};

template <class T>
T Value(const Json& json) {
  T value{};
  Reader reader;
  Codec<T>::Read(value, json, reader);
  return value;
}

const Json* Given(const Json& json, std::string_view key) {
  const Json* value = json.Find(key);
  return value && !value->IsNull() ? value : nullptr;
}

/// "Name#2" is a second "Name".
std::string WithoutLabel(const std::string& key) { return key.substr(0, key.find('#')); }

std::string LabelOf(const std::string& key) { return key.substr(std::min(key.find('#'), key.size())); }

/// A rect written as one point, [x, y], or as [x0, y0, x1, y1]: a list of another length is refused naming both, as
/// either could have been meant. Anchors are a `Rect`, whose mins come first; margins are `Margins`, in any order.
template <class Corners>
Rect ReadPointOrRect(const Json& json, std::string_view shapes) {
  if (!json.IsArray()) return Rect{Value<Vec2>(json), Value<Vec2>(json)};
  const std::size_t length = json.AsArray().size();
  if (length == 2) return Rect{Value<Vec2>(json), Value<Vec2>(json)};
  if (length != 4) throw ContentError(fmt::format("expected {}, but found {} numbers", shapes, length));
  return Value<Corners>(json);
}

Rect ReadAnchors(const Json& json) {
  if (json.IsArray()) return ReadPointOrRect<Rect>(json, "2 numbers, [x, y], or 4, [minX, minY, maxX, maxY]");
  const auto* found = std::ranges::find(NamedAnchors, json.AsString(), &NamedAnchor::name);
  if (found == std::end(NamedAnchors)) throw ContentError("there is no anchor " + json.Dump());
  return found->anchors;
}

/// A rect's width and height: one below nothing would turn it inside out.
Vec2 ReadSize(const Json& json) {
  constexpr double MaxSize = 100000.;
  const auto size = Value<Vec2>(json);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(size[axis] >= 0.f && size[axis] <= MaxSize)) throw ContentError(OutOfBounds(size[axis], 0, MaxSize));
  }
  return size;
}

/// Whether an object, resolved, has a size that its anchors drop: one not 0 on an axis that they stretch, where the
/// margins place the rect.
bool DropsSize(const Json& resolved) {
  const Json* anchor = Given(resolved, "anchor");
  const Json* size = Given(resolved, "size");
  if (!anchor || !size) return false;
  try {
    const Rect anchors = ReadAnchors(*anchor);
    const Vec2 sizes = ReadSize(*size);
    return (anchors.min.x != anchors.max.x && sizes.x != 0.f) || (anchors.min.y != anchors.max.y && sizes.y != 0.f);
  } catch (const std::runtime_error&) {
    return false;
  }
}

/// An object's scale on each axis: a negative one mirrors, and one past its bound is a slip of the hand.
Vec2 ReadScale(const Json& json, const Transform& transform) {
  const float maxScale = TreeLoader::MaxScale(transform);
  const auto scale = Value<Vec2>(json);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(std::abs(scale[axis]) <= maxScale)) throw ContentError(OutOfBounds(scale[axis], -maxScale, maxScale));
  }
  return scale;
}

/// The objects that a field of a loaded tree names, and the components that it names of them: what code grows, moves or
/// shows, as a damage number, and what it drives, as a card's buy button.
std::unordered_set<const Object*>& NamedByFields() {
  static auto* named = new std::unordered_set<const Object*>;
  return *named;
}

/// The scales that a canvas in the world may be written at: a sprite's pixels are at Sprite::UnitsPerPixel, and the
/// shipped ones are from half of that to that.
constexpr std::array<float, 2> WorldCanvasScale{0.001f, 0.03f};

/// Whether something will grow an object written at scale 0: a component of it or above it that animates it, or one
/// that names it, through which the code does.
bool IsGrown(const GameObject& object) {
  if (NamedByFields().contains(&object)) return true;
  for (const Transform* above = &object.GetTransform(); above; above = above->Parent()) {
    for (const auto& component : above->GetGameObject().Components()) {
      if (component->Animates(object.GetTransform())) return true;
    }
  }
  return false;
}

using Documents::FileOf;

/// The components that a null took back from an object, by the object: each with that null.
std::map<const GameObject*, std::map<std::string, const JsonPlace*, std::less<>>>& TakenBackParts() {
  static auto* taken = new std::map<const GameObject*, std::map<std::string, const JsonPlace*, std::less<>>>;
  return *taken;
}

/// The faults of fields that found no part in an object made from a template that lacks it too, by where each is told.
std::map<std::string, TreeLoader::LackedPart, std::less<>>& LackedParts() {
  static auto* lacked = new std::map<std::string, TreeLoader::LackedPart, std::less<>>;
  return *lacked;
}

/// On an axis that stretches, "margin" places the rect; on one that does not, "size" does.
/// `parentWritten` says on which axes the parent's size is one that content wrote, rather than a screen's or the
/// default: it gave a "size" there, or stretches in a parent whose size it wrote. It gives the same for this rect.
/// `parentSize` is the "size" that the parent was given, or null.
std::array<bool, 2> PlaceRect(RectTransform& rect, const Json& json, Reader& reader, std::array<bool, 2> parentWritten,
                              const Json* parentSize) {
  const auto read = [&](const char* key, auto parse, auto fallback) {
    const Json* given = Given(json, key);
    if (!given) return fallback;
    decltype(fallback) value{};
    reader.ReadPart(key, *given, [&] { value = parse(*given); });
    return value;
  };
  const auto readMargin = [](const Json& value) {
    return ReadPointOrRect<Margins>(value, "one number, 2, [x, y], or 4, [left, top, right, bottom]");
  };

  const Json* anchor = Given(json, "anchor");
  const Rect anchors = read("anchor", ReadAnchors, NamedAnchors[0].anchors);
  const Vec2 pivot = read("pivot", Value<Vec2>, anchor && anchor->IsString() ? anchors.Center() : Vec2(0.5f));
  Vec2 size = read("size", ReadSize, Vec2(DefaultSize));
  // A null takes back an inherited size, which leaves a fixed axis with one that nobody chose.
  const Json* nulled = json.Find("size");
  if (nulled && nulled->IsNull() && (anchors.min.x == anchors.max.x || anchors.min.y == anchors.max.y)) {
    reader.ReadPart("size", *nulled, [] {
      throw ContentError("null, but a rect whose width or height is fixed needs its size: 2 numbers");
    });
  }
  Vec2 position = read("position", Value<Vec2>, Vec2(0.f));
  // A size that one file writes over the anchors of another that stretch it is lost: the object fills its parent
  // instead, as a frame made from the screen's canvas, whose close button then lies under the screen's corner. Told at
  // the "extends" of another kind that took those anchors, or else at the size.
  if (const Json* given = Given(json, "size"); given && given->Place() && given->Place()->parent && anchor &&
                                               anchor->Place() && FileOf(*given->Place()) != FileOf(*anchor->Place()) &&
                                               DropsSize(json)) {
    // Only where the object that writes the size stretches by itself: anchors that an heir writes over it are that
    // heir's choice. And a base that drops a size of its own already is told itself.
    const Json* authored = Documents::WrittenAt(*given->Place()->parent);
    const auto drops = [](const Json& tree) {
      try {
        return DropsSize(Documents::ResolveTree(tree));
      } catch (const std::runtime_error&) {
        return false;
      }
    };
    const Json* base = authored && authored->IsObject() ? authored->Find("extends") : nullptr;
    if (authored && drops(Json(*authored)) && !(base && base->IsString() && drops(Json(base->AsString())))) {
      reader.ReadPart("size", *given, [&] {
        const auto slip =
            Documents::ExtendsOfAnotherKind(*authored, [](const Json& resolved) { return !DropsSize(resolved); });
        if (slip && !slip->isInPlace && slip->extends->Place()) {
          throw LocatedError(
              Documents::Describe(*slip->extends->Place()),
              slip->Describe(fmt::format("it then stretches {} over its parent, with the anchor {} of {}, "
                                         "which drops the size {} that it writes",
                                         rect.GetGameObject().Path(), anchor->Dump(), FileOf(*anchor->Place()),
                                         given->Dump())));
        }
        const std::string fault = fmt::format(
            "the anchor {} of {} stretches this object over its parent, so its size says "
            "nothing there: the margins place it",
            anchor->Dump(), FileOf(*anchor->Place()));
        // Anchors that a template beside this one gave, a kind of its own that was taken for a base, are its own
        // parts doing wrong here: that "extends" is to blame.
        const Json* took = Documents::ExtendsOfSibling(FileOf(*given->Place()));
        if (took && (took->AsString() == FileOf(*anchor->Place()) ||
                     std::ranges::count(Documents::TemplatesBelow(*Documents::Find(took->AsString()).json),
                                        FileOf(*anchor->Place())))) {
          throw LocatedError(Documents::Describe(*took->Place()), Documents::KindSlip{took}.Describe(fault));
        }
        throw ContentError(fault);
      });
    }
  }

  // Margins are authored as left, top, right, bottom.
  const Rect margin = read("margin", readMargin, Rect{});
  const Vec2 low(margin.min.x, margin.max.y);
  const Vec2 high(margin.max.x, margin.min.y);
  for (int axis = 0; axis < 2; ++axis) {
    if (anchors.min[axis] == anchors.max[axis]) continue;
    size[axis] = -low[axis] - high[axis];
    position[axis] += low[axis] + size[axis] * pivot[axis];
  }

  rect.SetAnchors(anchors.min, anchors.max);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);

  // Margins that meet past each other, in a parent whose size content wrote, leave a box turned inside out: a text in
  // it shows nowhere.
  const Json* given = Given(json, "margin");
  std::array<bool, 2> written{};
  for (int axis = 0; axis < 2; ++axis) {
    const bool stretches = anchors.min[axis] != anchors.max[axis];
    written[axis] = stretches ? parentWritten[axis] : Given(json, "size") != nullptr;
    if (!given || !stretches || !parentWritten[axis] || rect.Size()[axis] >= 0.f) continue;
    reader.ReadPart("margin", *given, [&] {
      const std::string fault =
          fmt::format("the margins leave it a {} of {} in its parent's {}: its sides cross",
                      axis == 0 ? "width" : "height", rect.Size()[axis], rect.Parent()->AsRect()->Size()[axis]);
      // At the "extends" of another kind than those beside it that an object, as written, is made from, where with
      // their base its tree builds.
      const auto builds = [](const Json& resolved) {
        Reader reader;
        TreeLoader(reader).Build("restored", resolved);
        return true;
      };
      // Whether the margins fit the template that wrote them, which builds alone.
      const auto fitsItsTemplate = [&] {
        try {
          return given->Place() &&
                 Documents::Builds(Documents::ResolveTree(Json(std::string(FileOf(*given->Place())))));
        } catch (const std::runtime_error&) {
          return false;
        }
      };
      const auto throwIfSlipped = [&](const Transform& above) {
        const JsonPlace* place = Assets::PlaceWritten(above.GetGameObject());
        const Json* written = place ? Documents::WrittenAt(*place) : nullptr;
        const auto slip = written ? Documents::ExtendsOfAnotherKind(*written, builds) : std::nullopt;
        // Margins that a template writes and fits are not what its own base brought.
        if (slip && !slip->isInPlace && slip->extends->Place() &&
            !(given->Place() && FileOf(*slip->extends->Place()) == FileOf(*given->Place()) && fitsItsTemplate())) {
          throw LocatedError(Documents::Describe(*slip->extends->Place()),
                             slip->Describe(fmt::format("{}: {}", rect.GetGameObject().Path(), fault)));
        }
      };
      // Margins that fit the template that wrote them, which builds alone, cross in a parent that another file sized or
      // anchored, and made of that template: the parent took a template of another kind than it needs, as a small
      // icon made a card, and the "extends" that names it is to blame; unless that template took what it brings from a
      // base of another kind than those beside it, as a dark panel made a shop card, whose name then crosses.
      const JsonPlace* parentPlace = Assets::PlaceWritten(rect.Parent()->GetGameObject());
      const Json* parentJson = parentPlace && parentPlace->parent ? Documents::WrittenAt(*parentPlace) : nullptr;
      const Json* extends = parentJson && parentJson->IsObject() ? parentJson->Find("extends") : nullptr;
      const bool sized = parentJson && std::ranges::any_of(RectKeys, [&](std::string_view key) {
                           return key != "pivot" && Given(*parentJson, key);
                         });
      if (given->Place() && extends && extends->IsString() && extends->Place() && sized &&
          FileOf(*parentPlace) != FileOf(*given->Place()) && Documents::IsTree(extends->AsString()) &&
          Documents::Builds(Documents::ResolveTree(Json(extends->AsString())))) {
        throwIfSlipped(*rect.Parent());
        // Or that template took them through its own "extends" at one of another folder, where with one beside it in
        // its stead the tree builds, as a dark panel made from the special offers' panel.
        if (const auto slip = Documents::BaseOfAnotherKind(*parentJson, builds)) {
          throw LocatedError(Documents::Describe(*slip->extends->Place()),
                             slip->Describe(fmt::format("{}: {}", rect.GetGameObject().Path(), fault)));
        }
        throw LocatedError(Documents::Describe(*extends->Place()),
                           fmt::format("{} is of another kind than this object, whose size it does not fit: its {}, {}",
                                       extends->AsString(), rect.GetGameObject().Name(), fault));
      }
      // A parent, or an object above it, made of a template of another kind than those beside it, took the size and
      // the children of that kind: it is to blame at that "extends", where with their base the tree holds. A template
      // that an object written in place names gives what it gives, and the sizes that it meets are another's. The
      // outermost is asked first: a window made to extend another holds frames that would build with another base
      // too, but took their sizes from the window.
      std::vector<const Transform*> aboves;
      for (const Transform* above = rect.Parent(); above; above = above->Parent()) aboves.push_back(above);
      for (const Transform* above : aboves | std::views::reverse) throwIfSlipped(*above);
      // Margins that fit the template that wrote them, which builds alone, cross in a size that another file wrote
      // over the parent, where it takes no template: that size is too small for them.
      const Json* sizer = parentSize && parentSize->Place() && parentSize->Place()->parent
                              ? Documents::WrittenAt(*parentSize->Place()->parent)
                              : nullptr;
      if (given->Place() && sizer && sizer->IsObject() && !sizer->Find("extends") &&
          FileOf(*parentSize->Place()) != FileOf(*given->Place()) && fitsItsTemplate()) {
        const Json* number = parentSize->IsArray() && parentSize->AsArray().size() == 2
                                 ? &parentSize->AsArray()[static_cast<std::size_t>(axis)]
                                 : parentSize;
        throw LocatedError(
            Documents::Describe(*(number->Place() ? number : parentSize)->Place()),
            fmt::format("the {} {} leaves too little for the margins of {}: {}", axis == 0 ? "width" : "height",
                        rect.Parent()->AsRect()->Size()[axis], rect.GetGameObject().Path(), fault));
      }
      throw ContentError(fault);
    });
  }
  return written;
}

/// Looks below `from` first, then below ever more distant ancestors.
Transform* FindNear(Transform* from, std::string_view path) {
  if (path.empty() || path == ".") return from;
  if (path.starts_with("..")) {
    return from->Parent() ? FindNear(from->Parent(), path.substr(std::min<std::size_t>(3, path.size()))) : nullptr;
  }
  for (; from; from = from->Parent()) {
    if (Transform* found = from->Find(path)) return found;
    if (from->Name() == path) return from;
  }
  return nullptr;
}

/// Whether a path's steps find an object along its way down: its name last, and the others among the names above it,
/// in their order.
bool LiesAlong(const Transform& object, const std::vector<std::string_view>& steps) {
  if (steps.empty() || object.Name() != steps.back()) return false;
  std::size_t left = steps.size() - 1;
  for (const Transform* up = object.Parent(); up && left > 0; up = up->Parent()) {
    if (up->Name() == steps[left - 1]) --left;
  }
  return left == 0;
}

/// The shortest path of at least `least` steps by which a field of `from` finds `object` and no namesake of it among
/// `objects` lies along: its name after as few of the names above it, the nearest first, as tell it from the others;
/// else the first that finds it, or its whole path.
std::string ShortestPathTo(Transform& from, const Transform& object, std::size_t least,
                           const std::vector<Transform*>& objects) {
  std::vector<std::string_view> above;  // the nearest first, without the root
  for (const Transform* up = object.Parent(); up && up->Parent(); up = up->Parent()) above.push_back(up->Name());
  const std::size_t tried = std::min<std::size_t>(above.size(), 8);
  std::string finding;
  for (std::size_t steps = std::min(least, tried + 1) - 1; steps <= tried; ++steps) {
    for (unsigned chosen = 0; chosen < (1u << tried); ++chosen) {
      if (static_cast<std::size_t>(std::popcount(chosen)) != steps) continue;
      std::vector<std::string_view> path;
      for (std::size_t i = tried; i-- > 0;) {
        if (chosen & (1u << i)) path.push_back(above[i]);
      }
      path.push_back(object.Name());
      const std::string written = fmt::format("{}", fmt::join(path, "/"));
      if (FindNear(&from, written) != &object) continue;
      const bool isAlone = std::ranges::none_of(
          objects, [&](const Transform* other) { return other != &object && LiesAlong(*other, path); });
      if (isAlone) return written;
      if (finding.empty()) finding = written;
    }
  }
  if (!finding.empty()) return finding;
  std::string path(object.Name());
  for (const std::string_view name : above) path = fmt::format("{}/{}", name, path);
  return path;
}

/// The objects of the tree that a misspelt path may have meant, nearest first, each once: by the edits that turn the
/// path into the object's name after the names above it, each step of the path matched to the nearest of those above
/// the one before; of two as near, the one closer to `from` in the tree, its own parent's child first. Each is told by
/// the shortest path that finds it with as many steps as the misspelt one, and by the file that wrote it where that is
/// not `file`.
std::string NearestObjects(Transform& from, std::string_view path, std::string_view file) {
  std::vector<std::string_view> steps;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (const std::string_view step = path.substr(start, slash - start); step != "." && step != "..") {
      steps.push_back(step);
    }
    start = slash + 1;
  }
  if (steps.empty()) return "";
  Transform* root = &from;
  while (root->Parent()) root = root->Parent();
  std::vector<Transform*> objects{root};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (Transform* child : objects[i]->Children()) objects.push_back(child);
  }
  std::vector<const Transform*> fromWay;
  for (const Transform* up = &from; up; up = up->Parent()) fromWay.push_back(up);
  struct Ranked {
    std::size_t edits;
    std::size_t climb;
    const Transform* object;
  };
  std::vector<Ranked> ranked;
  const std::size_t farthest = std::max<std::size_t>(2, steps.back().size() / 3);
  for (const Transform* object : objects) {
    std::size_t edits = EditDistance(steps.back(), object->Name());
    if (edits > farthest) continue;
    const Transform* up = object->Parent();
    for (std::size_t i = steps.size() - 1; i-- > 0;) {
      const Transform* best = nullptr;
      std::size_t bestEdits = steps[i].size();
      for (const Transform* above = up; above; above = above->Parent()) {
        if (const std::size_t each = EditDistance(steps[i], above->Name()); each < bestEdits) {
          bestEdits = each;
          best = above;
        }
      }
      edits += bestEdits;
      if (best) up = best->Parent();
    }
    std::size_t climb = 0;
    for (const Transform* way = object; std::ranges::find(fromWay, way) == fromWay.end(); way = way->Parent()) ++climb;
    ranked.push_back({edits, climb, object});
  }
  std::ranges::stable_sort(ranked, [](const Ranked& one, const Ranked& other) {
    return std::tie(one.edits, one.climb) < std::tie(other.edits, other.climb);
  });
  std::vector<std::string> nearest;
  for (const Ranked& each : ranked | std::views::take(3)) {
    std::string told = ShortestPathTo(from, *each.object, steps.size(), objects);
    const JsonPlace* place = Assets::PlaceWritten(each.object->GetGameObject());
    if (place && FileOf(*place) != file) told += fmt::format(" ({})", Documents::Describe(*place));
    nearest.push_back(std::move(told));
  }
  return nearest.empty() ? "" : fmt::format("; the nearest are: {}", fmt::join(nearest, ", "));
}

/// The fields that their components make objects from, rather than drive (MAKES_FROM).
std::vector<std::pair<std::string, std::function<bool(const Component&)>>>& MadeFromFields() {
  static std::vector<std::pair<std::string, std::function<bool(const Component&)>>> fields;
  return fields;
}

/// A field whose object lies inside the one that another field of its component names (LIES_INSIDE).
struct InsideField {
  std::string field, outer;
  std::function<bool(const Component&)> isOwner;
};

std::vector<InsideField>& InsideFields() {
  static std::vector<InsideField> fields;
  return fields;
}

/// A rect that a component slides to one position to show it and to another to hide it (SLIDES_IN).
struct Slide {
  std::string rect;
  int axis;
  std::string shown, hidden;
  std::function<bool(const Component&)> isOwner;
};

std::vector<Slide>& Slides() {
  static std::vector<Slide> slides;
  return slides;
}

/// The children that nulls removed from loaded trees. Trees live as long as the program.
struct RemovedChild {
  const Transform* parent;
  std::string name;
  const JsonPlace* null;
};

/// Where each component of a loaded tree was written. Trees are loaded once and live as long as the program.
std::unordered_map<const Component*, const JsonPlace*>& ComponentPlaces() {
  static auto* places = new std::unordered_map<const Component*, const JsonPlace*>;
  return *places;
}

std::vector<RemovedChild>& RemovedFromTrees() {
  static auto* removed = new std::vector<RemovedChild>;
  return *removed;
}

/// The names of a child as it was written and of the objects below it.
void AddNames(std::string name, const Json& child, std::set<std::string, std::less<>>& names) {
  names.insert(std::move(name));
  const Json* children = child.Find("children");
  if (!children || !children->IsObject()) return;
  for (const auto& [key, grandchild] : children->AsObject()) {
    if (!grandchild.IsNull()) AddNames(WithoutLabel(key), grandchild, names);
  }
}

/// A path's ".." climbs to the parent of the object before it. Past its tree's root it reaches nothing, and to the root
/// of a scene's file it reaches the scene itself, whose objects are that root's children: no object that a field
/// could name.
void ThrowIfClimbsOut(std::string_view path, const Transform& from, const std::type_info& type) {
  const Transform* reached = &from;
  std::string_view rest = path;
  while (rest == ".." || rest.starts_with("../")) {
    if (!reached->Parent()) {
      throw ContentError(fmt::format("\"{}\" climbs above {}, the root of its tree, to nothing: no object with a {}",
                                     path, reached->GetGameObject().Path(), TypeName(type)));
    }
    reached = reached->Parent();
    rest = rest.substr(std::min<std::size_t>(3, rest.size()));
  }
  const JsonPlace* place = Assets::PlaceWritten(reached->GetGameObject());
  if (reached == &from || reached->Parent() || !rest.empty() || !place || !FileOf(*place).starts_with("scenes/"))
    return;
  throw ContentError(
      fmt::format("\"{}\" climbs from {} to the scene {} itself, which is not an object with a {}: the "
                  "scene's objects are the children that its file writes",
                  path, from.Name(), reached->Name(), TypeName(type)));
}

/// A field of a template made from one beside it that is a kind of its own (Documents::ExtendsOfSibling), which lacks
/// what the field names: that "extends" is to blame, once, and not the field, which the template's own base served.
/// So it is where the template `took` is the field's own, a finished one whose fields, taken along, ask the objects
/// of the one made from it for their parts, as a deck's window made the base of the events' one: then that one's
/// "extends" is named with the base beside it that it most likely meant.
void ThrowIfOfSiblingKind(const Json& field, const std::string& lack, std::string_view took = {}) {
  if (!field.Place()) return;
  const std::string_view file = took.empty() ? FileOf(*field.Place()) : took;
  const Json* extends = Documents::ExtendsOfSibling(file);
  if (!extends || (!took.empty() && extends->AsString() != FileOf(*field.Place()))) return;
  const std::optional<std::string> meant = took.empty() ? std::nullopt : Documents::BaseMeantBeside(file);
  throw LocatedError(
      Documents::Describe(*extends->Place()),
      fmt::format("{} beside this template is a kind of its own and no base: {}, which {} names{}", extends->AsString(),
                  lack, Documents::Describe(*field.Place()),
                  meant ? fmt::format("; {}, which templates beside it extend, may be meant", *meant) : ""));
}

GameObject& FindReferenced(const std::string& path, const Reader& reader, const Json& written) {
  if (Documents::IsTree(path)) return Assets::Load<GameObject>(path);
  Transform* found = reader.object ? FindNear(&reader.object->GetTransform(), path) : nullptr;
  if (!found && reader.object) {
    if (const auto removal = TreeLoader::WhereRemoved(reader.object->GetTransform(), path)) {
      const std::string_view named = std::string_view(path).substr(path.rfind('/') + 1);
      const std::string message = fmt::format(
          "null removes the object \"{}\"{}, which {} names", removal->child,
          named == removal->child ? "" : fmt::format(", and \"{}\" with it", named),
          written.Place() ? Documents::Describe(*written.Place()) : fmt::format("{}", fmt::join(reader.path, ".")));
      // A null that is right over the base of the templates beside its own, where the field that names the object
      // came from a template of another kind, is that "extends"'s fault.
      TreeLoader::ThrowIfMadeOfAnotherKind(
          *reader.object,
          std::function<bool(const Json&)>([](const Json& resolved) { return Documents::Builds(resolved); }), message);
      throw LocatedError(Documents::Describe(*removal->null), message);
    }
  }
  // An object made of a template of another kind than those beside it lacks the child through that "extends".
  if (!found && reader.object) {
    TreeLoader::ThrowIfMadeOfAnotherKind(
        *reader.object, [&](GameObject& restored) { return FindNear(&restored.GetTransform(), path) != nullptr; },
        fmt::format("{} has no object \"{}\"", reader.object->Path(), path));
  }
  // A path that names no object of the tree, but an asset's file, as a picture's: that asset is no template.
  if (!found && !path.starts_with('.')) {
    const std::string folder = path.substr(0, path.rfind('/'));
    const auto isFileOfPath = [&](const std::string& file) { return file.substr(0, file.rfind('.')) == path; };
    const Object* other = nullptr;
    if (folder != path && std::ranges::any_of(Assets::ListFiles(folder), isFileOfPath)) {
      try {
        other = &Assets::LoadAny(path);
      } catch (const ContentError&) {
        // Its own fault is told with it.
      }
    }
    if (other) {
      throw ContentError(fmt::format("{} is {}, where a template is needed", path,
                                     Types::NamesApart(typeid(*other), typeid(GameObject)).first));
    }
  }
  if (!found) {
    const std::string_view file = written.Place() ? FileOf(*written.Place()) : std::string_view();
    const std::string nearest = reader.object ? NearestObjects(reader.object->GetTransform(), path, file) : "";
    if (nearest.empty()) ThrowIfOfSiblingKind(written, fmt::format("it gives no object \"{}\"", path));
    throw ContentError(fmt::format("there is no object \"{}\"{}", path, nearest));
  }
  return found->GetGameObject();
}

std::vector<std::string> PropertyNames() { return {std::begin(PropertyKeys), std::end(PropertyKeys)}; }

[[noreturn]] void ThrowUnknownProperty(const std::string& key) {
  ThrowIfMisspelt(key, PropertyNames());
  throw ContentError(fmt::format("unknown field; an object has: {}, and components by their type's name",
                                 fmt::join(PropertyKeys, ", ")));
}

/// The class that a component's key names: "Image", "Image#2", "ingame::CameraService".
const TypeInfo& ComponentType(const std::string& key) {
  try {
    return Types::Named(WithoutLabel(key));
  } catch (const ContentError&) {
    ThrowIfMisspelt(key, PropertyNames());
    throw;
  }
}

bool IsComponentKey(std::string_view key) {
  return std::isupper(static_cast<unsigned char>(key[0])) || key.find("::") != std::string_view::npos;
}

/// The nulls that removed children from below an object, nearest first.
void RemovedBelow(const Json& object, std::vector<const JsonPlace*>& nulls) {
  const Json* children = object.Find("children");
  if (!children || !children->IsObject()) return;
  for (const auto& [name, child] : children->AsObject()) {
    if (child.IsNull() && child.Place()) nulls.push_back(child.Place());
  }
  for (const auto& [name, child] : children->AsObject()) {
    if (!child.IsNull()) RemovedBelow(child, nulls);
  }
}

/// Puts back, below an object, the child that a null removed.
bool Restore(Json& object, const JsonPlace& null, const Json& child) {
  Json* children = object.Find("children");
  if (!children || !children->IsObject()) return false;
  for (auto& [name, each] : children->AsObject()) {
    if (each.IsNull() && each.Place() == &null) {
      each = child;
      return true;
    }
    if (!each.IsNull() && Restore(each, null, child)) return true;
  }
  return false;
}

/// Whether a place is in the file that wrote an object, or in one of the files that it extends.
bool IsOfWhatIsWritten(const JsonPlace& place, const Json& object) {
  const Json* at = object.Place() ? Documents::WrittenAt(*object.Place()) : nullptr;
  try {
    for (int depth = 0; at && at->Place() && depth < 100; ++depth) {  // a circle is refused where it is resolved
      if (FileOf(*at->Place()) == FileOf(place)) return true;
      const Json* extends = at->IsString() ? at : at->IsObject() ? at->Find("extends") : nullptr;
      at = extends && extends->IsString() ? Documents::Find(extends->AsString()).json : nullptr;
    }
  } catch (const ContentError&) {
  }
  return false;
}

/// Where a fault that a component's own rule finds in what it was given, or in the parts of its object, was written,
/// when a null took back a member or a part, or, on an object that is then no rect, what made it one; or null.
const JsonPlace* NullTakingBack(const Json& component, const Json& object, bool isRect) {
  for (const auto& [key, value] : component.AsObject()) {
    if (value.IsNull() && value.Place()) return value.Place();
  }
  for (const auto& [key, value] : object.AsObject()) {
    const bool madeRect = !isRect && (key == "rect" || std::ranges::count(RectKeys, key) > 0);
    if (value.IsNull() && value.Place() && (IsComponentKey(key) || madeRect)) return value.Place();
  }
  return nullptr;
}

}  // namespace

float TreeLoader::MaxScale(const Transform& transform) {
  const Transform* parent = transform.Parent();
  return !transform.AsRect() && parent && parent->AsRect() ? 1000.f : 10.f;
}

GameObject& TreeLoader::Build(std::string name, const Json& json, Transform* parent) {
  const Json* rect = Given(json, "rect");
  const bool hasRectKey = std::ranges::any_of(RectKeys, [&](std::string_view key) { return Given(json, key); });
  const bool isRect = rect ? rect->AsBool() : hasRectKey || (parent && parent->AsRect());
  if (const Json* ownName = Given(json, "name"); ownName && !parent) name = ownName->AsString();

  auto& object = *new GameObject(std::move(name), isRect, parent);
  Assets::NoteWritten(object, json.Place());
  TakenBackParts().erase(&object);
  if (!parent) {
    // Templates live as long as the program.
    static auto* roots = new std::vector<GameObject*>;
    roots->push_back(&object);
  }
  if (isRect) {
    const auto parentWritten = parent ? _writtenSizes.find(parent) : _writtenSizes.end();
    const auto parentSize = parent ? _givenSizes.find(parent) : _givenSizes.end();
    _givenSizes[&object.GetTransform()] = Given(json, "size");
    if (const Json* position = Given(json, "position")) _positions.emplace_back(&object.GetRect(), position);
    if (const Json* margin = Given(json, "margin")) _margins.emplace_back(&object.GetRect(), margin);
    _writtenSizes[&object.GetTransform()] =
        PlaceRect(object.GetRect(), json, _reader,
                  parentWritten != _writtenSizes.end() ? parentWritten->second : std::array<bool, 2>{},
                  parentSize != _givenSizes.end() ? parentSize->second : nullptr);
  }

  for (const auto& [key, value] : json.AsObject()) {
    if (key == "children") continue;
    _reader.ReadPart(key, value, [&] {
      const bool isComponent = IsComponentKey(key);
      if (value.IsNull()) {
        // Null removes what the object inherits; a key that could name nothing is a slip, as it is anywhere else.
        if (isComponent) ComponentType(key);
        if (isComponent && value.Place()) TakenBackParts()[&object].insert_or_assign(key, value.Place());
        if (!isComponent && std::ranges::count(PropertyKeys, key) == 0) ThrowUnknownProperty(key);
      } else if (isComponent) {
        AddComponent(object, key, value, json);
      } else {
        ReadProperty(object, key, value);
      }
    });
  }
  CheckOnesOnAnObject(object);
  if (isRect) CheckTextHasABox(object, json);
  if (const Json* children = Given(json, "children")) AddChildren(object, *children);
  return object;
}

namespace {

struct OneOnAnObject {
  std::string kind;
  bool (*is)(const Component&);
};

std::vector<OneOnAnObject>& OnesOnAnObject() {
  static std::vector<OneOnAnObject> declared;
  return declared;
}

/// The components of an object that are of a kind it holds one of.
std::vector<const Component*> HeldOf(const GameObject& object, const OneOnAnObject& declared) {
  std::vector<const Component*> held;
  for (const auto& component : object.Components()) {
    if (declared.is(*component)) held.push_back(component.get());
  }
  return held;
}

}  // namespace

void TreeLoader::DeclareOneOnAnObject(std::string kind, bool (*is)(const Component&)) {
  OnesOnAnObject().push_back({std::move(kind), is});
}

/// A second component of a kind that an object holds one of most often came with a template of another kind than the
/// object's own, which brought its own: that "extends" is to blame. Else the second is, where it was written.
void TreeLoader::CheckOnesOnAnObject(const GameObject& object) {
  for (const OneOnAnObject& declared : OnesOnAnObject()) {
    const std::vector<const Component*> held = HeldOf(object, declared);
    if (held.size() < 2) continue;
    const Component& first = *held[0];
    const Component& second = *held[1];
    const std::string message =
        fmt::format("it holds a {} beside its {}, two {}s, where the game takes the first for the object's only one",
                    TypeName(typeid(second)), TypeName(typeid(first)), declared.kind);
    ThrowIfMadeOfAnotherKind(
        object, [&](GameObject& restored) { return HeldOf(restored, declared).size() < 2; }, message);
    // An object written with no "extends" of its own, over one that a template above it gives, took the second from
    // that template when the "extends" that names it took one of another kind, as a row for a list that the object
    // lays out as a column.
    std::string path(object.Name());
    for (const Transform* at = &object.GetTransform(); at->Parent(); at = at->Parent()) {
      const JsonPlace* written = Assets::PlaceWritten(at->GetGameObject());
      const Json* json = written ? Documents::WrittenAt(*written) : nullptr;
      if (!json || !json->IsObject() || json->Find("extends")) break;
      ThrowIfMadeOfAnotherKind(
          at->Parent()->GetGameObject(),
          [&](GameObject& restored) {
            const Transform* child = restored.GetTransform().Find(path);
            return child && HeldOf(child->GetGameObject(), declared).size() < 2;
          },
          fmt::format("{}: {}", path, message));
      path = fmt::format("{}/{}", at->Parent()->Name(), path);
    }
    if (const JsonPlace* place = WhereComponentWritten(second))
      throw LocatedError(Documents::Describe(*place), message);
    throw ContentError(message);
  }
}

/// A text's box is given by its size, anchors or margins, by a layout above it or a fitter on it, which size it to the
/// text: one that none gives is left at the default 100 by 100, where a title or a label is cut off or lost. It is told
/// where the object was written, which most often meant the object of that name in another template than its parent
/// extends.
void TreeLoader::CheckTextHasABox(const GameObject& object, const Json& json) {
  if (!object.GetComponent<Text>() || object.GetComponent<ContentFitter>()) return;
  if (std::ranges::any_of(RectKeys, [&](std::string_view key) { return key != "pivot" && Given(json, key); })) return;
  const Transform* parent = object.GetTransform().Parent();
  if (parent && parent->GetGameObject().GetComponent<LayoutGroup>()) return;
  const std::string message = fmt::format(
      "no size, anchor or margin gives the box of its text, which stays at {}x{}: no template that it or its parent "
      "extends has a \"{}\" that gives one",
      DefaultSize, DefaultSize, object.Name());
  // The parent made to extend a template of another kind, which has no such child, is to blame at that "extends".
  if (parent) {
    const auto boxed = [&](const Json& resolved) {
      const Json* children = Given(resolved, "children");
      const Json* child = children && children->IsObject() ? children->Find(object.Name()) : nullptr;
      return child && child->IsObject() &&
             std::ranges::any_of(RectKeys, [&](std::string_view key) { return key != "pivot" && Given(*child, key); });
    };
    ThrowIfMadeOfAnotherKind(parent->GetGameObject(), boxed,
                             fmt::format("its \"{}\" would have no box for its text", object.Name()));
  }
  if (json.Place()) throw LocatedError(Documents::Describe(*json.Place()), message);
  throw ContentError(object.Name() + ": " + message);
}

void TreeLoader::ReadProperty(GameObject& object, const std::string& key, const Json& value) {
  Transform& transform = object.GetTransform();
  if (key == "position") {
    if (!transform.AsRect()) transform.SetLocalPosition(Value<Vec2>(value));
  } else if (key == "scale") {
    const Vec2 scale = ReadScale(value, transform);
    transform.SetLocalScale(scale);
    _scales.push_back({&object, &value, _reader.path});
  } else if (key == "rotation") {
    transform.SetLocalRotation(value.AsFloat());
  } else if (key == "depth") {
    transform.SetLocalDepth(value.AsFloat());
  } else if (key == "active") {
    object._isActiveSelf = value.AsBool();
  } else if (key == "tag") {
    CheckTag(value.AsString());
    object.SetTag(value.AsString());
    NotePlaceOfValue(&object.Tag(), value.Place());
  } else if (key == "layer") {
    CheckLayer(value.AsString());
    object.SetLayer(value.AsString());
    NotePlaceOfValue(&object.Layer(), value.Place());
  } else if (key != "name" && key != "rect" && key != "order" && std::ranges::count(RectKeys, key) == 0) {
    ThrowUnknownProperty(key);
  }
}

void TreeLoader::AddComponent(GameObject& object, const std::string& key, const Json& json, const Json& objectJson) {
  const TypeInfo& type = ComponentType(key);
  std::unique_ptr<Object> created(type.create());
  detail::Expect<Component>(created.get());
  Component& component = object.Attach(static_cast<Component*>(created.release()));
  component._typeInfo = &type;
  if (std::string label = LabelOf(key); !label.empty()) object._componentLabels.emplace_back(&component, label);
  if (const Json* enabled = Given(json, "enabled")) component._isEnabled = enabled->AsBool();
  if (json.Place()) ComponentPlaces()[&component] = json.Place();
  _unread.push_back({&component, &json, &objectJson, _reader.path});
}

const JsonPlace* TreeLoader::WhereComponentWritten(const Component& component) {
  const auto found = ComponentPlaces().find(&component);
  return found != ComponentPlaces().end() ? found->second : nullptr;
}

void TreeLoader::AddChildren(GameObject& object, const Json& children) {
  std::vector<const Json::Members::value_type*> entries;
  for (const auto& entry : children.AsObject()) entries.push_back(&entry);
  std::ranges::stable_sort(entries, {}, [](const auto* entry) {
    const Json* order = Given(entry->second, "order");
    return order ? order->AsInt() : 0;
  });

  for (const auto* entry : entries) {
    if (entry->second.IsNull()) {
      if (entry->second.Place())
        RemovedFromTrees().push_back({&object.GetTransform(), WithoutLabel(entry->first), entry->second.Place()});
      continue;
    }
    _reader.path.push_back(entry->first);
    // The child belongs to its parent's transform from its construction on, which the analyzer does not follow.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    Build(WithoutLabel(entry->first), entry->second, &object.GetTransform());
    _reader.path.pop_back();
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
  }
}

void TreeLoader::ReadFields() {
  const Reader outer = _reader;
  for (const auto& [component, json, objectJson, path] : _unread) {
    _reader.object = &component->GetGameObject();
    _reader.path = path;
    try {
      ReadFieldsOf(*component, *json, _reader);
      RefuseUnseenSlides(*component, *json);
    } catch (const LocatedError&) {
      throw;
    } catch (const std::runtime_error& error) {
      // A field that the bases of the object would fill, had one of them not taken a template of another kind than
      // its siblings take, is that "extends"'s fault, once for all the files that take the object from there. A value
      // that a file wrote over the object, where it was written, is that file's.
      const JsonPlace* fault = _reader.fault ? _reader.fault->place : nullptr;
      if (!fault || IsOfWhatIsWritten(*fault, *objectJson)) {
        ThrowIfOfAnotherKind(
            *json, *objectJson,
            fmt::format("{}: {}", fmt::join(_reader.path | std::views::drop(path.size() - 1), "."), error.what()),
            &ReadsFields);
      }
      // A fault in the component as a whole, such as a list in place of its object, is where that was written.
      if (_reader.path.size() == path.size()) _reader.NoteFault(*json, path.size() - 1);
      throw;
    }
  }
  for (const auto& [component, json, objectJson, path] : _unread) {
    _reader.path = path;
    try {
      component->OnAssembled();
    } catch (const LocatedError&) {
      throw;
    } catch (const ContentError& error) {
      // A null that took back what the rule wants, or removed a child below that it looks for; or else the place
      // that first wrote the component, such as a base that many templates and assets take it from.
      const JsonPlace* place = NullTakingBack(*json, *objectJson, component->GetTransform().AsRect() != nullptr);
      if (!place) place = RemovalThatRuleMisses(*json, *objectJson);
      if (!place) ThrowIfOfAnotherKind(*json, *objectJson, error.what(), &MeetsRule);
      if (!place) place = json->Place();
      if (!place) throw;
      throw LocatedError(Documents::Describe(*place), error.what());
    }
  }
  RefuseUnseenObjects();
  RefuseRectsOffTheirParents();
  _reader = outer;
}

void TreeLoader::RefuseUnseenObjects() {
  for (const auto& [object, scale, path] : _scales) {
    const Vec2 value = object->GetTransform().LocalScale();
    const Canvas* canvas = object->GetComponent<Canvas>();
    const bool isWorldCanvas =
        canvas && canvas->Mode() == CanvasMode::World && Canvas::RootOf(object->GetTransform()) == canvas;
    const auto isOutOfBounds = [](float axis) {
      return std::abs(axis) < WorldCanvasScale[0] || std::abs(axis) > WorldCanvasScale[1];
    };
    std::string fault;
    if ((value.x == 0.f || value.y == 0.f) && !IsGrown(*object)) {
      fault =
          "0 leaves the object unseen, and nothing grows it: no tween or animator plays on it, and no field names it";
    } else if (isWorldCanvas && (isOutOfBounds(value.x) || isOutOfBounds(value.y))) {
      fault = fmt::format(
          "{} is out of bounds for a canvas in the world: its pixels are a sprite's at {:g}, and it must be from {:g} "
          "to {:g}",
          isOutOfBounds(value.x) ? value.x : value.y, Sprite::UnitsPerPixel, WorldCanvasScale[0], WorldCanvasScale[1]);
    }
    if (fault.empty()) continue;
    _reader.path = path;
    _reader.NoteFault(*scale, path.size() - 1);
    throw ContentError(fault);
  }
}

namespace {

/// A rect's size on each axis at the reference screen's size, where its tree tells it: a canvas over the screen at the
/// top of a tree is the screen, a rect that does not stretch on an axis has its own size there, and one that stretches
/// takes its share of its parent's. A fitter, or a layout that places the rect, sizes it as the game runs.
std::array<std::optional<float>, 2> KnownSize(const RectTransform& rect) {
  const auto* parent = rect.Parent() ? rect.Parent()->AsRect() : nullptr;
  const Canvas* canvas = rect.GetGameObject().GetComponent<Canvas>();
  const ContentFitter* fitter = rect.GetGameObject().GetComponent<ContentFitter>();
  const bool isPlaced = parent && parent->GetGameObject().GetComponent<LayoutGroup>() && LayoutGroup::Manages(rect);
  const std::array<std::optional<float>, 2> parentSize =
      parent ? KnownSize(*parent) : std::array<std::optional<float>, 2>{};
  std::array<std::optional<float>, 2> size;
  for (int axis = 0; axis < 2; ++axis) {
    const float span = rect.AnchorMax()[axis] - rect.AnchorMin()[axis];
    if (isPlaced || (fitter && fitter->Fits(axis == 0 ? Axis::Horizontal : Axis::Vertical))) continue;
    if (!parent && canvas && canvas->Mode() != CanvasMode::World) {
      size[axis] = Screen::ReferenceSize[axis];
    } else if (span == 0.f) {
      size[axis] = rect.SizeDelta()[axis];
    } else if (parentSize[axis]) {
      size[axis] = *parentSize[axis] * span + rect.SizeDelta()[axis];
    }
  }
  return size;
}

/// Where a span of a rect, from its lower left corner, lies in its parent's, from the parent's lower left corner: the
/// rect drawn at its scale round its pivot. Null where the sizes are not known on that axis.
std::optional<std::pair<float, float>> SpanInParent(const RectTransform& rect, int axis, std::pair<float, float> span) {
  const auto* parent = rect.Parent() ? rect.Parent()->AsRect() : nullptr;
  const std::optional<float> parentSize = parent ? KnownSize(*parent)[axis] : std::nullopt;
  const std::optional<float> size = KnownSize(rect)[axis];
  if (!parentSize || !size) return std::nullopt;
  const float pivot = rect.Pivot()[axis], scale = std::abs(rect.LocalScale()[axis]);
  const float anchor = rect.AnchorMin()[axis] + (rect.AnchorMax()[axis] - rect.AnchorMin()[axis]) * pivot;
  const float at = anchor * *parentSize + rect.AnchoredPosition()[axis];
  return std::pair(at + (span.first - pivot * *size) * scale, at + (span.second - pivot * *size) * scale);
}

/// Whether a rect's size on an axis is its share of the screen's: it and every rect above it stretch there, up to a
/// canvas over the screen.
bool StretchesFromTheScreen(const RectTransform& rect, int axis) {
  const auto* parent = rect.Parent() ? rect.Parent()->AsRect() : nullptr;
  if (!parent) {
    const Canvas* canvas = rect.GetGameObject().GetComponent<Canvas>();
    return canvas && canvas->Mode() != CanvasMode::World;
  }
  return rect.AnchorMin()[axis] != rect.AnchorMax()[axis] && StretchesFromTheScreen(*parent, axis);
}

bool IsOff(std::pair<float, float> span, float size) {
  const auto [from, to] = span;
  return to < 0.f || from > size || (to > from && (to == 0.f || from == size));
}

}  // namespace

void TreeLoader::RefuseRectsOffTheirParents() {
  // A box turned inside out puts all that it holds outside it: told at the margins that cross, not at what they hold.
  for (const auto& [rect, margin] : _margins) {
    const auto* parent = rect->Parent() ? rect->Parent()->AsRect() : nullptr;
    if (!parent || !margin->Place()) continue;
    const std::array<std::optional<float>, 2> size = KnownSize(*rect), parentSize = KnownSize(*parent);
    for (int axis = 0; axis < 2; ++axis) {
      if (!size[axis] || !parentSize[axis] || *size[axis] >= 0.f || *parentSize[axis] < 0.f ||
          !StretchesFromTheScreen(*parent, axis)) {
        continue;
      }
      throw LocatedError(Documents::Describe(*margin->Place()),
                         fmt::format("{}: the margins leave {} a {} of {:g} in its parent's {:g} at the reference "
                                     "screen's {:g}x{:g}: its sides cross",
                                     margin->Dump(), rect->GetGameObject().Name(), axis == 0 ? "width" : "height",
                                     *size[axis], *parentSize[axis], Screen::ReferenceSize.x, Screen::ReferenceSize.y));
    }
  }
  for (const auto& [rect, position] : _positions) {
    const auto* parent = rect->Parent() ? rect->Parent()->AsRect() : nullptr;
    // A rect that a field names, as a window's play button that it slides in, is the code's to place.
    if (!parent || !position->Place() || _slid.contains(rect) || NamedByFields().contains(rect)) continue;
    if (parent->GetGameObject().GetComponent<LayoutGroup>() && LayoutGroup::Manages(*rect)) continue;
    bool isFree = true;
    for (const Transform* above = rect; above && isFree; above = above->Parent()) {
      for (const auto& component : above->GetGameObject().Components()) {
        if (component->Moves(*rect) || (above != rect && dynamic_cast<const ScrollView*>(component.get()))) {
          isFree = false;
        }
      }
    }
    if (!isFree) continue;
    // A rect beside its parent shows there, unless the parent clips it or it lies beside the screen too.
    const std::array<std::optional<float>, 2> parentSize = KnownSize(*parent);
    const bool clips = parent->GetGameObject().GetComponent<RectClip>() != nullptr;
    const RectTransform* top = parent;
    while (top->Parent() && top->Parent()->AsRect()) top = top->Parent()->AsRect();
    const Canvas* screen = top->GetGameObject().GetComponent<Canvas>();
    const bool isOnScreen = screen && screen->Mode() != CanvasMode::World;
    std::array<std::optional<std::pair<float, float>>, 2> box;
    bool isOff = false;
    for (int axis = 0; axis < 2; ++axis) {
      const std::optional<float> size = KnownSize(*rect)[axis];
      box[axis] = size ? SpanInParent(*rect, axis, {0.f, *size}) : std::nullopt;
      if (!box[axis] || rect->AnchorMin()[axis] != rect->AnchorMax()[axis] || !IsOff(*box[axis], *parentSize[axis]))
        continue;
      std::optional<std::pair<float, float>> onScreen = box[axis];
      for (const RectTransform* up = parent; onScreen && up != top; up = up->Parent()->AsRect()) {
        onScreen = SpanInParent(*up, axis, *onScreen);
      }
      isOff = isOff || clips || (isOnScreen && onScreen && IsOff(*onScreen, Screen::ReferenceSize[axis]));
    }
    if (!isOff) continue;
    const auto told = [](const std::optional<std::pair<float, float>>& span) {
      return span ? fmt::format("{:g} to {:g}", span->first, span->second) : std::string("anywhere");
    };
    const auto size = [](std::optional<float> value) { return value ? fmt::format("{:g}", *value) : std::string("?"); };
    throw LocatedError(
        Documents::Describe(*position->Place()),
        fmt::format("{}, but there {} lies wholly outside its parent {}, at x {} and y {} in the parent's box of "
                    "{}x{} from its lower left corner at the reference screen's {:g}x{:g}, where {}: nothing slides "
                    "or animates it into view, so it never shows",
                    position->Dump(), rect->GetGameObject().Name(), parent->GetGameObject().Name(), told(box[0]),
                    told(box[1]), size(parentSize[0]), size(parentSize[1]), Screen::ReferenceSize.x,
                    Screen::ReferenceSize.y, clips ? "the parent clips it" : "it is off the screen"));
  }
}

bool TreeLoader::HoldsAlone(const Json& object, const std::string& key,
                            const std::function<void(Unread&, Reader&)>& holds) {
  try {
    Reader reader;
    TreeLoader loader(reader);
    loader.Build("restored", object);
    const auto unread = std::ranges::find(loader._unread, object.Find(key), &Unread::json);
    if (unread == loader._unread.end()) return false;
    holds(*unread, reader);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

bool TreeLoader::MeetsRule(const Json& object, const std::string& key) {
  // The rule needs none of the fields.
  return HoldsAlone(object, key, [](Unread& unread, Reader&) { unread.component->OnAssembled(); });
}

const JsonPlace* TreeLoader::RemovalThatRuleMisses(const Json& component, const Json& object) {
  std::vector<const JsonPlace*> nulls;
  RemovedBelow(object, nulls);
  const auto key = std::ranges::find(object.AsObject(), &component, [](const auto& member) { return &member.second; });
  for (const JsonPlace* null : nulls) {
    const Json* child = Documents::RemovedBy(*null);
    Json restored = object;
    if (!child || key == object.AsObject().end() || !Restore(restored, *null, *child)) continue;
    // With the child put back.
    if (MeetsRule(restored, key->first)) return null;
  }
  return nullptr;
}

bool TreeLoader::ReadsFields(const Json& object, const std::string& key) {
  return HoldsAlone(object, key, [](Unread& unread, Reader& reader) {
    reader.object = &unread.component->GetGameObject();
    reader.path = unread.path;
    ReadFieldsOf(*unread.component, *unread.json, reader);
  });
}

void TreeLoader::ThrowIfOfAnotherKind(const Json& component, const Json& object, const std::string& need,
                                      bool (*meets)(const Json&, const std::string&)) {
  const Json* written = object.Place() ? Documents::WrittenAt(*object.Place()) : nullptr;
  const auto key = std::ranges::find(object.AsObject(), &component, [](const auto& member) { return &member.second; });
  if (!written || key == object.AsObject().end()) return;
  const auto slip = Documents::ExtendsOfAnotherKind(
      *written, [&](const Json& resolved) { return meets(resolved, key->first); }, key->first);
  if (slip) throw LocatedError(Documents::Describe(*slip->extends->Place()), slip->Describe(need));
}

Object* TreeLoader::ReadReference(const Json& json, Reader& reader, bool (*fits)(Object&), const std::type_info& type) {
  if (json.IsNull()) return nullptr;
  const std::string label = json.IsString() ? LabelOf(json.AsString()) : "";
  if (json.IsString() && reader.object)
    ThrowIfClimbsOut(WithoutLabel(json.AsString()), reader.object->GetTransform(), type);
  if (json.IsString()) RefuseDrivenTemplate(WithoutLabel(json.AsString()), reader, fits, label, type);
  GameObject& object = json.IsString() ? FindReferenced(WithoutLabel(json.AsString()), reader, json)
                                       : detail::ReadInlineTemplate(json, reader);
  NamedByFields().insert(&object);
  if (Object* part = PartOf(object, fits, label)) {
    NamedByFields().insert(part);
    // A field of the component itself, and not an entry of a list or a part of a value written in place.
    Reading* reading = CurrentReading();
    if (reading && reader.object == &reading->component->GetGameObject() && reader.path.size() == reading->depth + 1)
      reading->named.push_back({reader.path.back(), &json, &object, part});
    return part;
  }
  const std::string part = TypeName(type) + label;
  // A field of a template that only an "extends" of another kind brought, as a slider's fill where a progress bar was
  // made a slider, is no need of the object's: it is to blame where the object builds without it, and not a null that
  // took back what the template that it was written for gives.
  const JsonPlace* owner = reader.object ? Assets::PlaceWritten(*reader.object) : nullptr;
  const Json* ownerWritten = owner ? Documents::WrittenAt(*owner) : nullptr;
  const std::string_view fieldFile = json.Place() ? FileOf(*json.Place()) : std::string_view();
  const auto builds = [](const Json& resolved) {
    Reader restoring;
    TreeLoader(restoring).Build("restored", resolved);
    return true;
  };
  std::optional<std::optional<Documents::KindSlip>> brought;
  const auto broughtByAnotherKind = [&]() -> const std::optional<Documents::KindSlip>& {
    if (brought) return *brought;
    brought.emplace();
    if (ownerWritten && owner && !fieldFile.empty() && fieldFile != FileOf(*owner)) {
      *brought = Documents::BaseOfAnotherKind(*ownerWritten, builds, fieldFile);
    }
    return *brought;
  };
  // So, and not the null, is a template that holds the null, made from one of another kind that brought the field: the
  // null was written for the template beside it, which that "extends" was meant to name.
  const auto writtenForAnother = [&](const JsonPlace& null) {
    for (const JsonPlace* above = null.parent; above && !fieldFile.empty(); above = above->parent) {
      const Json* holder = Documents::WrittenAt(*above);
      if (!holder || !holder->IsObject() || !holder->Find("extends")) continue;
      if (Documents::BaseOfAnotherKind(*holder, builds, fieldFile, true)) return true;
    }
    return false;
  };
  if (const auto taken = TakenBack(object, part, json, fits, label);
      taken && !broughtByAnotherKind() && !writtenForAnother(*taken->null)) {
    ThrowIfTakenBack(object, json, fits, label, part);
  }
  // An object written in place takes its parts from the template that it extends. When that lacks the part too, the
  // "extends" is to blame where it is written, such as in a base that many files extend, and not each of them.
  const Json* extends = json.IsObject() ? json.Find("extends") : nullptr;
  if (extends && extends->IsString() && extends->Place() && LacksPart(extends->AsString(), fits, label)) {
    const std::string place = Documents::Describe(*extends->Place());
    NoteLackedPart(place, object, json, fits, label, part);
    throw LocatedError(place, fmt::format("{} has no {}", extends->AsString(), part));
  }
  // An object made of a template of another kind than those beside it lacks the part through that "extends".
  // A child slot that names a template, in a base that the field's file takes it from, placed what lacks the part:
  // the slot is to blame where it is written, once, and not each file whose field names the child.
  const JsonPlace* placed = Assets::PlaceWritten(object);
  const Json* slot = placed ? Documents::WrittenAt(*placed) : nullptr;
  if (slot && slot->IsString() && slot->Place() && json.Place() && FileOf(*slot->Place()) != FileOf(*json.Place()) &&
      Documents::IsTree(slot->AsString()) && LacksPart(slot->AsString(), fits, label)) {
    const std::string place = Documents::Describe(*slot->Place());
    NoteLackedPart(place, object, json, fits, label, part);
    throw LocatedError(place, fmt::format("{} has no {}, which {} asks of it", slot->AsString(), part,
                                          Documents::Describe(*json.Place())));
  }
  // A template named by its path is told by that path, as the field wrote it.
  const bool isTemplate = json.IsString() && WithoutLabel(json.AsString()).starts_with("templates/");
  // A field that a template made from a finished one beside it took along asks its objects for parts that they need
  // not give, whatever those objects are made from: that "extends" is to blame before theirs.
  if (placed && json.Place() && !isTemplate && FileOf(*placed) != FileOf(*json.Place()))
    ThrowIfOfSiblingKind(json, fmt::format("{} has no {}", object.Path(), part), FileOf(*placed));
  // One that a setting builds whole is of its own kind, and the field took it for another.
  if (!isTemplate || !Documents::ServesASetting(WithoutLabel(json.AsString()))) {
    ThrowIfMadeOfAnotherKind(
        object, [&](GameObject& restored) { return PartOf(restored, fits, label) != nullptr; },
        fmt::format("{} has no {}", object.Path(), part));
  }
  if (placed && json.Place() && !isTemplate && FileOf(*placed) == FileOf(*json.Place()))
    ThrowIfOfSiblingKind(json, fmt::format("{} has no {}", object.Path(), part));
  // A part written in place and made from a template of another kind than the field needs lacks it through that
  // "extends", which is to blame, naming a template that has the part; unless fields of other files ask objects made
  // from that template for the part too, which it then lacks itself.
  const auto hasPart = [&](const Json& resolved) {
    Reader restoring;
    return PartOf(TreeLoader(restoring).Build("restored", resolved), fits, label) != nullptr;
  };
  const auto givesPart = [&](const std::string& key) {
    if (!label.empty() && LabelOf(key) != label) return false;
    try {
      const std::shared_ptr<Object> probe(ComponentType(key).create(), FreeAtFrameEnd);
      return fits(*probe);
    } catch (const ContentError&) {
      return false;
    }
  };
  std::optional<Documents::KindSlip> slip;
  if (slot && slot->IsObject() && slot->Place() && json.Place() && FileOf(*slot->Place()) == FileOf(*json.Place()))
    slip = Documents::PartOfAnotherKind(*slot, hasPart, givesPart);
  // So is a template's own "extends" at one of another folder, which the object whose component has the field was made
  // from, as a tower's upgrade site made from the level's interface: the part lies where one beside it would place it.
  if (!slip && ownerWritten && json.IsString() && !isTemplate) {
    const std::string reference = WithoutLabel(json.AsString());
    slip = Documents::BaseOfAnotherKind(*ownerWritten, [&](const Json& resolved) {
      Reader restoring;
      Transform* found = FindNear(&TreeLoader(restoring).Build("restored", resolved).GetTransform(), reference);
      return found && PartOf(found->GetGameObject(), fits, label) != nullptr;
    });
  }
  if (!slip) slip = broughtByAnotherKind();
  // So is a child that a template which the field's file takes writes in place from a template of another kind, as a
  // tag's label made a button: one fault for all the fields that ask objects made from that template for the part,
  // unless they ask objects that several such children place, and the template that those are made from lacks it.
  const bool isChildOfTemplate = !slip && slot && slot->IsObject() && slot->Place() && slot->Place()->parent &&
                                 json.Place() && FileOf(*slot->Place()) != FileOf(*json.Place());
  if (isChildOfTemplate) slip = Documents::PartOfAnotherKind(*slot, hasPart, givesPart);
  // Told at the field, where it was written.
  if (json.Place()) NoteLackedPart(Documents::Describe(*json.Place()), object, json, fits, label, part);
  if (slip) {
    const std::string need = isChildOfTemplate ? fmt::format("fields ask it for a {} in the objects made from {}", part,
                                                             FileOf(*slot->Place()))
                                               : fmt::format("{} has no {}", object.Path(), part);
    const LocatedError error(Documents::Describe(*slip->extends->Place()), slip->Describe(need));
    const auto noted = json.Place() ? LackedParts().find(Documents::Describe(*json.Place())) : LackedParts().end();
    if (noted == LackedParts().end()) throw error;
    noted->second.instead = error.what();
    // Where it was written, and not at what the objects of the field's file are made from.
    if (isChildOfTemplate)
      throw LocatedError(Documents::Describe(*json.Place()), fmt::format("{} has no {}", object.Path(), part));
  }
  throw ContentError(fmt::format("{} has no {}", isTemplate ? WithoutLabel(json.AsString()) : object.Path(), part));
}

namespace {

/// Adds where the object at `steps` below `written`, a document or an object of a tree as written, is written over by
/// it, by the children that lead there, by what it extends and by the templates that those children are made from.
void AddOverriders(const Json& written, std::span<const std::string> steps, std::vector<std::string>& overriders) {
  if (written.IsString()) {
    if (steps.empty() || !Documents::IsTree(written.AsString())) return;
    try {
      AddOverriders(*Documents::Find(written.AsString()).json, steps, overriders);
    } catch (const ContentError&) {
    }
    return;
  }
  if (!written.IsObject()) return;
  if (steps.empty()) {
    // One that extends a template is made afresh from it, and writes over nothing.
    if (!written.Find("extends") && written.Place() && written.Place()->parent)
      overriders.push_back(Documents::Describe(*written.Place()));
    return;
  }
  if (const Json* children = written.Find("children"); children && children->IsObject()) {
    std::string key;
    for (std::size_t taken = 1; taken <= steps.size(); ++taken) {
      key += (taken == 1 ? "" : "/") + steps[taken - 1];
      if (const Json* child = children->Find(key)) AddOverriders(*child, steps.subspan(taken), overriders);
    }
  }
  if (const Json* extends = written.Find("extends")) AddOverriders(*extends, steps, overriders);
}

/// Where the objects as written that write over `object`, rather than make it, are, nearest first.
std::vector<std::string> OverridersOf(const GameObject& object) {
  std::vector<std::string> steps;
  const Transform* root = &object.GetTransform();
  for (; root->Parent(); root = root->Parent()) steps.push_back(root->Name());
  std::ranges::reverse(steps);
  const JsonPlace* place = Assets::PlaceWritten(root->GetGameObject());
  const Json* written = place ? Documents::WrittenAt(*place) : nullptr;
  std::vector<std::string> overriders;
  if (written) AddOverriders(*written, steps, overriders);
  return overriders;
}

}  // namespace

namespace {

/// The nearest template that an object, or the nearest object above it, was made from, and the way from there down:
/// {"templates/units/parts/model", ""}. A template named by the field written as `json` for the root of its tree first.
std::pair<std::string, std::string> MadeFrom(const GameObject& object, const Json& json) {
  std::string madeFrom;
  std::string below;
  if (json.IsString() && !object.GetTransform().Parent() && Documents::IsTree(WithoutLabel(json.AsString()))) {
    madeFrom = WithoutLabel(json.AsString());
  }
  for (const Transform* made = &object.GetTransform(); made && madeFrom.empty(); made = made->Parent()) {
    const JsonPlace* placed = Assets::PlaceWritten(made->GetGameObject());
    const Json* written = placed ? Documents::WrittenAt(*placed) : nullptr;
    const Json* base = written && written->IsObject() ? written->Find("extends") : written;
    if (base && base->IsString() && Documents::IsTree(base->AsString())) {
      madeFrom = base->AsString();
    } else {
      below = below.empty() ? made->Name() : made->Name() + '/' + below;
    }
  }
  return {madeFrom, below};
}

}  // namespace

std::optional<TreeLoader::TakenBackPart> TreeLoader::TakenBack(const GameObject& object, const std::string& part,
                                                               const Json& json, bool (*fits)(Object&),
                                                               const std::string& label) {
  const auto taken = TakenBackParts().find(&object);
  if (taken == TakenBackParts().end()) return std::nullopt;
  const auto null = taken->second.find(part);
  if (null == taken->second.end()) return std::nullopt;
  const auto [madeFrom, below] = MadeFrom(object, json);
  const bool gives = !madeFrom.empty() && (!fits || !LacksPart(madeFrom, fits, label, below));
  return TakenBackPart{null->second, !gives          ? std::string("a base")
                                     : below.empty() ? madeFrom
                                                     : fmt::format("{} at {}", madeFrom, below)};
}

void TreeLoader::ThrowIfTakenBack(const GameObject& object, const Json& json, bool (*fits)(Object&),
                                  const std::string& label, const std::string& part) {
  const std::optional<TakenBackPart> taken = TakenBack(object, part, json, fits, label);
  if (!taken || !json.Place()) return;
  throw LocatedError(Documents::Describe(*taken->null),
                     fmt::format("null takes back the {} that {} gives, which {} needs", part, taken->giver,
                                 Documents::Describe(*json.Place())));
}

void TreeLoader::NoteLackedPart(const std::string& place, const GameObject& object, const Json& json,
                                bool (*fits)(Object&), const std::string& label, std::string part) {
  if (!json.Place()) return;
  const auto [madeFrom, below] = MadeFrom(object, json);
  if (madeFrom.empty() || !LacksPart(madeFrom, fits, label, below)) return;
  // One that lacks it through an "extends" of another kind is told at that "extends".
  const auto has = [&](const Json& resolved) {
    Reader restoring;
    TreeLoader loader(restoring);
    Transform& root = loader.Build("restored", resolved).GetTransform();
    Transform* part = below.empty() ? &root : root.Find(below);
    return part && PartOf(part->GetGameObject(), fits, label) != nullptr;
  };
  if (Documents::ExtendsOfAnotherKind(*Documents::Find(madeFrom).json, has)) return;
  LackedPart lacked{madeFrom, std::move(part), Documents::Describe(*json.Place()), {}, OverridersOf(object)};
  // A trial that builds the tree again, as a rule of another part does, keeps the "extends" found to blame for it.
  const auto noted = LackedParts().find(place);
  if (noted != LackedParts().end() && noted->second.templatePath == lacked.templatePath &&
      noted->second.part == lacked.part)
    lacked.instead = noted->second.instead;
  LackedParts().insert_or_assign(place, std::move(lacked));
}

std::vector<std::string> TreeLoader::OverridersIn(const std::string& document, const std::vector<std::string>& steps) {
  std::vector<std::string> overriders;
  try {
    AddOverriders(*Documents::Find(document).json, steps, overriders);
  } catch (const ContentError&) {
  }
  return overriders;
}

const TreeLoader::LackedPart* TreeLoader::LackedAt(std::string_view place) {
  const auto found = LackedParts().find(place);
  return found != LackedParts().end() ? &found->second : nullptr;
}

void TreeLoader::ThrowIfMadeOfAnotherKind(const GameObject& object, const std::function<bool(const Json&)>& meets,
                                          const std::string& need) {
  const JsonPlace* place = Assets::PlaceWritten(object);
  const Json* written = place ? Documents::WrittenAt(*place) : nullptr;
  const auto slip = written ? Documents::ExtendsOfAnotherKind(*written, meets) : std::nullopt;
  if (slip) throw LocatedError(Documents::Describe(*slip->extends->Place()), slip->Describe(need));
}

namespace {

/// The rule on an object's JSON, resolved, that the object built from it has what `has` finds.
std::function<bool(const Json&)> BuiltHas(const std::function<bool(GameObject&)>& has) {
  return [&has](const Json& resolved) {
    Reader restoring;
    TreeLoader loader(restoring);
    return has(loader.Build("restored", resolved));
  };
}

}  // namespace

void TreeLoader::ThrowIfMadeOfAnotherKind(const GameObject& object, const std::function<bool(GameObject&)>& has,
                                          const std::string& need) {
  ThrowIfMadeOfAnotherKind(object, BuiltHas(has), need);
}

void TreeLoader::ThrowIfBaseOfAnotherKind(const GameObject& object, const std::function<bool(GameObject&)>& has,
                                          const std::string& need) {
  const JsonPlace* place = Assets::PlaceWritten(object);
  const Json* written = place ? Documents::WrittenAt(*place) : nullptr;
  const auto slip = written ? Documents::BaseOfAnotherKind(*written, BuiltHas(has), {}, true) : std::nullopt;
  if (slip) throw LocatedError(Documents::Describe(*slip->extends->Place()), slip->Describe(need));
}

std::optional<TreeLoader::Removal> TreeLoader::WhereRemoved(const Transform& near, std::string_view path) {
  if (path.empty() || path.starts_with('.')) return std::nullopt;
  const Transform* root = &near;
  while (root->Parent()) root = root->Parent();
  std::vector<std::string_view> steps;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    steps.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  for (const RemovedChild& removed : RemovedFromTrees()) {
    const Transform* above = removed.parent;
    while (above->Parent()) above = above->Parent();
    const Json* child = Documents::RemovedBy(*removed.null);
    if (above != root || !child) continue;
    // The object named lay in what the null removed, and the way to it leads there from what is left.
    std::set<std::string, std::less<>> names;
    AddNames(removed.name, *child, names);
    const auto isLeft = [&](std::string_view step) { return root->Name() == step || root->Find(step); };
    if (!names.contains(steps.back())) continue;
    if (std::ranges::all_of(steps | std::views::take(steps.size() - 1),
                            [&](std::string_view step) { return names.contains(step) || isLeft(step); }))
      return Removal{removed.null, removed.name};
  }
  return std::nullopt;
}

Object* TreeLoader::PartOf(GameObject& object, bool (*fits)(Object&), const std::string& label) {
  if (fits(object)) return &object;
  for (const auto& component : object.Components()) {
    const bool isLabelled = std::ranges::count(object._componentLabels,
                                               std::pair<const Component*, std::string>(component.get(), label)) > 0;
    if (fits(*component) && (label.empty() || isLabelled)) return component.get();
  }
  return nullptr;
}

bool TreeLoader::LacksPart(const std::string& path, bool (*fits)(Object&), const std::string& label,
                           std::string_view below) {
  // Built apart from the loaded templates, since a base is only there to be extended; its fields are not needed.
  try {
    const Json resolved = Documents::ResolveTree(*Documents::Find(path).json);
    Reader reader;
    TreeLoader loader(reader);
    Transform& root = loader.Build(path.substr(path.rfind('/') + 1), resolved).GetTransform();
    Transform* object = below.empty() ? &root : root.Find(below);
    return object && !PartOf(object->GetGameObject(), fits, label);
  } catch (const std::runtime_error&) {
    return false;  // its own fault, told where it is loaded
  }
}

bool TreeLoader::IsNamedByAField(const GameObject& object) { return NamedByFields().contains(&object); }

bool TreeLoader::IsNamedByAField(const Component& component) { return NamedByFields().contains(&component); }

void TreeLoader::DeclareMadeFrom(std::string field, std::function<bool(const Component&)> isOwner) {
  MadeFromFields().emplace_back(std::move(field), std::move(isOwner));
}

void TreeLoader::DeclareInside(std::string field, std::string outer, std::function<bool(const Component&)> isOwner) {
  InsideFields().push_back({std::move(field), std::move(outer), std::move(isOwner)});
}

void TreeLoader::DeclareSlide(std::string rect, int axis, std::string shown, std::string hidden,
                              std::function<bool(const Component&)> isOwner) {
  Slides().push_back({std::move(rect), axis, std::move(shown), std::move(hidden), std::move(isOwner)});
}

void TreeLoader::RefuseUnseenSlides(const Component& component, const Json& json) {
  for (const Slide& slide : Slides()) {
    if (!slide.isOwner(component)) continue;
    const FieldList fields = component._typeInfo->fields(const_cast<Component&>(component));
    const auto rectField = fields.Find(slide.rect);
    const Ref<RectTransform>* ref = rectField ? rectField->As<Ref<RectTransform>>() : nullptr;
    const RectTransform* rect = ref ? ref->Get() : nullptr;
    if (rect) _slid.insert(rect);
    const auto* parent = rect && rect->Parent() ? dynamic_cast<const RectTransform*>(rect->Parent()) : nullptr;
    const int axis = slide.axis;
    // A rect that stretches on the axis has no size of its own there to slide by.
    if (!parent || rect->AnchorMin()[axis] != rect->AnchorMax()[axis]) continue;
    // The parent's edges, from the rect's anchor; one whose size is not written reaches on past its far edge.
    const float anchor = rect->AnchorMin()[axis];
    const auto written = _writtenSizes.find(parent);
    const bool isSized = written != _writtenSizes.end() && written->second[axis];
    constexpr float Far = std::numeric_limits<float>::infinity();
    const float parentSize = parent->Size()[axis];
    // Unsized, a parent anchored within its span could lie anywhere.
    if (!isSized && anchor > 0.f && anchor < 1.f) continue;
    const float low = isSized ? -anchor * parentSize : anchor > 0.f ? -Far : 0.f;
    const float high = isSized ? (1.f - anchor) * parentSize : anchor < 1.f ? Far : 0.f;
    const float size = rect->Size()[axis], pivot = rect->Pivot()[axis];
    for (const auto& [field, isShown] : {std::pair(&slide.shown, true), std::pair(&slide.hidden, false)}) {
      const auto found = fields.Find(*field);
      const float* position = found ? found->As<float>() : nullptr;
      const Json* given = json.Find(*field);
      if (!position || !given || !given->Place()) continue;
      const float from = *position - pivot * size, to = from + size;
      if ((to > low && from < high) == isShown) continue;
      const std::string edges = isSized        ? fmt::format("runs from {} to {}", low, high)
                                : anchor > 0.f ? "ends at the anchor"
                                               : "begins at the anchor";
      // The rect and the numbers are the object's own: the fault is where the number is written, not at a base.
      throw LocatedError(Documents::Describe(*given->Place()),
                         fmt::format("{}, but {} there, {} lies from {} to {} on {} from its anchor, {} its parent, "
                                     "which {}",
                                     *position, isShown ? "shown" : "hidden", rect->GetGameObject().Name(), from, to,
                                     axis == 0 ? "x" : "y", isShown ? "off" : "partly on", edges));
    }
  }
}

TreeLoader::Reading*& TreeLoader::CurrentReading() {
  static Reading* reading = nullptr;
  return reading;
}

void TreeLoader::RefuseDrivenTemplate(const std::string& path, const Reader& reader, bool (*fits)(Object&),
                                      const std::string& label, const std::type_info& type) {
  const Reading* reading = CurrentReading();
  if (!reading || reader.object != &reading->component->GetGameObject() || reader.path.size() <= reading->depth ||
      !Documents::IsTree(path))
    return;
  const Component& component = *reading->component;
  // "list+" appends to the list of that name.
  const std::string& key = reader.path[reading->depth];
  const std::string field = key.substr(0, key.size() - (key.ends_with('+') ? 1 : 0));
  const bool makes = std::ranges::any_of(
      MadeFromFields(), [&](const auto& madeFrom) { return field == madeFrom.first && madeFrom.second(component); });
  if (makes) return;
  // The objects of the tree of that kind: those made from the template first, then those with the part.
  Transform* root = &reader.object->GetTransform();
  while (root->Parent()) root = root->Parent();
  std::vector<Transform*> objects{root};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const std::vector<Transform*>& children = objects[i]->Children();
    objects.insert(objects.end(), children.begin(), children.end());
  }
  const auto isMadeFrom = [&](const Transform* object) {
    const JsonPlace* placed = Assets::PlaceWritten(object->GetGameObject());
    const Json* written = placed ? Documents::WrittenAt(*placed) : nullptr;
    const Json* extends = written && written->IsObject() ? written->Find("extends") : nullptr;
    return written && ((written->IsString() && written->AsString() == path) ||
                       (extends && extends->IsString() && extends->AsString() == path));
  };
  std::vector<Transform*> ofKind;
  for (Transform* object : objects) {
    if (isMadeFrom(object)) ofKind.push_back(object);
  }
  // Any object is a GameObject: only those made from the template are of its kind then.
  for (Transform* object : objects) {
    if (!isMadeFrom(object) && type != typeid(GameObject) && PartOf(object->GetGameObject(), fits, label))
      ofKind.push_back(object);
  }
  std::string which = fmt::format("; the tree has no object with a {}{}, which the code drives", TypeName(type), label);
  if (!ofKind.empty()) {
    const std::string named = ShortestPathTo(reader.object->GetTransform(), *ofKind.front(), 1, objects);
    which = fmt::format("; the tree's object of that kind is \"{}{}\"", named, label);
  }
  throw ContentError(
      fmt::format("names the template {}, which lies in no scene: {} drives the object that {} names, "
                  "and makes none from it{}",
                  path, TypeName(typeid(component)), field, which));
}

void TreeLoader::ReadFieldsOf(Component& component, const Json& json, Reader& reader) {
  Reading reading{&component, reader.path.size(), {}};
  const struct Current {
    Reading* outer;
    ~Current() { CurrentReading() = outer; }
  } current{std::exchange(CurrentReading(), &reading)};
  component._typeInfo->fields(component).Read(json, reader, {"enabled"});
  RefuseCrossedFields(reading, reader);
}

namespace {

bool HoldsNamed(const Transform& place, std::string_view name) {
  return std::ranges::any_of(place.Children(), [&](const Transform* child) {
    return child->GetGameObject().Name() == name || HoldsNamed(*child, name);
  });
}

}  // namespace

void TreeLoader::RefuseCrossedFields(const Reading& reading, Reader& reader) {
  const auto blame = [&](const Named& named, const std::string& fault) {
    reader.path.push_back(named.field);
    reader.fault.reset();
    reader.NoteFault(*named.json, reading.depth);
    throw ContentError(fault);
  };
  const auto says = [](const Named& named, const GameObject& object) {
    return WordsOfNameIn(object.Name(), named.field);
  };
  // Its kin are the fields that share a word of its name that the other's lacks, as watchAddButton is
  // watchAddRewardCountText's: where one's object lies beside another object of the named one's name, outside the
  // branch that holds the named one, the field meant that other, as the Count beside the Watch button.
  const auto meantAnother = [&](const Named& named, const Named& other) {
    const std::vector<std::string> words = WordsOf(named.field);
    for (const Named& kin : reading.named) {
      if (&kin == &named || &kin == &other) continue;
      const bool isKin = std::ranges::any_of(words, [&](const std::string& word) {
        return WordsOfNameIn(word, kin.field) > 0 && WordsOfNameIn(word, other.field) == 0;
      });
      for (const Transform* place = &kin.object->GetTransform(); isKin && place; place = place->Parent()) {
        if (named.object->GetTransform().IsWithin(*place)) break;
        if (HoldsNamed(*place, named.object->Name())) return true;
      }
    }
    return false;
  };
  for (const InsideField& inside : InsideFields()) {
    if (!inside.isOwner(*reading.component)) continue;
    const auto inner = std::ranges::find(reading.named, inside.field, &Named::field);
    const auto outer = std::ranges::find(reading.named, inside.outer, &Named::field);
    if (inner == reading.named.end() || outer == reading.named.end()) continue;
    const Transform& innerPlace = inner->object->GetTransform();
    const Transform& outerPlace = outer->object->GetTransform();
    if (&innerPlace != &outerPlace && innerPlace.IsWithin(outerPlace)) continue;
    blame(*inner, outerPlace.IsWithin(innerPlace)
                      ? fmt::format("names {}, which holds {}, the object that {} names and that this one must lie "
                                    "inside: the two fields' objects are swapped",
                                    inner->object->Name(), outer->object->Name(), inside.outer)
                      : fmt::format("names {}, which does not lie inside {} that {} names, as it must",
                                    inner->object->Name(), outer->object->Name(), inside.outer));
  }
  for (auto second = reading.named.begin(); second != reading.named.end(); ++second) {
    for (auto first = reading.named.begin(); first != second; ++first) {
      // An object's place, its transform or the object itself, may serve two fields: one tweens it, and another flies
      // coins to it.
      const bool isPlace = dynamic_cast<Transform*>(first->part) || dynamic_cast<GameObject*>(first->part);
      if (first->part == second->part && !isPlace) {
        // Of the two, the one that meant another object of that name was copied from the other; else the one whose
        // name says the object less; of equals, the later.
        const GameObject& object = *first->object;
        const bool firstMeant = meantAnother(*first, *second);
        const bool blamesFirst =
            firstMeant != meantAnother(*second, *first)
                ? firstMeant
                : HowWellNameSays(first->field, object.Name()) < HowWellNameSays(second->field, object.Name());
        const Named& blamed = blamesFirst ? *first : *second;
        const Named& other = blamesFirst ? *second : *first;
        blame(blamed, fmt::format("names {}, whose {} {} names too: each field drives an object of its own",
                                  blamed.json->IsString() ? blamed.json->AsString() : object.Name(),
                                  TypeName(typeid(*blamed.part)), other.field));
      }
      if (first->object == second->object) continue;
      if (says(*first, *second->object) > says(*first, *first->object) &&
          says(*second, *first->object) > says(*second, *second->object)) {
        blame(*first, fmt::format("names {}, whose name says {} and not this field, while {} names {}, whose name "
                                  "says this field and not its own: the two fields' objects are swapped",
                                  first->object->Name(), second->field, second->field, second->object->Name()));
      }
    }
  }
}

Object* detail::ReadObjectReference(const Json& json, Reader& reader, bool (*fits)(Object&),
                                    const std::type_info& type) {
  return TreeLoader::ReadReference(json, reader, fits, type);
}

namespace {

// Whether a template serves the objects that use it is tried by building them as they are.
const bool treeBuilderSet = [] {
  Documents::SetTreeBuilder([](const Json& object) {
    Reader reader;
    TreeLoader loader(reader);
    loader.Build("restored", object);
    loader.ReadFields();
  });
  return true;
}();

}  // namespace

}  // namespace engine
