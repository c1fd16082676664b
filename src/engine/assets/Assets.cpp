#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <unordered_map>

#include "engine/assets/Documents.h"
#include "engine/assets/DroppedEntries.h"
#include "engine/assets/Types.h"
#include "engine/core/Names.h"
#include "engine/scene/TreeLoader.h"

namespace engine {
namespace {

/// The loaded assets by path, the paths that failed and why, and the state of the load that is under way.
struct Database {
  std::map<std::string, Object*, std::less<>> byPath;
  std::map<std::string, LocatedError, std::less<>> failures;
  std::vector<std::unique_ptr<Object>> owned;
  std::vector<Asset*> assets;

  std::vector<std::pair<std::string, Assets::Source>> sources;
  struct Check {
    std::string name;
    void (*check)();
    Assets::CheckTime time;
  };
  std::vector<Check> checks;

  /// The classes that the assets below some folders are of: FOLDER_HOLDS.
  struct FolderKind {
    std::string folder;
    const std::type_info* type = nullptr;
    bool (*fits)(const Object&) = nullptr;
    /// Where a reference names the asset itself, as content declares it (Assets::DeclaredKind::namedAt).
    const JsonPlace* namedAt = nullptr;
  };
  std::vector<FolderKind> folderKinds;
  /// What reads the kinds that content declares: Assets::KindsDeclaredBy.
  std::vector<std::vector<Assets::DeclaredKind> (*)()> kindDeclarers;
  /// What they declared, and the ContentRevision that it stands for.
  std::vector<Assets::DeclaredKind> declaredKinds;
  std::optional<std::size_t> declaredRevision;
  /// The assets that the code opens by a fixed path, with the class it takes each to be.
  std::vector<FolderKind> openedPaths;

  /// The paths being read, outermost first, with the files they are written in; and the assets whose OnLoaded waits
  /// for the outermost to end.
  std::vector<std::string> reading;
  std::vector<std::string> readingOrigins;
  std::vector<Asset*> unfinished;

  /// Where each asset is written, for the faults that OnLoaded and Check find: the file, and the field for one that is
  /// written in place.
  std::unordered_map<const Asset*, std::string> origins;
  /// Where the "type" that made each asset its class is written, when the file or a base gives one.
  std::unordered_map<const Asset*, const JsonPlace*> typePlaces;
  /// Where each asset's own "extends" is written, when it has one.
  std::unordered_map<const Asset*, const JsonPlace*> extendsPlaces;
  /// Where each asset's "assetName" is written, when the file or a base gives one.
  std::unordered_map<const Asset*, const JsonPlace*> namePlaces;
  /// The paths of the trees that documents write in place in a field, in the order read.
  std::vector<std::string> treesInPlace;
  /// By path, the fault of the reference that asked for an asset as a class that it is not, which read it as its own.
  std::map<std::string, LocatedError, std::less<>> askedAsOther;
};

/// Never destroyed, like the assets themselves: services are still used while the program ends.
Database& GetDatabase() {
  static auto* database = new Database;
  return *database;
}

/// A message that quotes at most a line's worth of a value: a quoted text, or a word such as a field's path, that is
/// too long keeps its beginning.
std::string Brief(std::string_view message) {
  constexpr std::size_t LongestQuote = 80;
  constexpr std::size_t LongestWord = 160;
  std::string brief;
  for (std::size_t at = 0; at < message.size();) {
    const bool isQuote = message[at] == '"';
    std::size_t end = at + 1;
    if (isQuote) {
      while (end < message.size() && message[end] != '"') end += message[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, message.size());
    } else {
      while (end < message.size() && message[end] != '"' && message[end] != ' ') ++end;
    }
    const std::string_view part = message.substr(at, end - at);
    const std::size_t longest = isQuote ? LongestQuote : LongestWord;
    if (part.size() > longest) {
      // A word keeps the colon that ends a field's path.
      const std::string_view close = isQuote ? "\"" : part.ends_with(':') ? ":" : "";
      brief += fmt::format("{}... ({} characters){}", part.substr(0, longest - 30), part.size(), close);
    } else {
      brief += part;
    }
    at = end;
  }
  return brief;
}

/// A file's extension with its dot (".svg"), or empty for a folder.
std::string_view ExtensionOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1) ? path.substr(dot)
                                                                                               : std::string_view();
}

/// A file or folder whose path differs from a missing file's only in case, or else only in the marks between its words
/// ("night_bow.json" for "night-bow.json"), and maybe in case too, as the fault names it, or empty: one renamed so is
/// as missing to the loader. Else, for a file, one of its name in a folder below its own, or one beside it whose name
/// is a slip or two from its own, that nothing names. Where that one holds every asset that fields ask of the missing
/// one (`asked`), it is told as one clause of the fault, beginning "; ".
std::string RenamedFileOf(std::string_view file, const std::vector<std::string>& asked = {}) {
  const auto lower = [](std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
  };
  // The words of each part of a path, whatever their case and the marks between them.
  const auto wordsOf = [](std::string_view path) {
    std::vector<std::vector<std::string>> parts;
    for (const auto part : std::views::split(path, '/'))
      parts.push_back(WordsOf(std::string_view(part.begin(), part.end())));
    return parts;
  };
  const std::string_view extension = ExtensionOf(file);
  const std::string_view stem = file.substr(0, file.size() - extension.size());
  const auto words = wordsOf(stem);
  const auto isRespelt = [&](std::string_view path) { return path != stem && wordsOf(path) == words; };
  // Told by what differs: the case alone, the marks alone, or both.
  const auto describe = [&](std::string_view path, std::string_view shown) {
    if (lower(path) == lower(stem)) return fmt::format("{}, of another case", shown);
    const auto letters = [](std::string_view text) {
      std::string kept;
      std::ranges::copy_if(text, std::back_inserter(kept), [](unsigned char c) { return std::isalnum(c) != 0; });
      return kept;
    };
    return fmt::format("{}, which differs from it only in {}the marks between words", shown,
                       letters(path) == letters(stem) ? "" : "case and in ");
  };
  std::string respelt;
  for (const std::string& other : Assets::ListFiles(file.substr(0, file.find('/')))) {
    if (other != file && lower(other) == lower(file)) return fmt::format("{}, of another case", other);
    if (!respelt.empty()) continue;
    if (const std::string_view otherStem = std::string_view(other).substr(0, other.size() - extension.size());
        !extension.empty() && other.ends_with(extension) && isRespelt(otherStem)) {
      respelt = describe(otherStem, other);
    }
    // Or a folder above it.
    for (std::size_t slash = other.find('/'); respelt.empty() && slash != std::string::npos;
         slash = other.find('/', slash + 1)) {
      const std::string_view folder = std::string_view(other).substr(0, slash);
      if (isRespelt(folder)) respelt = describe(folder, folder);
    }
  }
  if (!respelt.empty() || extension.empty()) return respelt;
  const std::size_t slash = file.rfind('/');
  const std::string_view folder = file.substr(0, slash == std::string_view::npos ? 0 : slash);
  const std::string_view name = stem.substr(folder.size() + (folder.empty() ? 0 : 1));
  // Another file is the missing one moved or renamed only while nothing names it; the fields that named the missing
  // one still do.
  // A file's own names of its assets ("./blast") do not count.
  const auto isNamedIn = [](const std::vector<const Json*>& written, std::string_view otherStem) {
    return std::ranges::any_of(written, [&](const Json* json) {
      const std::string& text = json->AsString();
      return text.starts_with(otherStem) && (!json->Place() || Documents::FileOf(*json->Place()) != otherStem) &&
             (text.size() == otherStem.size() ||
              std::string_view("/@#").find(text[otherStem.size()]) != std::string_view::npos);
    });
  };
  const std::vector<const Json*> written = Documents::WrittenStrings(fmt::format("{}/", folder));
  const auto isNamed = [&](std::string_view otherStem) { return isNamedIn(written, otherStem); };
  // Or one of its name in a folder below, where it was tidied away to: the nearest such.
  std::string moved;
  std::vector<std::string> beside;
  for (const std::string& other : Assets::ListFiles(folder)) {
    const std::string_view otherName = std::string_view(other).substr(folder.size() + 1);
    if (!otherName.ends_with(extension)) continue;
    const std::string_view otherStem = std::string_view(other).substr(0, other.size() - extension.size());
    if (otherName.find('/') == std::string_view::npos) {
      beside.emplace_back(otherName.substr(0, otherName.size() - extension.size()));
    } else if (otherName.ends_with(fmt::format("/{}{}", name, extension)) &&
               (moved.empty() || std::ranges::count(other, '/') < std::ranges::count(moved, '/')) &&
               !isNamed(otherStem)) {
      moved = other;
    }
  }
  if (!moved.empty()) return fmt::format("{}, in a folder below its own", moved);
  // Or a name beside it that is a slip from its own, as "meta-game" for "metagame".
  std::erase_if(beside, [&](const std::string& other) { return isNamed(fmt::format("{}/{}", folder, other)); });
  if (const std::vector<std::string> nearest = Nearest(name, beside); !nearest.empty()) {
    const std::string near = fmt::format("{}/{}", folder, nearest.front());
    const bool holdsAsked = !asked.empty() && std::ranges::all_of(asked, [&](const std::string& asset) {
      try {
        Documents::Find(fmt::format("{}/{}", near, asset));
        return true;
      } catch (const std::runtime_error&) {
        return false;
      }
    });
    if (!holdsAsked) return fmt::format("{}{}, a name one slip or two from it", near, extension);
    const std::string held =
        asked.size() == 1
            ? asked.front()
            : fmt::format("{} and {}", fmt::join(asked | std::views::take(asked.size() - 1), ", "), asked.back());
    return fmt::format("; {}{}, which nothing names, holds {}: it may have been renamed from it", near, extension,
                       held);
  }
  // Or one of its name in the folder above its own, or in a folder beside it, where it was moved to: told only where
  // there is one such.
  const std::size_t up = folder.rfind('/');
  if (up == std::string_view::npos) return {};
  const std::string_view parent = folder.substr(0, up);
  const std::string fileName = fmt::format("{}{}", name, extension);
  std::vector<std::string> elsewhere;
  for (const std::string& other : Assets::ListFiles(parent)) {
    const std::string_view otherName = std::string_view(other).substr(parent.size() + 1);
    const std::size_t otherSlash = otherName.find('/');
    const bool isAbove = otherName == fileName;
    const bool isBeside = otherSlash != std::string_view::npos && otherName.substr(otherSlash + 1) == fileName &&
                          otherName.substr(0, otherSlash) != folder.substr(up + 1);
    const std::string_view otherStem = std::string_view(other).substr(0, other.size() - extension.size());
    if ((isAbove || isBeside) && !isNamedIn(Documents::WrittenStrings(otherStem), otherStem))
      elsewhere.push_back(other);
  }
  if (elsewhere.size() != 1) return {};
  const bool isAbove = std::ranges::count(elsewhere.front(), '/') < std::ranges::count(file, '/');
  return fmt::format("{}, in {}", elsewhere.front(), isAbove ? "the folder above its own" : "a folder beside its own");
}

/// Runs `action`, and puts the origin and the reader's field in front of what it throws.
template <class Action>
void Locate(const std::string& origin, const Reader& reader, Action action) {
  try {
    action();
  } catch (const LocatedError& error) {
    const std::string brief = Brief(error.what());
    if (brief.size() == std::string_view(error.what()).size()) throw;
    LocatedError shortened(brief);
    shortened.place = error.place;
    shortened.missingFile = error.missingFile;
    throw shortened;
  } catch (const std::runtime_error& error) {
    std::string where = origin;
    auto steps = std::span(reader.path);
    bool whereNamesAField = false;
    const bool isAValue = reader.fault && reader.fault->place && reader.fault->depth < steps.size();
    if (isAValue) {
      where = Documents::Describe(*reader.fault->place);
      whereNamesAField = reader.fault->place->parent != nullptr;
      steps = steps.subspan(reader.fault->depth + 1);
    }
    // The steps below the place where the faulty value was written go on its field's path.
    if (!steps.empty()) where += fmt::format("{}{}", whereNamesAField ? "." : ": ", fmt::join(steps, "."));
    // A rule of the whole game, whose origin is only its own name, that tells its fault at a file already begins with
    // the file: the author reads that first.
    const std::string_view what = error.what();
    const bool isARule = origin.find('/') == std::string::npos && !isAValue && steps.empty();
    const bool beginsAtAFile =
        std::ranges::any_of(std::array{"config/", "templates/", "scenes/", "levels/", "art/", "audio/", "text/"},
                            [&](std::string_view folder) { return what.starts_with(folder); });
    LocatedError located(Brief(isARule && beginsAtAFile ? std::string(what) : fmt::format("{}: {}", where, what)));
    if (isAValue) located.place = where;
    if (const auto* content = dynamic_cast<const ContentError*>(&error)) located.missingFile = content->missingFile;
    throw located;
  }
}

/// Known under its path before its fields are read, so that assets may refer to each other.
Asset& Adopt(std::unique_ptr<Object> object, const std::string& path) {
  Asset& asset = *detail::Expect<Asset>(object.get());
  asset.SetPath(path);
  GetDatabase().owned.push_back(std::move(object));
  GetDatabase().assets.push_back(&asset);
  GetDatabase().byPath.emplace(path, &asset);
  return asset;
}

/// The kinds that content declares, read again only once content has changed: each is read from many files.
const std::vector<Assets::DeclaredKind>& DeclaredKinds() {
  Database& database = GetDatabase();
  if (database.declaredRevision == Assets::ContentRevision()) return database.declaredKinds;
  database.declaredKinds.clear();
  for (const auto declared : database.kindDeclarers)
    std::ranges::move(declared(), std::back_inserter(database.declaredKinds));
  database.declaredRevision = Assets::ContentRevision();
  return database.declaredKinds;
}

/// The kind of an asset read by its path, and where a reference that names it asks for it as that kind, the kind of
/// the innermost folder around it.
struct KindOfPath {
  std::optional<Database::FolderKind> kind;
  std::optional<Database::FolderKind> around;
};

/// The kind that the innermost folder declared for it gives an asset read by its path: in the code, or in content,
/// which may also name the asset itself. A reference that names it so asks for it as that kind, given with its
/// `namedAt` where no folder holds it as that kind: an asset of another class is then that reference's slip, and is
/// read as its folder's.
KindOfPath KindOfFolder(std::string_view path) {
  std::optional<Database::FolderKind> innermost;
  std::optional<Database::FolderKind> named;
  const auto consider = [&](const std::string& folder, const std::type_info* type, bool (*fits)(const Object&),
                            bool mayBeThePath, const JsonPlace* namedAt) {
    const bool below = path.starts_with(folder) && path.substr(folder.size()).starts_with('/');
    if (below && (!innermost || folder.size() > innermost->folder.size()))
      innermost = Database::FolderKind{folder, type, fits};
    if (mayBeThePath && path == folder && !named) named = Database::FolderKind{folder, type, fits, namedAt};
  };
  for (const Database::FolderKind& kind : GetDatabase().folderKinds)
    consider(kind.folder, kind.type, kind.fits, false, nullptr);
  for (const Assets::DeclaredKind& kind : DeclaredKinds())
    consider(kind.folder, kind.type, kind.fits, true, kind.namedAt);
  if (!named) return {innermost, std::nullopt};
  if (!named->namedAt || (innermost && *innermost->type == *named->type)) {
    named->namedAt = nullptr;
    return {named, std::nullopt};
  }
  return {named, innermost};
}

/// `expected` is the class that the asset must be of, which `fits` tells, when it is not the field's own `fallback`:
/// the class that the `folder` holds.
Asset& ReadAsset(const std::string& path, const Json& json, Reader& reader, const std::type_info& fallback,
                 bool (*fits)(const Object&) = nullptr, const std::type_info* expected = nullptr,
                 std::string_view folder = {}) {
  const Json document = Documents::ResolveAsset(json);
  const TypeInfo& type = Documents::TypeOf(document, json, fallback, reader);
  Asset& asset = Adopt(std::unique_ptr<Object>(type.create()), path);
  Documents::CheckFits(asset, json, expected ? *expected : fallback, fits, reader, folder);
  if (const Json* name = document.Find("assetName")) {
    reader.path.emplace_back("assetName");  // left in place by a fault, for its message
    asset.SetName(name->AsString());
    reader.path.pop_back();
    if (name->Place()) GetDatabase().namePlaces.emplace(&asset, name->Place());
  }
  const auto& origins = GetDatabase().readingOrigins;
  const std::string origin = origins.empty() ? path : origins.back();
  GetDatabase().origins.emplace(
      &asset, reader.path.empty() ? origin : fmt::format("{}: {}", origin, fmt::join(reader.path, ".")));
  if (const Json* typeName = document.Find("type"); typeName && typeName->Place()) {
    GetDatabase().typePlaces.emplace(&asset, typeName->Place());
  }
  if (const Json* extends = json.IsObject() ? json.Find("extends") : nullptr; extends && extends->Place()) {
    GetDatabase().extendsPlaces.emplace(&asset, extends->Place());
  }
  Documents::CheckBaseClass(json, type.name, type.fields(asset), asset);
  Documents::CheckDefaultsClass(json, type.name, type.fields(asset));
  Documents::CheckOwnClass(json, type.name, type.fields(asset), fits);
  type.fields(asset).Read(document, reader, {"type", "assetName"});
  GetDatabase().unfinished.push_back(&asset);
  return asset;
}

/// An asset that a reference asks for as a class that it is not is read as the kind of its folder, if any, and the
/// reference is refused as it is read: what it names is right, and loads for the rest that names it.
Asset& ReadAskedAsset(const std::string& path, const Json& json, Reader& reader, const Database::FolderKind& asked,
                      const std::optional<Database::FolderKind>& around) {
  const Json document = Documents::ResolveAsset(json);
  const TypeInfo* type = nullptr;
  try {
    Reader probe;
    type = &Documents::TypeOf(document, json, typeid(Asset), probe);
  } catch (const ContentError&) {
  }
  if (type) {
    const std::unique_ptr<Object> made(type->create());
    const Object& probe = *made;
    if (!asked.fits(probe)) {
      const auto [aExpected, aFound] = Types::NamesApart(*asked.type, typeid(probe));
      GetDatabase().askedAsOther.insert_or_assign(
          path, LocatedError(Documents::Describe(*asked.namedAt),
                             fmt::format("{} is {}, where {} is expected", path, aFound, aExpected)));
      if (around) return ReadAsset(path, json, reader, typeid(Asset), around->fits, around->type, around->folder);
      return ReadAsset(path, json, reader, typeid(Asset));
    }
  }
  return ReadAsset(path, json, reader, typeid(Asset), asked.fits, asked.type, asked.folder);
}

/// Whether a template builds as it is, alone.
bool BuildsAlone(const std::string& path) {
  try {
    return Documents::Builds(Documents::ResolveTree(*Documents::Find(path).json));
  } catch (const std::runtime_error&) {
    return false;
  }
}

/// The fault of a template that took a template file beside it, a kind of its own, for its base
/// (Documents::ExtendsOfSibling), when building alone it is told at that "extends"; or nothing.
std::optional<LocatedError> FaultAtOwnExtends(const std::string& path) {
  const Json* took = Documents::ExtendsOfSibling(path);
  if (!took || !BuildsAlone(took->AsString())) return std::nullopt;
  try {
    const Json resolved = Documents::ResolveTree(*Documents::Find(path).json);
    Reader reader;
    TreeLoader loader(reader);
    loader.Build(path.substr(path.rfind('/') + 1), resolved);
    loader.ReadFields();
  } catch (const LocatedError& error) {
    if (error.place == Documents::Describe(*took->Place())) return error;
  } catch (const std::runtime_error&) {
  }
  return std::nullopt;
}

/// A template whose own "extends" took one of another kind than those beside it fails in what it and its heirs write
/// over what that base lacks (a path key, a null), and so does every tree that holds an object made from it. Told once,
/// at that "extends", when with a sibling's base it builds, and the template that it names builds alone: else that one
/// holds the fault itself, as a look that its siblings extend.
[[noreturn]] void RethrowAtOwnExtends(const Json& json, const ContentError& error) {
  // A fault already told at an "extends", below or by a rule of its own, is that one's; and an object written in
  // place at a template of another kind is told by the rule that it fails.
  const auto* located = dynamic_cast<const LocatedError*>(&error);
  if ((located && located->place.ends_with("extends")) || !error.missingFile.empty()) throw;
  const auto throwIfSlipped = [&](const Json& tree) {
    const auto slip = Documents::ExtendsOfAnotherKind(tree, Documents::Builds);
    if (slip && !slip->isInPlace && slip->extends->Place() && BuildsAlone(slip->extends->AsString()))
      throw LocatedError(Documents::Describe(*slip->extends->Place()), slip->Describe(error.what()));
  };
  throwIfSlipped(json);
  for (const std::string& path : Documents::TemplatesBelow(json)) {
    if (!BuildsAlone(path)) throwIfSlipped(*Documents::Find(path).json);
  }
  // An object made from a template that is told at its own "extends" for taking one beside it, which gives only what
  // it gives, writes over children that the template had from its base: that one fault, told there once for all the
  // objects made from it, as the heroes' looks over a hero's model made a stat row.
  std::vector<std::string> bases;
  try {
    for (const Json* at = &json; const Json* extends = at->IsObject() ? at->Find("extends") : nullptr;) {
      if (!extends->IsString() || !Documents::IsTree(extends->AsString()) ||
          std::ranges::count(bases, extends->AsString()))
        break;
      bases.push_back(extends->AsString());
      at = Documents::Find(bases.back()).json;
    }
  } catch (const ContentError&) {
  }
  for (const std::string& base : bases) {
    if (auto fault = FaultAtOwnExtends(base)) throw *std::move(fault);
  }
  throw;
}

/// The components written on an object of a template, resolved, and not on its children.
std::set<std::string> OwnComponents(const std::string& path) {
  std::set<std::string> components;
  try {
    const Json resolved = Documents::ResolveTree(Json(path));
    for (const auto& [key, value] : resolved.IsObject() ? resolved.AsObject() : Json::Members{}) {
      if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) components.insert(key);
    }
  } catch (const std::runtime_error&) {
  }
  return components;
}

/// An object written in place in a tree that a field of the tree names, made from a template of another kind than the
/// field needs, as a quest row's claim button made from a heading: what fails in it or below it, at `place`, a child
/// that it writes into or a rule of a part written on it, follows from that "extends", and is told there, before, where
/// with a template that gives what it lacks the tree builds.
void ThrowIfNamedOfAnotherKind(const Json& tree, std::string_view place) {
  // The fields of the tree by the last step of the path that they name: "ObjectiveController.claimButton".
  std::map<std::string, std::string, std::less<>> fields;
  std::vector<std::pair<std::string, const Json*>> made;
  const auto walk = [&](const auto& self, const Json& object) -> void {
    if (!object.IsObject()) return;
    for (const auto& [key, member] : object.AsObject()) {
      if (key.empty() || !std::isupper(static_cast<unsigned char>(key[0])) || !member.IsObject()) continue;
      for (const auto& [field, value] : member.AsObject()) {
        if (value.IsString() && !value.AsString().empty())
          fields.emplace(value.AsString().substr(value.AsString().rfind('/') + 1), key + '.' + field);
      }
    }
    const Json* children = object.Find("children");
    if (!children || !children->IsObject()) return;
    for (const auto& [name, child] : children->AsObject()) {
      const Json* extends = child.IsObject() ? child.Find("extends") : nullptr;
      if (extends && extends->IsString() && extends->Place() && Documents::IsTree(extends->AsString()))
        made.emplace_back(name.substr(name.rfind('/') + 1), &child);
      self(self, child);
    }
  };
  walk(walk, tree);
  for (const auto& [name, child] : made) {
    const auto field = fields.find(name);
    const std::string at = child->Place() ? Documents::Describe(*child->Place()) : std::string();
    if (field == fields.end() || at.empty() || !place.starts_with(at) ||
        (place.size() > at.size() && place[at.size()] != '.'))
      continue;
    const std::set<std::string> own = OwnComponents(child->Find("extends")->AsString());
    const auto slip = Documents::PartOfAnotherKind(
        *child, [](const Json&) { return true; },
        [&](const std::string& component) { return !own.contains(component); });
    if (!slip) continue;
    std::vector<std::string> lacked;
    for (const std::string& component : OwnComponents(slip->siblingBase)) {
      if (!own.contains(component) && component.ends_with("Controller")) lacked.push_back(component);
    }
    if (lacked.empty()) continue;
    throw LocatedError(
        Documents::Describe(*slip->extends->Place()),
        slip->Describe(fmt::format("it gives no {}, which {} asks for", fmt::join(lacked, " or "), field->second)));
  }
}

GameObject& ReadTree(const std::string& path, const Json& json, Reader& reader) {
  // What a template writes over its base that does not fit it, a path key or a null, is found as it is resolved; a
  // rule of a part that fails once it is built is told by that rule, which may also find the "extends" to blame.
  const Json document = [&] {
    try {
      return Documents::ResolveTree(json);
    } catch (const ContentError& error) {
      RethrowAtOwnExtends(json, error);
    }
  }();
  TreeLoader loader(reader);
  try {
    GameObject& root = loader.Build(path.substr(path.rfind('/') + 1), document);
    GetDatabase().byPath.emplace(path, &root);
    loader.ReadFields();
    return root;
  } catch (const LocatedError& error) {
    if (!error.place.ends_with("extends")) ThrowIfNamedOfAnotherKind(json, error.place);
    throw;
  }
}

std::string InlinePath(const Reader& reader) {
  const auto& reading = GetDatabase().reading;
  return fmt::format("{}/{}", reading.empty() ? "inline" : reading.back(), fmt::join(reader.path, "."));
}

Object& ReadDocument(const std::string& path) {
  Database& database = GetDatabase();
  const Documents::Document document = Documents::Find(path);
  Reader reader;
  Object* object = nullptr;
  database.reading.push_back(path);
  database.readingOrigins.push_back(document.origin);
  try {
    const Documents::Nesting nesting(path);
    Locate(document.origin, reader, [&] {
      if (Documents::IsTree(path)) {
        object = &ReadTree(path, *document.json, reader);
        // A tree's root was written by the document as a whole. Trees live as long as the program.
        Assets::NoteWritten(*object, new JsonPlace{nullptr, document.origin});
      } else if (const KindOfPath kind = KindOfFolder(path); kind.kind && kind.kind->namedAt) {
        object = &ReadAskedAsset(path, *document.json, reader, *kind.kind, kind.around);
      } else if (kind.kind) {
        object = &ReadAsset(path, *document.json, reader, typeid(Asset), kind.kind->fits, kind.kind->type,
                            kind.kind->folder);
      } else {
        object = &ReadAsset(path, *document.json, reader, typeid(Asset));
      }
    });
  } catch (const ContentError& error) {
    database.reading.pop_back();
    database.readingOrigins.pop_back();
    const auto* located = dynamic_cast<const LocatedError*>(&error);
    LocatedError failure = located ? *located : LocatedError(error.what());
    failure.missingFile = error.missingFile;
    database.failures.emplace(path, std::move(failure));
    if (database.reading.empty()) database.unfinished.clear();
    throw;
  }
  database.reading.pop_back();
  database.readingOrigins.pop_back();

  if (database.reading.empty()) {
    for (Asset* asset : std::exchange(database.unfinished, {}))
      Locate(Assets::OriginOf(*asset), {}, [&] { asset->OnLoaded(); });
  }
  return *object;
}

}  // namespace

void Asset::SetPath(std::string path) {
  _name = path.substr(path.rfind('/') + 1);
  _path = std::move(path);
}

void Asset::BecomeCopyOf(const Asset& original) {
  _name = original._name;
  _path = original._path;
  _original = &original.Original();
  OnLoaded();
}

void Assets::AddSource(std::string prefix, Source source) {
  GetDatabase().sources.emplace_back(std::move(prefix), source);
}

Object& Assets::LoadAny(const std::string& path) {
  Database& database = GetDatabase();
  // What a document names while it is read is a reference, whatever its field, list or map: a base is only there to
  // be extended, and what it leaves out is for its heirs to give. The referring field is to blame.
  if (!database.reading.empty() && Documents::IsBase(path)) {
    throw ContentError(fmt::format("{} is a base, to extend and not to use; name one that extends it", path));
  }
  if (const auto failed = database.failures.find(path); failed != database.failures.end()) throw failed->second;
  if (const auto found = database.byPath.find(path); found != database.byPath.end()) return *found->second;

  for (const auto& [prefix, source] : database.sources) {
    if (path.starts_with(prefix)) return Adopt(source(path), path);
  }
  return ReadDocument(path);
}

std::vector<Asset*> Assets::Loaded() { return GetDatabase().assets; }

std::string Assets::PlaceOf(const Json& json, const Reader& reader) {
  if (json.Place()) return Documents::Describe(*json.Place());
  const auto& origins = GetDatabase().readingOrigins;
  const std::string file = origins.empty() ? std::string() : origins.back();
  return fmt::format("{}{}{}", file, file.empty() || reader.path.empty() ? "" : ": ", fmt::join(reader.path, "."));
}

void Assets::RefuseValue(const void* value, std::string_view field, const std::string& message) {
  const JsonPlace* place = PlaceOfValue(value);
  // Left to its default by a null that took back the object holding it: that null's fault, once for all its heirs.
  if (const TakenBack* taken = TakenBackOf(value); taken && (!place || place == taken->null)) {
    const Json* holder = taken->null->parent ? Documents::WrittenAt(*taken->null->parent) : nullptr;
    const Json* base = holder && holder->IsObject() ? holder->Find("extends") : nullptr;
    throw LocatedError(
        Documents::Describe(*taken->null),
        fmt::format("null takes back the {} that {} gives, so its {} is left to its default: {}", taken->null->step,
                    base && base->IsString() ? base->AsString() : "a base", taken->member, message));
  }
  if (!place) throw ContentError(field.empty() ? message : fmt::format("{}: {}", field, message));
  throw LocatedError(Documents::Describe(*place), message);
}

void Assets::RefuseValueOf(const Object& owner, const void* value, std::string_view field, const Json& spelt,
                           const std::string& message) {
  // An asset that its own document wrote, as a whole, rather than in a field of another.
  const auto* asset = dynamic_cast<const Asset*>(&owner);
  const JsonPlace document{nullptr, asset ? OriginOf(*asset) : std::string()};
  const JsonPlace* written = PlaceWritten(owner) ? PlaceWritten(owner) : asset ? &document : nullptr;
  if (PlaceOfValue(value) || TakenBackOf(value) || !written || field.empty()) RefuseValue(value, field, message);
  // Where the object would have written the value.
  const JsonPlace place{written, std::string(field)};
  const std::string text = spelt.IsNull() ? "" : spelt.IsString() ? spelt.AsString() : spelt.Dump();
  const std::string kept = text.empty() ? "" : fmt::format(", so {}", text);
  throw LocatedError(Documents::Describe(place), fmt::format("not written{}: {}", kept, message));
}

namespace {

/// The documents that the tree holding an object is made from, as written: its root first, then what each extends.
std::vector<const Json*> MadeFrom(const GameObject& object) {
  const Transform* root = &object.GetTransform();
  while (root->Parent()) root = root->Parent();
  const JsonPlace* place = Assets::PlaceWritten(root->GetGameObject());
  return Documents::MadeFrom(place ? Documents::WrittenAt(*place) : nullptr);
}

const JsonPlace* RootOf(const JsonPlace* place) {
  while (place && place->parent) place = place->parent;
  return place;
}

}  // namespace

void Assets::RefuseValueLeftToBase(const void* value, const void* shared, const GameObject& object,
                                   const GameObject& sharer, std::string_view field, const std::string& message) {
  const JsonPlace* place = PlaceOfValue(value);
  if (!place || place != PlaceOfValue(shared)) return;
  const std::vector<const Json*> own = MadeFrom(object);
  const std::vector<const Json*> theirs = MadeFrom(sharer);
  // The base that wrote the value, which both are made from, and the deepest of the object's own above it.
  const auto base = std::ranges::find(own, RootOf(place), [](const Json* json) { return json->Place(); });
  if (base == own.end() || base == own.begin() || !std::ranges::count(theirs, *base)) return;
  const auto kind = std::ranges::find_if(std::make_reverse_iterator(base), own.rend(),
                                         [&](const Json* json) { return !std::ranges::count(theirs, json); });
  if (kind == own.rend() || !(*kind)->Place() || !theirs.front()->Place()) return;
  std::vector<std::string_view> steps{field};
  for (const Transform* at = &object.GetTransform(); at->Parent(); at = at->Parent()) steps.push_back(at->Name());
  throw LocatedError(
      fmt::format("{}: {}", Documents::Describe(*(*kind)->Place()), fmt::join(steps | std::views::reverse, ".")),
      fmt::format("left to what {} writes, which suits {} too: {}", Documents::Describe(*place),
                  Documents::Describe(*theirs.front()->Place()), message));
}

std::string Assets::DroppedEntries(const void* value, std::string_view field, std::string_view why) {
  const JsonPlace* place = PlaceOfValue(value);
  const Documents::Replaced* replaced = place ? Documents::ReplacedList(*place) : nullptr;
  if (!replaced) return {};
  const std::string inherited =
      replaced->inherited ? Documents::Describe(*replaced->inherited) : std::string("what it extends");
  return fmt::format("written whole, it drops the {} {} of {}{}{}; write \"{}+\" to add to them", replaced->entries,
                     replaced->entries == 1 ? "entry" : "entries", inherited, why.empty() ? "" : ", which ", why,
                     field);
}

void Assets::RefuseDroppedEntries(const void* value, std::string_view field, std::string_view why) {
  const std::string dropped = DroppedEntries(value, field, why);
  if (!dropped.empty()) throw LocatedError(Documents::Describe(*PlaceOfValue(value)), dropped);
}

void Assets::RefuseClass(const Asset& asset, const std::string& message) {
  const auto found = GetDatabase().typePlaces.find(&asset.Original());
  if (found == GetDatabase().typePlaces.end()) throw ContentError("type: " + message);
  throw LocatedError(Documents::Describe(*found->second), message);
}

void Assets::RefuseDefaultsClassTaken(const Object& found, const std::type_info& expected, std::string_view user) {
  const auto* asset = dynamic_cast<const Asset*>(&found);
  const auto typePlace = asset ? GetDatabase().typePlaces.find(&asset->Original()) : GetDatabase().typePlaces.end();
  if (typePlace == GetDatabase().typePlaces.end() || !Documents::IsOfDefaults(typePlace->second)) return;
  const TypeInfo* taken = nullptr;
  try {
    taken = &Types::Of(expected);
  } catch (const ContentError&) {
    return;  // an abstract class, which no entry could be made
  }
  const Json* entry = Documents::Find(asset->Path()).json;
  if (!entry || !entry->IsObject()) return;
  const std::unique_ptr<Object> probe(taken->create());
  const FieldList fields = taken->fields(*probe);
  // An entry that writes a field the class lacks is of the kind its defaults say; one that writes none tells nothing.
  std::size_t written = 0;
  for (const auto& [key, value] : entry->AsObject()) {
    const std::string_view name = std::string_view(key).substr(0, key.size() - (key.ends_with('+') ? 1 : 0));
    if (name == "type" || name == "assetName" || name == "extends") continue;
    if (!fields.Has(name)) return;
    ++written;
  }
  if (written == 0) return;
  // The bundle's name says what kind its entries are: where it says the defaults' kind as well as the one taken, the
  // field took an entry of another kind, as config/items/elements/fire for a rune.
  const std::string_view bundle = std::string_view(asset->Path()).substr(0, asset->Path().rfind('/'));
  const std::string_view bundleName = bundle.substr(bundle.rfind('/') + 1);
  if (HowWellNameSays(bundleName, TypeName(typeid(found))) >= HowWellNameSays(bundleName, TypeName(expected))) return;
  const auto [aTaken, aFound] = Types::NamesApart(expected, typeid(found));
  throw LocatedError(Documents::Describe(*typePlace->second),
                     fmt::format("{} takes {} as {}, which has every field that it writes, where these defaults make "
                                 "it {}",
                                 user, asset->Path(), aTaken, aFound));
}

const JsonPlace* Assets::PlaceOfExtends(const Asset& asset) {
  const auto found = GetDatabase().extendsPlaces.find(&asset.Original());
  return found != GetDatabase().extendsPlaces.end() ? found->second : nullptr;
}

const JsonPlace* Assets::PlaceOfName(const Asset& asset) {
  const auto found = GetDatabase().namePlaces.find(&asset.Original());
  return found != GetDatabase().namePlaces.end() ? found->second : nullptr;
}

std::string Assets::OriginOf(const Asset& asset) {
  const auto found = GetDatabase().origins.find(&asset);
  return found != GetDatabase().origins.end() ? found->second : asset.Path();
}

void Assets::AddCheck(std::string name, void (*check)(), CheckTime time) {
  GetDatabase().checks.push_back({std::move(name), check, time});
}

void Assets::FolderHolds(std::string folder, const std::type_info& type, bool (*fits)(const Object&)) {
  GetDatabase().folderKinds.push_back({std::move(folder), &type, fits});
}

void Assets::KindsDeclaredBy(std::vector<DeclaredKind> (*declared)()) {
  GetDatabase().kindDeclarers.push_back(declared);
  GetDatabase().declaredRevision.reset();
}

void Assets::OpensByPath(std::string path, const std::type_info& type, bool (*fits)(const Object&)) {
  const auto& opened = GetDatabase().openedPaths;
  if (std::ranges::none_of(opened, [&](const auto& kind) { return kind.folder == path && *kind.type == type; }))
    GetDatabase().openedPaths.push_back({std::move(path), &type, fits});
}

std::vector<std::string> Assets::CheckAll() {
  std::vector<std::string> faults;
  // A value that many files use is told once, at the place that wrote it, whatever each user found wrong with it.
  std::set<std::string, std::less<>> toldPlaces;
  // The faults of fields that name assets of a file that is not there, by that file.
  std::map<std::string, std::vector<std::string>> missingFiles;
  // The missing files that the game itself asks for.
  std::set<std::string> askedByTheGame;
  // The faults of fields that ask objects made from one template for a part that it lacks too, by the template and
  // the part: each with its field.
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<TreeLoader::LackedPart, std::string>>>
      lackedParts;
  // The faults of nulls in trees that take back a component which nothing that they inherit gives, with each null.
  std::vector<std::pair<const Documents::IdleNull*, std::string>> idleNulls;
  const auto attempt = [&](const std::string& origin, const auto& action) {
    try {
      Locate(origin, {}, action);
    } catch (const LocatedError& error) {
      if (!error.place.empty() && !toldPlaces.insert(error.place).second) return;
      if (Documents::FollowsToldBase(origin, error.place)) return;
      if (const TreeLoader::LackedPart* lacked = TreeLoader::LackedAt(error.place)) {
        lackedParts[{lacked->templatePath, lacked->part}].emplace_back(
            *lacked, lacked->instead.empty() ? error.what() : lacked->instead);
        return;
      }
      if (!error.missingFile.empty()) {
        std::vector<std::string>& ofFile = missingFiles[error.missingFile];
        // What a rule of the whole game asks for is the game's own need, not a field of content.
        if (std::ranges::find(GetDatabase().checks, origin, &Database::Check::name) != GetDatabase().checks.end()) {
          askedByTheGame.insert(error.missingFile);
          return;
        }
        if (std::ranges::find(ofFile, error.what()) == ofFile.end()) ofFile.emplace_back(error.what());
        return;
      }
      if (const Documents::IdleNull* idle = Documents::IdleNullAt(error.place))
        idleNulls.emplace_back(idle, error.what());
      if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
    } catch (const std::exception& error) {
      if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
    }
  };

  for (const char* folder : {"config", "templates", "scenes", "levels"}) {
    attempt(folder, [&] {
      for (const std::string& path : List(folder)) attempt(path, [&] { LoadAny(path); });
    });
  }
  // What the code opens by its path: a file that is missing or of another class would only fail in play.
  for (const auto& [path, type, fits, namedAt] : GetDatabase().openedPaths) {
    std::string origin;
    try {
      origin = Documents::Find(path).origin;
    } catch (const ContentError&) {
      // Told once, as the file that is missing: the fields that name it are as meant.
      missingFiles.erase(path + ".json");
      faults.push_back(fmt::format("{}.json: there is no such file, which the game opens by its path as its {}", path,
                                   TypeName(*type)));
      continue;
    }
    attempt(origin, [&] {
      const Object& object = LoadAny(path);
      if (fits(object)) return;
      const std::string message = fmt::format("the game opens {} as its {}, and this makes it a {}", path,
                                              TypeName(*type), TypeName(typeid(object)));
      if (const auto* asset = dynamic_cast<const Asset*>(&object)) RefuseClass(*asset, message);
      throw ContentError(message);
    });
  }
  // An entry of a bundle made from a template of another kind than the entries beside it, where no rule told its
  // "extends": what failed in the templates that it is made from or holds, or in those made from it, follows from
  // that one slip. Told last, where the rules that know the kind that it lacks have told nothing there.
  const auto tellEntriesOfAnotherKind = [&] {
    for (const auto& [entry, slip] : Documents::EntriesOfAnotherKind()) {
      const auto isAtSlip = [&](const std::string& fault) { return fault.starts_with(slip.place + ": "); };
      if (!toldPlaces.insert(slip.place).second || std::ranges::any_of(faults, isAtSlip)) continue;
      std::erase_if(faults, [&](const std::string& fault) { return Documents::FollowsFromEntry(fault, entry); });
      faults.emplace_back(slip.what());
    }
  };
  // A component that heirs of a base take back with null, as though something that they inherit gave it, where fields
  // ask for it of objects that the base's override writes, was taken from that override: told once there, and not at
  // those nulls and fields. Where several overrides of the object would do, the one that most of them inherit.
  const auto tellTakenBackParts = [&] {
    std::set<std::string> components;
    for (const auto& [idle, fault] : idleNulls) components.insert(idle->component);
    for (const std::string& part : components) {
      struct Null {
        const Documents::IdleNull* idle;
        std::string fault;
        std::vector<std::string> overriders;
      };
      std::vector<Null> nulls;
      std::vector<std::string> candidates;
      for (const auto& [idle, fault] : idleNulls) {
        if (idle->component != part || !std::ranges::count(faults, fault)) continue;
        nulls.push_back({idle, fault, TreeLoader::OverridersIn(idle->document, idle->steps)});
        for (const std::string& at : nulls.back().overriders) {
          if (!std::ranges::count(candidates, at)) candidates.push_back(at);
        }
      }
      // The nulls of distinct heirs below an override, and not in it, and the fields that ask its objects for the part.
      const auto nullsBelow = [&](const std::string& at) {
        std::vector<const Null*> below;
        for (const Null& null : nulls) {
          if (null.fault.starts_with(at + '.') || !std::ranges::count(null.overriders, at)) continue;
          if (std::ranges::none_of(below,
                                   [&](const Null* other) { return other->idle->document == null.idle->document; }))
            below.push_back(&null);
        }
        return below;
      };
      const auto asks = [&](const std::string& at) {
        return [&at, &part](const auto& asker) {
          return asker.first.part == part && std::ranges::count(asker.first.overriders, at) > 0;
        };
      };
      const auto askersOf = [&](const std::string& at) {
        std::size_t count = 0;
        for (const auto& [lack, askers] : lackedParts) count += std::ranges::count_if(askers, asks(at));
        return count;
      };
      std::string best;
      std::size_t most = 0;
      for (const std::string& at : candidates) {
        const std::size_t heirs = nullsBelow(at).size();
        const std::size_t fields = askersOf(at);
        if (heirs >= 2 && fields > 0 && heirs + fields > most) {
          best = at;
          most = heirs + fields;
        }
      }
      if (best.empty()) continue;
      std::vector<std::string> heirs;
      std::vector<std::string> told;
      for (const Null* null : nullsBelow(best)) {
        heirs.push_back(null->idle->document);
        told.push_back(null->fault);
      }
      std::vector<std::string> fields;
      for (auto& [lack, askers] : lackedParts) {
        for (const auto& asker : askers | std::views::filter(asks(best))) fields.push_back(asker.first.asker);
        std::erase_if(askers, asks(best));
      }
      for (const std::string& fault : told) std::erase(faults, fault);
      faults.push_back(fmt::format("{}: has no {}, which {} heirs take back with null ({}), and {}", best, part,
                                   heirs.size(), fmt::join(heirs, ", "),
                                   *Documents::AskedAcrossFiles(fields, "ask of the objects it writes", 1)));
    }
  };
  // A child that a base lacks, which objects of several files made from it still take back with null, write into or
  // point at, and which none of them gives, was deleted from that base: told once, at its children, and not at each of
  // those files, whose faults (at the "extends" that seems of another kind for it too) follow from it. One file's own
  // slip, such as a misspelt child, is told there.
  const auto tellLostChildren = [&] {
    if (faults.empty()) return;
    // By the template and the child that objects made from it name: the files that name it, and whether one gives it.
    std::map<std::pair<std::string, std::string>, std::pair<std::set<std::string>, bool>> named;
    const std::function<void(const Json&, const std::string&)> walk = [&](const Json& object, const std::string& file) {
      if (!object.IsObject()) return;
      const Json* extends = object.Find("extends");
      const Json* children = object.Find("children");
      const bool isMade = extends && extends->IsString() && Documents::IsTree(extends->AsString());
      const auto note = [&](std::string_view path, bool gives) {
        if (!isMade || path.empty() || path.starts_with('.')) return;
        auto& [files, given] = named[{extends->AsString(), std::string(path.substr(0, path.find('/')))}];
        files.insert(file);
        given = given || gives;
      };
      for (const auto& [key, member] : object.AsObject()) {
        if (key.empty() || !std::isupper(static_cast<unsigned char>(key[0])) || !member.IsObject()) continue;
        for (const auto& [field, value] : member.AsObject()) {
          if (value.IsString()) note(value.AsString(), false);
          for (const Json& element : value.IsArray() ? value.AsArray() : std::vector<Json>{}) {
            if (element.IsString()) note(element.AsString(), false);
          }
        }
      }
      if (!children || !children->IsObject()) return;
      for (const auto& [key, child] : children->AsObject()) {
        note(key, key.find('/') == std::string::npos && child.IsObject() && child.Find("extends"));
        walk(child, file);
      }
    };
    for (const std::string& path : List("templates", true)) {
      try {
        const Documents::Document document = Documents::Find(path);
        if (document.json && Documents::IsTree(path))
          walk(*document.json, document.origin.substr(0, document.origin.find(": ")));
      } catch (const std::runtime_error&) {
      }
    }
    // Whether a fault names the child, as a word of its own.
    const auto names = [](std::string_view fault, std::string_view child) {
      const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
      for (std::size_t at = fault.find(child); at != std::string_view::npos; at = fault.find(child, at + 1)) {
        const std::size_t end = at + child.size();
        if ((at == 0 || !isWord(fault[at - 1])) && (end == fault.size() || !isWord(fault[end]))) return true;
      }
      return false;
    };
    for (const auto& [lost, naming] : named) {
      const auto& [base, child] = lost;
      const auto& [files, given] = naming;
      if (given || files.size() < 2) continue;
      std::vector<std::string> heirs;
      std::vector<std::string> told;
      for (const std::string& fault : faults) {
        const auto file = std::ranges::find_if(files, [&](const std::string& at) {
          return fault.starts_with(at + ": ") && names(std::string_view(fault).substr(at.size()), child);
        });
        if (file == files.end()) continue;
        told.push_back(fault);
        if (!std::ranges::count(heirs, *file)) heirs.push_back(*file);
      }
      if (heirs.size() < 2) continue;
      std::string origin;
      try {
        const Json resolved = Documents::ResolveTree(Json(base));
        const Json* children = resolved.IsObject() ? resolved.Find("children") : nullptr;
        if (children && children->IsObject() && children->Find(child)) continue;
        origin = Documents::Find(base).origin;
      } catch (const std::runtime_error&) {
        continue;
      }
      for (const std::string& fault : told) std::erase(faults, fault);
      std::ranges::sort(heirs);
      faults.push_back(fmt::format(
          "{}{}children: no child \"{}\", which objects of {} files made from it take back, "
          "write into or point at ({}): it may have been deleted here; give it again, or "
          "take it out of those files",
          origin, origin.find(": ") == std::string::npos ? ": " : ".", child, heirs.size(), fmt::join(heirs, ", ")));
    }
  };
  // A file that many fields name assets in is told once: it was deleted or moved, more likely than they all misspelt.
  // So is a folder below which no file gives what many fields name, such as a table's entries.
  const auto tellMissingFiles = [&] {
    tellLostChildren();
    // A part that fields of several files ask of objects made from one template, which lacks it too, was taken from
    // that template, more likely than they all named the wrong object: told once, there. Where one object written in
    // a document that they are all made from writes over each of those objects, as a base's override of a child that
    // its heirs take, it was taken there, and is told there.
    tellTakenBackParts();
    for (const auto& [lack, askers] : std::exchange(lackedParts, {})) {
      if (askers.empty()) continue;
      const auto& [path, part] = lack;
      std::string origin = path + ".json";
      try {
        origin = Documents::Find(path).origin;
      } catch (const ContentError&) {
      }
      std::vector<std::string> fields;
      for (const auto& [lacked, fault] : askers) fields.push_back(lacked.asker);
      const auto sharedOverrider = std::ranges::find_if(askers.front().first.overriders, [&](const std::string& at) {
        return std::ranges::all_of(
            askers, [&](const auto& other) { return std::ranges::count(other.first.overriders, at) > 0; });
      });
      const bool isOverridden = sharedOverrider != askers.front().first.overriders.end();
      const std::optional<std::string> asked = Documents::AskedAcrossFiles(
          fields, isOverridden ? fmt::format("ask of the objects it writes, made from {}", path)
                               : std::string("ask of objects made from it"));
      // Unless they all lack it through one "extends" of another kind, which is then told once.
      const auto isOneSlip = [&](const auto& asker) {
        return !asker.first.instead.empty() && asker.first.instead == askers.front().first.instead;
      };
      if (!asked || std::ranges::all_of(askers, isOneSlip)) {
        for (const auto& [lacked, fault] : askers) {
          if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(fault);
        }
        continue;
      }
      faults.push_back(fmt::format("{}: has no {}, which {}", isOverridden ? *sharedOverrider : origin, part, *asked));
    }
    // A folder, or what would be its bundle, lacks what a missing file below it gave: a pattern at the folder, or a
    // name looked up below it, is told with that file.
    for (auto folder = missingFiles.begin(); folder != missingFiles.end();) {
      const std::string below = folder->first.substr(0, folder->first.rfind(".json")) + '/';
      const auto file = std::ranges::find_if(missingFiles, [&](const auto& other) {
        return other.first.ends_with(".json") && other.first.starts_with(below);
      });
      if (file == missingFiles.end()) {
        ++folder;
        continue;
      }
      file->second.insert(file->second.end(), folder->second.begin(), folder->second.end());
      folder = missingFiles.erase(folder);
    }
    for (const auto& [file, faultsOfFile] : missingFiles) {
      // The assets that the fields ask of the missing file, by their names in it.
      const std::string stem = file.substr(0, file.size() - ExtensionOf(file).size());
      std::vector<std::string> assets;
      for (const std::string& fault : faultsOfFile) {
        const std::size_t at = file.ends_with(".json") ? fault.find(fmt::format("\"{}/", stem)) : std::string::npos;
        if (at == std::string::npos) continue;
        const std::size_t begin = at + stem.size() + 2;
        const std::string asset = fault.substr(begin, fault.find_first_of("/@#\"", begin) - begin);
        if (!asset.empty() && !std::ranges::count(assets, asset)) assets.push_back(asset);
      }
      const std::string other = RenamedFileOf(file, assets);
      const std::string renamed =
          other.empty() || other.starts_with("; ") ? other : fmt::format(", but there is {}", other);
      const bool isAsked = askedByTheGame.contains(file);
      if (faultsOfFile.size() == 1 && !isAsked) {
        faults.push_back(faultsOfFile.front() + renamed);
        continue;
      }
      if (faultsOfFile.empty()) {
        faults.push_back(fmt::format("there is no file {}{}; the game asks for it", file, renamed));
        continue;
      }
      // Each field with the name that it gives, and first a pattern that covered the file, which gives none.
      std::vector<std::pair<std::string, std::string>> fields;
      for (const std::string& fault : faultsOfFile) {
        // A field that names a picture whose file is not there, with the name that it gives.
        if (const std::size_t told = fault.rfind(": there is no file "); told != std::string::npos) {
          const std::string field = fault.substr(0, told);
          const std::size_t named = field.rfind(": ");
          if (named == std::string::npos) {
            fields.emplace_back(field, "");
          } else {
            fields.emplace_back(field.substr(0, named), fmt::format(" (\"{}\")", field.substr(named + 2)));
          }
          continue;
        }
        const std::size_t quote = fault.find('"');
        const std::size_t message = fault.rfind(": ", quote);
        if (message == std::string::npos) {
          fields.emplace_back(fault, "");
          continue;
        }
        const std::size_t close = quote == std::string::npos ? quote : fault.find('"', quote + 1);
        fields.emplace_back(
            fault.substr(0, message),
            quote == std::string::npos ? "" : fmt::format(" ({})", fault.substr(quote, close - quote + 1)));
      }
      std::ranges::stable_partition(fields, [](const auto& field) { return field.second.empty(); });
      std::vector<std::string> shown;
      for (const auto& [field, name] : fields | std::views::take(3)) shown.push_back(field + name);
      const std::string more =
          fields.size() > shown.size() ? fmt::format("; and {} more", fields.size() - shown.size()) : "";
      const std::string asked = isAsked ? "the game asks for it, and " : "";
      const std::string counted = fields.size() == 1 ? "1 field names" : fmt::format("{} fields name", fields.size());
      if (file.ends_with(".json")) {
        faults.push_back(fmt::format("there is no file {}{}; {}{} assets in it: {}{}", file, renamed, asked, counted,
                                     fmt::join(shown, "; "), more));
      } else if (!ExtensionOf(file).empty()) {
        faults.push_back(fmt::format("there is no file {}{}; {}{} it: {}{}", file, renamed, asked, counted,
                                     fmt::join(shown, "; "), more));
      } else {
        const bool isGone = ListFiles(file).empty();
        faults.push_back(fmt::format("{}: {} {} fields name{}: {}{}", file,
                                     isGone ? "there is no file below it;" : "its files lack what", fields.size(),
                                     isGone ? " what its files gave" : "", fmt::join(shown, "; "), more));
      }
    }
    missingFiles.clear();
    askedByTheGame.clear();
  };
  tellMissingFiles();
  // An asset whose "extends" is told to be of another kind than it is expected to be was read as that kind, first by
  // its path: the fields of its own that the kind lacks are that one fault.
  const std::vector<std::string> told = faults;
  std::erase_if(faults, [&](const std::string& fault) {
    return fault.find(": unknown field") != std::string::npos &&
           std::ranges::any_of(told, [&](const std::string& other) {
             const std::size_t at = other.find(": extends: ");
             return at != std::string::npos && other.ends_with(" is expected") &&
                    fault.starts_with(std::string_view(other).substr(0, at + 2));
           });
  });
  // The rules may assume that everything has loaded.
  if (!faults.empty()) {
    tellEntriesOfAnotherKind();
    return faults;
  }

  for (const Asset* asset : Loaded()) attempt(Assets::OriginOf(*asset), [&] { asset->Check(); });
  // So may the rules of the whole game assume that what an asset's own rule found missing (a window that the code asks
  // for) is there: they would tell again what it gave.
  if (!missingFiles.empty()) {
    tellMissingFiles();
    tellEntriesOfAnotherKind();
    return faults;
  }
  for (const auto& [name, check, time] : GetDatabase().checks) attempt(name, check);
  tellMissingFiles();
  tellEntriesOfAnotherKind();
  return faults;
}

void Assets::CheckAtBoot() {
  std::vector<std::string> faults;
  for (const auto& [name, check, time] : GetDatabase().checks) {
    if (time != CheckTime::AlsoAtBoot) continue;
    try {
      check();
    } catch (const ContentError& error) {
      faults.emplace_back(error.what());
    }
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

namespace {

/// A reference to a bundle none of whose entries is of the kind that the field takes names the wrong file, not one
/// entry left out: told as the kinds that it holds, and the asset of the field's kind below the same top folder whose
/// name is a word of the path ("config/items/wolf-pet" for config/units/pets/wolf), where there is one.
void ThrowIfBundleOfAnotherKind(const std::string& path, const std::type_info& expected, bool (*fits)(const Object&)) {
  std::set<std::string> held;
  for (const std::string& entry : Documents::BundleEntries(path)) {
    try {
      const Object& object = Assets::LoadAny(entry);
      if (fits(object)) return;
      held.insert(Types::ContentName(typeid(object)) + "s");
    } catch (const ContentError&) {
    }
  }
  if (held.empty()) return;
  std::set<std::string> words;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find_first_of("/-_", start), path.size());
    const std::string word = path.substr(start, end - start);
    words.insert(word);
    if (word.size() > 1 && word.ends_with('s')) words.insert(word.substr(0, word.size() - 1));
    start = end + 1;
  }
  const auto& reading = GetDatabase().reading;
  std::vector<std::string> meant;
  for (const std::string& asset : Assets::List(path.substr(0, path.find('/')))) {
    if (!words.contains(asset.substr(asset.rfind('/') + 1)) || asset.starts_with(path + '/') ||
        std::ranges::find(reading, asset) != reading.end()) {
      continue;
    }
    try {
      if (fits(Assets::LoadAny(asset))) meant.push_back(asset);
    } catch (const ContentError&) {
    }
  }
  const std::string aExpected = Types::NamesApart(expected, expected).first;
  throw ContentError(fmt::format("the file {}.json holds {}, where the field takes {}{}", path,
                                 fmt::join(held, " and "), aExpected,
                                 meant.size() == 1 ? fmt::format("; {} is one, and may be meant", meant.front()) : ""));
}

/// An asset that writes no class of its own takes the class of what its "extends" names: where that is of another
/// kind than the field takes, and the asset's own fields are all of the field's kind, the "extends" is the slip, as a
/// debuff made from an item service, and not the field that names the asset. Told there, before the fields that the
/// class lacks.
void ThrowIfExtendsOfAnotherKind(const std::string& path, const std::type_info& expected, bool (*fits)(const Object&)) {
  // A picture or a clip is read by its source and is no document: looking for one would list its folder.
  if (std::ranges::any_of(GetDatabase().sources, [&](const auto& source) { return path.starts_with(source.first); }))
    return;
  const Json* json = nullptr;
  try {
    if (Documents::IsTree(path)) return;
    json = Documents::Find(path).json;
  } catch (const ContentError&) {
    return;
  }
  const Json* extends = json && json->IsObject() && !json->Find("type") ? json->Find("extends") : nullptr;
  // One that a bundle's defaults give is told by the rules of defaults, with the field that the class lacks.
  if (!extends || !extends->IsString() || !extends->Place() || Documents::IsOfDefaults(extends->Place()) ||
      Documents::IsTree(extends->AsString()))
    return;
  const TypeInfo* given = nullptr;
  try {
    // Of a class that the file's own defaults give, or an entry beside it in its bundle, it is of the file's kind.
    const Json& named = *Documents::Find(extends->AsString()).json;
    if (named.Place() && Documents::FileOf(*named.Place()) == Documents::FileOf(*extends->Place())) return;
    const Json base = Documents::ResolveAsset(named);
    const Json* type = base.Find("type");
    if (!type || !type->IsString() || (type->Place() && Documents::IsOfDefaults(type->Place()))) return;
    given = &Types::Named(type->AsString());
  } catch (const ContentError&) {
    return;
  }
  const std::shared_ptr<Object> found(given->create(), FreeAtFrameEnd);
  if (fits(*found)) return;
  std::vector<std::string> written;
  for (const auto& [key, value] : json->AsObject()) {
    const std::string name = key.substr(0, key.size() - (key.ends_with('+') ? 1 : 0));
    if (name != "assetName" && name != "extends") written.push_back(name);
  }
  const FieldList foundFields = given->fields(*found);
  if (std::ranges::all_of(written, [&](const std::string& name) { return foundFields.Has(name); })) return;
  const bool ofTheField = std::ranges::any_of(Types::All(), [&](const TypeInfo* other) {
    const std::shared_ptr<Object> probe(other->create(), FreeAtFrameEnd);
    if (!fits(*probe)) return false;
    const FieldList fields = other->fields(*probe);
    return std::ranges::all_of(written, [&](const std::string& name) { return fields.Has(name); });
  });
  if (!ofTheField) return;
  const auto [aExpected, aFound] = Types::NamesApart(expected, *given->type);
  throw LocatedError(Documents::Describe(*extends->Place()),
                     fmt::format("{} is {}, where {} is expected", extends->AsString(), aFound, aExpected));
}

}  // namespace

Object* detail::ReadAssetReference(const Json& json, Reader& reader, const std::type_info& fallback,
                                   bool (*fits)(const Object&)) {
  if (json.IsNull()) return nullptr;
  if (json.IsString()) {
    const std::string& path = json.AsString();
    const Database& database = GetDatabase();
    if (fits && !database.byPath.contains(path) && !database.failures.contains(path))
      ThrowIfExtendsOfAnotherKind(path, fallback, fits);
    Object* object = nullptr;
    try {
      object = &Assets::LoadAny(path);
    } catch (const ContentError&) {
      if (fits) ThrowIfExtendsOfAnotherKind(path, fallback, fits);
      if (fits) ThrowIfBundleOfAnotherKind(path, fallback, fits);
      throw;
    }
    // The reference that asked for it as a class that it is not, which it is read as its own.
    const auto& asked = GetDatabase().askedAsOther;
    if (const auto found = asked.find(path);
        found != asked.end() && json.Place() && found->second.place == Documents::Describe(*json.Place())) {
      throw found->second;
    }
    if (fits && !fits(*object)) ThrowIfExtendsOfAnotherKind(path, fallback, fits);
    return object;
  }
  const Documents::Nesting nesting(json);
  return &ReadAsset(InlinePath(reader), json, reader, fallback, fits);
}

GameObject& detail::ReadInlineTemplate(const Json& json, Reader& reader) {
  const Documents::Nesting nesting(json);
  const std::string path = InlinePath(reader);
  GameObject& root = ReadTree(path, json, reader);
  // Its root was written here, in the field, whatever it extends.
  if (json.Place()) Assets::NoteWritten(root, json.Place());
  // One that a document wrote, and not a tree built again to try another base, is walked as templates are.
  Database& database = GetDatabase();
  if (json.Place() && !database.reading.empty() && database.byPath.at(path) == &root) {
    database.treesInPlace.push_back(path);
  }
  return root;
}

std::vector<std::pair<std::string, const GameObject*>> Assets::TreesWrittenInPlace() {
  std::vector<std::pair<std::string, const GameObject*>> trees;
  for (const std::string& path : GetDatabase().treesInPlace) {
    trees.emplace_back(path, detail::Expect<GameObject>(GetDatabase().byPath.at(path)));
  }
  return trees;
}

}  // namespace engine
