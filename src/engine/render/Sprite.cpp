#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Documents.h"
#include "engine/core/Names.h"
#include "engine/core/Respelling.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Rasters come in steps of half an octave from the screen's own density, so that a sprite which grows or shrinks needs
/// only a few. They are at least this much finer than the screen, which keeps them crisp between two pixels.
constexpr float Oversampling = 1.15f;
constexpr float LowestStep = -6;
constexpr float HighestStep = 4;
constexpr int LongestVariantChain = 16;

/// The pixels that show anything, counted from the upper left, with a clear margin of one where there is room.
Rect VisiblePixels(const Bitmap& bitmap) {
  Vec2i min(bitmap.width, bitmap.height);
  Vec2i max(0);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.pixels[(y * bitmap.width + x) * 4 + 3] == 0) continue;
      min = {std::min(min.x, x - 1), std::min(min.y, y - 1)};
      max = {std::max(max.x, x + 2), y + 2};
    }
  }
  return Rect{min, max}.Intersection({Vec2(0), Vec2(bitmap.width, bitmap.height)});
}

Bitmap Crop(const Bitmap& bitmap, Vec2i corner, Vec2i size) {
  Bitmap result{size.x, size.y};
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    const auto row = bitmap.pixels.begin() + std::ptrdiff_t{y * bitmap.width + corner.x} * 4;
    result.pixels.insert(result.pixels.end(), row, row + std::ptrdiff_t{size.x} * 4);
  }
  return result;
}

struct Variant {
  std::string extends;
  std::map<std::string, std::string> colors;
  std::vector<std::string> show;
  std::vector<std::string> hide;

  FIELDS(extends, colors, show, hide)
};

using Variants = std::map<std::string, Variant>;

std::string VariantsFile(const std::string& art) { return art + ".variants.json"; }

/// Refuses a null in a variants file, which extends no other and so has nothing to take back: one in place of a
/// variant would leave it out, and be told at every user rather than here.
void RefuseNulls(const Json& json, Reader& reader) {
  if (!json.IsObject()) return;
  for (const auto& [key, value] : json.AsObject()) {
    reader.path.push_back(key);
    if (value.IsNull()) throw ContentError("null, but a variants file has nothing to take back; leave it out");
    RefuseNulls(value, reader);
    reader.path.pop_back();
  }
}

/// Whether each group is shown or hidden by a variant and those that it extends, the nearest deciding.
std::map<std::string, bool> GroupsShown(const Variants& variants, const std::string& name) {
  std::vector<const Variant*> chain;
  for (auto found = variants.find(name); found != variants.end() && chain.size() < LongestVariantChain;
       found = variants.find(found->second.extends)) {
    chain.push_back(&found->second);
  }
  std::map<std::string, bool> shown;
  for (const Variant* variant : chain | std::views::reverse) {
    for (const std::string& group : variant->show) shown[group] = true;
    for (const std::string& group : variant->hide) shown[group] = false;
  }
  return shown;
}

/// Refuses a variant that shows and hides just the groups that another does, among them the group named after that
/// other, while it does not show its own: a rune's symbol copied from the rune beside it. Recolours that share their
/// gear, such as a goblin's seasonal leaders, show groups named after neither and stay.
void RefuseBorrowedGroups(const Json& json, const Variants& variants, Reader& reader) {
  for (const auto& [name, written] : json.AsObject()) {
    const std::map<std::string, bool> shown = GroupsShown(variants, name);
    const auto shows = [&](const std::string& group) {
      const auto found = shown.find(group);
      return found != shown.end() && found->second;
    };
    if (shown.empty() || shows(name)) continue;
    for (const std::string& other : variants | std::views::keys) {
      if (other == name || !shows(other) || GroupsShown(variants, other) != shown) continue;
      reader.path = {name, written.Find("show") ? "show" : "extends"};
      throw ContentError(
          fmt::format("it shows the groups that the variant \"{0}\" shows, \"{0}\" among them, and "
                      "hides what it hides, so the two draw alike",
                      other));
    }
  }
}

/// The variants of a picture that content asks for, each with the places that name it: fields that name the picture
/// with the variant, and variants that extend it.
std::map<std::string, std::vector<const JsonPlace*>> AskedVariants(const std::string& art, const Variants& variants) {
  std::map<std::string, std::vector<const JsonPlace*>> asked;
  for (const Json* written : Documents::WrittenStrings(art + '@')) {
    const std::string_view path = std::string_view(written->AsString()).substr(art.size() + 1);
    asked[std::string(path.substr(0, path.find('#')))].push_back(written->Place());
  }
  for (const auto& [variantName, variant] : variants) {
    if (!variant.extends.empty()) asked[variant.extends];
  }
  return asked;
}

/// Refuses a variant that no sprite's name can ask for: one with an "@", which begins the variant, or a "#", which
/// begins the group, or with a blank at an end. The variant that it was meant to be, which its askers then miss, is
/// told here too.
void RefuseUnaskable(const std::string& art, const std::string& name, const Variants& variants) {
  std::string fault;
  if (const std::size_t mark = name.find_first_of("@#"); mark != std::string::npos) {
    fault =
        fmt::format("the variant \"{}\" has a \"{}\", which begins {} in a sprite's name, so nothing can ask for it",
                    name, name[mark], name[mark] == '@' ? "the variant" : "a group");
  } else if (name.empty() || name.front() == ' ' || name.back() == ' ') {
    fault = fmt::format("the variant \"{}\" has a blank at its {}, so nothing can ask for it", name,
                        !name.empty() && name.front() == ' ' ? "start" : "end");
  } else {
    return;
  }
  // Of the variants asked for that the file lacks, the one this was written for.
  std::vector<std::string> missing;
  std::map<std::string, const JsonPlace*> askers;
  for (const auto& [asked, places] : AskedVariants(art, variants)) {
    if (variants.contains(asked) || places.empty() || !places.front()) continue;
    missing.push_back(asked);
    askers[asked] = places.front();
  }
  // What follows the last "@" and comes before a "#", as a name written as a sprite's ("card@purple").
  const std::size_t from = name.rfind('@') == std::string::npos ? 0 : name.rfind('@') + 1;
  const std::string meant = name.substr(from, name.find('#', from) - from);
  auto asked = std::ranges::find_if(
      missing, [&](const std::string& variant) { return variant == meant || AreRespellings(variant, meant); });
  const std::vector<std::string> nearest = Nearest(meant, missing);
  if (asked == missing.end() && !nearest.empty()) asked = std::ranges::find(missing, nearest.front());
  if (asked != missing.end()) {
    fault += fmt::format("; {} asks for \"{}\", which the file lacks", Documents::Describe(*askers[*asked]), *asked);
  }
  throw ContentError(fault);
}

/// A fault in the variants is the variants file's, whoever uses them.
Variants ReadVariants(const std::string& art) {
  Variants variants;
  const std::string file = VariantsFile(art);
  if (!Assets::FindFile(file)) return variants;
  Reader reader;
  try {
    const Json json = Json::Parse(Assets::ReadFile(file));
    RefuseNulls(json, reader);
    Codec<Variants>::Read(variants, json, reader);
    for (const auto& [name, variant] : variants) {
      reader.path = {name};
      RefuseUnaskable(art, name, variants);
    }
    for (const auto& [name, variant] : variants) {
      reader.path = {name, "colors"};
      for (const auto& [from, to] : variant.colors) {
        reader.path.resize(2);
        reader.path.push_back(from);
        for (const std::string& color : {from, to}) {
          if (!Color::Parse(color)) throw ContentError(fmt::format("expected \"#rrggbb\", found \"{}\"", color));
        }
      }
    }
    RefuseBorrowedGroups(json, variants, reader);
  } catch (const LocatedError&) {
    throw;
  } catch (const std::runtime_error& error) {
    throw LocatedError(
        fmt::format("{}: {}{}{}", file, fmt::join(reader.path, "."), reader.path.empty() ? "" : ": ", error.what()));
  }
  return variants;
}

/// Whether another picture's variants file gives a variant of that name, as the looks of a season or a biome are given
/// to many pictures.
bool IsOtherPicturesVariant(const std::string& art, const std::string& name) {
  constexpr std::string_view Suffix = ".variants.json";
  for (const std::string& file : Assets::ListFiles("art")) {
    if (!file.ends_with(Suffix) || file == VariantsFile(art)) continue;
    try {
      if (ReadVariants(file.substr(0, file.size() - Suffix.size())).contains(name)) return true;
    } catch (const std::runtime_error&) {
      // A fault of that file is its own, told as its pictures load.
    }
  }
  return false;
}

/// A variant that a field asks for and the file lacks was renamed there, when the file has one that nothing asks for
/// which is one slip of it (case, blanks or a letter) or else the only one that nothing asks for, unless other pictures
/// have a variant of that name too: that is one of the looks that the art gives several pictures, which a picture may
/// have before anything asks for it. The renamed variant is told, once for all its askers. When one that others ask
/// for is that close, or none fits, the asker misspelt it, and is told at its field; so is a lone asker whose name
/// differs from a variant's only in case or blanks, which asks for that variant in another spelling.
void ThrowIfRenamed(const std::string& art, const std::string& name, const Variants& variants) {
  const auto asked = AskedVariants(art, variants);
  const auto askers = asked.find(name);
  if (askers == asked.end() || askers->second.empty() || !askers->second.front()) return;
  if (askers->second.size() == 1) {
    const auto respelt =
        std::ranges::find_if(variants, [&](const auto& entry) { return AreRespellings(entry.first, name); });
    if (respelt != variants.end()) {
      throw ContentError(
          fmt::format("there is no variant \"{}\", but there is \"{}\", which differs from it only in "
                      "case or blanks",
                      name, respelt->first));
    }
  }
  const auto isSlip = [&](const std::string& variant) {
    return AreRespellings(variant, name) || AreOneSlipApart(variant, name);
  };
  std::vector<std::string> unasked, slips;
  for (const auto& [variantName, variant] : variants) {
    if (asked.contains(variantName) && isSlip(variantName)) return;
    if (asked.contains(variantName)) continue;
    unasked.push_back(variantName);
    if (isSlip(variantName)) slips.push_back(variantName);
  }
  const std::string* renamed = slips.size() == 1 ? &slips.front()
                               : slips.empty() && unasked.size() == 1 && !IsOtherPicturesVariant(art, unasked.front())
                                   ? &unasked.front()
                                   : nullptr;
  if (!renamed) return;
  const std::size_t others = askers->second.size() - 1;
  throw LocatedError(fmt::format("{}: {}", VariantsFile(art), *renamed),
                     fmt::format("nothing asks for the variant \"{}\"; {} {} for \"{}\", {}", *renamed,
                                 Documents::Describe(*askers->second.front()),
                                 others > 0 ? fmt::format("and {} more ask", others) : "asks", name,
                                 AreRespellings(*renamed, name) ? "which differs from it only in case or blanks"
                                 : isSlip(*renamed)             ? "which differs from it only by one letter"
                                                    : "and it is the only variant there that nothing asks for"));
}

/// A variant that fields of several files ask for and the file lacks was taken from that file, more likely than they
/// all misspelt it: told once, there, with its first askers, as a part that many files ask of one template is.
void ThrowIfAskedAcrossFiles(const std::string& art, const std::string& name, const Variants& variants,
                             const std::vector<std::string>& nearest) {
  const auto asked = AskedVariants(art, variants);
  const auto askers = asked.find(name);
  if (askers == asked.end()) return;
  std::vector<std::string> fields;
  for (const JsonPlace* place : askers->second) {
    if (place) fields.push_back(Documents::Describe(*place));
  }
  const std::optional<std::string> across = Documents::AskedAcrossFiles(fields, "ask for");
  if (!across) return;
  throw LocatedError(VariantsFile(art),
                     fmt::format("has no variant \"{}\", which {}{}{}", name, *across,
                                 nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
}

void ApplyVariant(Svg& svg, const std::string& art, const std::string& name) {
  const Variants variants = ReadVariants(art);
  if (name.empty()) {
    // The plain picture is named without the "@"; one left bare lost the variant's name.
    std::vector<std::string> names;
    for (const auto& [variantName, variant] : variants) names.push_back(variantName);
    throw ContentError(fmt::format("no variant is named after the \"@\"; {}",
                                   names.empty() ? fmt::format("{} has no variants: name it without the \"@\"", art)
                                                 : fmt::format("the variants there are: {}", fmt::join(names, ", "))));
  }
  std::vector<std::pair<std::string, const Variant*>> chain;
  // A fault past the name that the user gave is the variants file's.
  const auto blame = [&](const std::string& variant, std::string_view field, const std::string& fault) {
    throw LocatedError(fmt::format("{}: {}.{}: {}", VariantsFile(art), variant, field, fault));
  };
  for (std::string next = name; !next.empty(); next = chain.back().second->extends) {
    const auto found = variants.find(next);
    if (found == variants.end() && chain.empty()) {
      // With no variants file at all, as one renamed, it is the file that is missing: told once, with its users.
      if (!variants.empty()) ThrowIfRenamed(art, name, variants);
      std::vector<std::string> names;
      for (const auto& [variantName, variant] : variants) names.push_back(variantName);
      const std::vector<std::string> nearest = Nearest(next, names);
      if (!variants.empty()) ThrowIfAskedAcrossFiles(art, name, variants, nearest);
      // With the variants that there are, for a name that is no slip of one: the look it meant may be named otherwise.
      ContentError missing(
          fmt::format("there is no variant \"{}\"{}{}{}", next,
                      nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", "),
                      names.empty() ? "" : fmt::format("; the variants there are: {}", fmt::join(names, ", "))));
      if (variants.empty() && !Assets::FindFile(VariantsFile(art))) missing.missingFile = VariantsFile(art);
      throw missing;
    }
    if (found == variants.end()) blame(chain.back().first, "extends", fmt::format("there is no variant \"{}\"", next));
    if (chain.size() == LongestVariantChain) {
      blame(chain.back().first, "extends", fmt::format("variant \"{}\" extends itself", next));
    }
    chain.emplace_back(next, &found->second);
  }

  // A colour that the picture lacks maps nothing: a slip for one that it has, unless every variant of the file maps
  // it, as a ramp of shades written once for pictures that draw only some of them.
  const auto everyVariantMaps = [&](const std::string& color) {
    return std::ranges::all_of(variants, [&](const auto& entry) {
      const Variant* variant = &entry.second;
      for (int step = 0; variant && step < LongestVariantChain; ++step) {
        if (std::ranges::any_of(variant->colors, [&](const auto& mapped) { return IsSameColor(mapped.first, color); }))
          return true;
        const auto extended = variants.find(variant->extends);
        variant = extended != variants.end() ? &extended->second : nullptr;
      }
      return false;
    });
  };
  for (const auto& [variantName, variant] : chain) {
    for (const auto& [from, to] : variant->colors) {
      if (svg.HasColor(from) || everyVariantMaps(from)) continue;
      throw LocatedError(fmt::format("{}: {}.colors.{}", VariantsFile(art), variantName, from),
                         fmt::format("the picture {}.svg has no colour {}, so this maps nothing; it has {}", art, from,
                                     fmt::join(svg.Colors(), ", ")));
    }
  }

  // All colours are named as the file has them, so those of a variant replace those of the one it extends.
  std::map<std::string, std::string> colors;
  for (const auto& [variantName, variant] : chain) colors.insert(variant->colors.begin(), variant->colors.end());
  svg.Recolor(colors);
  for (const auto& [variantName, variant] : chain | std::views::reverse) {
    for (const auto& [field, groups, visible] : {std::tuple(std::string_view("show"), &variant->show, true),
                                                 std::tuple(std::string_view("hide"), &variant->hide, false)}) {
      for (const std::string& group : *groups) {
        try {
          svg.SetGroupVisible(group, visible);
        } catch (const std::runtime_error& error) {
          blame(variantName, field, error.what());
        }
      }
    }
  }
}

Svg ReadSvg(const std::string& path) {
  if (const std::size_t mark = path.find('#'); mark != std::string::npos) {
    return Assets::Load<Sprite>(path.substr(0, mark)).Source().Only(path.substr(mark + 1));
  }
  const std::size_t mark = path.find('@');
  const std::string art = path.substr(0, mark);
  Svg svg(Assets::ReadFile(art + ".svg"));
  if (mark != std::string::npos) ApplyVariant(svg, art, path.substr(mark + 1));
  return svg;
}

std::unique_ptr<Asset> LoadSprite(const std::string& path) {
  try {
    return std::make_unique<Sprite>(ReadSvg(path));
  } catch (const LocatedError&) {
    throw;
  } catch (const ContentError& error) {
    ContentError named(fmt::format("{}: {}", path, error.what()));
    named.missingFile = error.missingFile;
    throw named;
  } catch (const std::runtime_error& error) {
    throw ContentError(fmt::format("{}: {}", path, error.what()));
  }
}

void CheckArt() {
  for (const std::string& path : Sprite::List("art")) Assets::Load<Sprite>(path).Source().Parts();
}

}  // namespace

RUN_AT_START(Assets::AddSource("art/", LoadSprite));
REGISTER_CONTENT_CHECK(CheckArt);

Sprite::Sprite(Svg svg) : _svg(std::move(svg)), _size(_svg.Size()) {
  _pivot = {_svg.Pivot().x / _size.x, 1 - _svg.Pivot().y / _size.y};
  const Rect& insets = _svg.Slice();
  _slice = {{insets.min.x, insets.max.y}, {insets.max.x, insets.min.y}};
}

std::vector<std::string> Sprite::List(std::string_view folder) {
  constexpr std::string_view Extension = ".svg";
  std::vector<std::string> paths;
  for (const std::string& file : Assets::ListFiles(folder)) {
    if (!file.ends_with(Extension)) continue;
    const std::string art = file.substr(0, file.size() - Extension.size());
    paths.push_back(art);
    for (const auto& [name, variant] : ReadVariants(art)) paths.push_back(art + '@' + name);
  }
  return paths;
}

Rect Sprite::Bounds() const {
  const Vec2 size = _size / PixelsPerUnit;
  return {-size * _pivot, size * (1.f - _pivot)};
}

const Sprite::Raster& Sprite::RasterFor(float density) const {
  if (_atlasGeneration != Atlas::Generation()) {
    _atlasGeneration = Atlas::Generation();
    _levels.clear();
  }
  for (const Level& level : _levels) {
    if (density >= level.lowestDensity && density <= level.highestDensity) return level.raster;
  }

  const float screenDensity = Screen::Height() / Screen::ReferenceSize.y;
  const auto densityAt = [&](float step) { return screenDensity * std::exp2(step / 2); };
  const float wanted = std::ceil(2 * std::log2(density * Oversampling / screenDensity));
  const float step = std::isnan(wanted) ? 0 : std::clamp(wanted, LowestStep, HighestStep);
  const auto known = std::ranges::find(_levels, step, &Level::step);
  if (known != _levels.end()) return known->raster;

  _levels.push_back({step, step == LowestStep ? 0 : densityAt(step - 1) / Oversampling,
                     step == HighestStep ? Infinity : densityAt(step) / Oversampling, Rasterise(densityAt(step))});
  return _levels.back().raster;
}

Sprite::Raster Sprite::Rasterise(float density) const {
  density = std::min(density, Atlas::MaxPictureSize / std::max(_size.x, _size.y));
  const Vec2 size = glm::max(glm::round(_size * density), 1.f);
  const Bitmap bitmap = _svg.Rasterise(static_cast<int>(size.x), static_cast<int>(size.y));
  const Rect visible = VisiblePixels(bitmap);
  if (visible.IsEmpty()) return {};

  const Rect covers{{visible.min.x / size.x, 1 - visible.max.y / size.y},
                    {visible.max.x / size.x, 1 - visible.min.y / size.y}};
  return {Atlas::Add(Crop(bitmap, visible.min, visible.Size())), covers};
}

}  // namespace engine
