#include "engine/assets/Documents.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <ranges>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/BuiltFiles.h"
#include "engine/assets/Types.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The content folders, the last mounted first; the files that code has defined; the files parsed so far; and where
/// each of their values was written.
struct Library {
  std::vector<fs::path> folders;
  /// Those of the folders that hold what the build made, and by extension what it makes such files from.
  std::set<fs::path> builtFolders;
  std::map<std::string, std::vector<std::string>, std::less<>> sourcesOf;
  std::map<std::string, std::string, std::less<>> definedFiles;
  std::map<std::string, Json, std::less<>> parsedFiles;
  std::deque<JsonPlace> places;
  /// The places of references that an heir wrote an object over, which then extends what the reference names.
  std::set<const JsonPlace*> referencesWrittenOver;
  /// The places of lists, or nulls, that an heir wrote whole over an inherited list that had entries, with what that
  /// list was.
  std::map<const JsonPlace*, Documents::Replaced> replacedLists;
  /// The places of lists written with "list+", with where the list that each appended to was written.
  std::map<const JsonPlace*, const JsonPlace*> appendedLists;
  /// Counts the folders mounted and the files defined: what is read from content stands while it holds.
  std::size_t revision = 0;
};

Library& GetLibrary() {
  static Library library;
  return library;
}

std::string_view ParentOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

/// A path that begins with "./" names an asset of the file's own folder; one that begins with "../" is kept below that
/// folder too, as written, for ThrowIfClimbs to refuse where it is asked for.
void MakeAbsolute(Json& json, std::string_view folder) {
  if (json.IsString() && json.AsString().starts_with("./")) {
    json = std::string(folder) + json.AsString().substr(1);
  } else if (json.IsString() && json.AsString().starts_with("../")) {
    json = fmt::format("{}/{}", folder, json.AsString());
  } else if (json.IsArray()) {
    for (Json& item : json.AsArray()) MakeAbsolute(item, folder);
  } else if (json.IsObject()) {
    for (auto& [key, value] : json.AsObject()) MakeAbsolute(value, folder);
  }
}

/// Notes in each value where it was written, the keys as the loader's messages give them.
void NotePlaces(Json& json, const JsonPlace& place) {
  json.SetPlace(&place);
  std::deque<JsonPlace>& places = GetLibrary().places;
  if (json.IsArray()) {
    for (std::size_t i = 0; i < json.AsArray().size(); ++i) {
      NotePlaces(json.AsArray()[i], places.emplace_back(&place, std::to_string(i)));
    }
  } else if (json.IsObject()) {
    for (auto& [key, value] : json.AsObject()) {
      if (key == "children" && value.IsObject()) {
        for (auto& [name, child] : value.AsObject()) {
          std::string step = name;
          std::ranges::replace(step, '/', '.');
          NotePlaces(child, places.emplace_back(&place, std::move(step)));
        }
      } else {
        NotePlaces(value, places.emplace_back(&place, key));
      }
    }
  }
}

/// The place, as NotePlaces names it, that keys and indices from a file's root lead to: for a fault found while the
/// file is parsed, before it has places, such as a key given twice in one object.
std::string DescribeParsedPath(const std::string& file, const std::vector<std::string>& path) {
  std::string origin = file;
  std::size_t first = 0;
  if (path.size() >= 2 && path[0] == "assets") {
    origin = fmt::format("{}: {}", file, path[1]);
    first = 2;
  } else if (!path.empty() && path[0] == "defaults") {
    origin = fmt::format("{}: defaults", file);
    first = 1;
  }
  std::vector<std::string> steps;
  for (std::size_t i = first; i < path.size(); ++i) {
    steps.push_back(path[i]);
    if (path[i] != "children" || i + 1 == path.size()) continue;
    steps.back() = path[++i];
    std::ranges::replace(steps.back(), '/', '.');
  }
  return steps.empty() ? origin : fmt::format("{}: {}", origin, fmt::join(steps, "."));
}

/// Throws a fault in a value, named by where it was written when that is known.
[[noreturn]] void ThrowAt(const Json& value, const std::string& message, const std::string& missingFile = {}) {
  if (!value.Place()) {
    ContentError error(message);
    error.missingFile = missingFile;
    throw error;
  }
  LocatedError error(Documents::Describe(*value.Place()), message);
  error.missingFile = missingFile;
  throw error;
}

/// Whether an override starts afresh instead of adjusting what it inherits.
bool Replaces(const Json& over, const Json& base) {
  const Json* type = over.Find("type");
  const Json* baseType = base.Find("type");
  return over.Find("extends") || (type && (!baseType || type->AsString() != baseType->AsString()));
}

bool IsDocumentPath(const Json& json) {
  if (!json.IsString()) return false;
  const std::string& text = json.AsString();
  return text.starts_with("config/") || text.starts_with("levels/") || Documents::IsTree(text);
}

/// Refuses a text that an object is written over when it means to be the path of a document to extend, but names
/// a folder that holds none, as "templaets/units/goblin": it is the fault of the file that wrote the text.
void RefuseMisspeltBasePath(const Json& inherited) {
  if (!inherited.IsString()) return;
  const std::string& text = inherited.AsString();
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return;
  const std::vector<std::string> nearest =
      Nearest(std::string_view(text).substr(0, slash), {"config", "levels", "templates", "scenes"});
  if (nearest.empty()) return;
  ThrowAt(inherited, fmt::format("\"{}\" is no document's path, which an object written over it would extend; the "
                                 "nearest folder is {}",
                                 text, nearest.front()));
}

void MergeMembers(Json& base, const Json& over);

/// Objects merge member by member, "list+" appends, an object over a path extends that path; all else replaces.
void MergeMember(Json& base, const std::string& key, const Json& value) {
  if (key.ends_with('+')) {
    Json* list = base.Find(key.substr(0, key.size() - 1));
    if (!list) list = base.Find(key);
    if (list && list->IsArray()) {
      if (!value.IsArray()) ThrowAt(value, "expected a list to append, found " + value.Dump());
      list->AsArray().insert(list->AsArray().end(), value.AsArray().begin(), value.AsArray().end());
      if (value.Place() && list->Place()) GetLibrary().appendedLists.insert_or_assign(value.Place(), list->Place());
      // The list is what the "+" made it: a fault in the whole is the appending file's.
      list->SetPlace(value.Place());
      return;
    }
  }
  Json* inherited = base.Find(key);
  if (inherited && inherited->IsArray() && !inherited->AsArray().empty() && !key.ends_with('+') &&
      (value.IsArray() || value.IsNull()) && value.Place()) {
    GetLibrary().replacedLists.try_emplace(value.Place(),
                                           Documents::Replaced{inherited->Place(), inherited->AsArray().size()});
  }
  if (inherited && value.IsObject() && !Replaces(value, *inherited)) {
    if (IsDocumentPath(*inherited)) {
      if (inherited->Place()) GetLibrary().referencesWrittenOver.insert(inherited->Place());
      *inherited = Json::Members{{"extends", *inherited}};
    }
    RefuseMisspeltBasePath(*inherited);
    if (inherited->IsObject()) return MergeMembers(*inherited, value);
  }
  base.Set(key, value);
}

void MergeMembers(Json& base, const Json& over) {
  for (const auto& [key, value] : over.AsObject()) MergeMember(base, key, value);
}

bool HasChildPath(const Json& resolved, std::string_view path);
std::string DocumentPathOf(const JsonPlace& root);

/// The idle nulls of components in trees, by the place at which each is told.
std::map<std::string, Documents::IdleNull, std::less<>>& IdleNulls() {
  static auto* idle = new std::map<std::string, Documents::IdleNull, std::less<>>;  // as long as the places
  return *idle;
}

/// Notes a null of a component, written at `null` in an object of a tree, that takes back nothing.
void NoteIdleNull(const JsonPlace& null, const std::string& component) {
  std::vector<std::string> steps;
  const JsonPlace* root = null.parent;
  for (; root && root->parent; root = root->parent) {
    std::vector<std::string> path;  // a path key's steps, "Prices.Pay"
    for (const auto step : std::views::split(root->step, '.')) path.emplace_back(step.begin(), step.end());
    steps.insert(steps.begin(), path.begin(), path.end());
  }
  const std::string document = root ? DocumentPathOf(*root) : std::string();
  if (document.empty() || !Documents::IsTree(document)) return;
  IdleNulls().insert_or_assign(Documents::Describe(null), Documents::IdleNull{document, std::move(steps), component});
}

/// A null takes back what a member inherits. One that would take back nothing, such as a misspelt key's, or one in
/// place of a value the author meant to give, is a slip.
/// The nulls that have taken something back. One stays in what it was merged into, and meets a deeper base there: an
/// object written in place that extends a template, say. It has done its work.
std::set<const JsonPlace*>& NullsThatTookBack() {
  static auto* tookBack = new std::set<const JsonPlace*>;  // as long as the places
  return *tookBack;
}

/// What an object written as `over`, over what it inherits, `base`, misses since one of its bases extends a template
/// of another kind than its siblings do, is that "extends"'s fault, once for all the files that take the object from
/// there: a component, a child or a member of one that the object means to take back or write over, which it `meets`
/// with a sibling's base. An object written over an inherited child takes its kind from where that child was written,
/// and a new one from the document that writes it. Where the need is a `child` written over or taken back, an object
/// written in place is told only at a template beside the one it names that gives that child: any other would fail
/// as it does.
void ThrowIfOfAnotherKind(const Json& base, const Json& over, const std::function<bool(const Json&)>& meets,
                          const std::string& need, std::string_view child = {}) {
  const Json* written = over.Find("extends")      ? &over
                        : base.Place() != nullptr ? Documents::WrittenAt(*base.Place())
                        : over.Place() != nullptr ? &over
                                                  : nullptr;
  const auto slip = written ? Documents::ExtendsOfAnotherKind(*written, meets) : std::nullopt;
  if (!slip) return;
  if (slip->isInPlace && !child.empty()) {
    try {
      if (!HasChildPath(Documents::ResolveTree(Json(slip->siblingBase)), child)) return;
    } catch (const std::runtime_error&) {
      return;
    }
  }
  ThrowAt(*slip->extends, slip->Describe(need));
}

/// What the field of that name holds where the class that content names requires it, "a WoodResourceConfig"; nothing
/// for a field that may be left out, or where the class is not known.
std::optional<std::string> RequiredHolding(const std::string& typeName, std::string_view field) {
  if (typeName.empty()) return std::nullopt;
  try {
    const TypeInfo& type = Types::Named(typeName);
    const std::unique_ptr<Object> probe(type.create());
    return type.fields(*probe).RequiredHolding(field);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

/// The class of an object that `over` writes over `base`: the one it names, or inherits, or `named` by the key that
/// holds it, as a component's.
std::string ClassOf(const Json& base, const Json& over, std::string_view named) {
  for (const Json* json : {&over, &base}) {
    if (const Json* type = json->IsObject() ? json->Find("type") : nullptr; type && type->IsString()) {
      return type->AsString();
    }
  }
  return std::string(named);
}

bool IsAskedOfObject(const Json& over, const JsonPlace& null);

void RefuseIdleNulls(const Json& base, const Json& over, std::string_view named = {}) {
  std::set<const JsonPlace*>* tookBack = &NullsThatTookBack();
  const auto throwIfOfAnotherKind = [&](const std::string& key, const std::string& need) {
    if (!std::isupper(static_cast<unsigned char>(key[0]))) return;
    ThrowIfOfAnotherKind(base, over, [&](const Json& resolved) { return resolved.Find(key) != nullptr; }, need);
  };
  for (const auto& [key, value] : over.AsObject()) {
    if (key == "children" || key == "extends") continue;
    const Json* inherited = base.Find(key);
    if (value.IsNull() && inherited && value.Place()) tookBack->insert(value.Place());
    if (value.IsNull() && !inherited && !tookBack->contains(value.Place())) {
      const std::string noTakeBack = fmt::format("it gives no {} to take back", key);
      throwIfOfAnotherKind(key, noTakeBack);
      // An object written in place whose "extends" names a template of another kind than the one whose component it
      // takes back, as a panel for a button, while a field of its tree asks the object for what that null would leave
      // it without: that "extends" is to blame, naming a template that has it. A stray null is told where written.
      if (std::isupper(static_cast<unsigned char>(key[0])) && over.Find("extends") && value.Place() &&
          IsAskedOfObject(over, *value.Place())) {
        const auto slip = Documents::PartOfAnotherKind(
            over, [&](const Json& resolved) { return resolved.Find(key) != nullptr; },
            [&](const std::string& component) { return component == key; });
        if (slip) ThrowAt(*slip->extends, slip->Describe(noTakeBack));
      }
      // Where the class requires the field, leaving it out is refused too: the author must write it.
      const std::optional<std::string> holds = RequiredHolding(ClassOf(base, over, named), key);
      const std::string message =
          holds ? fmt::format("null, but the field is required: it holds {}; write one", *holds)
                : "null, but there is nothing inherited to take back; write its value or leave it out, and mind its "
                  "spelling";
      if (value.Place() && !holds && named.empty() && std::isupper(static_cast<unsigned char>(key[0])))
        NoteIdleNull(*value.Place(), key);
      if (value.Place()) throw LocatedError(Documents::Describe(*value.Place()), message);
      throw ContentError(fmt::format("{}: {}", key, message));
    }
    // An object written in place in a list inherits nothing, unless it extends a document: a null in it takes back
    // nothing, as one in a file that extends nothing does, and is refused the same.
    if (value.IsArray()) {
      for (const Json& entry : value.AsArray()) {
        if (entry.IsObject() && !entry.Find("extends")) RefuseIdleNulls(Json(Json::Members{}), entry);
      }
      continue;
    }
    // What an object over a path or a fresh start inherits is only known once that is resolved.
    if (!value.IsObject() || value.Find("extends") || (inherited && IsDocumentPath(*inherited))) continue;
    const bool extends = inherited && inherited->IsObject() && !Replaces(value, *inherited);
    try {
      RefuseIdleNulls(extends ? *inherited : Json(Json::Members{}), value,
                      std::isupper(static_cast<unsigned char>(key[0])) ? std::string_view(key) : std::string_view());
    } catch (const LocatedError& error) {
      // A member of a component that those bases give whole, which the null means to take back.
      if (!error.place.ends_with("extends")) throwIfOfAnotherKind(key, error.what());
      throw;
    }
  }
}

/// An asset or file is named from the top of content, or by "./" from the file's own folder, and never by ".." out of
/// a folder, which would give one asset two names: refused as written, naming what it would reach.
void ThrowIfClimbs(std::string_view path) {
  const std::size_t climb = path.find("/../");
  if (climb == std::string_view::npos) return;
  std::vector<std::string_view> steps;
  for (const auto step : std::views::split(path, '/')) {
    const std::string_view name(step.begin(), step.end());
    if (name != "..") {
      steps.push_back(name);
    } else if (!steps.empty()) {
      steps.pop_back();
    }
  }
  throw ContentError(
      fmt::format("\"{}\": an asset path cannot climb with \"..\"; it would reach {}, which is named "
                  "so, or by \"./\" from a file in its folder",
                  path.substr(climb + 1), fmt::join(steps, "/")));
}

/// The parsed file at a path without its extension, or null.
const Json* FindParsed(std::string_view path) {
  auto& parsed = GetLibrary().parsedFiles;
  if (const auto found = parsed.find(path); found != parsed.end()) return &found->second;

  const std::string file = std::string(path) + ".json";
  if (!GetLibrary().definedFiles.contains(file) && !Assets::FindFile(file)) return nullptr;
  try {
    Json json = Json::Parse(Assets::ReadFile(file));
    Json* bundle = json.Find("assets");
    MakeAbsolute(json, bundle ? path : ParentOf(path));
    std::deque<JsonPlace>& places = GetLibrary().places;
    if (!bundle) {
      NotePlaces(json, places.emplace_back(nullptr, file));
      return &parsed.emplace(path, std::move(json)).first->second;
    }
    // A key that a bundle does not know, such as a misspelt "defaults", would be left out of every entry.
    for (const auto& [key, value] : json.AsObject()) {
      if (key == "defaults" || key == "assets") continue;
      std::string fault = "unknown field; a bundle has defaults and assets";
      try {
        ThrowIfMisspelt(key, {"defaults", "assets"});
      } catch (const ContentError& error) {
        fault = error.what();
      }
      throw LocatedError(fmt::format("{}: {}", file, key), fault);
    }
    // A value of the defaults is written once, there, however many entries take it.
    Json* defaults = json.Find("defaults");
    if (defaults) NotePlaces(*defaults, places.emplace_back(nullptr, fmt::format("{}: defaults", file)));
    // Nothing is above the defaults for a null to take back: a null, or any value but an object, leaves every entry
    // without what they give, which is told once, here, and not at each file that takes an entry.
    if (defaults && !defaults->IsObject()) {
      ThrowAt(*defaults, defaults->IsNull() ? "null; the defaults are what each entry starts from, and a null in their "
                                              "place takes nothing back: write them, or leave the key out"
                                            : "expected an object, of what each entry starts from");
    }
    for (auto& [name, entry] : bundle->AsObject()) {
      NotePlaces(entry, places.emplace_back(nullptr, fmt::format("{}: {}", file, name)));
      // One that extends a sibling has the defaults from there.
      const Json* base = entry.Find("extends");
      if (!defaults || (base && base->IsString() && ParentOf(base->AsString()) == path)) continue;
      const JsonPlace* own = entry.Place();
      Json written = std::exchange(entry, *defaults);
      MergeMembers(entry, written);
      entry.SetPlace(own);
    }
    return &parsed.emplace(path, std::move(json)).first->second;
  } catch (const JsonError& error) {
    if (!error.path.empty()) throw LocatedError(DescribeParsedPath(file, error.path), error.message);
    throw LocatedError(fmt::format("{}: {}", file, error.what()));
  }
}

/// The paths of the documents whose "extends" are being resolved, outermost first. Never destroyed, like the assets:
/// loading may go on while the program ends.
std::vector<std::string>& Resolving() {
  static auto* resolving = new std::vector<std::string>;
  return *resolving;
}

/// A circle of "extends", which is the fault of every document in it: the one being read names it.
struct CircleError : ContentError {
  using ContentError::ContentError;
};

/// A document whose "extends" is read as another's while a different base is tried for it (ExtendsOfAnotherKind).
struct SwappedBase {
  const Json* document = nullptr;
  const std::string* base = nullptr;
};

SwappedBase& Swapped() {
  static SwappedBase swapped;
  return swapped;
}

/// What "extends" names, or null.
const std::string* ExtendsOf(const Json& json) {
  if (&json == Swapped().document) return Swapped().base;
  const Json* extends = json.IsString() ? &json : json.Find("extends");
  if (!extends) return nullptr;
  // An "extends" is never inherited, so a null one takes nothing back: it was meant to name a document.
  if (extends->IsNull()) {
    ThrowAt(*extends,
            "null; an \"extends\" names the document that this one starts from, and takes nothing back: "
            "write that document's path, or leave the key out");
  }
  if (!extends->IsString()) {
    // Told once where it is written, as a base that many files extend, not at each of them.
    const std::string found = "expected the path of a document, found " + extends->Dump();
    if (extends->Place()) ThrowAt(*extends, found);
    throw ContentError("extends: " + found);
  }
  return &extends->AsString();
}

/// The documents that a document or an object in place extends, nearest first. The list ends where "extends" names
/// nothing or turns in a circle, which resolving refuses.
std::vector<std::string> ExtendedBy(const Json& json) {
  std::vector<std::string> documents;
  try {
    for (const Json* at = &json; const std::string* extends = ExtendsOf(*at);) {
      if (std::ranges::count(documents, *extends)) break;
      documents.push_back(*extends);
      at = Documents::Find(*extends).json;
    }
  } catch (const ContentError&) {
  }
  return documents;
}

/// A child at any depth of a tree that is made from `path`: its name, as the loader writes it, and the "extends" (or
/// the path written as the child) that makes it so.
struct MadeChild {
  std::string name;
  const Json* extends = nullptr;
};

std::optional<MadeChild> ChildMadeFrom(const Json& tree, const std::string& path) {
  const Json* children = tree.IsObject() ? tree.Find("children") : nullptr;
  if (!children || !children->IsObject()) return std::nullopt;
  for (const auto& [name, child] : children->AsObject()) {
    const Json* extends = child.IsObject() ? child.Find("extends") : &child;
    if (extends && extends->IsString() && extends->AsString() == path) return MadeChild{name, extends};
    if (auto deeper = ChildMadeFrom(child, path)) return MadeChild{name + '.' + deeper->name, deeper->extends};
  }
  return std::nullopt;
}

/// Whether a template is a canvas, the whole screen that holds windows, by a "Canvas" of its own root or its bases'.
bool IsCanvas(const std::string& path) {
  std::vector<std::string> chain = ExtendedBy(Json(path));
  chain.insert(chain.begin(), path);
  return std::ranges::any_of(chain, [](const std::string& document) {
    try {
      const Json* json = Documents::Find(document).json;
      return json->IsObject() && json->Find("Canvas");
    } catch (const ContentError&) {
      return false;
    }
  });
}

/// How the templates beside one in its folder or bundle, those not made from it, stand to a base that it extends:
/// whether any of them is made from that base too (an entry of a bundle also by being it), and whether there are any.
struct Siblings {
  bool takeBase = false;
  bool any = false;
};
Siblings SiblingsOf(const std::string& document, const std::string& base) {
  const std::string_view folder = ParentOf(document);
  const Json* file = FindParsed(folder);
  const std::size_t itself = file && file->Find("assets") ? 0 : 1;
  Siblings siblings;
  for (const std::string& sibling : Assets::List(folder)) {
    const std::vector<std::string> chain = ExtendedBy(Json(sibling));
    if (sibling == document || ParentOf(sibling) != folder || std::ranges::count(chain, document)) continue;
    if (std::ranges::count(chain | std::views::drop(itself), base)) return {true, true};
    siblings.any = true;
  }
  return siblings;
}

/// Whether a template's "extends" at a base takes another kind than the templates beside it take: there are some that
/// are not made from it, and none of them is made from that base.
bool TakesAnotherKind(const std::string& document, const std::string& base) {
  const Siblings siblings = SiblingsOf(document, base);
  return siblings.any && !siblings.takeBase;
}

/// The templates every screen is made from, which are never made from a screen's.
constexpr std::string_view UiKitFolder = "templates/ui/";

/// The base that the templates beside one in its folder or bundle, those not made from it, are all made from, and
/// that one of them extends, as ./plain for the buttons beside the icon button; or nothing, where they are of many
/// kinds, as the bases and the windows of a bundle of a screen's windows.
std::optional<std::string> SiblingsBase(const std::string& document) {
  const std::string_view folder = ParentOf(document);
  std::vector<std::vector<std::string>> chains;
  for (const std::string& sibling : Assets::List(folder)) {
    std::vector<std::string> chain = ExtendedBy(Json(sibling));
    if (sibling == document || ParentOf(sibling) != folder || std::ranges::count(chain, document)) continue;
    chains.push_back(std::move(chain));
  }
  if (chains.empty()) return std::nullopt;
  for (const std::string& base : chains.front()) {
    const auto holds = [&](const std::vector<std::string>& chain) { return std::ranges::count(chain, base) > 0; };
    const auto extends = [&](const std::vector<std::string>& chain) { return chain.front() != base; };
    if (std::ranges::all_of(chains, holds) && std::ranges::any_of(chains, extends)) return base;
  }
  return std::nullopt;
}

/// Whether a template's own "extends" takes another kind than the one that the templates beside it share, as a small
/// button made from a window, where the buttons beside it are made from ./plain.
bool LeavesSiblingsKind(const std::string& document) {
  try {
    const std::string* base = ExtendsOf(*Documents::Find(document).json);
    return base && TakesAnotherKind(document, *base) && SiblingsBase(document);
  } catch (const std::runtime_error&) {
    return false;
  }
}

/// The kind of a template, with its article, by the UI kit's template that it is made from ("a window" for the pause
/// window), or else by its own name.
std::string KindOf(const std::string& path) {
  std::string kind = path.substr(path.rfind('/') + 1);
  for (const std::string& document : ExtendedBy(Json(path))) {
    if (document.starts_with(UiKitFolder)) {
      kind = document.substr(UiKitFolder.size(), document.find('/', UiKitFolder.size()) - UiKitFolder.size());
      break;
    }
  }
  if (kind.starts_with('_')) kind.erase(0, 1);
  return Types::WithArticle(kind);
}

/// Refuses documents whose own "extends" run in a circle once, at one link of it, however many documents extend
/// into it: the one that runs backwards, from the UI kit to a screen's template, from a base ("_melee") to what is
/// not one, or to a document whose name says all of its own and more ("goblin" extending "goblin-weak"), when one
/// alone does; else the first in the order of their places. A circle that a child closes, as a window made to extend
/// the canvas that holds it, or a canvas whose base holds it, is the fault of an "extends" of it: holding a window is
/// how the canvas is made. Of those, the last on the way from the child that takes another kind than the templates
/// beside it take, or else the child's own template's; unless one "extends" alone of the circle takes another kind,
/// as a button's base made from a window, which is then the slip, or the child is the UI kit's, made from a screen's
/// template, which runs backwards and is told at its own "extends". Others that objects inside documents close are left
/// to the document that is being read.
void RefuseCircle(std::vector<std::string> circle) {
  struct Link {
    const std::string* from;
    const std::string* to;
    std::string place;
  };
  std::vector<Link> links;
  // The link that a child closes, by its index, and the child's name.
  std::optional<std::pair<std::size_t, std::string>> held;
  // Each link that a child closes, by its index, with the child.
  std::vector<std::pair<std::size_t, MadeChild>> children;
  for (std::size_t i = 0; i < circle.size(); ++i) {
    const std::string& to = circle[(i + 1) % circle.size()];
    const Json& document = *Documents::Find(circle[i]).json;
    const Json* written = document.Find("extends");
    if (!written || !written->IsString() || written->AsString() != to || !written->Place()) {
      std::optional<MadeChild> child = ChildMadeFrom(document, to);
      if (!child || circle.size() < 2) return;
      held.emplace(i, child->name);
      children.emplace_back(i, std::move(*child));
      links.push_back({&circle[i], &to, {}});
      continue;
    }
    links.push_back({&circle[i], &to, Documents::Describe(*written->Place())});
  }
  // Where children close the circle, holding a window is how a canvas is made, and the child made from a canvas, as a
  // window's button made from the screen's canvas that holds the window, closed it: that one alone.
  if (children.size() > 1) {
    const auto isOfCanvas = [&](const auto& child) { return IsCanvas(*links[child.first].to); };
    if (std::ranges::count_if(children, isOfCanvas) != 1) return;
    const auto& [index, child] = *std::ranges::find_if(children, isOfCanvas);
    if (!child.extends->Place()) return;
    // An "extends" of the circle that takes another kind than the templates beside it take, as a button's base made
    // from a window, is the slip, not the child that holds the canvas as it should. Only where those templates share a
    // kind: a base of a bundle beside entries of many kinds, as the windows' base made from the UI kit's window, is a
    // kind of its own.
    const auto isSlip = [](const Link& link) {
      return !link.place.empty() && TakesAnotherKind(*link.from, *link.to) && SiblingsBase(*link.from);
    };
    if (std::ranges::count_if(links, isSlip) == 1) {
      const auto slip = static_cast<std::size_t>(std::ranges::find_if(links, isSlip) - links.begin());
      const std::string& from = *links[slip].from;
      const std::string base = *SiblingsBase(from);
      std::vector<std::string> way;
      for (std::size_t i = (slip + 1) % links.size(); i != slip; i = (i + 1) % links.size())
        way.push_back(fmt::format(", which {} {}", links[i].place.empty() ? "holds" : "extends", *links[i].to));
      throw LocatedError(
          links[slip].place,
          fmt::format("{}{}: it would hold itself again and again, and it makes {} from {}, where the templates "
                      "beside it are made from {}",
                      *links[slip].to, fmt::join(way, ""), KindOf(base), KindOf(*links[slip].to),
                      ParentOf(base) == ParentOf(from) ? "./" + base.substr(base.rfind('/') + 1) : base));
    }
    const std::string& canvas = *links[index].to;
    std::vector<std::string> through;
    for (std::size_t i = (index + 1) % links.size(); i != index; i = (i + 1) % links.size())
      through.push_back(fmt::format(", which holds {}", *links[i].to));
    throw LocatedError(Documents::Describe(*child.extends->Place()),
                       fmt::format("{} is a canvas{}, which holds this object, {}: it would hold itself again and "
                                   "again; extend a base without it",
                                   canvas, fmt::join(through, ""), child.name));
  }
  const auto inKit = [](const std::string& path) { return path.starts_with(UiKitFolder); };
  if (held) {
    const std::size_t count = links.size();
    // A child of the UI kit made from a screen's template runs backwards, and is the slip wherever it alone does: the
    // screens are made from the kit, not the kit from them.
    const auto runsBackwards = [&](const Link& link) { return inKit(*link.from) && !inKit(*link.to); };
    if (runsBackwards(links[held->first]) && std::ranges::count_if(links, runsBackwards) == 1 &&
        children.front().second.extends->Place()) {
      std::vector<std::string> through;
      for (std::size_t i = (held->first + 1) % count; i != held->first; i = (i + 1) % count)
        through.push_back(fmt::format(", which extends {}", *links[i].to));
      throw LocatedError(Documents::Describe(*children.front().second.extends->Place()),
                         fmt::format("{}{}, which holds this object, {}: it would hold itself again and again; "
                                     "extend a base without it",
                                     *links[held->first].to, fmt::join(through, ""), held->second));
    }
    std::size_t culprit = (held->first + 1) % count;
    for (std::size_t i = culprit; i != held->first; i = (i + 1) % count) {
      if (TakesAnotherKind(*links[i].from, *links[i].to)) culprit = i;
    }
    // The way from the culprit's base to the object made from the child's template, and from there back to it.
    std::vector<std::string> through;
    for (std::size_t i = (culprit + 1) % count; i != held->first; i = (i + 1) % count) {
      through.push_back(fmt::format(", which extends {}", *links[i].to));
    }
    const std::string& made = *links[held->first].to;
    throw LocatedError(
        links[culprit].place,
        fmt::format("{}{}, which holds an object made from {} (its child {}): it would hold itself "
                    "again and again; extend a base without it",
                    *links[culprit].to, fmt::join(through, ""),
                    made == *links[culprit].from ? "this template" : made + ", which extends this one", held->second));
  }

  const auto nameOf = [](const std::string& path) { return std::string_view(path).substr(path.rfind('/') + 1); };
  const auto isBackwards = [&](const Link& link) {
    if (inKit(*link.from) != inKit(*link.to)) return inKit(*link.from);
    const std::string_view from = nameOf(*link.from), to = nameOf(*link.to);
    if (from.starts_with('_') != to.starts_with('_')) return from.starts_with('_');
    return WordsOfNameIn(from, to) == std::ssize(WordsOf(from)) && WordsOfNameIn(to, from) < std::ssize(WordsOf(to));
  };
  auto culprit = std::ranges::min_element(links, {}, &Link::place);
  if (std::ranges::count_if(links, isBackwards) == 1) culprit = std::ranges::find_if(links, isBackwards);
  std::vector<std::string> through;
  for (std::size_t i = 1; i < links.size(); ++i)
    through.push_back(*links[(culprit - links.begin() + i) % links.size()].from);
  throw LocatedError(culprit->place, fmt::format("{} extends itself{}{}", *culprit->from,
                                                 through.empty() ? "" : " through ", fmt::join(through, ", ")));
}

/// The kind of the templates of a folder or bundle, with its article, by its name: "an item effect" for
/// templates/heroes/item-effects, "a spot" for templates/buildings/spots.
std::string KindOfTemplatesIn(std::string_view folder) {
  std::string kind(folder.substr(folder.rfind('/') + 1));
  if (kind.ends_with("ies")) {
    kind.replace(kind.size() - 3, 3, "y");
  } else if (kind.ends_with("oes") || kind.ends_with("ches") || kind.ends_with("shes") || kind.ends_with("sses")) {
    kind.erase(kind.size() - 2);
  } else if (kind.ends_with('s') && !kind.ends_with("ss")) {
    kind.pop_back();
  }
  std::ranges::replace(kind, '-', ' ');
  return (std::string_view("aeiou").find(kind.front()) != std::string_view::npos ? "an " : "a ") + kind;
}

/// The fault of an entry of a bundle whose "extends" names a template of another folder that none of the entries
/// beside it is made from, where the entry is of one of the bundle's families (those made from one entry of the
/// bundle): where every entry beside it is of one, or is one's root, as an item effect made from a building's spot; or
/// where the entry's name says the root's, as an item stock made from a stat where the stocks are made from ./_stock.
/// Such an entry takes in another kind's parts, which fail far from it or only in play. Nothing else: a bundle of
/// entries of their own kinds, each made from its own template or from none, as a building's parts, has no kind to
/// leave.
std::optional<std::string> EntryOfAnotherKind(const std::string& document, const std::string& extends) {
  const std::string_view bundle = ParentOf(document);
  const Json* file = FindParsed(bundle);
  if (Documents::IsBase(document) || ParentOf(extends) == bundle || !file || !file->IsObject() || !file->Find("assets"))
    return std::nullopt;
  std::vector<std::pair<std::string, std::vector<std::string>>> siblings;
  for (const std::string& sibling : Assets::List(bundle, true)) {
    // What it is made from, without itself, with which the chain of a path begins.
    std::vector<std::string> chain = ExtendedBy(Json(sibling));
    if (!chain.empty() && chain.front() == sibling) chain.erase(chain.begin());
    if (sibling != document && ParentOf(sibling) == bundle && !std::ranges::count(chain, document))
      siblings.emplace_back(sibling, std::move(chain));
  }
  const auto inBundle = [&](const std::string& path) { return ParentOf(path) == bundle; };
  const auto nameOf = [](std::string_view path) { return path.substr(path.rfind('/') + 1); };
  // Each family's root, the deepest entry of the bundle that its members are made from, each once.
  std::vector<std::string> roots;
  bool allOfFamilies = true;
  for (const auto& [sibling, chain] : siblings) {
    if (std::ranges::count(chain, extends)) return std::nullopt;
    const auto root = std::ranges::find_if(chain.rbegin(), chain.rend(), inBundle);
    const bool isRoot = std::ranges::any_of(
        siblings, [&](const auto& other) { return !other.second.empty() && other.second.front() == sibling; });
    if (root != chain.rend()) {
      if (!std::ranges::count(roots, *root)) roots.push_back(*root);
    } else if (!isRoot && !Documents::IsBase(sibling)) {
      allOfFamilies = false;
    }
  }
  if (!allOfFamilies) {
    const std::vector<std::string> words = WordsOf(nameOf(document));
    std::erase_if(roots, [&](const std::string& root) {
      const std::vector<std::string> own = WordsOf(nameOf(root));
      return own.empty() ||
             !std::ranges::includes(std::set(words.begin(), words.end()), std::set(own.begin(), own.end()));
    });
  }
  if (roots.empty()) return std::nullopt;
  for (std::string& root : roots) root = "./" + std::string(nameOf(root));
  // A template of a bundle is of the bundle's kind, one of a file of its own of the kind that its name says.
  const Json* named = FindParsed(ParentOf(extends));
  const bool isEntry = named && named->IsObject() && named->Find("assets");
  return fmt::format("{}: it makes {} from {}, another kind than the entries beside it, which are made from {}",
                     extends, KindOfTemplatesIn(bundle), KindOfTemplatesIn(isEntry ? ParentOf(extends) : extends),
                     fmt::join(roots, " or "));
}

/// Whether the "extends" of an entry of a bundle is the one that the bundle's defaults give it.
bool IsGivenByDefaults(const std::string& document, const Json& extends) {
  const Json* file = FindParsed(ParentOf(document));
  const Json* defaults = file && file->IsObject() && file->Find("assets") ? file->Find("defaults") : nullptr;
  const Json* given = defaults && defaults->IsObject() ? defaults->Find("extends") : nullptr;
  return given && given->Place() && given->Place() == extends.Place();
}

/// The fault of a bundle's defaults whose "extends" names a template that is not made from the base beside the
/// bundle's file that its name says, as the monsters' defaults made from a building's base where
/// templates/units/_monster is beside them: every entry that takes the defaults is then of that template's kind, and
/// fails far from them or only in play. Nothing where no base beside the bundle is named so, as for the companions.
std::optional<std::string> DefaultsOfAnotherKind(const std::string& bundle, const std::string& extends) {
  const std::string_view folder = ParentOf(bundle);
  const std::string kind = KindOfTemplatesIn(bundle);
  std::string own = fmt::format("{}/_{}", folder, kind.substr(kind.find(' ') + 1));
  std::ranges::replace(own, ' ', '-');
  if (!FindParsed(own) || !Documents::IsTree(own) || std::ranges::count(ExtendedBy(Json(extends)), own))
    return std::nullopt;
  // What it makes of them: the kind of a base beside the bundle that it is made from, or else of its folder.
  const std::vector<std::string> chain = ExtendedBy(Json(extends));
  const auto beside = std::ranges::find_if(
      chain, [&](const std::string& base) { return ParentOf(base) == folder && Documents::IsBase(base); });
  std::string made = beside != chain.end() ? *beside : std::string(ParentOf(extends));
  if (beside != chain.end()) made.erase(made.rfind('/') + 1, 1);
  return fmt::format(
      "{}: it makes {} from {}, another kind than these templates need, which {} beside their bundle gives", extends,
      kind, KindOfTemplatesIn(made), own);
}

/// The fault of a template file whose "extends" names a base of another folder than the one that all the template
/// files beside it are made from, beside that one, as a trap made from the monsters' base where the buildings beside it
/// are made from the buildings': it takes that base's kind, and what the game does with its own kind fails in play,
/// though nothing it is given lacks a part. Only where two or more files beside it share that base.
std::optional<std::string> FileOfAnotherKind(const std::string& document, const std::string& extends) {
  const std::string_view folder = ParentOf(document);
  if (Documents::IsBase(document) || !Documents::IsBase(extends) || ParentOf(extends) == folder) return std::nullopt;
  std::vector<std::vector<std::string>> chains;
  for (const std::string& sibling : Assets::List(folder, true)) {
    if (sibling == document || ParentOf(sibling) != folder) continue;
    std::vector<std::string> chain = ExtendedBy(Json(sibling));
    if (std::ranges::count(chain, document)) continue;
    chains.push_back(std::move(chain));
  }
  if (chains.size() < 2) return std::nullopt;
  const auto shared = std::ranges::find_if(chains.front(), [&](const std::string& base) {
    return base != extends && Documents::IsBase(base) && ParentOf(base) == ParentOf(extends) &&
           std::ranges::all_of(chains, [&](const auto& chain) { return std::ranges::count(chain, base) > 0; });
  });
  if (shared == chains.front().end() || std::ranges::count(ExtendedBy(Json(document)), *shared)) return std::nullopt;
  std::string kind = extends;
  kind.erase(kind.rfind('/') + 1, 1);
  return fmt::format("{}: it makes {} from {}, another kind than the templates beside it, which are made from {}",
                     extends, KindOfTemplatesIn(folder), KindOfTemplatesIn(kind), *shared);
}

/// The resolved document that `json` extends, or an empty one.
Json BaseOf(const Json& json, Json (*resolve)(const Json&)) {
  const std::string* extends = ExtendsOf(json);
  if (!extends && json.IsObject()) {
    // An "Extends" would leave the base out of every file that takes the document from there.
    for (const auto& [key, value] : json.AsObject()) {
      try {
        ThrowIfMisspelt(key, {"extends"});
      } catch (const ContentError& error) {
        ThrowAt(value, error.what());
      }
    }
  }
  if (!extends) return Json::Members{};

  std::vector<std::string>& resolving = Resolving();
  if (const auto start = std::ranges::find(resolving, *extends); start != resolving.end()) {
    RefuseCircle({start, resolving.end()});
    const std::vector<std::string> through(std::next(start), resolving.end());
    throw CircleError(fmt::format("extends: {} extends itself{}{}", *extends, through.empty() ? "" : " through ",
                                  fmt::join(through, ", ")));
  }
  const Json& written = json.IsString() ? json : *json.Find("extends");
  // A tree's object extends a tree, and an asset an asset: one of the other kind is the extending file's fault.
  if (Documents::IsTree(*extends) != (resolve == &Documents::ResolveTree)) {
    ThrowAt(written, fmt::format("{} is {}, where {} is expected", *extends,
                                 Documents::IsTree(*extends) ? "a template" : "an asset",
                                 resolve == &Documents::ResolveTree ? "a template" : "an asset"));
  }
  // A document that is not there is the fault of the file that wrote the "extends", such as a base whose path an
  // object is written over.
  Documents::Document document;
  try {
    document = Documents::Find(*extends);
  } catch (const LocatedError&) {
    throw;
  } catch (const ContentError& error) {
    ThrowAt(written, error.what(), error.missingFile);
  }
  resolving.push_back(*extends);
  struct Leave {
    ~Leave() { Resolving().pop_back(); }
  } leave;
  try {
    Json base = resolve(*document.json);
    base.Erase("assetName");
    return base;
  } catch (const LocatedError&) {
    throw;
  } catch (const CircleError&) {
    throw;
  } catch (const std::runtime_error& error) {
    // How a document resolves does not depend on what extends it, so the fault is its own: one of form too, such as
    // null in place of its object.
    throw LocatedError(fmt::format("{}: {}", document.origin, error.what()));
  }
}

void MergeTree(Json& base, const Json& over);

/// A fault in resolving a child, with the names of the children that lead to it, as the loader writes them.
struct ChildFault : ContentError {
  ChildFault(std::string path, std::string reason)
      : ContentError(fmt::format("{}: {}", path, reason)), path(std::move(path)), reason(std::move(reason)) {}

  std::string path;
  std::string reason;
};

void ApplyChild(Json& parent, std::string_view key, const Json& value, bool isInherited);

/// Applies one entry of "children". Its key is a child's name, or a path to a deeper one, whose every step must be an
/// inherited child: `isInherited` says that `key` is the end of such a path.
void MergeChild(Json& parent, std::string_view key, const Json& value, bool isInherited = false) {
  const std::string name(key.substr(0, key.find('/')));
  try {
    ApplyChild(parent, key, value, isInherited);
  } catch (const LocatedError&) {
    throw;
  } catch (const ChildFault& fault) {
    throw ChildFault(name + '.' + fault.path, fault.reason);
  } catch (const ContentError& error) {
    throw ChildFault(name, error.what());
  }
}

/// Of each null that removed an inherited child, the child as it was: what misses it later is told at the null.
std::unordered_map<const JsonPlace*, Json>& RemovedChildren() {
  static auto* removed = new std::unordered_map<const JsonPlace*, Json>;  // as long as the places
  return *removed;
}

/// "; the nearest is ..." for a child's name that none of `children` has, with where each was written; or nothing.
std::string NearestChild(std::string_view name, const Json& children) {
  std::vector<std::string> names;
  for (const auto& [childName, child] : children.AsObject()) {
    if (!child.IsNull()) names.push_back(childName);
  }
  std::vector<std::string> nearest = Nearest(name, names);
  if (nearest.empty()) return "";
  const std::size_t count = nearest.size();
  for (std::string& near : nearest) {
    if (const JsonPlace* place = children.Find(near)->Place())
      near += fmt::format(" ({})", Documents::Describe(*place));
  }
  return fmt::format("; the nearest {} {}", count == 1 ? "is" : "are", fmt::join(nearest, ", "));
}

const Json* ChildAlong(const Json& tree, const std::vector<std::string>& steps);
std::string DocumentPathOf(const JsonPlace& root);

/// The names of the children that a document writes, at any depth, each step of a path key too.
void AddChildNames(const Json& object, std::set<std::string, std::less<>>& names) {
  const Json* children = object.IsObject() ? object.Find("children") : nullptr;
  if (!children || !children->IsObject()) return;
  for (const auto& [key, child] : children->AsObject()) {
    for (const auto step : std::views::split(key, '/')) names.emplace(step.begin(), step.end());
    AddChildNames(child, names);
  }
}

/// A template that writes over a child, `key`, that the base it extends does not have, while the base has one whose
/// name is a slip away ("walls" for "Walls"): where no heir of that base writes the base's spelling and none another
/// spelling than this one, the heirs agree, and the base's key is the slip, told there once for all of them.
void ThrowIfBaseKeyIsTheSlip(const Json& children, std::string_view key, const Json& value) {
  const JsonPlace* root = value.Place();
  while (root && root->parent) root = root->parent;
  if (!root) return;
  const std::string heir = DocumentPathOf(*root);
  for (const auto& [name, child] : children.AsObject()) {
    if (child.IsNull() || !child.Place() || !AreOneSlipApart(name, key)) continue;
    const JsonPlace* baseRoot = child.Place();
    while (baseRoot->parent) baseRoot = baseRoot->parent;
    const std::string base = DocumentPathOf(*baseRoot);
    if (base.empty() || base == heir) continue;
    std::set<std::string, std::less<>> folders{std::string(ParentOf(base)), std::string(ParentOf(heir))};
    std::vector<std::string> writers;
    bool agree = true;
    for (const std::string& folder : folders) {
      for (const std::string& other : Assets::List(folder, true)) {
        if (other == base || !std::ranges::count(ExtendedBy(Json(other)), base)) continue;
        std::set<std::string, std::less<>> names;
        try {
          if (const Json* json = Documents::Find(other).json) AddChildNames(*json, names);
        } catch (const ContentError&) {
          continue;
        }
        for (const std::string& written : names) {
          if (written != key && (written == name || AreOneSlipApart(written, name))) agree = false;
        }
        if (names.contains(key) && !std::ranges::count(writers, other)) writers.push_back(other);
      }
    }
    if (!agree || writers.empty()) continue;
    ThrowAt(child, fmt::format("{} write{} over a child \"{}\", which this base does not have, while this one's "
                               "name is one slip away from it: mind this key's spelling",
                               fmt::join(writers, ", "), writers.size() == 1 ? "s" : "", key));
  }
}

void ApplyChild(Json& parent, std::string_view key, const Json& value, bool isInherited) {
  Json* children = parent.Find("children");
  if (!children) children = &parent.Set("children", Json::Members{});

  const std::size_t slash = key.find('/');
  Json* child = children->Find(key.substr(0, slash));
  // A child that a null removed stays as that null, so that what needs it later is told where it went.
  const Json* removed = child && child->IsNull() ? std::exchange(child, nullptr) : nullptr;
  if (removed && removed->Place() && !value.IsNull() && (slash != std::string_view::npos || isInherited)) {
    ThrowAt(*removed, fmt::format("null removes this child, which {} overrides",
                                  value.Place() ? Documents::Describe(*value.Place()) : std::string(key)));
  }
  if (slash != std::string_view::npos) {
    if (!child)
      throw ContentError("there is no such child to override" + NearestChild(key.substr(0, slash), *children));
    MergeChild(*child, key.substr(slash + 1), value, true);
  } else if (!child && isInherited && !value.IsNull()) {
    // "A/B" overrides what A inherits; a B that A lacks is a slip, which would otherwise become a new child with
    // only the overriding members. A new child is written by its own name in the children of A.
    ThrowAt(value, "there is no such child to override" + NearestChild(key, *children));
  } else if (value.IsNull()) {
    if (!child) {
      // An object that extends nothing is written whole where it stands, so none of its children came from a base.
      if (!parent.Place()) {
        throw ContentError(
            "null, but a null only takes back a child that a base gave, and what holds it extends nothing: every "
            "child of it is written here; to go without this one, leave it out");
      }
      throw ContentError("null, but there is no such child to remove");
    }
    if (value.Place()) RemovedChildren().insert_or_assign(value.Place(), std::move(*child));
    *child = value;
  } else if (child && value.IsObject() && !value.Find("extends")) {
    MergeTree(*child, value);
  } else {
    // A child written again after a null goes after the inherited ones, as any new child does. It is named where it
    // was written, whatever it extends.
    if (removed) children->Erase(key);
    Json made;
    try {
      made = Documents::ResolveTree(value);
    } catch (const LocatedError& error) {
      // What it writes over is missing: the base's own key may be what was misspelt.
      if (!child && !removed && value.IsObject() && !value.Find("extends") && value.Place() &&
          error.place.starts_with(Documents::Describe(*value.Place())))
        ThrowIfBaseKeyIsTheSlip(*children, key, value);
      throw;
    }
    children->Set(key, std::move(made)).SetPlace(value.Place());
  }
}

/// A path key of a template's own children ("Frame/Ribbon/Title") that what the template extends lacks, where a base
/// that the templates beside it take, or one beside it, has that child: the template's "extends" took a base of
/// another shape, as a pop-up made to extend the screens' base, and is told, once, there.
void ThrowIfBaseLacksPath(const Json& over, std::string_view key) {
  const Json* extends = over.IsObject() ? over.Find("extends") : nullptr;
  if (Swapped().document || key.find('/') == std::string_view::npos || !over.Place() || over.Place()->parent ||
      !extends || !extends->IsString() || !extends->Place() || !Documents::IsTree(extends->AsString()))
    return;
  std::vector<std::string> steps;
  for (const auto step : std::views::split(key, '/')) steps.emplace_back(step.begin(), step.end());
  const auto has = [&](const std::string& base) {
    try {
      const Json resolved = Documents::ResolveTree(Json(base));
      return ChildAlong(resolved, steps) != nullptr;
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  if (has(extends->AsString())) return;
  const std::string document = DocumentPathOf(*over.Place());
  // The bases beside it first, then what the templates beside it extend.
  std::vector<std::string> bases;
  std::vector<std::string> extended;
  for (const std::string& sibling : Assets::List(ParentOf(document), true)) {
    if (sibling == document) continue;
    if (Documents::IsBase(sibling)) bases.push_back(sibling);
    try {
      const Json* json = Documents::Find(sibling).json;
      if (const std::string* base = json ? ExtendsOf(*json) : nullptr; base && *base != document)
        extended.push_back(*base);
    } catch (const ContentError&) {
    }
  }
  bases.insert(bases.end(), extended.begin(), extended.end());
  std::vector<std::string> tried;
  for (const std::string& base : bases) {
    if (base == extends->AsString() || std::ranges::count(tried, base) || tried.size() >= 12) continue;
    tried.push_back(base);
    if (!has(base)) continue;
    ThrowAt(*extends,
            fmt::format("{} has no child {}, which this template overrides; {}{} has one", extends->AsString(), key,
                        base, ParentOf(base) == ParentOf(document) ? " beside it" : ""));
  }
}

void AddTemplatesBelow(const Json& object, std::vector<std::string>& templates);

/// Whether ExtendsOfAnotherKind is trying other bases, whose faults are no author's.
bool& Trying() {
  static bool trying = false;
  return trying;
}

/// The bases told at an object's "extends" for what their heirs fill in it (ThrowIfHeirsFillAnotherKind), with the
/// place told.
std::map<std::string, std::string>& ToldBases() {
  static auto* told = new std::map<std::string, std::string>;  // as long as the content
  static std::size_t revision = GetLibrary().revision;
  if (revision != GetLibrary().revision) {
    told->clear();
    revision = GetLibrary().revision;
  }
  return *told;
}

/// Whether a resolved tree has the child that a path of names leads to.
bool HasChildPath(const Json& resolved, std::string_view path) {
  const Json* at = &resolved;
  for (const auto step : std::views::split(path, '/')) {
    const Json* children = at->IsObject() ? at->Find("children") : nullptr;
    at = children && children->IsObject() ? children->Find(std::string(step.begin(), step.end())) : nullptr;
    if (!at || at->IsNull()) return false;
  }
  return true;
}

/// The children that documents made from an object's document write over or take back in it, by the steps from that
/// document's root to the object, each once, in the order first written: those their base must give. A child that an
/// heir adds, made from a template of its own, is none of them.
std::vector<std::string> ChildrenHeirsFill(const std::string& document, const std::vector<std::string>& steps) {
  std::vector<std::string> filled;
  const auto fill = [&](std::string name) {
    if (!std::ranges::count(filled, name)) filled.push_back(std::move(name));
  };
  for (const std::string& heir : Assets::List(ParentOf(document), true)) {
    if (heir == document || !std::ranges::count(ExtendedBy(Json(heir)), document)) continue;
    const Json* root = Documents::Find(heir).json;
    const Json* children = root && root->IsObject() ? root->Find("children") : nullptr;
    if (!children || !children->IsObject()) continue;
    const std::string prefix = fmt::format("{}/", fmt::join(steps, "/"));
    for (const auto& [key, child] : children->AsObject()) {
      if (key.starts_with(prefix)) fill(key.substr(prefix.size(), key.find('/', prefix.size()) - prefix.size()));
    }
    const Json* own = ChildAlong(*root, steps);
    const Json* below = own && own->IsObject() ? own->Find("children") : nullptr;
    if (!below || !below->IsObject()) continue;
    for (const auto& [key, child] : below->AsObject()) {
      if (key.find('/') != std::string::npos || child.IsNull() || (child.IsObject() && !child.Find("extends")))
        fill(key.substr(0, key.find('/')));
    }
  }
  return filled;
}

/// An object written in place in a base, at a template of another kind than the part whose children the base's heirs
/// fill, as a shop card's prices made a counter: each heir fails where it fills one, and the slip is the base's
/// "extends", told there once, naming the template of the heirs' or siblings' folders that has every such child.
void ThrowIfHeirsFillAnotherKind(const Json& base, std::string_view name) {
  if (Trying()) return;
  const Json* inherited = &base;
  for (const auto step : std::views::split(name, '/')) {
    const Json* children = inherited->IsObject() ? inherited->Find("children") : nullptr;
    const Json* child =
        children && children->IsObject() ? children->Find(std::string(step.begin(), step.end())) : nullptr;
    if (!child || !child->IsObject() || !child->Place() || !child->Place()->parent) break;
    inherited = child;
  }
  const Json* written = inherited->Place() ? Documents::WrittenAt(*inherited->Place()) : nullptr;
  const Json* extends = written && written->IsObject() ? written->Find("extends") : nullptr;
  if (!extends || !extends->IsString() || !extends->Place() || !Documents::IsTree(extends->AsString())) return;
  std::vector<std::string> steps;
  const JsonPlace* root = written->Place();
  for (; root && root->parent; root = root->parent) steps.push_back(root->step);
  if (!root || steps.empty()) return;
  std::ranges::reverse(steps);
  const std::string document = DocumentPathOf(*root);
  if (document.empty() || !Documents::IsBase(document)) return;
  const std::vector<std::string> filled = ChildrenHeirsFill(document, steps);
  const auto gives = [&](const std::string& path) {
    try {
      const Json resolved = Documents::ResolveTree(Json(path));
      const Json* children = resolved.IsObject() ? resolved.Find("children") : nullptr;
      return children && children->IsObject() &&
             std::ranges::all_of(filled, [&](const std::string& child) { return children->Find(child) != nullptr; });
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  if (filled.empty() || gives(extends->AsString())) return;
  // What it most likely meant: a template beside the ones that the heirs place in it, or beside the one it names.
  std::vector<std::string> folders;
  for (const std::string& heir : Assets::List(ParentOf(document), true)) {
    if (!std::ranges::count(ExtendedBy(Json(heir)), document)) continue;
    std::vector<std::string> placed;
    AddTemplatesBelow(*Documents::Find(heir).json, placed);
    for (const std::string& path : placed) {
      if (!std::ranges::count(folders, ParentOf(path))) folders.emplace_back(ParentOf(path));
    }
  }
  folders.emplace_back(ParentOf(extends->AsString()));
  std::string meant;
  for (const std::string& folder : folders) {
    for (const std::string& path : Assets::List(folder)) {
      if (meant.empty() && path != extends->AsString() && Documents::IsTree(path) && gives(path)) meant = path;
    }
  }
  ToldBases().try_emplace(document, Documents::Describe(*extends->Place()));
  ThrowAt(*extends,
          fmt::format("{} is another kind of template than the part whose children this object's heirs "
                      "fill ({}){}",
                      extends->AsString(), fmt::join(filled, ", "),
                      meant.empty() ? std::string() : fmt::format(", most likely {}, which has them", meant)));
}

void MergeTree(Json& base, const Json& over) {
  RefuseIdleNulls(base, over);
  for (const auto& [key, value] : over.AsObject()) {
    if (key == "children") {
      if (!value.IsObject()) ThrowAt(value, "expected an object of children by name, found " + value.Dump());
      for (const auto& [name, child] : value.AsObject()) {
        try {
          MergeChild(base, name, child);
        } catch (const ChildFault& fault) {
          // A child, or a path to one, that the object means to take back or write over.
          ThrowIfOfAnotherKind(base, over, [](const Json&) { return true; }, fault.what(), name);
          ThrowIfBaseLacksPath(over, name);
          ThrowIfHeirsFillAnotherKind(base, name);
          throw;
        } catch (const LocatedError& error) {
          // Told at the path key itself, and not at a null of the base that removed what it overrides.
          if (child.Place() && error.place == Documents::Describe(*child.Place())) ThrowIfBaseLacksPath(over, name);
          throw;
        }
      }
    } else if (key != "extends") {
      MergeMember(base, key, value);
    }
  }
}

}  // namespace

void Assets::Mount(const fs::path& folder) {
  GetLibrary().folders.insert(GetLibrary().folders.begin(), folder);
  ++GetLibrary().revision;
}

void Assets::MountDefault() {
  // Installed, everything lies in one folder; in a build tree the sources' content joins what the build has made.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = programFolder.parent_path() / "share" / "tolvenmark";
  if (fs::is_directory(installed)) return Mount(installed);

  for (fs::path folder = programFolder; folder != folder.root_path(); folder = folder.parent_path()) {
    if (!fs::is_directory(folder / "content" / "config")) continue;
    MountBuilt(programFolder);
    return Mount(folder / "content");
  }
  throw ContentError("The game's content was not found near " + programFolder.string());
}

void Assets::Define(const std::string& path, const std::string& jsonText) {
  GetLibrary().definedFiles[path + ".json"] = jsonText;
  GetLibrary().parsedFiles.erase(path);
  ++GetLibrary().revision;
}

std::size_t Assets::ContentRevision() { return GetLibrary().revision; }

void Assets::MountBuilt(const fs::path& folder) {
  Mount(folder);
  GetLibrary().builtFolders.insert(folder);
}

void Assets::AddBuiltFrom(std::string extension, std::vector<std::string> sourceExtensions) {
  GetLibrary().sourcesOf.insert_or_assign(std::move(extension), std::move(sourceExtensions));
}

std::optional<fs::path> Assets::FindFile(std::string_view relativePath) {
  const Library& library = GetLibrary();
  const auto sources = library.sourcesOf.find(fs::path(relativePath).extension().string());
  // Whether a content folder holds a source that the build makes this file from.
  const auto hasSource = [&] {
    return std::ranges::any_of(library.folders, [&](const fs::path& folder) {
      if (library.builtFolders.contains(folder)) return false;
      return std::ranges::any_of(sources->second, [&](const std::string& extension) {
        std::error_code ignored;
        return fs::is_regular_file((folder / relativePath).replace_extension(extension), ignored);
      });
    });
  };
  for (const fs::path& folder : library.folders) {
    std::error_code ignored;
    if (!fs::is_regular_file(folder / relativePath, ignored)) continue;
    // What an earlier build made from a source that the content no longer holds is not part of the content.
    if (library.builtFolders.contains(folder) && sources != library.sourcesOf.end() && !hasSource()) continue;
    return folder / relativePath;
  }
  return std::nullopt;
}

std::string Assets::ReadFile(std::string_view relativePath) {
  const auto& defined = GetLibrary().definedFiles;
  if (const auto found = defined.find(relativePath); found != defined.end()) return found->second;

  ThrowIfClimbs(relativePath);
  // A file that is not there, as one renamed, is told once for all that ask for it; one that is there and fails is
  // damaged.
  const std::optional<fs::path> found = FindFile(relativePath);
  if (!found) {
    ContentError missing(fmt::format("there is no file {}", relativePath));
    missing.missingFile = relativePath;
    throw missing;
  }
  const std::ifstream file(*found, std::ios::binary);
  if (!file) throw ContentError(fmt::format("the file {} cannot be read", relativePath));
  return (std::ostringstream() << file.rdbuf()).str();
}

std::vector<std::string> Assets::ListFiles(std::string_view folder) {
  std::set<std::string> files;
  for (const auto& [file, text] : GetLibrary().definedFiles) {
    if (file.starts_with(std::string(folder) + '/')) files.insert(file);
  }
  for (const fs::path& root : GetLibrary().folders) {
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {files.begin(), files.end()};
}

bool Documents::FollowsToldBase(const std::string& path, std::string_view place) {
  if (ToldBases().empty()) return false;
  try {
    return std::ranges::any_of(ExtendedBy(Json(path)), [&](const std::string& base) {
      const auto told = ToldBases().find(base);
      return told != ToldBases().end() && told->second != place;
    });
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::vector<std::pair<std::string, LocatedError>> Documents::EntriesOfAnotherKind() {
  std::vector<std::pair<std::string, LocatedError>> slips;
  std::vector<std::string> files;
  for (const auto& [path, json] : GetLibrary().parsedFiles) {
    if (path.starts_with("templates/") && json.IsObject()) files.push_back(path);
  }
  // An entry of a bundle, or a template file, by the rule of its kind.
  const auto check = [&](const std::string& document, const std::string& file, const Json& written, auto rule) {
    const Json* extends = written.IsObject() ? written.Find("extends") : nullptr;
    if (!extends || !extends->IsString() || !extends->Place()) return;
    try {
      // As the loader reads it, from the file's folder.
      Json base = *extends;
      MakeAbsolute(base, file);
      if (!IsTree(base.AsString())) return;
      if (std::optional<std::string> fault = rule(document, base.AsString()))
        slips.emplace_back(document, LocatedError(Describe(*extends->Place()), *fault));
    } catch (const std::runtime_error&) {
    }
  };
  for (const std::string& file : files) {
    const Json& json = *FindParsed(file);
    const Json* bundle = json.Find("assets");
    if (!bundle) check(file, file, json, FileOfAnotherKind);
    if (!bundle || !bundle->IsObject()) continue;
    // The defaults' "extends" is that of every entry that does not extend one beside it, which all share its kind:
    // told once, for the bundle, where the defaults write it.
    if (const Json* defaults = json.Find("defaults")) check(file, file, *defaults, DefaultsOfAnotherKind);
    for (const auto& [name, entry] : bundle->AsObject())
      check(fmt::format("{}/{}", file, name), file, entry, EntryOfAnotherKind);
  }
  return slips;
}

namespace {

/// Whether a value names a document, at any depth.
bool Names(const Json& value, std::string_view document) {
  if (value.IsString()) return value.AsString() == document;
  if (value.IsArray())
    return std::ranges::any_of(value.AsArray(), [&](const Json& item) { return Names(item, document); });
  return value.IsObject() &&
         std::ranges::any_of(value.AsObject(), [&](const auto& member) { return Names(member.second, document); });
}

/// Whether the template at a path is made from a document, or holds at any depth a template that is.
bool Reaches(const std::string& path, const std::string& document) {
  try {
    std::vector<std::string> held{path};
    std::ranges::move(Documents::TemplatesBelow(*Documents::Find(path).json), std::back_inserter(held));
    return std::ranges::any_of(held, [&](const std::string& below) {
      return below == document || std::ranges::count(ExtendedBy(Json(below)), document) > 0;
    });
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace

bool Documents::FollowsFromEntry(std::string_view fault, const std::string& entry) {
  // A bundle whose defaults took another kind answers for each of its entries.
  const Json* entries = FindParsed(entry) ? FindParsed(entry)->Find("assets") : nullptr;
  if (entries && entries->IsObject()) {
    return std::ranges::any_of(entries->AsObject(), [&](const auto& named) {
      return FollowsFromEntry(fault, fmt::format("{}/{}", entry, named.first));
    });
  }
  const std::size_t json = fault.find(".json: ");
  if (json == std::string_view::npos) return false;
  std::string document(fault.substr(0, json));
  // An asset that is no template, as the animations of its figure, fails by the entry where the entry names it.
  if (!IsTree(document)) {
    try {
      return IsTree(entry) && Names(ResolveTree(Json(entry)), document);
    } catch (const std::runtime_error&) {
      return false;
    }
  }
  // A fault in a bundle is told at its entry's name.
  const Json* file = FindParsed(document);
  if (file && file->IsObject() && file->Find("assets")) {
    const std::size_t name = json + std::string_view(".json: ").size();
    document += '/' + std::string(fault.substr(name, fault.find(": ", name) - name));
  }
  return document != entry && (Reaches(document, entry) || Reaches(entry, document));
}

std::vector<std::string> Assets::List(std::string_view folder, bool withBases) {
  // A file that cannot be parsed counts as one asset, so that loading it names the fault and the rest still load.
  const auto bundleAt = [](std::string_view path) -> const Json* {
    try {
      const Json* parsed = FindParsed(path);
      return parsed ? parsed->Find("assets") : nullptr;
    } catch (const ContentError&) {
      return nullptr;
    }
  };

  std::vector<std::string> files = ListFiles(folder);
  if (bundleAt(folder)) files.push_back(std::string(folder) + ".json");

  std::vector<std::string> paths;
  for (const std::string& file : files) {
    if (!file.ends_with(".json")) continue;
    const std::string path = file.substr(0, file.rfind('.'));
    if (const Json* bundle = bundleAt(path)) {
      for (const auto& [name, entry] : bundle->AsObject()) paths.push_back(path + '/' + name);
    } else {
      paths.push_back(path);
    }
  }
  if (!withBases) std::erase_if(paths, Documents::IsBase);
  return paths;
}

namespace {

/// How many bundles beside the one of a folder, of those that hold an entry of a name that it holds too, there are,
/// when each gives the entry `name` that it lacks and they are more than one; else 0. Then the entry was dropped from
/// that bundle, more likely than a field that names it, as a rarity from one item of many, strayed.
std::size_t BundlesGiving(std::string_view folder, const Json& bundle, const std::string& name) {
  std::size_t giving = 0;
  for (const std::string& file : Assets::ListFiles(ParentOf(folder))) {
    const std::string_view other = std::string_view(file).substr(0, file.size() - 5);
    if (!file.ends_with(".json") || other == folder || ParentOf(other) != ParentOf(folder)) continue;
    const Json* parsed = nullptr;
    try {
      parsed = FindParsed(other);
    } catch (const ContentError&) {
      continue;
    }
    const Json* entries = parsed && parsed->IsObject() ? parsed->Find("assets") : nullptr;
    if (!entries || !entries->IsObject() ||
        std::ranges::none_of(bundle.AsObject(), [&](const auto& entry) { return entries->Find(entry.first); }))
      continue;
    if (!entries->Find(name)) return 0;
    ++giving;
  }
  return giving > 1 ? giving : 0;
}

}  // namespace

std::vector<std::string> Documents::BundleEntries(const std::string& path) {
  std::vector<std::string> names;
  const Json* json = nullptr;
  try {
    ThrowIfClimbs(path);
    json = FindParsed(path);
  } catch (const ContentError&) {
    return names;
  }
  const Json* held = json ? json->Find("assets") : nullptr;
  if (held && held->IsObject()) {
    for (const auto& [name, entry] : held->AsObject()) names.push_back(path + '/' + name);
  }
  return names;
}

Documents::Document Documents::Find(const std::string& path) {
  ThrowIfClimbs(path);
  const Json* json = FindParsed(path);
  if (json && !json->Find("assets")) return {json, path + ".json"};
  // A bundle is no asset itself, but the file of those it holds, of which one was meant.
  if (std::vector<std::string> names = json ? BundleEntries(path) : std::vector<std::string>(); !names.empty()) {
    constexpr std::size_t Shown = 4;
    const std::size_t more = names.size() > Shown ? names.size() - Shown : 0;
    names.resize(names.size() - more);
    throw ContentError(
        fmt::format("there is no asset \"{}\": its file holds several, of which one is to be named: {}{}", path,
                    fmt::join(names, ", "), more ? fmt::format(" and {} more", more) : ""));
  }

  const std::string_view folder = ParentOf(path);
  const Json* file = folder.empty() ? nullptr : FindParsed(folder);
  if (const Json* bundle = file ? file->Find("assets") : nullptr) {
    const std::string name = path.substr(folder.size() + 1);
    if (const Json* entry = bundle->Find(name)) return {entry, fmt::format("{}.json: {}", folder, name)};
  }
  ContentError missing(fmt::format("there is no asset \"{}\"", path));
  if (const Json* bundle = file ? file->Find("assets") : nullptr; bundle && bundle->IsObject()) {
    const std::string name = path.substr(folder.size() + 1);
    if (const std::size_t beside = BundlesGiving(folder, *bundle, name)) {
      throw LocatedError(fmt::format("{}.json: assets", folder),
                         fmt::format("{}: it has no entry \"{}\", which each of the {} bundles beside it that hold "
                                     "entries of its names gives",
                                     missing.what(), name, beside));
    }
  }
  // Neither its file nor a bundle of its folder is there: the file that would hold it is the bundle, when nothing is
  // below the folder either.
  if (!file && !FindParsed(path)) {
    missing.missingFile = (folder.empty() || !Assets::ListFiles(folder).empty() ? path : std::string(folder)) + ".json";
  }
  throw missing;
}

std::vector<const Json*> Documents::WrittenStrings(std::string_view prefix) {
  std::vector<const Json*> strings;
  std::set<const JsonPlace*> seen;  // a bundle's defaults are merged into each of its entries
  std::function<void(const Json&)> walk = [&](const Json& json) {
    if (json.IsString() && json.AsString().starts_with(prefix) && seen.insert(json.Place()).second) {
      strings.push_back(&json);
    } else if (json.IsArray()) {
      for (const Json& entry : json.AsArray()) walk(entry);
    } else if (json.IsObject()) {
      for (const auto& [key, value] : json.AsObject()) walk(value);
    }
  };
  for (const char* folder : {"config", "templates", "scenes", "levels"}) {
    for (const std::string& file : Assets::ListFiles(folder)) {
      if (!file.ends_with(".json")) continue;
      try {
        if (const Json* json = FindParsed(std::string_view(file).substr(0, file.size() - 5))) walk(*json);
      } catch (const ContentError&) {
      }
    }
  }
  return strings;
}

const Documents::Replaced* Documents::ReplacedList(const JsonPlace& place) {
  const auto found = GetLibrary().replacedLists.find(&place);
  return found != GetLibrary().replacedLists.end() ? &found->second : nullptr;
}

const JsonPlace* Documents::AppendedList(const JsonPlace& place) {
  const auto found = GetLibrary().appendedLists.find(&place);
  return found != GetLibrary().appendedLists.end() ? found->second : nullptr;
}

std::string Documents::Describe(const JsonPlace& place) {
  if (!place.parent) return place.step;
  std::vector<std::string_view> steps;
  const JsonPlace* root = &place;
  for (; root->parent; root = root->parent) steps.push_back(root->step);
  std::ranges::reverse(steps);
  return fmt::format("{}: {}", root->step, fmt::join(steps, "."));
}

const Documents::IdleNull* Documents::IdleNullAt(std::string_view place) {
  const auto found = IdleNulls().find(place);
  return found != IdleNulls().end() ? &found->second : nullptr;
}

const Json* Documents::RemovedBy(const JsonPlace& null) {
  const auto found = RemovedChildren().find(&null);
  return found != RemovedChildren().end() ? &found->second : nullptr;
}

bool Documents::IsBase(std::string_view path) { return path.find("/_") != std::string_view::npos; }

bool Documents::IsTree(std::string_view path) { return path.starts_with("templates/") || path.starts_with("scenes/"); }

Json Documents::ResolveAsset(const Json& json) {
  Json resolved = BaseOf(json, ResolveAsset);
  if (!json.IsString()) {
    RefuseIdleNulls(resolved, json);
    MergeMembers(resolved, json);
  }
  resolved.Erase("extends");
  // An object is written where it stands, whatever it extends: a field it leaves out is missing there.
  if (json.IsObject() && json.Place()) resolved.SetPlace(json.Place());
  return resolved;
}

Json Documents::ResolveTree(const Json& json) {
  Json resolved = BaseOf(json, ResolveTree);
  if (!json.IsString()) MergeTree(resolved, json);
  // A document's root is written in that document, whatever it extends.
  if (json.IsObject() && json.Place() && !json.Place()->parent) resolved.SetPlace(json.Place());
  return resolved;
}

namespace {

/// Whether a document read so far reaches `base` through "extends" and gives a "type" on the way: then the base is
/// there to be extended by documents of their own class, and gives none by design.
bool IsExtendedWithAType(const std::string& base) {
  for (const auto& [path, json] : GetLibrary().parsedFiles) {
    if (!json.IsObject()) continue;
    bool typed = json.Find("type") != nullptr;
    for (const std::string& step : ExtendedBy(json)) {
      if (step == base) {
        if (typed) return true;
        break;
      }
      const Json* stepJson = FindParsed(step);
      typed = typed || (stepJson && stepJson->IsObject() && stepJson->Find("type"));
    }
  }
  return false;
}

}  // namespace

const TypeInfo& Documents::TypeOf(const Json& json, const Json& authored, const std::type_info& fallback,
                                  Reader& reader) {
  const Json* name = json.Find("type");
  if (!name) {
    // A "Type" or an "Extends" would leave the class to guess.
    for (const auto& [key, value] : json.AsObject()) {
      reader.ReadPart(key, value, [&] { ThrowIfMisspelt(key, {"type", "extends"}); });
    }
    const TypeInfo* type = nullptr;
    try {
      type = &Types::Of(fallback);
    } catch (const ContentError&) {
      // The type is given where a chain of "extends" begins: its first base is to blame, once for all its heirs.
      const std::vector<std::string> bases = ExtendedBy(authored);
      if (bases.empty()) throw;
      // Unless the first base is one that documents of their own class extend: then this one's "extends" is wrong.
      const Json* extends = authored.IsObject() ? authored.Find("extends") : nullptr;
      if (extends && extends->Place() && IsExtendedWithAType(bases.back())) {
        throw LocatedError(Documents::Describe(*extends->Place()),
                           fmt::format("{} gives no type, and nor does this; the documents that extend it give their "
                                       "own, and {} is abstract or not registered",
                                       bases.back(), TypeName(fallback)));
      }
      throw LocatedError(fmt::format("{}: type: missing, here and in what extends it; {} is abstract or not registered",
                                     Find(bases.back()).origin, TypeName(fallback)));
    }
    type->isAuthored = true;
    return *type;
  }
  const TypeInfo* type = nullptr;
  reader.ReadPart("type", *name, [&] {
    if (!name->IsString()) throw ContentError("expected the name of a class, found " + name->Dump());
    type = &Types::Named(name->AsString());
  });
  return *type;
}

void Documents::CheckFits(const Object& object, const Json& authored, const std::type_info& expected,
                          bool (*fits)(const Object&), Reader& reader, std::string_view folder) {
  if (!fits || fits(object)) return;
  const std::pair<std::string, std::string> names = Types::NamesApart(expected, typeid(object));
  const std::string& aExpected = names.first;
  const std::string& aFound = names.second;
  // An object written over a reference extends the asset that the reference names, which is of its class by its own
  // file: the reference is wrong, and is refused as it is where the object is left out, once for both.
  if (const Json* extends = authored.IsObject() && !authored.Find("type") ? authored.Find("extends") : nullptr;
      extends && extends->Place() && GetLibrary().referencesWrittenOver.contains(extends->Place())) {
    ThrowAt(*extends, fmt::format("expected {}, found {}", aExpected, aFound));
  }
  // The class comes from the first document of the chain that gives a "type": the "extends" that reaches it is wrong.
  // Not past a document of another file that is no base, as a biome that levels name: that one is right as it is, and
  // the "extends" that reached it is wrong.
  const Json* extending = &authored;
  if (authored.IsObject() && !authored.Find("type")) {
    for (const std::string& base : ExtendedBy(authored)) {
      const Json& json = *Find(base).json;
      const bool leavesFolder = !folder.empty() && !(base.starts_with(folder) && base[folder.size()] == '/');
      const bool leavesFile =
          extending->Place() && json.Place() && !IsBase(base) && FileOf(*extending->Place()) != FileOf(*json.Place());
      if ((json.IsObject() && json.Find("type")) || leavesFolder || leavesFile) break;
      extending = &json;
    }
  }
  const Json* extends = extending->IsObject() && !extending->Find("type") ? extending->Find("extends") : nullptr;
  if (extends && extends->IsString()) {
    ThrowAt(*extends, fmt::format("{} is {}, where {} is expected", extends->AsString(), aFound, aExpected));
  }
  const Json* type = authored.IsObject() ? authored.Find("type") : nullptr;
  reader.ReadPart("type", type ? *type : authored,
                  [&] { throw ContentError(fmt::format("expected {}, found {}", aExpected, aFound)); });
}

void Documents::CheckBaseClass(const Json& authored, const std::string& className, const FieldList& fields,
                               const Object& object) {
  // The document of the chain that gives the class is the one whose "extends" chose the base, for all its heirs.
  const Json* typed = &authored;
  const std::vector<std::string> chain = ExtendedBy(authored);
  for (auto base = chain.begin(); typed->IsObject() && !typed->Find("type") && base != chain.end(); ++base) {
    typed = Find(*base).json;
  }
  const Json* type = typed->IsObject() ? typed->Find("type") : nullptr;
  const Json* extends = type ? typed->Find("extends") : nullptr;
  if (!extends || !extends->IsString()) return;
  // The base's class is the first that its chain gives, and the "extends" that reaches it the last of the chain's.
  std::string baseClass;
  const Json* reaching = extends;
  // The documents of the chain whose "extends" is the one reaching the base's class, and that base.
  std::string reachingFrom, reachedBase;
  const std::vector<std::string> bases = ExtendedBy(*typed);
  for (std::size_t i = 0; i < bases.size(); ++i) {
    const Json& json = *Find(bases[i]).json;
    if (const Json* baseType = json.IsObject() ? json.Find("type") : nullptr; baseType && baseType->IsString()) {
      baseClass = baseType->AsString();
      reachedBase = bases[i];
      break;
    }
    if (const Json* further = json.IsObject() ? json.Find("extends") : nullptr; further && further->IsString()) {
      reaching = further;
      reachingFrom = bases[i];
    }
  }
  if (baseClass.empty() || (type->IsString() && baseClass == type->AsString())) return;
  const Json base = ResolveAsset(*Find(extends->AsString()).json);
  for (const auto& [key, value] : base.AsObject()) {
    const std::string_view name = std::string_view(key).substr(0, key.size() - (key.ends_with('+') ? 1 : 0));
    if (name == "type" || name == "assetName" || fields.Has(name)) continue;
    // A base that gives no class of its own is shared by heirs of its kind: where its own "extends" takes in another
    // class, that is the slip, once for all of them; unless the templates beside it take that class too, as a level
    // made from the levels' base, when the heir's "extends" is.
    if (reaching != extends && !SiblingsOf(reachingFrom, reachedBase).takeBase) {
      ThrowAt(*reaching,
              fmt::format("{} is {}, of another class than this base's heirs, such as {}", reaching->AsString(),
                          Types::WithArticle(baseClass), Types::WithArticle(className)));
    }
    ThrowAt(*extends, fmt::format("{} is {}, where {} is expected", extends->AsString(), Types::WithArticle(baseClass),
                                  Types::WithArticle(className)));
  }
  // Every member fits, but the base gives itself a class that this one is not of, over a base of its own: it makes
  // that base another kind, as the wood mills' base makes the buildings' one, which this document most likely meant.
  const Json& ofBase = *Find(extends->AsString()).json;
  const Json* further = reachedBase == bases.front() ? ofBase.Find("extends") : nullptr;
  if (!further || !further->IsString()) return;
  const TypeInfo* baseType = nullptr;
  try {
    baseType = &Types::Named(baseClass);
  } catch (const ContentError&) {
    return;
  }
  if (baseType->isA && !baseType->isA(object)) {
    ThrowAt(*extends,
            fmt::format("{} is {}, where {} is expected; {}, which it extends, may be meant", extends->AsString(),
                        Types::WithArticle(baseClass), Types::WithArticle(className), further->AsString()));
  }
}

bool Documents::IsOfDefaults(const JsonPlace* place) {
  while (place && place->parent) place = place->parent;
  return place && place->step.ends_with(": defaults");
}

namespace {

std::string DocumentPathOf(const JsonPlace& root);

/// The class that a document's chain of "extends" gives it first, or empty.
std::string ClassGiven(const std::string& path) {
  try {
    const Json* json = Documents::Find(path).json;
    std::vector<std::string> chain = ExtendedBy(*json);
    for (auto base = chain.begin(); json && json->IsObject(); json = Documents::Find(*base++).json) {
      if (const Json* type = json->Find("type"); type && type->IsString()) return type->AsString();
      if (base == chain.end()) break;
    }
  } catch (const ContentError&) {
  }
  return {};
}

/// An entry of a bundle that gives no class of its own, whose "extends" takes one from another file that lacks fields
/// the bundle's defaults write, where every entry beside it is of one class that has them, as an item made from a wave
/// reward among items: that "extends" is the slip, and not the defaults that the rest take as they are.
void ThrowIfLeavesSiblingsClass(const Json& authored, const Json& reaching, const std::string& className,
                                const FieldList& fields) {
  if (authored.Find("type") || !authored.Place() || !reaching.IsString() || !reaching.Place() ||
      Documents::IsOfDefaults(reaching.Place()) ||
      ParentOf(reaching.AsString()) == Documents::FileOf(*authored.Place()))
    return;
  std::vector<std::string> lacked;
  for (const auto& [key, value] : authored.AsObject()) {
    const std::string name = key.substr(0, key.size() - (key.ends_with('+') ? 1 : 0));
    if (Documents::IsOfDefaults(value.Place()) && name != "extends" && !fields.Has(name)) lacked.push_back(name);
  }
  if (lacked.empty()) return;
  const std::string file(Documents::FileOf(*authored.Place()));
  const JsonPlace* root = authored.Place();
  while (root->parent) root = root->parent;
  const std::string own = DocumentPathOf(*root);
  std::set<std::string> classes;
  for (const std::string& sibling : Documents::BundleEntries(file)) {
    if (sibling != own) classes.insert(ClassGiven(sibling));
  }
  if (classes.size() != 1 || classes.begin()->empty() || *classes.begin() == className) return;
  const TypeInfo* theirs = nullptr;
  const TypeInfo* found = nullptr;
  try {
    theirs = &Types::Named(*classes.begin());
    found = &Types::Named(className);
  } catch (const ContentError&) {
    return;
  }
  const std::shared_ptr<Object> probe(theirs->create(), FreeAtFrameEnd);
  const FieldList theirFields = theirs->fields(*probe);
  if (!std::ranges::all_of(lacked, [&](const std::string& name) { return theirFields.Has(name); })) return;
  const auto [aExpected, aFound] = Types::NamesApart(*theirs->type, *found->type);
  ThrowAt(reaching, fmt::format("{} is {}, where {} is expected, as the entries beside it are, whose {} the file's "
                                "defaults write",
                                reaching.AsString(), aFound, aExpected, fmt::join(lacked, " and ")));
}

}  // namespace

void Documents::CheckDefaultsClass(const Json& authored, const std::string& className, const FieldList& fields) {
  if (!authored.IsObject()) return;
  // An entry that extends a sibling takes the class that the sibling took, and one that extends a document of another
  // file the class of that document, through the "extends" that reached it.
  const Json* type = authored.Find("type");
  const Json* typed = &authored;
  const Json* reaching = nullptr;
  const std::vector<std::string> chain = type ? std::vector<std::string>() : ExtendedBy(authored);
  for (auto base = chain.begin(); !type && base != chain.end(); ++base) {
    reaching = typed->IsObject() ? typed->Find("extends") : nullptr;
    typed = Find(*base).json;
    type = typed && typed->IsObject() ? typed->Find("type") : nullptr;
  }
  if (const Json* extends = authored.Find("extends"); type && type->IsString() && extends)
    ThrowIfLeavesSiblingsClass(authored, *extends, className, fields);
  if (!type || !type->IsString() || !IsOfDefaults(type->Place())) return;
  const std::vector<std::string> known = fields.Names();
  std::vector<std::string> unknown;
  for (const auto& [key, value] : authored.AsObject()) {
    const std::string_view name = std::string_view(key).substr(0, key.size() - (key.ends_with('+') ? 1 : 0));
    if (name == "type" || name == "assetName" || name == "extends" || IsOfDefaults(value.Place())) continue;
    // A field of the class, or one misspelt from one, says that the class is the one meant.
    if (fields.Has(name) || !Nearest(name, known).empty()) return;
    unknown.emplace_back(name);
  }
  if (unknown.empty()) return;
  const std::string entry = authored.Place() ? Describe(*authored.Place()) : std::string();
  const std::string writer = entry.substr(entry.rfind(": ") == std::string::npos ? 0 : entry.rfind(": ") + 2);
  // A document of another file that writes fields of its class has the class it means: the "extends" that took it is
  // the slip, once for the entries that share it.
  const bool typedWritesItsClass =
      typed != &authored && std::ranges::any_of(typed->AsObject(), [&](const auto& member) {
        return fields.Has(member.first) && !IsOfDefaults(member.second.Place());
      });
  if (typedWritesItsClass && reaching && reaching->IsString() && reaching->Place() &&
      FileOf(*reaching->Place()) != FileOf(*type->Place())) {
    ThrowAt(*reaching, fmt::format("{} is {}, which has no field {}, which {} writes", reaching->AsString(),
                                   Types::WithArticle(className), fmt::join(unknown, ", "), writer));
  }
  ThrowAt(*type, fmt::format("{} has no field {}, which {} writes; there are: {}", className, fmt::join(unknown, ", "),
                             writer, fmt::join(known, ", ")));
}

void Documents::CheckOwnClass(const Json& authored, const std::string& className, const FieldList& fields,
                              bool (*fits)(const Object&)) {
  const Json* type = authored.IsObject() ? authored.Find("type") : nullptr;
  if (!type || !type->IsString() || !type->Place() || IsOfDefaults(type->Place())) return;
  std::vector<std::string> written;
  std::vector<std::string> unknown;
  for (const auto& [key, value] : authored.AsObject()) {
    const std::string name = key.substr(0, key.size() - (key.ends_with('+') ? 1 : 0));
    if (name == "type" || name == "assetName" || name == "extends" || IsOfDefaults(value.Place())) continue;
    written.push_back(name);
    if (fields.Has(name)) continue;
    // One misspelt from a field of the class is told as that.
    if (!Nearest(name, fields.Names()).empty()) return;
    unknown.push_back(name);
  }
  if (unknown.empty()) return;
  std::vector<std::string> fitting;
  for (const TypeInfo* other : Types::All()) {
    if (other->name == className) continue;
    const std::shared_ptr<Object> object(other->create(), FreeAtFrameEnd);
    if (fits && !fits(*object)) continue;
    const FieldList otherFields = other->fields(*object);
    if (std::ranges::all_of(written, [&](const std::string& name) { return otherFields.Has(name); })) {
      fitting.push_back(Types::ContentName(*other->type));
    }
  }
  if (fitting.empty()) return;
  std::ranges::sort(fitting);
  ThrowAt(*type,
          fmt::format("the class {} has no field {}; {} {} every field written here", className,
                      fmt::join(unknown, ", "), fmt::join(fitting, " and "), fitting.size() == 1 ? "has" : "have"));
}

namespace {

/// The path of the document whose root was written at a place with no parent: "file.json" or "file.json: entry".
std::string DocumentPathOf(const JsonPlace& root) {
  const std::string& origin = root.step;
  const std::size_t json = origin.find(".json");
  if (json == std::string::npos) return {};
  const std::size_t colon = origin.find(": ", json);
  return origin.substr(0, json) + (colon == std::string::npos ? "" : '/' + origin.substr(colon + 2));
}

}  // namespace

namespace {

/// The child of a tree written in `parent` whose place takes the step, or null.
const Json* ChildWritten(const Json& parent, std::string_view step) {
  const Json* children = parent.IsObject() ? parent.Find("children") : nullptr;
  if (!children || !children->IsObject()) return nullptr;
  for (const auto& [name, child] : children->AsObject()) {
    std::string own = name;
    std::ranges::replace(own, '/', '.');
    if (own == step) return &child;
  }
  return nullptr;
}

/// The value written at a place: a document's root, a child of a tree, a member or an element.
const Json* ValueWrittenAt(const JsonPlace& place) {
  if (!place.parent) {
    const std::string path = DocumentPathOf(place);
    try {
      return path.empty() ? nullptr : Documents::Find(path).json;
    } catch (const ContentError&) {
      return nullptr;
    }
  }
  const Json* parent = ValueWrittenAt(*place.parent);
  if (!parent) return nullptr;
  if (parent->IsArray()) {
    const auto& elements = parent->AsArray();
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (std::to_string(i) == place.step) return &elements[i];
    }
    return nullptr;
  }
  if (const Json* child = ChildWritten(*parent, place.step)) return child;
  return parent->IsObject() ? parent->Find(place.step) : nullptr;
}

}  // namespace

const Json* Documents::WrittenAt(const JsonPlace& place) {
  if (!place.parent) return ValueWrittenAt(place);
  const Json* parent = ValueWrittenAt(*place.parent);
  if (const Json* child = parent ? ChildWritten(*parent, place.step) : nullptr) return child;
  // A tree written in place in a field, as a level's decoration, is found by the field's key.
  const Json* value = ValueWrittenAt(place);
  return value && value->IsObject() ? value : nullptr;
}

std::string Documents::KindSlip::Describe(const std::string& need) const {
  if (isInPlace && byDefaults) {
    return fmt::format("{} is a template of another kind than these templates need, as {} beside their bundle is: {}",
                       extends->AsString(), siblingBase, need);
  }
  if (isInPlace) {
    return fmt::format("{} is a template of another kind than this object needs, as {}{} is: {}", extends->AsString(),
                       siblingBase, isBeside ? " beside it" : "", need);
  }
  if (siblingBase.empty()) {
    return fmt::format("{} beside this template is a kind of its own and no base: {}", extends->AsString(), need);
  }
  return fmt::format("{} is of another kind than the templates beside this one, whose kind {} gives: {}",
                     extends->AsString(), siblingBase, need);
}

namespace {

/// The child of a tree reached through the children that the steps take, as places name them; the tree itself for
/// none; or null.
const Json* ChildAlong(const Json& tree, const std::vector<std::string>& steps) {
  const Json* at = &tree;
  for (const std::string& step : steps) {
    at = ChildWritten(*at, step);
    if (!at) return nullptr;
  }
  return at;
}

/// What is tried leaves no trace in what the loader remembers of the content as it is.
struct LeaveNoTrace {
  std::vector<std::string> resolving = std::exchange(Resolving(), {});
  std::set<const JsonPlace*> tookBack = NullsThatTookBack();
  std::unordered_map<const JsonPlace*, Json> removed = RemovedChildren();
  std::set<const JsonPlace*> writtenOver = GetLibrary().referencesWrittenOver;
  std::map<const JsonPlace*, Documents::Replaced> replaced = GetLibrary().replacedLists;
  LeaveNoTrace() = default;
  LeaveNoTrace(const LeaveNoTrace&) = delete;
  LeaveNoTrace& operator=(const LeaveNoTrace&) = delete;
  /// Forgets what a try left, such as a null that took back what another base gives.
  void Forget() const {
    GetLibrary().referencesWrittenOver = writtenOver;
    GetLibrary().replacedLists = replaced;
    NullsThatTookBack() = tookBack;
    RemovedChildren() = removed;
  }
  ~LeaveNoTrace() {
    Forget();
    Resolving() = std::move(resolving);
    Swapped() = {};
    Trying() = false;
  }
};

/// Whether the tree that writes `over` in place fails to build with the `null` in it let be, as though it took back
/// what it names: a field of the tree asks the object for more than the template it names gives.
bool IsAskedOfObject(const Json& over, const JsonPlace& null) {
  if (Trying() || !over.Place()) return false;
  const JsonPlace* root = over.Place();
  while (root->parent) root = root->parent;
  const Json* holder = Documents::WrittenAt(*root);
  if (!holder) return false;
  const LeaveNoTrace leave;
  Trying() = true;
  NullsThatTookBack().insert(&null);
  try {
    return !Documents::Builds(Documents::ResolveTree(*holder));
  } catch (const std::runtime_error&) {
    return false;
  }
}

/// The components that a template gives, on it and its children: a template of the same kind gives the same ones, as a
/// small button does a button's. A list of rows is of another kind than a grid, though both scroll.
std::set<std::string> ComponentsGiven(const std::string& path) {
  std::set<std::string> components;
  const auto add = [&](const auto& self, const Json& object, const std::string& at) -> void {
    if (!object.IsObject()) return;
    for (const auto& [key, value] : object.AsObject()) {
      if (std::isupper(static_cast<unsigned char>(key[0]))) components.insert(at + key);
    }
    const Json* children = object.Find("children");
    if (!children || !children->IsObject()) return;
    for (const auto& [name, child] : children->AsObject()) self(self, child, at + name + '/');
  };
  add(add, Documents::ResolveTree(Json(path)), "");
  return components;
}

std::function<void(const Json&)>& TreeBuilder() {
  static auto* build = new std::function<void(const Json&)>;  // never destroyed, as Resolving
  return *build;
}

/// An object of the content as written that uses a template: by a field of its components, or by its "extends".
struct User {
  const Json* object = nullptr;
  bool byField = false;
};

/// The objects of a document as written that use the template at a path.
void AddUsers(const Json& json, const Json& owner, const std::string& path, std::vector<User>& users) {
  if (json.IsArray()) {
    for (const Json& entry : json.AsArray()) AddUsers(entry, entry.Find("extends") ? entry : owner, path, users);
  }
  if (!json.IsObject()) return;
  for (const auto& [key, value] : json.AsObject()) {
    if (value.IsString() && (value.AsString() == path || value.AsString().starts_with(path + '#'))) {
      users.push_back(key == "extends" ? User{&json, false} : User{&owner, true});
    } else if (key == "children" && value.IsObject()) {
      for (const auto& [name, child] : value.AsObject()) AddUsers(child, child, path, users);
    } else if (key != "children") {
      AddUsers(value, owner, path, users);
    }
  }
}

/// Whether an object of the content other than those of `chain` uses the template at a path, and builds as it is: a
/// field that names the template, whose need is then met; or, with `heirs`, an object in a tree made from it (a
/// template that others extend in turn is no proof, since its own users may need what it lacks). With `all`, whether
/// there is one and every one builds. With `apartFrom`, a file's path, only the objects of other files count: those
/// written beside the object asked about share its fate under a rule of their whole tree, such as an owner's list.
bool ServesAnother(const std::string& path, const std::vector<const Json*>& chain, bool heirs, bool all = false,
                   std::string_view apartFrom = {}, bool settingsOnly = false) {
  if (!TreeBuilder()) return false;
  const std::string quoted = path.substr(path.rfind('/') + 1) + '"';
  std::vector<std::string> files;
  for (const std::string_view folder : {"config", "levels", "scenes", "templates"}) {
    std::ranges::move(Assets::ListFiles(folder), std::back_inserter(files));
  }
  bool served = false;
  for (const std::string& file : files) {
    if (!file.ends_with(".json") || (!apartFrom.empty() && file == fmt::format("{}.json", apartFrom))) continue;
    try {
      if (Assets::ReadFile(file).find(quoted) == std::string::npos) continue;
      const Json* json = FindParsed(std::string_view(file).substr(0, file.size() - 5));
      if (!json || !json->IsObject()) continue;
      std::vector<User> users;
      if (const Json* bundle = json->Find("assets"); bundle && bundle->IsObject()) {
        for (const auto& [name, entry] : bundle->AsObject()) AddUsers(entry, entry, path, users);
      } else {
        AddUsers(*json, *json, path, users);
      }
      for (const User& user : users) {
        const bool inTree = user.object->Place() && user.object->Place()->parent;
        if (std::ranges::count(chain, user.object) || (!user.byField && !(heirs && inTree))) continue;
        // A setting's field names a template that the game builds whole, as a hero's look between levels: the
        // template serves it when it builds alone.
        const bool bySetting = user.byField && file.starts_with("config/");
        if (settingsOnly && !bySetting) continue;
        try {
          TreeBuilder()(Documents::ResolveTree(settingsOnly ? Json(path) : *user.object));
          if (!all) return true;
          served = true;
        } catch (const std::runtime_error&) {
          if (all) return false;
        }
      }
    } catch (const std::runtime_error&) {
    }
  }
  return served;
}

}  // namespace

bool Documents::ServesASetting(const std::string& path) { return ServesAnother(path, {}, false, false, {}, true); }

std::vector<const Json*> Documents::MadeFrom(const Json* document) {
  std::vector<const Json*> chain;
  for (const Json* json = document; json && chain.size() < 64;) {
    chain.push_back(json);
    const Json* extends = json->IsObject() ? json->Find("extends") : nullptr;
    try {
      json = extends && extends->IsString() ? Find(extends->AsString()).json : nullptr;
    } catch (const ContentError&) {
      json = nullptr;
    }
  }
  return chain;
}

void Documents::SetTreeBuilder(std::function<void(const Json&)> build) { TreeBuilder() = std::move(build); }

bool Documents::Builds(const Json& resolved) {
  try {
    if (TreeBuilder()) TreeBuilder()(resolved);
    return static_cast<bool>(TreeBuilder());
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::string_view Documents::FileOf(const JsonPlace& place) {
  const JsonPlace* root = &place;
  while (root->parent) root = root->parent;
  const std::string_view step = root->step;
  return step.substr(0, step.find(".json"));
}

std::optional<std::string> Documents::AskedAcrossFiles(const std::vector<std::string>& askers, std::string_view ask,
                                                       std::size_t fewestFiles) {
  std::set<std::string_view> files;
  for (const std::string& asker : askers) files.insert(std::string_view(asker).substr(0, asker.find(':')));
  if (askers.empty() || files.size() < fewestFiles) return std::nullopt;
  constexpr std::size_t Shown = 3;
  const std::size_t more = askers.size() > Shown ? askers.size() - Shown : 0;
  // One field asks, where several ask.
  const std::string verb = askers.size() == 1 ? fmt::format("{}s{}", ask.substr(0, ask.find(' ')),
                                                            ask.substr(std::min(ask.find(' '), ask.size())))
                                              : std::string(ask);
  return fmt::format("{} field{} of {} file{} {}: {}{}", askers.size(), askers.size() == 1 ? "" : "s", files.size(),
                     files.size() == 1 ? "" : "s", verb, fmt::join(askers | std::views::take(Shown), "; "),
                     more ? fmt::format("; and {} more", more) : "");
}

const Json* Documents::ExtendsOfSibling(std::string_view document) {
  const std::string_view folder = ParentOf(document);
  const auto isBundle = [](std::string_view path) {
    const Json* file = FindParsed(path);
    return !file || !file->IsObject() || file->Find("assets");
  };
  if (!IsTree(document) || isBundle(document)) return nullptr;
  const Json* extends = Find(std::string(document)).json->Find("extends");
  if (!extends || !extends->IsString() || !extends->Place()) return nullptr;
  const std::string& base = extends->AsString();
  return ParentOf(base) == folder && !IsBase(base) && IsTree(base) && !isBundle(base) ? extends : nullptr;
}

std::optional<std::string> Documents::BaseMeantBeside(std::string_view document) {
  const Json* own = Find(std::string(document)).json;
  const Json* children = own->IsObject() ? own->Find("children") : nullptr;
  if (!children || !children->IsObject()) return std::nullopt;
  std::set<std::string> written;
  for (const auto& [key, child] : children->AsObject()) written.insert(key.substr(0, key.find('/')));
  std::set<std::string> bases;
  for (const std::string& sibling : Assets::List(ParentOf(document))) {
    const std::string* base = sibling == document ? nullptr : ExtendsOf(*Find(sibling).json);
    if (base && IsBase(*base) && IsTree(*base)) bases.insert(*base);
  }
  std::optional<std::string> meant;
  std::ptrdiff_t most = 0;
  bool tied = false;
  for (const std::string& base : bases) {
    std::ptrdiff_t held = 0;
    try {
      const Json resolved = ResolveTree(*Find(base).json);
      const Json* had = resolved.Find("children");
      if (had && had->IsObject())
        held = std::ranges::count_if(written, [&](const std::string& key) { return had->Find(key) != nullptr; });
    } catch (const std::runtime_error&) {
      continue;
    }
    if (held > most) {
      meant = base;
      most = held;
      tied = false;
    } else if (held == most && held > 0) {
      tied = true;
    }
  }
  return tied ? std::nullopt : meant;
}

namespace {

/// The templates that the objects written in place below a tree's root extend, or name as a child, nearest first.
void AddTemplatesBelow(const Json& object, std::vector<std::string>& templates) {
  const Json* children = object.IsObject() ? object.Find("children") : nullptr;
  if (!children || !children->IsObject()) return;
  for (const auto& [name, child] : children->AsObject()) {
    const Json* extends = child.IsString() ? &child : child.IsObject() ? child.Find("extends") : nullptr;
    if (extends && extends->IsString() && Documents::IsTree(extends->AsString()) &&
        !std::ranges::count(templates, extends->AsString()))
      templates.push_back(extends->AsString());
    AddTemplatesBelow(child, templates);
  }
}

}  // namespace

std::vector<std::string> Documents::TemplatesBelow(const Json& tree) {
  std::vector<std::string> templates;
  AddTemplatesBelow(tree, templates);
  std::vector<std::string> documents;
  const auto add = [&](const std::string& path) {
    if (IsTree(path) && !std::ranges::count(documents, path)) documents.push_back(path);
  };
  if (const Json* base = tree.IsObject() ? tree.Find("extends") : nullptr; base && base->IsString())
    add(base->AsString());
  for (const std::string& path : std::vector(templates)) add(path);
  for (std::size_t i = 0; i < documents.size(); ++i) {
    const Json* json = nullptr;
    try {
      json = Find(std::string(documents[i])).json;
    } catch (const ContentError&) {
      continue;
    }
    if (const Json* base = json->IsObject() ? json->Find("extends") : nullptr; base && base->IsString())
      add(base->AsString());
    const std::size_t known = templates.size();
    AddTemplatesBelow(*json, templates);
    for (const std::string& path : std::vector(templates.begin() + static_cast<std::ptrdiff_t>(known), templates.end()))
      add(path);
  }
  return templates;
}

std::optional<Documents::KindSlip> Documents::ExtendsOfAnotherKind(const Json& authored,
                                                                   const std::function<bool(const Json&)>& meets,
                                                                   std::string_view component) {
  bool& trying = Trying();  // a base tried in turn may fail the same way: it is not searched again
  if (trying) return std::nullopt;
  // A child that a document writes without an "extends" of its own, over one that it means to inherit, takes its kind
  // from that document: the rule is tried on the child as the document, with another base, resolves it.
  const Json* subject = &authored;
  std::vector<std::string> steps;
  if (authored.IsObject() && !authored.Find("extends") && authored.Place() && authored.Place()->parent) {
    const JsonPlace* root = authored.Place();
    for (; root->parent; root = root->parent) steps.push_back(root->step);
    std::ranges::reverse(steps);
    const Json* holder = WrittenAt(*root);
    if (holder && ChildAlong(*holder, steps) == &authored) {
      subject = holder;
    } else {
      steps.clear();
    }
  }
  const auto resolve = [&]() -> std::optional<Json> {
    Json resolved = ResolveTree(*subject);
    const Json* child = ChildAlong(resolved, steps);
    return child ? std::optional<Json>(*child) : std::nullopt;
  };
  std::vector<std::string> writers;
  if (subject->Place() && !subject->Place()->parent) writers.push_back(DocumentPathOf(*subject->Place()));
  const std::vector<std::string> chain = ExtendedBy(*subject);
  // A chain through a document that is not there, such as a bundle's file named for one of its templates, fails by
  // that, which is told where its "extends" was written, in a base perhaps, once: no other base is tried for it.
  for (const std::string& document : chain) {
    try {
      Find(document);
    } catch (const ContentError&) {
      return std::nullopt;
    }
  }
  writers.insert(writers.end(), chain.begin(), chain.end());
  const auto writes = [&](const std::string& document) {
    const Json* json = document.empty() ? nullptr : ChildAlong(*Find(document).json, steps);
    return json && json->IsObject() && json->Find(component);
  };
  // Objects written in place answer for a component's rule unless a template that they are made from writes it.
  const bool inPlaceAnswer = component.empty() || std::ranges::none_of(chain, writes);
  // A template of the chain that writes the component itself answers for its rule, with what it extends: one above it
  // lends it nothing.
  if (!component.empty()) {
    for (auto writer = writers.rbegin(); writer != writers.rend(); ++writer) {
      if (writes(*writer)) {
        writers.erase(writers.begin(), std::prev(writer.base()));
        break;
      }
    }
  }
  // What is tried leaves no trace in what the loader remembers of the content as it is.
  const LeaveNoTrace leave;
  trying = true;
  // The objects that meet the rule with another base, but as they are serve another object: the one that names them
  // mistook their kind. Being made from one of them does not make a template of the kind of those beside it.
  std::vector<std::string> serving;
  std::vector<const Json*> users{&authored};
  for (const std::string& writer : writers) {
    if (!writer.empty()) users.push_back(Find(writer).json);
  }
  // A base below the template that an object written in place names is right when every other object made from the
  // templates beside it that extend it builds, as the buy buttons' base is wherever else they are used: the object took
  // the template that it names for another kind, as a stat made a buy button.
  const bool isInPlace = subject->Place() && subject->Place()->parent && !chain.empty();
  const auto heirsServe = [&](const std::string& base) {
    std::vector<std::string> heirs;
    for (const std::string& other : Assets::List(ParentOf(base))) {
      if (other != base && std::ranges::count(ExtendedBy(Json(other)), base)) heirs.push_back(other);
    }
    return !heirs.empty() &&
           std::ranges::all_of(heirs, [&](const std::string& heir) { return ServesAnother(heir, users, true, true); });
  };
  // Whether an entry of a bundle makes an object from the template at a path, through its "extends".
  const auto isMadeBeside = [](const Json& bundle, const std::string& path) {
    std::vector<User> beside;
    for (const auto& [name, entry] : bundle.AsObject()) AddUsers(entry, entry, path, beside);
    return std::ranges::any_of(beside, [](const User& user) { return !user.byField; });
  };
  // The deepest first: a base that its heirs share is where their kind went astray. But a template file made from a
  // base beside it that none of the templates beside it is made from, and that objects written in place elsewhere
  // are made from as it is, left its siblings' kind by its own "extends", as a window made from the buttons' base:
  // the bases up its chain are right for the objects that they are made for. The nearest such file is tried first.
  const auto leavesSiblings = [&](const std::string& writer) {
    const Json* folder = writer.empty() ? nullptr : FindParsed(ParentOf(writer));
    if (writer.empty() || !IsTree(writer) || (folder && folder->Find("assets"))) return false;
    const std::string* base = ExtendsOf(*Find(writer).json);
    if (!base || ParentOf(*base) != ParentOf(writer) || !IsBase(*base) || !TakesAnotherKind(writer, *base))
      return false;
    const bool served = ServesAnother(*base, users, true);
    leave.Forget();
    return served;
  };
  std::vector<std::vector<std::string>::reverse_iterator> walk;
  for (auto writer = writers.rbegin(); writer != writers.rend(); ++writer) walk.push_back(writer);
  const auto leaving = std::find_if(walk.rbegin(), walk.rend(), [&](auto writer) { return leavesSiblings(*writer); });
  const std::string* leaver = leaving != walk.rend() ? &**leaving : nullptr;
  if (leaver) std::rotate(walk.begin(), std::prev(leaving.base()), leaving.base());
  for (const auto& writer : walk) {
    if (writer->empty() || !IsTree(*writer)) continue;
    const Json* document = Find(*writer).json;
    const Json* extends = document->IsObject() ? document->Find("extends") : nullptr;
    if (!extends || !extends->IsString() || !extends->Place()) continue;
    const std::string_view folder = ParentOf(*writer);
    // What the others extend, and else the others themselves, the bases of a bundle too.
    std::vector<std::string> siblings = Assets::List(folder);
    const Json* bundle = FindParsed(folder) ? FindParsed(folder)->Find("assets") : nullptr;
    if (bundle) {
      for (const auto& [name, entry] : bundle->AsObject()) {
        if (name.starts_with('_')) siblings.push_back(fmt::format("{}/{}", folder, name));
      }
    }
    std::erase_if(siblings, [&](const std::string& sibling) {
      return sibling == *writer || ParentOf(sibling) != folder || std::ranges::count(serving, sibling) ||
             std::ranges::count(ExtendedBy(Json(sibling)), *writer);
    });
    // One that extends what one of them is made from is of their kind, and so is one made from a base beside it,
    // which is there to be extended. A template file beside it is a kind only when another is made from it too, as a
    // window made of the settings alone took another window for a base; the entries of a bundle are made from each
    // other, as a round button from the icon button. An entry made from what an entry beside it is made from only
    // further down, as a stock from the bar that the stocks' base extends through a progress bar, skips the parts that
    // their kind adds, and is not yet of it. A template file made from an entry of a bundle beside it, as a slider
    // from the bar, is of the folder's kind; an entry made from what a base beside it holds, as a sample from the item
    // frame that the slots' base holds as their tile, is of its bundle's.
    const std::size_t itself = bundle ? 0 : 1;
    const std::size_t depth = bundle ? 2 : std::numeric_limits<std::size_t>::max();
    const std::string_view kit = ParentOf(extends->AsString());
    const Json* kitFile = bundle ? nullptr : FindParsed(kit);
    const auto holds = [&](const std::string& sibling) {
      std::vector<std::string> parts;
      AddTemplatesBelow(*Find(sibling).json, parts);
      return std::ranges::count(parts, extends->AsString()) > 0;
    };
    if ((kit == folder && IsBase(extends->AsString()) && &*writer != leaver) ||
        (ParentOf(kit) == folder && kitFile && kitFile->IsObject() && kitFile->Find("assets")) ||
        std::ranges::any_of(siblings, [&](const std::string& sibling) {
          return std::ranges::count(ExtendedBy(Json(sibling)) | std::views::drop(itself) | std::views::take(depth),
                                    extends->AsString()) > 0 ||
                 (bundle && IsBase(sibling) && holds(sibling));
        }))
      continue;
    std::vector<std::string> bases;
    const auto tryBase = [&](const std::string& base) {
      if (base != extends->AsString() && base != *writer && !std::ranges::count(bases, base) &&
          !std::ranges::count(ExtendedBy(Json(base)), *writer) && bases.size() < 12)
        bases.push_back(base);
    };
    for (const std::string& sibling : siblings) {
      const Json* json = Find(sibling).json;
      if (const std::string* base = json->IsObject() ? ExtendsOf(*json) : nullptr) tryBase(*base);
    }
    for (const std::string& sibling : siblings) tryBase(sibling);
    // An entry that the others of its bundle are all made from, as the plain tower, takes its kind from the templates
    // beside the bundle's file: what they are made from is what it was meant to be.
    if (bundle && siblings.empty() && !IsBase(*writer)) {
      for (const std::string& beside : Assets::List(ParentOf(folder))) {
        const Json* json = ParentOf(beside) == ParentOf(folder) ? Find(beside).json : nullptr;
        if (const std::string* base = json && json->IsObject() ? ExtendsOf(*json) : nullptr) tryBase(*base);
      }
    }
    bool met = false;
    for (auto base = bases.begin(); !met && base != bases.end(); ++base) {
      Swapped() = {document, &*base};
      try {
        const std::optional<Json> resolved = resolve();
        met = resolved && meets(*resolved);
      } catch (const std::runtime_error&) {
      }
      Swapped() = {};
      leave.Forget();
      // The template that a field names is proven right by the objects made from it too; but not one whose own
      // "extends" leaves the kind that the templates beside it share, as a small button made from a window, whose
      // heirs are then of that other kind and build as such.
      const bool named = writer == std::prev(writers.rend()) && subject->Place() && !subject->Place()->parent &&
                         !(met && LeavesSiblingsKind(*writer));
      const bool belowNamed = isInPlace && *writer != chain.front();
      // A template file that an object written in place names is of its own kind when it builds alone and all the
      // other objects made from it, in other files, build as they are, as a play button that a tab bar took for a tab:
      // then the object took it for another kind, and its own "extends" is to blame. The entries of a bundle are of
      // their siblings', and one is a kind of its own only where an entry beside it is made from it too, as the
      // buildings' progress bar that their sites hold.
      const bool namedInPlace = isInPlace && *writer == chain.front() && (!bundle || isMadeBeside(*bundle, *writer));
      if (met && namedInPlace) {
        bool isOwnKind = false;
        try {
          isOwnKind = Builds(ResolveTree(Json(*writer))) &&
                      ServesAnother(*writer, users, true, true, FileOf(*subject->Place()));
        } catch (const std::runtime_error&) {
        }
        leave.Forget();
        if (isOwnKind) break;
      }
      if (met && !ServesAnother(*writer, users, named) && !(belowNamed && heirsServe(*writer))) {
        // Where the one nearer took this template, a kind of its own and no base, for its base, that is the slip.
        const auto nearer = std::next(writer);
        const Json* took = nearer != writers.rend() && !nearer->empty() ? ExtendsOfSibling(*nearer) : nullptr;
        if (took && took->AsString() == *writer) return KindSlip{took};
        return KindSlip{extends, *base};
      }
    }
    if (met) serving.push_back(*writer);
  }
  if (!inPlaceAnswer) return std::nullopt;
  // Then those written in place, outermost first, and the children written as a template's path: one that names a
  // template of another kind than it needs meets the rule with one beside that template in its folder or bundle.
  std::vector<const Json*> inPlace{&authored};
  for (std::size_t i = 0; i < inPlace.size(); ++i) {
    const Json* children = inPlace[i]->IsObject() ? inPlace[i]->Find("children") : nullptr;
    if (children && children->IsObject()) {
      for (const auto& [name, child] : children->AsObject()) {
        if (child.IsObject() || child.IsString()) inPlace.push_back(&child);
      }
    }
    // A child written as a template's path extends it.
    const Json* extends = inPlace[i]->IsString()   ? inPlace[i]
                          : inPlace[i]->IsObject() ? inPlace[i]->Find("extends")
                                                   : nullptr;
    const bool isWrittenInPlace = inPlace[i]->Place() && inPlace[i]->Place()->parent;
    if (!isWrittenInPlace || !extends || !extends->IsString() || !extends->Place() || !IsTree(extends->AsString()))
      continue;
    // A template of the kind named gives the same components (ComponentsGiven): one that lacks what it gives is told
    // there, not at each object that names the template.
    std::vector<std::string> beside = Assets::List(ParentOf(extends->AsString()));
    std::erase(beside, extends->AsString());
    // Those that give the children which the object writes over are tried first: they are what it was written for.
    const Json* written = inPlace[i]->IsObject() ? inPlace[i]->Find("children") : nullptr;
    const auto givesWritten = [&](const std::string& base) {
      if (!written || !written->IsObject() || written->AsObject().empty()) return false;
      try {
        if (!IsTree(base)) return false;
        const Json resolved = ResolveTree(Json(base));
        const Json* children = resolved.IsObject() ? resolved.Find("children") : nullptr;
        return children && children->IsObject() && std::ranges::all_of(written->AsObject(), [&](const auto& child) {
                 return children->Find(child.first) != nullptr;
               });
      } catch (const std::runtime_error&) {
        return false;
      }
    };
    std::ranges::stable_partition(beside, givesWritten);
    int tried = 0;
    for (const std::string& base : beside) {
      try {
        if (!IsTree(base) || ComponentsGiven(base) == ComponentsGiven(extends->AsString()) || ++tried > 12) continue;
        Swapped() = {inPlace[i], &base};
        if (meets(ResolveTree(authored))) return KindSlip{extends, base, true};
      } catch (const std::runtime_error&) {
      }
      Swapped() = {};
    }
  }
  return std::nullopt;
}

std::optional<Documents::KindSlip> Documents::PartOfAnotherKind(const Json& written,
                                                                const std::function<bool(const Json&)>& meets,
                                                                const std::function<bool(const std::string&)>& gives) {
  if (Trying() || !written.IsObject() || !written.Place() || !written.Place()->parent) return std::nullopt;
  const Json* extends = written.Find("extends");
  if (!extends || !extends->IsString() || !extends->Place() || !IsTree(extends->AsString())) return std::nullopt;
  const JsonPlace* root = written.Place();
  while (root->parent) root = root->parent;
  const Json* holder = WrittenAt(*root);
  if (!holder) return std::nullopt;
  // Each template that the tree holds, then those beside it.
  std::vector<std::string> bases;
  const auto add = [&](const std::string& base) {
    if (!std::ranges::count(bases, base)) bases.push_back(base);
  };
  for (const std::string& held : TemplatesBelow(*holder)) {
    add(held);
    std::ranges::for_each(Assets::List(ParentOf(held)), add);
  }
  std::erase(bases, extends->AsString());
  const LeaveNoTrace leave;
  Trying() = true;
  std::set<std::string> kind;
  try {
    kind = ComponentsGiven(extends->AsString());
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  // Those whose own component gives the part come first, and then any other template that has one, wherever it lies,
  // as a fill bar for a heading: the part's class may be a base of components that differ from one template to another.
  const auto givesPart = [&](const std::string& base) {
    try {
      return IsTree(base) && std::ranges::any_of(ComponentsGiven(base), [&](const std::string& component) {
               return component.find('/') == std::string::npos && gives(component);
             });
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  std::vector<std::string> giving;
  for (const std::string& base : bases) {
    if (givesPart(base)) giving.push_back(base);
  }
  for (const std::string& base : Assets::List("templates")) {
    if (base != extends->AsString() && !std::ranges::count(bases, base) && givesPart(base)) giving.push_back(base);
  }
  std::erase_if(bases, [&](const std::string& base) { return std::ranges::count(giving, base) > 0; });
  bases.insert(bases.begin(), giving.begin(), giving.end());
  int tried = 0;
  for (const std::string& base : bases) {
    bool met = false;
    try {
      if (!IsTree(base) || ComponentsGiven(base) == kind) continue;
      if (++tried > 48) break;
      Swapped() = {&written, &base};
      met = meets(ResolveTree(written)) && Builds(ResolveTree(*holder));
    } catch (const std::runtime_error&) {
    }
    Swapped() = {};
    leave.Forget();
    if (met) return KindSlip{extends, base, true, false};
  }
  return std::nullopt;
}

std::optional<Documents::KindSlip> Documents::BaseOfAnotherKind(const Json& written,
                                                                const std::function<bool(const Json&)>& meets,
                                                                std::string_view into, bool itself) {
  if (Trying() || !written.IsObject() || !written.Place()) return std::nullopt;
  const JsonPlace* root = written.Place();
  while (root->parent) root = root->parent;
  const Json* holder = WrittenAt(*root);
  if (!holder) return std::nullopt;
  const LeaveNoTrace leave;
  Trying() = true;
  std::vector<std::string> documents = ExtendedBy(written);
  if (itself && !written.Place()->parent) documents.insert(documents.begin(), DocumentPathOf(*written.Place()));
  for (const std::string& document : documents) {
    const Json* json = nullptr;
    try {
      json = Find(document).json;
    } catch (const std::runtime_error&) {
      return std::nullopt;
    }
    const Json* extends = json && json->IsObject() ? json->Find("extends") : nullptr;
    if (!extends || !extends->IsString() || !extends->Place()) continue;
    Json base = *extends;
    MakeAbsolute(base, ParentOf(document));
    // The "extends" that a bundle's defaults give its entries, which all share it, is of the templates beside the
    // bundle's file, as a base beside them would be.
    const bool byDefaults = IsGivenByDefaults(document, *extends);
    const std::string_view folder = byDefaults ? ParentOf(ParentOf(document)) : ParentOf(document);
    if (ParentOf(base.AsString()) == folder || !IsTree(base.AsString())) continue;
    if (!into.empty() && base.AsString() != into && ParentOf(base.AsString()) != into) continue;
    // An entry of a family of entries is told with what they are made from.
    if (EntryOfAnotherKind(document, base.AsString())) return std::nullopt;
    // The templates beside it that are not made from it, its bundle's bases too; for the defaults, first those that
    // the base named is made from, the deepest first, which it adds to.
    std::vector<std::string> beside = Assets::List(folder, true);
    std::erase_if(beside, [&](const std::string& other) {
      return other == document || other == base.AsString() || ParentOf(other) != folder ||
             std::ranges::count(ExtendedBy(Json(other)), document) > 0;
    });
    if (byDefaults) {
      const std::vector<std::string> chain = ExtendedBy(base);
      std::vector<std::string> ordered;
      for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        if (std::ranges::count(beside, *at)) ordered.push_back(*at);
      }
      for (const std::string& other : beside) {
        if (!std::ranges::count(ordered, other)) ordered.push_back(other);
      }
      beside = std::move(ordered);
    }
    // An entry of a bundle is also of the kind of what the entries beside it are made from elsewhere, as its defaults
    // may give them.
    const Json* file = byDefaults ? nullptr : FindParsed(folder);
    if (file && file->IsObject() && file->Find("assets")) {
      for (const std::string& sibling : std::vector(beside)) {
        for (const std::string& made : ExtendedBy(Json(sibling))) {
          if (ParentOf(made) != folder && made != base.AsString() && !std::ranges::count(beside, made) &&
              !std::ranges::count(ExtendedBy(Json(made)), document))
            beside.push_back(made);
        }
      }
    }
    for (const std::string& other : beside) {
      bool met = false;
      try {
        Swapped() = {json, &other};
        met = IsTree(other) && meets(ResolveTree(written)) && Builds(ResolveTree(*holder));
      } catch (const std::runtime_error&) {
      }
      Swapped() = {};
      leave.Forget();
      if (met) return KindSlip{extends, other, true, byDefaults || ParentOf(other) == folder, byDefaults};
    }
  }
  return std::nullopt;
}

namespace {

/// Of each object being read, the documents it extends; a document read by its path begins a new stretch.
struct Enclosure {
  std::vector<std::string> documents;
  bool isDocument = false;
};

std::vector<Enclosure>& Enclosures() {
  static auto* enclosures = new std::vector<Enclosure>;  // never destroyed, as Resolving
  return *enclosures;
}

}  // namespace

Documents::Nesting::Nesting(const std::string& documentPath)
    : _outerResolving(std::exchange(Resolving(), {documentPath})) {
  // What the document extends holds its objects too.
  Enclosure enclosure{ExtendedBy(*Find(documentPath).json), true};
  enclosure.documents.insert(enclosure.documents.begin(), documentPath);
  Enclosures().push_back(std::move(enclosure));
}

Documents::Nesting::Nesting(const Json& inPlace) {
  // Objects nest no deeper than their JSON can, unless they extend documents; and the depth of those is bounded by
  // the circles refused below.
  Enclosure enclosure{ExtendedBy(inPlace)};

  std::vector<Enclosure>& enclosures = Enclosures();
  for (auto outer = enclosures.rbegin(); outer != enclosures.rend(); ++outer) {
    for (const std::string& document : enclosure.documents) {
      if (std::ranges::count(outer->documents, document)) {
        throw ContentError(fmt::format(
            "extends {}, which holds this object: it would hold itself again and again; extend a base without it",
            document));
      }
    }
    if (outer->isDocument) break;
  }
  enclosures.push_back(std::move(enclosure));
}

Documents::Nesting::~Nesting() {
  Enclosures().pop_back();
  if (_outerResolving) Resolving() = std::move(*_outerResolving);
}

}  // namespace engine
