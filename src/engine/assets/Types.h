#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Registration.h"

/// Lets content name these classes, and lets them be copied. It goes in their .cpp, where the types that their fields
/// refer to must be complete. Abstract classes are not registered.
#define REGISTER_TYPE(...) RUN_AT_START(::engine::Types::Register<__VA_ARGS__>())

namespace engine {

/// What the engine knows of a registered class.
struct TypeInfo {
  const std::type_info* type = nullptr;
  Object* (*create)() = nullptr;
  FieldList (*fields)(const Object& object) = nullptr;
  std::string name;

  /// Whether any loaded content has named it.
  mutable bool isAuthored = false;
  /// Whether an object is of this class or one derived from it.
  bool (*isA)(const Object& object) = nullptr;
};

namespace Types {

void Add(TypeInfo info);

/// Throws ContentError when no class has that name, or two do: then it takes a namespace, "ingame::CameraService".
const TypeInfo& Named(std::string_view name);

/// These throw for a class that is not registered.
const TypeInfo& Of(const std::type_info& type);
inline const TypeInfo& Of(const Object& object) { return Of(typeid(object)); }

std::vector<const TypeInfo*> All();

/// A class's name as content writes it: with its namespace where another registered class has the same name.
std::string ContentName(const std::type_info& type);

/// A name after its article, as a fault tells a class or a kind: "an IceDebuffConfig", "a RuneConfig", "an item".
std::string WithArticle(std::string name);

/// Two classes' names as a fault tells them apart, each after its article and as content writes it, with its
/// namespace where another class has its name: "an IInGameService" and "a metagame::CameraService".
std::pair<std::string, std::string> NamesApart(const std::type_info& one, const std::type_info& other);

template <class T>
Object* Create() {
  static_assert(std::is_base_of_v<Object, T>, "A registered type derives from Object");
  T* object = new T();
  if constexpr (requires { object->template NoteHooks<T>(); }) object->template NoteHooks<T>();
  return object;
}

}  // namespace Types

namespace detail {
/// Whether an object is of the class that a field takes.
template <class T>
bool IsA(const Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}
}  // namespace detail

namespace Types {

template <class... Classes>
void Register() {
  (Add({&typeid(Classes),
        &Create<Classes>,
        [](const Object& object) { return FieldList::Of(static_cast<const Classes&>(object)); },
        {},
        false,
        &detail::IsA<Classes>}),
   ...);
}

}  // namespace Types

namespace detail {

std::shared_ptr<Object> ReadInline(const Json& json, Reader& reader, const std::type_info& fallback,
                                   bool (*fits)(const Object&));
std::shared_ptr<Object> CloneObject(const Object& original, const CopyMap& copies);
Json WriteInline(const Object& object);
[[noreturn]] void ThrowWrongType(const Object& found, const std::type_info& expected);

template <class T>
T* Expect(Object* object) {
  T* typed = dynamic_cast<T*>(object);
  if (object && !typed) ThrowWrongType(*object, typeid(T));
  return typed;
}
}  // namespace detail

/// A class that one kind of object takes another to be, such as the config that a unit's controller takes or the unit
/// that a state machine drives, with the test of whether an object is one.
struct TakenClass {
  const std::type_info* type = nullptr;
  bool (*fits)(const Object&) = nullptr;

  template <class T>
  static TakenClass Of() {
    return {&typeid(T), &detail::IsA<T>};
  }
};

/// A run-time copy of an asset or any other registered object: authored values, lists and inline objects are copied,
/// the assets it refers to are shared, and run-time fields start afresh.
template <class T>
std::shared_ptr<std::remove_const_t<T>> Clone(T& original) {
  return std::dynamic_pointer_cast<std::remove_const_t<T>>(
      detail::CloneObject(dynamic_cast<const Object&>(original), {}));
}

/// An inline object that its holder owns and whose class the content picks: {"type": "PoisonPatch", ...}.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const Json& json, Reader& reader) {
    value = Cast(detail::ReadInline(json, reader, typeid(T), &detail::IsA<T>));
  }
  static Json Write(const std::shared_ptr<T>& value) {
    return value ? detail::WriteInline(dynamic_cast<const Object&>(*value)) : Json();
  }
  static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CopyMap& copies) {
    to = from ? Cast(detail::CloneObject(dynamic_cast<const Object&>(*from), copies)) : nullptr;
  }

 private:
  static std::shared_ptr<T> Cast(const std::shared_ptr<Object>& object) {
    return std::shared_ptr<T>(object, detail::Expect<T>(object.get()));
  }
};

}  // namespace engine
