/*
 * Keeps the program's table of registered classes and uses it to create, copy and write objects
 * whose class is known only at run time. REGISTER_TYPE feeds Add at start-up; after that Named
 * finds a class by the name in content and Of by its C++ type, and both throw ContentError when
 * they find none. Reading, cloning and writing work through the create and fields pointers of a
 * TypeInfo, so they need no knowledge of the concrete class. A second table maps objects to the
 * place they were written, for use in messages.
 */
#include "engine/assets/Types.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/Documents.h"

namespace engine {
namespace {

/// The registered types, by type and by name.
struct Registry {
  // The values are pointed to by byName. The map's nodes stay put when it grows, so those pointers
  // hold as long as no entry is erased.
  std::unordered_map<std::type_index, TypeInfo> byType;
  // A multimap, since classes in two namespaces may share a short name. The transparent comparison
  // lets a string_view be looked up as it is.
  std::multimap<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& GetRegistry() {
  // Made on first use, so registrations from other files work in whatever order they run. It is
  // never deleted, so it also outlasts static destructors.
  static auto* registry = new Registry;
  return *registry;
}

/// Where each object written in place was written. Such objects live as long as their assets, or are records.
std::unordered_map<const Object*, const JsonPlace*>& Written() {
  static auto* written = new std::unordered_map<const Object*, const JsonPlace*>;
  return *written;
}

}  // namespace

void Assets::NoteWritten(const Object& object, const JsonPlace* place) {
  if (place) {
    Written()[&object] = place;
  } else {
    // The keys are bare addresses: an entry left behind would be taken for a later object at the
    // same address.
    Written().erase(&object);
  }
}

const JsonPlace* Assets::PlaceWritten(const Object& object) {
  const auto found = Written().find(&object);
  return found != Written().end() ? found->second : nullptr;
}

std::string Assets::WhereWritten(const Object& object) {
  const JsonPlace* place = PlaceWritten(object);
  return place ? Documents::Describe(*place) : std::string();
}

void Types::Add(TypeInfo info) {
  info.name = TypeName(*info.type);
  // A class registered again keeps its first entry and gets no second name, which Named would
  // otherwise report as ambiguous with itself.
  const auto [entry, isNew] = GetRegistry().byType.emplace(*info.type, info);
  if (isNew) GetRegistry().byName.emplace(info.name, &entry->second);
}

const TypeInfo& Types::Named(std::string_view name) {
  // "ingame::CameraService" is looked up as "CameraService", and the loop then passes over entries
  // whose qualified name differs. A name without a scope accepts each entry, so a second one makes
  // it ambiguous.
  const std::size_t scope = name.rfind("::");
  const bool isQualified = scope != std::string_view::npos;
  const TypeInfo* found = nullptr;
  for (auto [entry, end] = GetRegistry().byName.equal_range(isQualified ? name.substr(scope + 2) : name); entry != end;
       ++entry) {
    if (isQualified && QualifiedTypeName(*entry->second->type) != name) continue;
    if (found) {
      throw ContentError(fmt::format("\"{}\" may be {} or {}; write the one you mean", name,
                                     QualifiedTypeName(*found->type), QualifiedTypeName(*entry->second->type)));
    }
    found = entry->second;
  }
  if (!found) {
    std::vector<std::string> names;
    for (const auto& [typeName, info] : GetRegistry().byName) names.push_back(typeName);
    const std::vector<std::string> nearest = Nearest(name, names);
    throw ContentError(fmt::format("there is no type \"{}\"{}{}", name,
                                   nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
  }
  found->isAuthored = true;
  return *found;
}

const TypeInfo& Types::Of(const std::type_info& type) {
  const auto found = GetRegistry().byType.find(type);
  if (found != GetRegistry().byType.end()) return found->second;
  throw ContentError(TypeName(type) + " is abstract or not registered; a \"type\" may be missing");
}

std::string Types::ContentName(const std::type_info& type) {
  const std::string name = TypeName(type);
  const auto isNamesake = [&](const TypeInfo* other) { return *other->type != type && TypeName(*other->type) == name; };
  return std::ranges::any_of(All(), isNamesake) ? QualifiedTypeName(type) : name;
}

std::string Types::WithArticle(std::string name) {
  const bool isVowel = !name.empty() && std::string_view("aeiouAEIOU").find(name.front()) != std::string_view::npos;
  return (isVowel ? "an " : "a ") + std::move(name);
}

std::pair<std::string, std::string> Types::NamesApart(const std::type_info& one, const std::type_info& other) {
  // ContentName looks only for registered namesakes. If a::View is abstract and b::View is
  // registered, it would give "a::View" and plain "View", so a shared short name qualifies both
  // here.
  const bool isAlike = one != other && TypeName(one) == TypeName(other);
  const auto named = [isAlike](const std::type_info& type) {
    return WithArticle(isAlike ? QualifiedTypeName(type) : ContentName(type));
  };
  return {named(one), named(other)};
}

std::vector<const TypeInfo*> Types::All() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, info] : GetRegistry().byName) types.push_back(info);
  return types;
}

std::shared_ptr<Object> detail::ReadInline(const Json& json, Reader& reader, const std::type_info& fallback,
                                           bool (*fits)(const Object&)) {
  if (json.IsNull()) return nullptr;
  // The optional lets the guard be made for non-records only and still last until the return, over
  // the reading of nested objects.
  std::optional<Documents::Nesting> nesting;
  if (!reader.isRecord) nesting.emplace(json);
  const Json document = reader.isRecord ? json : Documents::ResolveAsset(json);
  const TypeInfo& type = Documents::TypeOf(document, json, fallback, reader);
  // Owned from here on, so a check that throws below still releases the object through its
  // deleter.
  std::shared_ptr<Object> object(type.create(), FreeAtFrameEnd);
  Documents::CheckFits(*object, json, fallback, fits, reader);
  if (!reader.isRecord) Documents::CheckBaseClass(json, type.name, type.fields(*object), *object);
  if (!reader.isRecord) Documents::CheckOwnClass(json, type.name, type.fields(*object), fits);
  type.fields(*object).Read(document, reader, {"type"});
  // Comes last, so an object whose reading threw is not noted.
  if (!reader.isRecord && json.Place()) Assets::NoteWritten(*object, json.Place());
  return object;
}

std::shared_ptr<Object> detail::CloneObject(const Object& original, const CopyMap& copies) {
  const TypeInfo& type = Types::Of(original);
  std::shared_ptr<Object> copy(type.create(), FreeAtFrameEnd);
  type.fields(*copy).CopyFrom(type.fields(original), copies);
  // The copy has exactly the original's class, so once the copy proves to be an Asset the original
  // can be cast without a test.
  if (auto* asset = dynamic_cast<Asset*>(copy.get())) asset->BecomeCopyOf(static_cast<const Asset&>(original));
  return copy;
}

Json detail::WriteInline(const Object& object) {
  const TypeInfo& type = Types::Of(object);
  Json json = type.fields(object).Write();
  json.AsObject().insert(json.AsObject().begin(), {"type", type.name});
  return json;
}

void detail::ThrowWrongType(const Object& found, const std::type_info& expected) {
  const auto [aExpected, aFound] = Types::NamesApart(expected, typeid(found));
  throw ContentError(fmt::format("expected {}, found {}", aExpected, aFound));
}

}  // namespace engine
