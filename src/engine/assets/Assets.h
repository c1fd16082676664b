#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Types.h"

/// Adds a function to what `content-check` runs after loading everything. It throws ContentError for a fault.
#define REGISTER_CONTENT_CHECK(function) RUN_AT_START(::engine::Assets::AddCheck(#function, function))

/// Adds, as REGISTER_CONTENT_CHECK does, a rule without which the game would follow what content left out into a null
/// reference, as a scene without the component that the code finds there: the game also runs it as it boots, and
/// refuses to start with its fault rather than fail in play.
#define REGISTER_BOOT_CHECK(function) \
  RUN_AT_START(::engine::Assets::AddCheck(#function, function, ::engine::Assets::CheckTime::AlsoAtBoot))

/// Declares that the assets below a folder ("config/units/monsters") are of a class, as the code that finds them there
/// takes them. One of another class is refused as it loads, where the "extends" or the "type" that made it so is
/// written, before the files that use it can fault on it.
#define FOLDER_HOLDS(folder, Class) \
  RUN_AT_START(::engine::Assets::FolderHolds(folder, typeid(Class), &::engine::detail::IsA<Class>))

/// Declares an asset that the code opens by a fixed path ("config/sdk/ads-config"), as a `Class`, beside the code that
/// opens it. content-check loads each, and refuses content without it, or where it is of another class, by that path.
#define OPENS_BY_PATH(path, Class) \
  RUN_AT_START(::engine::Assets::OpensByPath(path, typeid(Class), &::engine::detail::IsA<Class>))

namespace engine {

class GameObject;

/// Something authored that is loaded once and then never moves or dies, so plain pointers to it are fine and its
/// address is its identity.
class Asset : public Object {
 public:
  /// The last part of its path, unless the file gives an "assetName". An inline asset is named after its field.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Path() const { return _path; }

  /// The loaded asset that this one was cloned from, or itself.
  const Asset& Original() const { return _original ? *_original : *this; }

  /// Runs once its fields and those of all it refers to are read, and again on each clone. May throw ContentError.
  virtual void OnLoaded() {}

  /// Rules that only `content-check` applies. Throws ContentError.
  virtual void Check() const {}

  /// For the loader.
  void SetPath(std::string path);
  void BecomeCopyOf(const Asset& original);

 private:
  std::string _name;
  std::string _path;
  const Asset* _original = nullptr;
};

/// The game's content, by path: "config/units/goblin" is the file config/units/goblin.json of a content folder, or
/// the entry "goblin" in the "assets" of config/units.json. Whatever fails throws a ContentError that names the file
/// and the field.
namespace Assets {

/// Adds a content folder. Of two files with one path, the later folder's counts.
void Mount(const std::filesystem::path& folder);

/// Mounts the folders that belong to this program: its content, and what the build has made from it.
void MountDefault();

/// Adds a file that exists only in memory, for tests.
void Define(const std::string& path, const std::string& jsonText);

/// Changes as a folder is mounted or a file defined, so that what is worked out from content is kept while it holds.
std::size_t ContentRevision();

/// Any file of the content folders, with its extension.
std::optional<std::filesystem::path> FindFile(std::string_view relativePath);
std::string ReadFile(std::string_view relativePath);

/// The relative paths of all files below a folder, sorted.
std::vector<std::string> ListFiles(std::string_view folder);

/// The paths of the JSON assets below a folder, without those that only serve as bases: their names begin with "_".
/// `withBases` keeps those too.
std::vector<std::string> List(std::string_view folder, bool withBases = false);

/// Makes paths that begin with `prefix` come from a function instead of JSON: sprites, sounds.
using Source = std::unique_ptr<Asset> (*)(const std::string& path);
void AddSource(std::string prefix, Source source);

/// An Asset, or the root GameObject of a template or a scene.
Object& LoadAny(const std::string& path);

template <class T>
T& Load(const std::string& path) {
  return *detail::Expect<T>(&LoadAny(path));
}

/// Every asset of a type below a folder.
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
  std::vector<T*> assets;
  for (const std::string& path : List(folder)) {
    if (T* asset = dynamic_cast<T*>(&LoadAny(path))) assets.push_back(asset);
  }
  return assets;
}

/// Every asset loaded so far, inline ones too.
std::vector<Asset*> Loaded();

/// The object trees that the documents loaded so far write in place in a field (a config's template, a level's
/// decoration, a component's template), each with the path that it is loaded under, in the order read.
std::vector<std::pair<std::string, const GameObject*>> TreesWrittenInPlace();

/// Where a value was written, "file.json: field.field": a value that a base wrote names the base, whichever file
/// extends it. One without a place is the file being read's, at the reader's path.
std::string PlaceOf(const Json& json, const Reader& reader);

/// Throws a fault in a value that content wrote, against the file and field that wrote it when that is known; else
/// against `field` of what is being checked, such as a default that the value kept.
[[noreturn]] void RefuseValue(const void* value, std::string_view field, const std::string& message);
[[noreturn]] inline void RefuseValue(const void* value, const std::string& message) { RefuseValue(value, {}, message); }

/// Throws a fault in a value of `object` that its tree takes from a base which `sharer`'s tree takes it from too, at
/// `shared`, and which suits `sharer`: the base is right, and the template of the object's own kind left out what it
/// should have written over it, at `field` of the object. That one is the deepest template that the object's tree is
/// made from and `sharer`'s is not, as the monsters' base, which left out the layer of their hit box that the units'
/// base gives the hero's. Returns where the two take the value from different places or share no such base.
void RefuseValueLeftToBase(const void* value, const void* shared, const GameObject& object, const GameObject& sharer,
                           std::string_view field, const std::string& message);

/// Throws a fault in a list field, at `value`, whose inherited entries every heir keeps (a step's ways out, say), when
/// the file that wrote it wrote it whole, or null, over those entries rather than appended to them with "list+": at
/// that file and field, saying why they are kept.
void RefuseDroppedEntries(const void* value, std::string_view field, std::string_view why);

/// Throws a fault in an asset's class against the "type" that chose it, in its own file or the base that wrote it.
[[noreturn]] void RefuseClass(const Asset& asset, const std::string& message);

/// Refuses, once at the bundle's `defaults.type`, the class of an asset that `user` takes as an `expected`, when the
/// defaults gave it that class and its entry writes nothing that an `expected` lacks: the defaults named the wrong
/// class for all their entries, rather than each field naming an asset of another kind. Returns otherwise.
void RefuseDefaultsClassTaken(const Object& found, const std::type_info& expected, std::string_view user);

/// Runs `action`, which looks up what content wrote at `value`, and refuses what it throws against the place where the
/// value was written.
template <class Action>
decltype(auto) LookUpValue(const void* value, Action action) {
  try {
    return action();
  } catch (const LocatedError&) {
    throw;
  } catch (const ContentError& error) {
    RefuseValue(value, error.what());
  }
}

/// The file that wrote an asset, and its field for one written in place.
std::string OriginOf(const Asset& asset);

/// Where the "assetName" that named an asset is written, or null for one named after its path.
const JsonPlace* PlaceOfName(const Asset& asset);

/// Where an asset's own "extends" is written, through which it takes what it does not write itself; or null.
const JsonPlace* PlaceOfExtends(const Asset& asset);

/// Where content wrote an object of a tree ("scenes/metagame.json: Canvas.Windows") or one that its holder owns
/// ("config/tutorials/steps.json: _tap.skipConditions.0"), for a rule that checks it; empty when not known.
std::string WhereWritten(const Object& object);

/// The same as a place, or null.
const JsonPlace* PlaceWritten(const Object& object);

/// For the loaders: notes where an object was written, or that it is not known.
void NoteWritten(const Object& object, const JsonPlace* place);

enum class CheckTime { ContentCheck, AlsoAtBoot };
void AddCheck(std::string name, void (*check)(), CheckTime time = CheckTime::ContentCheck);

void FolderHolds(std::string folder, const std::type_info& type, bool (*fits)(const Object&));

/// The class that content itself declares the assets below a folder to be of, or one asset when `folder` is its path,
/// as the service provider's lists give each service its context's kind.
struct DeclaredKind {
  std::string folder;
  const std::type_info* type = nullptr;
  bool (*fits)(const Object&) = nullptr;
  /// Where a reference names the one asset that `folder` is, which asks for it as that class.
  const JsonPlace* namedAt = nullptr;
};
/// Adds a function that reads such declarations from content, asked once for each ContentRevision and used as each
/// asset is read by its path: one of another class is refused as FOLDER_HOLDS refuses it, at its "type", before its
/// fields are read.
void KindsDeclaredBy(std::vector<DeclaredKind> (*declared)());
void OpensByPath(std::string path, const std::type_info& type, bool (*fits)(const Object&));

/// Loads and checks all content, and gives one line for each fault.
std::vector<std::string> CheckAll();

/// Runs the checks that the game runs as it boots (REGISTER_BOOT_CHECK), and throws ContentError with their faults.
void CheckAtBoot();

}  // namespace Assets

namespace detail {
Object* ReadAssetReference(const Json& json, Reader& reader, const std::type_info& fallback,
                           bool (*fits)(const Object&));

/// A template written in place of its path.
GameObject& ReadInlineTemplate(const Json& json, Reader& reader);
}  // namespace detail

/// A plain pointer is a reference to an asset: its path, or the asset itself written in place.
template <class T>
struct Codec<T*> {
  static void Read(T*& value, const Json& json, Reader& reader) {
    Object* object = detail::ReadAssetReference(json, reader, typeid(T), &detail::IsA<T>);
    if (object && json.IsString() && !detail::IsA<T>(*object)) {
      Assets::RefuseDefaultsClassTaken(*object, typeid(T), Assets::PlaceOf(json, reader));
    }
    value = detail::Expect<T>(object);
  }
  static bool Accepts(const std::string& path) { return dynamic_cast<T*>(&Assets::LoadAny(path)) != nullptr; }
  static const std::type_info& Held() { return typeid(T); }
  /// By its path, for a rule that compares the assets that entries name, such as two item classes' icons; one written
  /// in place, which has none, or none at all, compares as nothing.
  static Json Spell(const T* value)
    requires std::is_base_of_v<Asset, T>
  {
    if (!value || value->Path().empty()) return Json();
    return Json(value->Path());
  }
};

}  // namespace engine
