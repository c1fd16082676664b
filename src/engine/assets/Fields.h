#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/core/Object.h"

/// Lists a class's authored fields. That one list drives loading, checking, copying and save records.
/// It goes last in the class, since it leaves the access public. `Required(field)` in the list marks one that the code
/// follows: content must give it, not null, and not empty; a number or an enum is required to be written, where no
/// default would be right, such as the period of a timed group. `Within(field, low, high)` marks a number that the code
/// loops over or waits on: content that gives it must keep it from low to high, and each number of a list so marked;
/// `Within(Required(field), low, high)` one that content must also give. `Required(field, isOn)` marks one that content
/// must give while the bool `isOn` is true, as a limit that a switch turns on, and may leave out while it is false.
/// Where low is another field of the object, `Within(maxWave, minWave, high)`, the field is the top of a range that
/// must not fall below its bottom; where high is, `Within(damageInterval, low, totalDuration)`, the field is a part of
/// the span that another field gives, such as the wait between the ticks of a spell that lasts that long.
/// `Counted(Required(list), 3, "what")` marks a list that the code walks by a fixed count, such as a level's three
/// stars: content must give that many entries, each one of "what" the code fills.
/// `Distinct(list)` or `Distinct(Required(list), "member")` marks a list in which a second entry for one thing would be
/// a slip. `Rising(list, "member")` marks a list of objects in which each entry's member, a number, is above that of
/// the entry before it. `Apart(field, other)` marks two references of one object that must point at different objects,
/// as two roles that one object cannot play at once, such as the views that a switch shows one at a time;
/// `Apart(field, other, more)` a reference that must point elsewhere than each of the others; round a
/// `Required(field)`, the field must be given as well.
#define FIELDS(...)                      \
 public:                                 \
  template <class List>                  \
  void ListFields(List& list) {          \
    list.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

/// The same for a class whose base has fields too. A class that adds none needs neither macro.
#define FIELDS_WITH(Base, ...)           \
 public:                                 \
  template <class List>                  \
  void ListFields(List& list) {          \
    Base::ListFields(list);              \
    list.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

namespace engine {

class GameObject;

/// A fault in content or in a record. The loader puts the file and the field in front of its message.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;

  /// For what is not there because the file that would give it is missing: the path of that file, which content-check
  /// names once for all the fields that name what it would give. A folder's path, such as a table's "text/en/Rewards",
  /// stands for the files below it, whose entries those fields name.
  std::string missingFile;
};

/// A ContentError that names its file already, and passes unchanged through whatever refers to that file.
struct LocatedError : ContentError {
  using ContentError::ContentError;

  /// A fault in one value, told at the file and field that wrote it.
  LocatedError(std::string where, std::string_view message)
      : ContentError(where + ": " + std::string(message)), place(std::move(where)) {}

  /// That file and field, which content-check tells once however many files use the value; or empty.
  std::string place;
};

/// Throws a ContentError when a key that is not known differs from a known one only in case, naming the known one.
void ThrowIfMisspelt(std::string_view key, const std::vector<std::string>& known);

/// Where a value is being read from.
struct Reader {
  /// Records forgive unknown members; content does not.
  bool isRecord = false;

  /// The object whose component is being read: object paths start here.
  GameObject* object = nullptr;

  /// The keys and indices that lead to the value. An exception leaves them in place for the error message.
  std::vector<std::string> path;

  /// Noted by the innermost value that a fault passes: where that value was written, if known, and the length of
  /// `path` before its step. A value that a base wrote is the base's fault, whichever file extends it.
  struct Fault {
    const JsonPlace* place = nullptr;
    std::size_t depth = 0;
  };
  std::optional<Fault> fault;

  /// Notes a fault in `json`, unless one deeper has been noted; a value without a place leaves it to the outer ones.
  void NoteFault(const Json& json, std::size_t depth) {
    if (!fault && json.Place()) fault = Fault{json.Place(), depth};
  }

  /// Reads a part of a larger value with `step` added to the path meanwhile, and notes a fault in it.
  template <class Action>
  void ReadPart(std::string step, const Json& json, Action action) {
    const std::size_t depth = path.size();
    path.push_back(std::move(step));
    try {
      action();
    } catch (const LocatedError&) {
      throw;
    } catch (const std::runtime_error&) {
      NoteFault(json, depth);
      throw;
    }
    path.pop_back();
  }
};

/// The originals of one copy operation and their copies, so that references inside it can be pointed at the copies.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// How values of a type are authored. Specialise it for a type with a spelling of its own, with
/// `static void Read(T&, const Json&, Reader&)`, which throws ContentError, and optionally
/// `static Json Write(const T&)` for records and `static void Copy(T& to, const T& from, const CopyMap&)`.
template <class T>
struct Codec;

template <class T>
Json WriteValue(const T& value) {
  if constexpr (requires { Codec<T>::Write(value); }) {
    return Codec<T>::Write(value);
  } else {
    throw std::logic_error(TypeName<T>() + " cannot be part of a record");
  }
}

/// A value as content spells it, for a message or a comparison: an enum by its member's name, where a record holds its
/// number.
template <class T>
Json SpellValue(const T& value) {
  if constexpr (requires { Codec<T>::Spell(value); }) {
    return Codec<T>::Spell(value);
  } else {
    return WriteValue(value);
  }
}

template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
  if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
    Codec<T>::Copy(to, from, copies);
  } else {
    to = from;
  }
}

/// Where content wrote the value at an address, or null: for a rule that checks the value once it has loaded.
const JsonPlace* PlaceOfValue(const void* value);

class FieldList;

/// The fields of a value of type T, as FieldList::Of gives them: none for a value that is not an object of fields.
template <class T>
FieldList FieldsOfValue(void* value);

/// A Codec without its type, so that the code which walks fields is compiled once.
struct ErasedCodec {
  void (*read)(void* value, const Json& json, Reader& reader);
  Json (*write)(const void* value);
  void (*copy)(void* to, const void* from, const CopyMap& copies);
  /// For a reference to an asset, what it names; else null.
  const Object* (*target)(const void* value);
  /// As content spells it: `SpellValue`.
  Json (*spell)(const void* value);
  /// The field's own type, for a message that says what it holds.
  const std::type_info* type;
  /// For an object with fields of its own, such as a unit's movement, those fields; else none.
  FieldList (*members)(void* value);

  /// Reads a part of a larger value, with `step` added to the reader's path meanwhile.
  void ReadAt(std::string step, void* value, const Json& json, Reader& reader) const;
};

template <class T>
inline constexpr ErasedCodec CodecOf{
    [](void* value, const Json& json, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const CopyMap& copies) {
      CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    },
    [](const void* value) -> const Object* {
      if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const Object*>) {
        return *static_cast<const T*>(value);
      } else {
        return nullptr;
      }
    },
    [](const void* value) { return SpellValue(*static_cast<const T*>(value)); },
    &typeid(T),
    &FieldsOfValue<T>};

/// What `Required(field)` gives to FIELDS.
template <class T>
struct RequiredField {
  using Field = T;
  T& value;
  /// Set for a field required only while this is true.
  const bool* whileOn = nullptr;
};

template <class T>
RequiredField<T> Required(T& value) {
  return {value};
}

template <class T>
RequiredField<T> Required(T& value, const bool& isOn) {
  return {value, &isOn};
}

/// A list of numbers, each of which `Within` bounds; so are a vector's axes, such as a `Vec2`'s, and both ends of a
/// `Spread`, written as one number or as [min, max].
template <class T>
inline constexpr bool IsNumberList = false;
template <class T>
inline constexpr bool IsNumberList<std::vector<T>> = std::is_arithmetic_v<T>;
template <glm::length_t Length, class T, glm::qualifier Q>
inline constexpr bool IsNumberList<glm::vec<Length, T, Q>> = std::is_arithmetic_v<T>;
template <>
inline constexpr bool IsNumberList<Spread> = true;

/// A number that may be left out, as a text's own size in place of its style's: bounded when it is given.
template <class T>
inline constexpr bool IsOptionalNumber = false;
template <class T>
inline constexpr bool IsOptionalNumber<std::optional<T>> = std::is_arithmetic_v<T>;

/// What `Within(field, low, high)` gives to FIELDS. Round a list of numbers, it bounds each entry, and round a
/// `Required(list)`, the list must not be empty either.
template <class T>
struct BoundedField {
  using Field = T;
  T& value;
  double low;
  double high;
  bool isRequired = false;
  const bool* whileOn = nullptr;
};

template <class T>
BoundedField<T> Within(T& value, double low, double high) {
  static_assert(std::is_arithmetic_v<T> || IsOptionalNumber<T> || IsNumberList<T>,
                "Only a number or a list of numbers can be bounded");
  return {value, low, high};
}

template <class T>
BoundedField<T> Within(RequiredField<T> required, double low, double high) {
  static_assert(std::is_arithmetic_v<T> || IsNumberList<T>, "Only a number or a list of numbers can be bounded");
  return {required.value, low, high, true, required.whileOn};
}

/// What `Within(field, other, high)` gives to FIELDS: `other` is the field where the range begins.
template <class T>
struct RangeTopField {
  using Field = T;
  T& value;
  const T& floor;
  double high;
};

/// The floor is taken by a reference that no number written in the code binds to, so that `Within(count, 0, 9)` is
/// the overload above.
template <class T>
RangeTopField<T> Within(T& value, T& floor, double high) {
  static_assert(std::is_arithmetic_v<T>, "Only a number can be bounded");
  return {value, floor, high};
}

/// What `Within(field, low, other)` gives to FIELDS: `other` is the field that the number must not exceed, listed
/// before it, whose own top is the number's too.
template <class T>
struct RangePartField {
  using Field = T;
  T& value;
  double low;
  const T& ceiling;
};

/// The ceiling is taken by a reference for the same reason as the floor above.
template <class T>
RangePartField<T> Within(T& value, double low, T& ceiling) {
  static_assert(std::is_arithmetic_v<T>, "Only a number can be bounded");
  return {value, low, ceiling};
}

/// The fault of a number out of its bounds, for a rule that checks one where FIELDS cannot. A low that is another
/// field's value names it.
std::string OutOfBounds(double number, double low, double high, std::string_view lowName = {});

/// A whole number that its type cannot hold, told with the type's bounds.
struct OutOfRangeError : ContentError {
  OutOfRangeError(double number, double low, double high)
      : ContentError(OutOfBounds(number, low, high)), number(number), low(low), high(high) {}

  double number;
  double low;
  double high;
};

/// What `Distinct(list)` gives to FIELDS, round a list or a `Required(list)`: a list that names each thing once, where
/// a second entry would be a slip, such as a level played twice. With a `member`, its entries are objects, and each
/// value of that member is named once; `Distinct(list, "member", "other")` holds each member apart in turn, such as a
/// rarity's value and its slot's frame. Round a map, its values are such entries, and a `member` of the form
/// "spawnPoint.locatorName" goes on in the asset that the first part names.
template <class Marked>
struct DistinctField {
  Marked marked;
  std::vector<std::string_view> members;
};

template <class Marked, class... More>
DistinctField<Marked> Distinct(Marked&& marked, std::string_view member = {}, More... more) {
  if (member.empty()) return {std::forward<Marked>(marked), {}};
  return {std::forward<Marked>(marked), {member, std::string_view(more)...}};
}

/// What `Counted(Required(list), count, "what")` gives to FIELDS: a list that must have `count` entries.
template <class T>
struct CountedField {
  using Field = T;
  T& value;
  std::size_t count;
  std::string_view what;
};

template <class T>
CountedField<T> Counted(RequiredField<T> required, std::size_t count, std::string_view what) {
  static_assert(requires(const T& list) { list.size(); }, "Only a list can be counted");
  return {required.value, count, what};
}

/// What `Rising(list, "member")` gives to FIELDS, round a list of objects written in place: the member of each entry,
/// a number, is above that of the entry before it, as the thresholds of a chain of goals on one running count.
template <class Marked>
struct RisingField {
  Marked marked;
  std::string_view risingMember;
};

template <class Marked>
RisingField<Marked> Rising(Marked&& marked, std::string_view member) {
  return {std::forward<Marked>(marked), member};
}

/// What `Apart(field, other...)` gives to FIELDS: each `other` is a field that must point elsewhere, as an item's
/// icon is neither of its worn pictures. Round a `Required(field)`, the field must be given too.
template <class T>
struct ApartField {
  using Field = T;
  T& value;
  std::vector<const void*> others;
  bool isRequired = false;
};

template <class T, class... More>
  requires(std::same_as<T, More> && ...)
ApartField<T> Apart(T& value, const T& other, const More&... more) {
  return {value, {&other, &more...}};
}

template <class T, class... More>
  requires(std::same_as<T, More> && ...)
ApartField<T> Apart(RequiredField<T> required, const T& other, const More&... more) {
  return {required.value, {&other, &more...}, true};
}

/// Whether two references point at one object; two empty ones do not.
template <class T>
bool IsSameTarget(const void* one, const void* other) {
  const auto* first = static_cast<const T*>(one);
  const auto* second = static_cast<const T*>(other);
  if constexpr (requires { first->Get(); }) {
    return first->Get() && first->Get() == second->Get();
  } else {
    return *first && *first == *second;
  }
}

/// A reference to an object that plays one role for whoever refers to it, which its class says by `using OneRoleEach =
/// void;`: a button, whose click does one thing. Two such fields of one object that point at one target are a slip
/// (the buy button named again as the cancel button), which is told at the second that the object writes.
template <class T>
inline constexpr bool PlaysOneRole = false;
template <class T>
  requires requires { typename T::OneRoleEach; }
inline constexpr bool PlaysOneRole<Ref<T>> = true;

/// One entry's value of a member that the entries of a list must differ by: as JSON, where it is held, and the name of
/// the entry (an asset's, or a map's key), which may say the value.
struct EntryMember {
  Json value;
  const void* at = nullptr;
  std::string entryName;
  /// Where the entry itself is written, for an asset ("file.json: entry"); empty for a value of a map.
  std::string origin;
};

/// Of each entry of a list of assets, its member, or nothing when an entry has no such member: for a list whose
/// entries must differ by a member of what they refer to.
template <class List>
std::vector<EntryMember> MembersOf(const void* list, std::string_view member);

/// The same of each value of a map whose values are objects written in place.
template <class Map>
std::vector<EntryMember> ValueMembersOf(const void* map, std::string_view member);

template <class T>
inline constexpr bool IsMap = false;
template <class Key, class Value, class Compare, class Allocator>
inline constexpr bool IsMap<std::map<Key, Value, Compare, Allocator>> = true;

/// What a required number or enum answers: its value cannot say whether content wrote it, so it is missing unless the
/// object gives it.
inline bool IsUnwritten(const void*) { return true; }

/// Whether a required field has been left out: null, or empty.
template <class T>
bool IsMissing(const void* field) {
  const T& value = *static_cast<const T*>(field);
  if constexpr (requires { value.empty(); }) {
    return value.empty();
  } else if constexpr (requires { value.IsEmpty(); }) {
    return value.IsEmpty();
  } else {
    return !value;
  }
}

/// How a required field of a type is found missing.
template <class T>
constexpr bool (*MissingTest())(const void*) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return &IsUnwritten;
  } else {
    return &IsMissing<T>;
  }
}

/// A bounded number; one left out is none, and so within any bounds.
template <class T>
double AsNumber(const void* field) {
  if constexpr (IsOptionalNumber<T>) {
    const T& number = *static_cast<const T*>(field);
    return number ? static_cast<double>(*number) : std::numeric_limits<double>::quiet_NaN();
  } else {
    return static_cast<double>(*static_cast<const T*>(field));
  }
}

template <class T>
std::vector<double> AsNumbers(const void* field) {
  std::vector<double> numbers;
  const T& list = *static_cast<const T*>(field);
  if constexpr (std::is_same_v<T, Spread>) {
    numbers = {list.min, list.max};
  } else if constexpr (requires { list.length(); }) {
    for (glm::length_t axis = 0; axis < list.length(); ++axis) numbers.push_back(static_cast<double>(list[axis]));
  } else {
    for (const auto number : list) numbers.push_back(static_cast<double>(number));
  }
  return numbers;
}

/// A list of plain pointers to objects, which is how a list of assets is held.
template <class T>
inline constexpr bool IsAssetList = false;
template <class T>
inline constexpr bool IsAssetList<std::vector<T*>> = std::is_convertible_v<T*, const Object*>;

/// A list of references to objects of a tree (`Ref<T>`). Marked `Distinct`, no two of its entries may name one object,
/// however each is written.
template <class T>
inline constexpr bool IsRefList = false;
template <class T>
  requires requires(const T& ref) {
    ref.GetHandle();
    ref.Get();
  }
inline constexpr bool IsRefList<std::vector<T>> = true;

/// Of a list of references, the index of the first entry whose target an entry before it names, that one's and the
/// list's length; or nothing.
template <class List>
std::optional<std::array<std::size_t, 3>> RepeatedTarget(const void* list) {
  const List& refs = *static_cast<const List*>(list);
  for (std::size_t index = 0; index < refs.size(); ++index) {
    if (!refs[index].Get()) continue;
    for (std::size_t before = 0; before < index; ++before) {
      if (refs[before].Get() == refs[index].Get()) return std::array{index, before, refs.size()};
    }
  }
  return std::nullopt;
}

namespace detail {
/// A registered object's field, with the object's name when it is an asset, or nothing when it has no field of that
/// name.
std::optional<EntryMember> MemberOf(const Object& object, std::string_view member);
}  // namespace detail

/// The fields of one object, as its FIELDS list gives them.
class FieldList {
 public:
  template <class T>
  static FieldList Of(const T& value) {
    FieldList list;
    if constexpr (requires(T& object) { object.ListFields(list); }) const_cast<T&>(value).ListFields(list);
    return list;
  }

  template <class... Types>
  void Add(std::string_view names, Types&&... values) {
    (AddOne(names, values), ...);
  }

  /// Members that are missing or null leave their field as it is. `reserved` are keys that the caller has dealt with.
  void Read(const Json& json, Reader& reader, std::initializer_list<std::string_view> reserved = {}) const;
  Json Write() const;
  bool Has(std::string_view name) const { return std::ranges::find(_fields, name, &Field::name) != _fields.end(); }
  /// What the field of that name holds, "a WoodResourceConfig", where content must give it; else nothing.
  std::optional<std::string> RequiredHolding(std::string_view name) const;
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Field& field : _fields) names.emplace_back(field.name);
    return names;
  }

  /// A field found by its name: where its value is held, and its codec.
  struct Found {
    const void* value;
    const ErasedCodec* codec;

    /// The value, or null when the field is not of type T.
    template <class T>
    const T* As() const {
      return codec == &CodecOf<T> ? static_cast<const T*>(value) : nullptr;
    }
    /// The value as JSON, as content spells it, or nothing for one that has no spelling to compare by.
    std::optional<Json> AsJson() const;
  };

  /// The field of that name, or nothing when there is none: for a rule that reads a field by its name. A name with
  /// dots, "spawnPoint.locatorName", goes on in the asset that a reference names.
  std::optional<Found> Find(std::string_view name) const;
  void CopyFrom(const FieldList& source, const CopyMap& copies) const;

 private:
  /// Notes each field, and each of its own members, as left to its default by `null`, which took back the object
  /// that holds them; `path` leads to these fields in that object.
  void NoteTakenBack(const JsonPlace& null, const std::string& path) const;

  struct Field {
    std::string_view name;
    void* value;
    const ErasedCodec* codec;

    /// Set for a required field.
    bool (*isMissing)(const void* value);

    /// Set for a bounded field, with its bounds, or for the top of a range, with its bottom; `numbers` for a bounded
    /// list of numbers.
    double (*number)(const void* value) = nullptr;
    double low = 0.;
    double high = 0.;
    const void* floor = nullptr;
    std::string_view floorName;
    /// Set for a number that another field's number bounds from above, with that field.
    const void* ceiling = nullptr;
    std::string_view ceilingName;
    std::vector<double> (*numbers)(const void* value) = nullptr;

    /// Set for a distinct list, with the members of its entries that must differ, if not the entries themselves.
    bool isDistinct = false;
    std::vector<std::string_view> distinctMembers;

    /// Set for a rising list, with the member of its entries that must rise.
    std::string_view risingMember;

    /// Set for a counted list, with the count of its entries and what each stands for.
    std::size_t (*sizeOf)(const void* list) = nullptr;
    std::size_t count = 0;
    std::string_view countedWhat;

    /// Set for a distinct list of references to assets, for a member of what they refer to.
    std::vector<EntryMember> (*membersOf)(const void* list, std::string_view member) = nullptr;

    /// Set for a distinct list of references, each of which must name another object.
    std::optional<std::array<std::size_t, 3>> (*repeatedTarget)(const void* list) = nullptr;

    /// Set for a reference that must point elsewhere than other fields, with those fields.
    bool (*isSameTarget)(const void* one, const void* other) = nullptr;
    std::vector<const void*> apartFrom;

    /// Set for a reference to what plays one role for an object, such as a button: no other such field of the object
    /// may point at its target.
    bool (*isSameRole)(const void* one, const void* other) = nullptr;

    /// Set for a field required only while another field, a bool, is true, with that field.
    const bool* requiredWhile = nullptr;
    std::string_view requiredWhileName;
  };

  template <class T>
  void AddOne(std::string_view& names, T& value) {
    if constexpr (requires { value.risingMember; }) {
      AddOne(names, value.marked);
      _fields.back().risingMember = value.risingMember;
    } else if constexpr (requires {
                           value.marked;
                           value.members;
                         }) {
      AddOne(names, value.marked);
      _fields.back().isDistinct = true;
      _fields.back().distinctMembers = value.members;
      using List = std::remove_cvref_t<decltype(value.marked)>;
      if constexpr (requires { typename List::Field; }) {
        if constexpr (IsRefList<typename List::Field>) {
          _fields.back().repeatedTarget = &RepeatedTarget<typename List::Field>;
        }
        if constexpr (IsAssetList<typename List::Field>) _fields.back().membersOf = &MembersOf<typename List::Field>;
        if constexpr (IsMap<typename List::Field>) _fields.back().membersOf = &ValueMembersOf<typename List::Field>;
      } else if constexpr (IsRefList<List>) {
        _fields.back().repeatedTarget = &RepeatedTarget<List>;
      } else if constexpr (IsAssetList<List>) {
        _fields.back().membersOf = &MembersOf<List>;
      } else if constexpr (IsMap<List>) {
        _fields.back().membersOf = &ValueMembersOf<List>;
      }
    } else if constexpr (requires {
                           typename T::Field;
                           value.count;
                         }) {
      using List = typename T::Field;
      AddField(names, {{}, &value.value, &CodecOf<List>, MissingTest<List>()});
      _fields.back().sizeOf = [](const void* list) { return static_cast<const List*>(list)->size(); };
      _fields.back().count = value.count;
      _fields.back().countedWhat = value.what;
    } else if constexpr (requires {
                           typename T::Field;
                           value.others;
                         }) {
      AddField(names, {{},
                       &value.value,
                       &CodecOf<typename T::Field>,
                       value.isRequired ? MissingTest<typename T::Field>() : nullptr});
      _fields.back().isSameTarget = &IsSameTarget<typename T::Field>;
      _fields.back().apartFrom = value.others;
    } else if constexpr (requires {
                           typename T::Field;
                           value.value;
                         }) {
      if constexpr (requires { value.ceiling; }) {
        Field field{{},
                    &value.value,
                    &CodecOf<typename T::Field>,
                    nullptr,
                    &AsNumber<typename T::Field>,
                    value.low,
                    std::numeric_limits<double>::infinity()};
        field.ceiling = &value.ceiling;
        AddField(names, std::move(field));
      } else if constexpr (requires { value.floor; }) {
        AddField(names, {{},
                         &value.value,
                         &CodecOf<typename T::Field>,
                         nullptr,
                         &AsNumber<typename T::Field>,
                         -std::numeric_limits<double>::infinity(),
                         value.high,
                         &value.floor});
      } else if constexpr (requires { value.low; }) {
        using Value = typename T::Field;
        if constexpr (IsNumberList<Value>) {
          bool (*isMissing)(const void*) = nullptr;
          if constexpr (requires(const Value& list) { list.empty(); }) {
            if (value.isRequired) isMissing = MissingTest<Value>();
          }
          AddField(names, {{}, &value.value, &CodecOf<Value>, isMissing, nullptr, value.low, value.high});
          _fields.back().numbers = &AsNumbers<Value>;
        } else {
          Field field{{},
                      &value.value,
                      &CodecOf<Value>,
                      value.isRequired ? MissingTest<Value>() : nullptr,
                      &AsNumber<Value>,
                      value.low,
                      value.high};
          field.requiredWhile = value.whileOn;
          AddField(names, std::move(field));
        }
      } else {
        Field field{{}, &value.value, &CodecOf<typename T::Field>, MissingTest<typename T::Field>()};
        if constexpr (requires { value.whileOn; }) field.requiredWhile = value.whileOn;
        AddField(names, std::move(field));
        if constexpr (PlaysOneRole<typename T::Field>) _fields.back().isSameRole = &IsSameTarget<typename T::Field>;
      }
    } else {
      AddField(names, {{}, &value, &CodecOf<T>, nullptr});
      if constexpr (PlaysOneRole<T>) _fields.back().isSameRole = &IsSameTarget<T>;
    }
  }

  /// Takes the field's name off the front of `names`.
  void AddField(std::string_view& names, Field field);

  /// Refuses the first entry of a bounded list of numbers, of those that `json` wrote, that is out of its bounds.
  static void RefuseOutOfBounds(const Field& field, const std::string& key, const Json& json, Reader& reader);

  /// Refuses a reference that points where another must not, once the object's fields are read, against the one that
  /// the object gives, or else the other.
  void CheckApart(const Json& json, Reader& reader) const;

  /// Refuses the entry of a list of references that names an object that an entry before it names, where it wrote it.
  static void RefuseRepeatedTargets(const Field& field, const std::string& key, const Json& json, Reader& reader);

  /// Of a list of assets that must differ by a member of each, refuses the second with a value, where it wrote it.
  void RefuseRepeatedMembers(const Field& field, std::string_view name, const std::string& key) const;

  /// Refuses the top of a range out of its bounds, once the object's fields are read, by whichever of the two the
  /// object gives: the top, or else the bottom. So for a part above the span that bounds it: the part, or else the
  /// span.
  void CheckRanges(const Json& json, Reader& reader) const;

  std::vector<Field> _fields;
};

template <class T>
FieldList FieldsOfValue(void* value) {
  return FieldList::Of(*static_cast<T*>(value));
}

template <class List>
std::vector<EntryMember> MembersOf(const void* list, std::string_view member) {
  std::vector<EntryMember> members;
  for (const auto* item : *static_cast<const List*>(list)) {
    if (!item) continue;
    if (auto found = detail::MemberOf(*static_cast<const Object*>(item), member)) members.push_back(std::move(*found));
  }
  return members;
}

template <class Map>
std::vector<EntryMember> ValueMembersOf(const void* map, std::string_view member) {
  std::vector<EntryMember> members;
  for (const auto& [key, value] : *static_cast<const Map*>(map)) {
    const std::optional<FieldList::Found> found = FieldList::Of(value).Find(member);
    std::optional<Json> json = found ? found->AsJson() : std::nullopt;
    if (!json) continue;
    std::string entryName;
    if constexpr (std::is_convertible_v<const typename Map::key_type&, std::string>) entryName = key;
    members.push_back({std::move(*json), found->value, std::move(entryName)});
  }
  return members;
}

/// A record as JSON, with its fields in order.
template <class T>
Json ToJson(const T& record) {
  return WriteValue(record);
}

/// Reads a record: missing members keep their defaults and unknown ones are ignored. Throws for a wrong kind.
template <class T>
T FromJson(const Json& json) {
  T record{};
  Reader reader{.isRecord = true};
  Codec<T>::Read(record, json, reader);
  return record;
}

template <class T>
  requires requires(T& value, FieldList& list) { value.ListFields(list); }
struct Codec<T> {
  static void Read(T& value, const Json& json, Reader& reader) { FieldList::Of(value).Read(json, reader); }
  static Json Write(const T& value) { return FieldList::Of(value).Write(); }
  static void Copy(T& to, const T& from, const CopyMap& copies) {
    FieldList::Of(to).CopyFrom(FieldList::Of(from), copies);
  }
};

template <std::integral T>
struct Codec<T> {
  static void Read(T& value, const Json& json, Reader&) {
    const std::int64_t number = json.AsInt();
    if (!std::in_range<T>(number)) {
      throw OutOfRangeError(static_cast<double>(number), static_cast<double>(std::numeric_limits<T>::lowest()),
                            static_cast<double>(std::numeric_limits<T>::max()));
    }
    value = static_cast<T>(number);
  }
  static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

#define ENGINE_DECLARE_CODEC(T)                            \
  template <>                                              \
  struct Codec<T> {                                        \
    static void Read(T& value, const Json& json, Reader&); \
    static Json Write(const T& value);                     \
  }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Json);
ENGINE_DECLARE_CODEC(Vec2);  // [x, y], {"x":, "y":}, or one number for both
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec2i);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Rect);     // [min x, min y, max x, max y], each min at most its max
ENGINE_DECLARE_CODEC(Margins);  // four numbers in any order
ENGINE_DECLARE_CODEC(Spread);   // [min, max], in that order, or one number for both

/// Declares the member of an enum that an asset stands for, as a window's template is the window of its id: a field of
/// that enum that names such an asset's path in place of a name is told the name. `named` gives the member, or none.
#define ENUM_NAMES_ASSETS(Enum, named) RUN_AT_START(::engine::detail::NameAssetsAs(typeid(Enum), named))

namespace detail {
/// Content names a member of the enum `type`; a record, which holds the number, may give that.
std::int64_t ReadEnum(const std::vector<Enumerator>& enumerators, const std::type_info& type, const Json& json,
                      const Reader& reader);

void NameAssetsAs(const std::type_info& type, std::optional<std::int64_t> (*named)(const Object& asset));

/// The items of a list. In content, an item "folder/*" stands for every asset below that folder which `accepts` takes
/// and the list does not name itself, and a lone text of that form for a list of just that item. A pattern that stands
/// for no asset, or for one that is not of the kind `held`, is refused.
Json::Array ExpandList(const Json& json, bool (*accepts)(const std::string& path), const std::type_info& held);
}  // namespace detail

/// Authored by name, flags as a list of names; records hold the number.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& value, const Json& json, Reader& reader) {
    value = static_cast<T>(detail::ReadEnum(Enumerators<T>(), typeid(T), json, reader));
  }
  static Json Write(T value) { return static_cast<std::int64_t>(value); }
  static Json Spell(T value) { return EnumName(value); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& items, const Json& json, Reader& reader) {
    if constexpr (requires { &Codec<T>::Accepts; }) {
      ReadItems(items, detail::ExpandList(json, &Codec<T>::Accepts, Codec<T>::Held()), reader);
    } else {
      ReadItems(items, json.AsArray(), reader);
    }
  }

  static Json Write(const std::vector<T>& items) {
    Json::Array array;
    for (const T& item : items) array.push_back(WriteValue(item));
    return array;
  }

  static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
    to = std::vector<T>(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], copies);
  }

 private:
  static void ReadItems(std::vector<T>& items, const Json::Array& array, Reader& reader) {
    items = std::vector<T>(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      // A null item would be a hole that the code follows; only a record may hold one.
      if (array[i].IsNull() && !reader.isRecord) {
        reader.path.push_back(std::to_string(i));
        throw ContentError("null, but a list holds no gaps; leave the item out");
      }
      CodecOf<T>.ReadAt(std::to_string(i), &items[i], array[i], reader);
    }
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
    Codec<T>::Read(value.emplace(), json, reader);
  }
  static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Json(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
    to.reset();
    if (from) CopyValue(to.emplace(), *from, copies);
  }
};

/// A JSON object with free keys: a `std::map`, or a NamedList where the authored order matters.
template <class T>
using NamedList = std::vector<std::pair<std::string, T>>;

namespace detail {
/// Reads and writes a map or a NamedList as a JSON object, whose null members are passed over.
template <class Table, class T>
struct TableCodec {
  static void Read(Table& table, const Json& json, Reader& reader) {
    table.clear();
    for (const auto& [key, value] : json.AsObject()) {
      if (!value.IsNull()) CodecOf<T>.ReadAt(key, &Append(table, key), value, reader);
    }
  }

  static Json Write(const Table& table) {
    Json::Members members;
    for (const auto& [key, value] : table) members.emplace_back(key, WriteValue(value));
    return members;
  }

  static void Copy(Table& to, const Table& from, const CopyMap& copies) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(Append(to, key), value, copies);
  }

 private:
  static T& Append(Table& table, const std::string& key) { return table.insert(table.end(), {key, T{}})->second; }
};
}  // namespace detail

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> : detail::TableCodec<std::map<std::string, T, Order>, T> {};

template <class T>
struct Codec<NamedList<T>> : detail::TableCodec<NamedList<T>, T> {};

}  // namespace engine
