#include "engine/assets/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <ranges>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/Documents.h"
#include "engine/assets/Types.h"

namespace engine {
namespace {

template <class Vector>
void ReadVector(Vector& vector, const Json& json, Reader& reader) {
  using Number = typename Vector::value_type;
  if (json.IsArray() && std::ssize(json.AsArray()) != vector.length()) {
    throw ContentError(fmt::format("expected {} numbers", vector.length()));
  }
  for (int axis = 0; axis < vector.length(); ++axis) {
    const Json* part = json.IsArray() ? &json.AsArray()[axis] : &json;
    if (json.IsObject()) part = json.Find(std::string_view("xyz").substr(axis, 1));
    if (part) Codec<Number>::Read(vector[axis], *part, reader);
  }
}

template <class Vector>
Json WriteVector(const Vector& vector) {
  Json json;
  for (int axis = 0; axis < vector.length(); ++axis) json.Set(std::string_view("xyz").substr(axis, 1), vector[axis]);
  return json;
}

std::array<float, 4> FourNumbers(const Json& json) {
  const Json::Array& items = json.AsArray();
  if (items.size() != 4) throw ContentError("expected 4 numbers");
  return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

template <class Range, class Name>
std::string JoinNames(const Range& range, Name name) {
  std::string text;
  for (const auto& item : range) text += fmt::format("{}{}", text.empty() ? "" : ", ", item.*name);
  return text.empty() ? "none" : text;
}

/// Of each value read from content, where it was written.
std::unordered_map<const void*, const JsonPlace*>& Places() {
  static auto* places = new std::unordered_map<const void*, const JsonPlace*>;  // never destroyed, as the assets
  return *places;
}

/// Of each value that a null left to its default, that null.
std::unordered_map<const void*, TakenBack>& TakenBacks() {
  static auto* takenBacks = new std::unordered_map<const void*, TakenBack>;  // never destroyed, as Places
  return *takenBacks;
}

/// Where an entry of a list, or what it names by `member`, was written: for a message that points back at it.
std::string PlaceOfEntry(const Json& named, const std::string& key, const std::string& entry, std::string_view member) {
  return named.Place() ? Documents::Describe(*named.Place())
                       : fmt::format("{}.{}{}{}", key, entry, member.empty() ? "" : ".", member);
}

/// Lays the fault of an entry of a list, or of what it names by `member`, where it was written.
void BlameEntry(const Json& named, const std::string& key, const std::string& entry, std::string_view member,
                Reader& reader) {
  if (named.Place()) {
    reader.NoteFault(named, reader.path.size());
    reader.path.push_back(key);
  } else {
    reader.path.insert(reader.path.end(), {key, entry});
    if (!member.empty()) reader.path.emplace_back(member);
  }
}

/// The document that a place was written in: an entry's name in a bundle, "hero", or the file.
std::string DocumentOf(const JsonPlace& place) {
  const JsonPlace* root = &place;
  while (root->parent) root = root->parent;
  const std::size_t named = root->step.rfind(": ");
  return named == std::string::npos ? root->step : root->step.substr(named + 2);
}

/// The lists written with "list+" in bases between, which keep an entry written at `earlier` in a base further up for
/// the list that the one written at `later` joins, from the nearest base up: none where that list holds both.
std::vector<const JsonPlace*> KeepersBetween(const Json& list, const JsonPlace& earlier, const JsonPlace& later) {
  std::vector<const JsonPlace*> lists;  // the list's own, then each that it appends to
  for (const JsonPlace* at = list.Place(); at && !std::ranges::count(lists, at); at = Documents::AppendedList(*at))
    lists.push_back(at);
  const auto listOf = [&](const JsonPlace& entry) {
    const JsonPlace* at = entry.parent;
    while (at && !std::ranges::count(lists, at)) at = at->parent;
    return std::ranges::find(lists, at);
  };
  const auto laterList = listOf(later);
  const auto earlierList = listOf(earlier);
  if (laterList == lists.end() || earlierList == lists.end() || earlierList <= laterList) return {};
  return {laterList + 1, earlierList};
}

/// Refuses a list, or a map's values, that name one thing twice, against the second entry, and says where the other
/// is. Of two values of a map, the one whose key says what it names less is the one that was changed ("Red" naming
/// "Purple" beside "Purple"), and is told in place of the second.
void RefuseRepeats(const Json& list, std::string_view member, const std::string& key, Reader& reader) {
  // The entries, each with its index or key.
  std::vector<std::pair<std::string, const Json*>> items;
  if (list.IsArray()) {
    for (const Json& item : list.AsArray()) items.emplace_back(std::to_string(items.size()), &item);
  } else if (list.IsObject()) {
    for (const auto& [name, item] : list.AsObject()) items.emplace_back(name, &item);
  }
  // Each thing named, by its text, with the entry that first named it.
  std::map<std::string, std::pair<std::string, const Json*>> first;
  for (const auto& [entry, item] : items) {
    const Json* named = member.empty() ? item : item->IsObject() ? item->Find(member) : nullptr;
    if (!named) continue;
    const auto [found, isNew] = first.try_emplace(named->Dump(), entry, named);
    if (isNew) continue;
    const auto& [earlierEntry, earlier] = found->second;
    const bool blamesEarlier =
        list.IsObject() && named->IsString() &&
        HowWellNameSays(earlierEntry, named->AsString()) < HowWellNameSays(entry, named->AsString());
    const auto& [blamedEntry, blamed] =
        blamesEarlier ? found->second : std::pair<std::string, const Json*>(entry, named);
    const std::string other =
        blamesEarlier ? PlaceOfEntry(*named, key, entry, member) : PlaceOfEntry(*earlier, key, earlierEntry, member);
    // An entry written in place is told by where it stands: quoting it whole could fill lines.
    const bool isInPlace = named->IsObject() || named->IsArray();
    // The earlier entry written in a base further up came by way of the "list+" of each base between: the one such
    // list brought it, and is told; several are named.
    const std::vector<const JsonPlace*> keepers = !blamesEarlier && earlier->Place() && named->Place()
                                                      ? KeepersBetween(list, *earlier->Place(), *named->Place())
                                                      : std::vector<const JsonPlace*>();
    if (keepers.size() == 1) {
      if (!reader.fault) reader.fault = Reader::Fault{keepers.front(), reader.path.size()};
      reader.path.push_back(key);
      throw ContentError(fmt::format("keeps {}'s entries, so {} gives {} twice; first at {}, again at {}",
                                     DocumentOf(*earlier->Place()), DocumentOf(*named->Place()),
                                     isInPlace ? "one of them" : found->first, other,
                                     Documents::Describe(*named->Place())));
    }
    std::vector<std::string> kept;
    for (const JsonPlace* keeper : keepers | std::views::reverse) kept.push_back(Documents::Describe(*keeper));
    const std::string by = kept.empty() ? "" : fmt::format(", kept by {}", fmt::join(kept, " and "));
    BlameEntry(*blamed, key, blamedEntry, member, reader);
    const char* holder = list.IsArray() ? "list" : "map";
    if (isInPlace)
      throw ContentError(fmt::format("this entry is given twice in the {}; first at {}{}", holder, other, by));
    throw ContentError(fmt::format("{} is named twice in the {}; {} at {}{}", found->first, holder,
                                   blamesEarlier ? "again" : "first", other, by));
  }
}

/// Refuses the first entry of a list whose member, a number, is not above that of the entry before it, at that
/// member, and says where the one before is.
void RefuseFalls(const Json& list, std::string_view member, const std::string& key, Reader& reader) {
  if (!list.IsArray()) return;
  const Json* before = nullptr;
  std::string beforeAt;
  for (std::size_t index = 0; index < list.AsArray().size(); ++index) {
    const Json& item = list.AsArray()[index];
    const Json* number = item.IsObject() ? item.Find(member) : nullptr;
    if (!number || !number->IsNumber()) continue;
    const std::string entry = std::to_string(index);
    if (before && !(number->AsDouble() > before->AsDouble())) {
      BlameEntry(*number, key, entry, member, reader);
      throw ContentError(
          fmt::format("{} is not above {}, the {} of the entry before it ({}); each entry's {} must be "
                      "above the last one's",
                      number->Dump(), before->Dump(), member, beforeAt, member));
    }
    before = number;
    beforeAt = PlaceOfEntry(*number, key, entry, member);
  }
}

}  // namespace

const JsonPlace* PlaceOfValue(const void* value) {
  const auto found = Places().find(value);
  return found != Places().end() ? found->second : nullptr;
}

void NotePlaceOfValue(const void* value, const JsonPlace* place) {
  if (place) Places()[value] = place;
}

const TakenBack* TakenBackOf(const void* value) {
  const auto found = TakenBacks().find(value);
  return found != TakenBacks().end() ? &found->second : nullptr;
}

void FieldList::NoteTakenBack(const JsonPlace& null, const std::string& path) const {
  for (const Field& field : _fields) {
    const std::string member = path.empty() ? std::string(field.name) : fmt::format("{}.{}", path, field.name);
    TakenBacks()[field.value] = TakenBack{&null, member};
    field.codec->members(field.value).NoteTakenBack(null, member);
  }
}

void ThrowIfMisspelt(std::string_view key, const std::vector<std::string>& known) {
  const auto sameButCase = [&](const std::string& name) {
    return name.size() == key.size() && std::ranges::equal(name, key, [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  };
  if (const auto found = std::ranges::find_if(known, sameButCase); found != known.end() && *found != key) {
    throw ContentError(fmt::format("a misspelt key; the nearest known key is \"{}\"", *found));
  }
}

void ErasedCodec::ReadAt(std::string step, void* value, const Json& json, Reader& reader) const {
  // Noted before the parts are read, so that an object's first field, which has the object's address, keeps its own.
  if (!reader.isRecord) {
    Places()[value] = json.Place();
    TakenBacks().erase(value);
  }
  reader.ReadPart(std::move(step), json, [&] { read(value, json, reader); });
}

namespace {
/// Of two fields of one object that point at one target, whether the earlier is the slip: the one that the object
/// writes, where it writes only one; of two that it writes, the one whose name says the target less (`offObject`
/// naming "On" beside `onObject`), and of equals, the later, as two fields of a scene object that name one part are
/// told.
bool BlamesEarlier(const Json& json, std::string_view earlier, std::string_view later) {
  const auto written = [&](std::string_view name) {
    const Json* given = json.Find(name);
    return given && !given->IsNull() ? given : nullptr;
  };
  const Json* first = written(earlier);
  const Json* second = written(later);
  if (!first || !second) return first != nullptr;
  if (!second->IsString()) return false;
  const std::string_view path = second->AsString();
  const std::string_view target = path.substr(path.find_last_of('/') + 1);
  return HowWellNameSays(earlier, target) < HowWellNameSays(later, target);
}

/// A float field's number as it was written: 0.85, not the double nearest to the float; a whole number in all its
/// digits, as a type's bounds such as -2147483648 are.
std::string Shown(double value) {
  if (value == std::trunc(value) && std::abs(value) < 1e16) return fmt::format("{}", static_cast<std::int64_t>(value));
  const auto single = static_cast<float>(value);
  return static_cast<double>(single) == value ? fmt::format("{}", single) : fmt::format("{}", value);
}
}  // namespace

std::string OutOfBounds(double number, double low, double high, std::string_view lowName) {
  return fmt::format("{} is out of bounds; it must be from {}{} to {}", Shown(number), Shown(low),
                     lowName.empty() ? "" : fmt::format(", its {},", lowName), Shown(high));
}

void FieldList::AddField(std::string_view& names, Field field) {
  // A marked field, "Required(name)", "Within(name, low, high)" or "Distinct(Required(name))", is named by its
  // innermost first argument.
  names.remove_prefix(names.find_first_not_of(", "));
  std::size_t marks = 0;
  for (std::size_t open = names.find('('); open < names.find_first_of(",) "); open = names.find('(')) {
    names.remove_prefix(open + 1);
    ++marks;
  }
  field.name = names.substr(0, names.find_first_of(",) "));
  names.remove_prefix(field.name.size());
  // The field that bounds it is the next argument, or the one after.
  const auto argument = [&](std::size_t skipped) {
    std::string_view rest = names;
    for (std::size_t i = 0; i <= skipped; ++i) rest = rest.substr(rest.find(',') + 1);
    rest = rest.substr(rest.find_first_not_of(' '));
    return rest.substr(0, rest.find_first_of(", )"));
  };
  if (field.floor) field.floorName = argument(0);
  if (field.requiredWhile) field.requiredWhileName = argument(0);
  if (field.ceiling) {
    field.ceilingName = argument(1);
    // Bounded by the span, it is bounded by the span's own top too, which says the plain bounds.
    const auto span = std::ranges::find(_fields, field.ceiling, &Field::value);
    if (span != _fields.end() && span->number) field.high = span->high;
  }
  for (; marks > 0; --marks) names.remove_prefix(names.find(')') + 1);
  if (_fields.empty()) _fields.reserve(16);
  _fields.push_back(field);
}

void FieldList::Read(const Json& json, Reader& reader, std::initializer_list<std::string_view> reserved) const {
  for (const auto& [key, value] : json.AsObject()) {
    if (std::ranges::find(reserved, key) != reserved.end()) continue;

    // "list+" appends to an inherited list; with nothing to inherit it is the whole list.
    const std::string_view name = std::string_view(key).substr(0, key.size() - (key.ends_with('+') ? 1 : 0));
    const auto field = std::ranges::find(_fields, name, &Field::name);
    if (field != _fields.end()) {
      if (!value.IsNull()) {
        try {
          field->codec->ReadAt(key, field->value, value, reader);
        } catch (const OutOfRangeError& error) {
          // A bounded number that its type cannot hold is told the field's bounds, which lie within the type's.
          if ((!field->number && !field->numbers) || reader.isRecord) throw;
          throw ContentError(
              OutOfBounds(error.number, std::max(error.low, field->low), std::min(error.high, field->high)));
        }
      } else if (!reader.isRecord && value.Place()) {
        // A null that took back what a base gave is where the field was last written, for a rule that finds it left
        // out; the object's own place, which its first field shares, stays.
        const auto [entry, isNew] = Places().try_emplace(field->value, value.Place());
        if (!isNew && entry->second != json.Place()) entry->second = value.Place();
        // What it held is left to its defaults by the null, which a rule that refuses one of them blames.
        field->codec->members(field->value).NoteTakenBack(*value.Place(), "");
      }
      if (field->isDistinct && !reader.isRecord) {
        if (field->distinctMembers.empty()) RefuseRepeats(value, {}, key, reader);
        for (const std::string_view member : field->distinctMembers) RefuseRepeats(value, member, key, reader);
      }
      if (!field->risingMember.empty() && !reader.isRecord) RefuseFalls(value, field->risingMember, key, reader);
      if (field->repeatedTarget && !reader.isRecord) RefuseRepeatedTargets(*field, key, value, reader);
      // Entries written in place are told apart by what they say; those named by path, or by a folder's pattern,
      // by what they name.
      const bool isNamedByPath =
          value.IsString() || (value.IsArray() && std::ranges::none_of(value.AsArray(), &Json::IsObject));
      if (field->membersOf && !field->distinctMembers.empty() && isNamedByPath && !reader.isRecord) {
        RefuseRepeats(value, {}, key, reader);  // one asset named twice is the list's slip, not the asset's
        for (const std::string_view member : field->distinctMembers) RefuseRepeatedMembers(*field, member, key);
      }
      // A map's values are told apart by the member, also where it is a field of an asset that they name.
      if (field->membersOf && !field->distinctMembers.empty() && value.IsObject() && !reader.isRecord) {
        for (const std::string_view member : field->distinctMembers) {
          const std::string_view named = member.substr(0, member.find('.'));
          if (named != member) RefuseRepeats(value, named, key, reader);  // one asset named twice
          RefuseRepeatedMembers(*field, member, key);
        }
      }
      if (field->number && !reader.isRecord) {
        const double number = field->number(field->value);
        if (!field->floor && !std::isnan(number) && !(number >= field->low && number <= field->high)) {
          // A number out of bounds is the fault of the file that wrote it, such as a base.
          reader.NoteFault(value, reader.path.size());
          reader.path.push_back(key);
          throw ContentError(OutOfBounds(number, field->low, field->high));
        }
      }
      if (field->numbers && !reader.isRecord && !value.IsNull()) RefuseOutOfBounds(*field, key, value, reader);
      if (field->sizeOf && !reader.isRecord && !value.IsNull()) {
        const std::size_t size = field->sizeOf(field->value);
        if (size != field->count && size > 0) {
          reader.NoteFault(value, reader.path.size());
          reader.path.push_back(key);
          throw ContentError(fmt::format("{} {}; it must have {}, one for each of {}", size,
                                         size == 1 ? "entry" : "entries", field->count, field->countedWhat));
        }
      }
    } else if (!reader.isRecord) {
      reader.ReadPart(key, value, [&] {
        std::vector<std::string> known{"extends"};
        known.insert(known.end(), reserved.begin(), reserved.end());
        for (const Field& field : _fields) known.emplace_back(field.name);
        ThrowIfMisspelt(name, known);
        throw ContentError("unknown field; there are: " + JoinNames(_fields, &Field::name));
      });
    }
  }
  if (reader.isRecord) return;
  for (const Field& field : _fields) {
    if (!field.isMissing || !field.isMissing(field.value)) continue;
    if (field.requiredWhile && !*field.requiredWhile) continue;
    const Json* given = json.Find(field.name);
    if (given && !given->IsNull()) {
      if (field.isMissing == &IsUnwritten) continue;  // a number or a name that is written is there
      reader.ReadPart(std::string(field.name), *given, [] { throw ContentError("required, but empty"); });
    }
    // Left out of an object that a base or a shared file wrote whole, it is that file's fault, once; left out of one
    // that the file being read wrote or changed, or taken back by a null, that file's: a base may leave it to the files
    // that extend it.
    const std::size_t depth = reader.path.size();
    reader.path.emplace_back(field.name);
    reader.fault = Reader::Fault{};
    if (!given && json.Place() && depth > 0) reader.fault = Reader::Fault{json.Place(), depth - 1};
    // A null that took it back, in a base that many files extend, say, is to blame where it is written, once.
    if (given && given->Place()) reader.fault = Reader::Fault{given->Place(), depth};
    throw ContentError(field.requiredWhile
                           ? fmt::format("required while {} is true, but missing", field.requiredWhileName)
                           : "required, but missing");
  }
  CheckRanges(json, reader);
  CheckApart(json, reader);
}

namespace {
/// A field's type as a message names what it holds: the class that a reference or an inline object points at, with
/// its article, or "a list of" that.
std::string HeldName(std::string name) {
  const auto unwrap = [&](std::string_view wrapper) {
    if (!name.starts_with(wrapper) || !name.ends_with('>')) return false;
    name = name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
    return true;
  };
  if (unwrap("std::vector<")) return "a list of " + HeldName(name.substr(0, name.find(", std::allocator")));
  if (name.starts_with("std::__cxx11::basic_string<")) return "a text";
  if (!unwrap("engine::Ref<")) unwrap("std::shared_ptr<");
  for (const std::string_view mark : {" const", "*", "const "}) {
    for (std::size_t at = name.find(mark); at != std::string::npos; at = name.find(mark)) name.erase(at, mark.size());
  }
  const std::size_t scope = name.rfind("::", name.find('<'));
  if (scope != std::string::npos) name = name.substr(scope + 2);
  return Types::WithArticle(name);
}
}  // namespace

std::optional<std::string> FieldList::RequiredHolding(std::string_view name) const {
  const auto field = std::ranges::find(_fields, name, &Field::name);
  // One required only while a switch is on may be taken back with the switch.
  if (field == _fields.end() || !field->isMissing || field->requiredWhile) return std::nullopt;
  return HeldName(QualifiedTypeName(*field->codec->type));
}

std::optional<FieldList::Found> FieldList::Find(std::string_view name) const {
  const std::size_t dot = name.find('.');
  const auto field = std::ranges::find(_fields, name.substr(0, dot), &Field::name);
  if (field == _fields.end()) return std::nullopt;
  if (dot == std::string_view::npos) return Found{field->value, field->codec};
  const Object* named = field->codec->target(field->value);
  return named ? Types::Of(*named).fields(*named).Find(name.substr(dot + 1)) : std::nullopt;
}

std::optional<Json> FieldList::Found::AsJson() const {
  try {
    return codec->spell(value);
  } catch (const std::logic_error&) {
    return std::nullopt;  // a value that has no spelling to compare by
  }
}

std::optional<EntryMember> detail::MemberOf(const Object& object, std::string_view member) {
  const std::optional<FieldList::Found> found = Types::Of(object).fields(object).Find(member);
  std::optional<Json> json = found ? found->AsJson() : std::nullopt;
  if (!json) return std::nullopt;
  const auto* asset = dynamic_cast<const Asset*>(&object);
  return EntryMember{std::move(*json), found->value, asset ? asset->Name() : std::string(),
                     asset ? Documents::Find(asset->Path()).origin : std::string()};
}

void FieldList::RefuseRepeatedTargets(const Field& field, const std::string& key, const Json& json, Reader& reader) {
  const auto repeat = field.repeatedTarget(field.value);
  if (!repeat || !json.IsArray()) return;
  // "list+" wrote only the end of the list: a repeat within what it inherited was told where that was written.
  const auto [index, before, size] = *repeat;
  if (size < json.AsArray().size()) return;
  const std::size_t inherited = size - json.AsArray().size();
  if (index < inherited) return;
  const std::string entry = std::to_string(index - inherited);
  const Json& named = json.AsArray()[index - inherited];
  const std::string first = before < inherited ? fmt::format("entry {} of the inherited list", before)
                                               : PlaceOfEntry(json.AsArray()[before - inherited], key,
                                                              std::to_string(before - inherited), {});
  BlameEntry(named, key, entry, {}, reader);
  throw ContentError(fmt::format("{} names the object that {} names, and each is driven once",
                                 named.IsString() ? named.AsString() : "this entry", first));
}

void FieldList::RefuseRepeatedMembers(const Field& field, std::string_view name, const std::string& key) const {
  // Each value of the member, with the first entry that has it.
  std::map<std::string, EntryMember> first;
  for (EntryMember& entry : field.membersOf(field.value, name)) {
    // One left empty names nothing, as one left out of an entry written in place: a special offer has no id.
    const Json& member = entry.value;
    if (member.IsNull() || (member.IsString() && member.AsString().empty())) continue;
    const std::string text = member.IsString() ? member.AsString() : member.Dump();
    const auto [found, isNew] = first.try_emplace(member.Dump(), entry);
    if (isNew) continue;
    const EntryMember& earlier = found->second;
    // A value that both take from where it was written once, as an entry made to extend the other does, is right for
    // the entry that wrote it; the other, which says nothing, is the slip (a rune copied under a new name), told at
    // its own entry. Where neither wrote it, a base they share did, and it is not this rule's to tell.
    const JsonPlace* written = PlaceOfValue(entry.at);
    if (written && written == PlaceOfValue(earlier.at)) {
      const std::string where = Documents::Describe(*written);
      const auto isOwn = [&](const EntryMember& of) {
        return !of.origin.empty() && where.starts_with(of.origin + ": ");
      };
      if (isOwn(earlier) == isOwn(entry)) continue;
      const EntryMember& heir = isOwn(earlier) ? entry : earlier;
      const EntryMember& owner = isOwn(earlier) ? earlier : entry;
      throw LocatedError(
          fmt::format("{}: {}", heir.origin, name),
          fmt::format("takes the {} {} of {} ({}), and two entries of {} give it; each must have its own", name,
                      member.Dump(), owner.entryName, where, key));
    }
    // Of the two, the entry whose name says the value less is the one that was changed ("item-type", giving
    // "QuestPoints" beside "points"); of equals, the later. Both places are told, for the author to see the pair.
    const bool blamesEarlier = HowWellNameSays(earlier.entryName, text) < HowWellNameSays(entry.entryName, text);
    const EntryMember& culprit = blamesEarlier ? earlier : entry;
    const auto placeOf = [](const EntryMember& of) {
      const JsonPlace* place = PlaceOfValue(of.at);
      return place ? Documents::Describe(*place) : of.entryName;
    };
    Assets::RefuseValue(culprit.at, name,
                        fmt::format("the {} {} is given by two entries of {}: first at {}, again at {}; each must "
                                    "have its own",
                                    name, member.Dump(), key, placeOf(earlier), placeOf(entry)));
  }
}

void FieldList::RefuseOutOfBounds(const Field& field, const std::string& key, const Json& json, Reader& reader) {
  const std::vector<double> numbers = field.numbers(field.value);
  if (!json.IsArray()) {
    // A vector written as one number, or by its axes' names, is refused as a whole.
    const auto out =
        std::ranges::find_if(numbers, [&](double number) { return number < field.low || number > field.high; });
    if (out == numbers.end()) return;
    reader.NoteFault(json, reader.path.size());
    reader.path.push_back(key);
    throw ContentError(OutOfBounds(*out, field.low, field.high));
  }
  // A "list+" wrote only the entries at the end.
  const Json::Array& written = json.AsArray();
  const std::size_t first = numbers.size() - std::min(numbers.size(), written.size());
  for (std::size_t i = first; i < numbers.size(); ++i) {
    if (numbers[i] >= field.low && numbers[i] <= field.high) continue;
    reader.path.push_back(key);
    reader.NoteFault(written[i - first], reader.path.size());
    reader.path.push_back(std::to_string(i));
    throw ContentError(OutOfBounds(numbers[i], field.low, field.high));
  }
}

void FieldList::CheckApart(const Json& json, Reader& reader) const {
  for (auto second = _fields.begin(); second != _fields.end(); ++second) {
    if (!second->isSameRole) continue;
    for (auto first = _fields.begin(); first != second; ++first) {
      if (first->codec != second->codec || !second->isSameRole(first->value, second->value)) continue;
      const bool blamesFirst = BlamesEarlier(json, first->name, second->name);
      const Field& blamed = blamesFirst ? *first : *second;
      if (const Json* value = json.Find(blamed.name)) reader.NoteFault(*value, reader.path.size());
      reader.path.emplace_back(blamed.name);
      throw ContentError(
          fmt::format("points at the same object as {}, which plays another role; each must point at "
                      "its own",
                      blamesFirst ? second->name : first->name));
    }
  }
  for (auto field = _fields.begin(); field != _fields.end(); ++field) {
    if (!field->isSameTarget) continue;
    const auto apart = std::ranges::find_if(field->apartFrom,
                                            [&](const void* from) { return field->isSameTarget(field->value, from); });
    if (apart == field->apartFrom.end()) continue;
    const auto other = std::ranges::find(_fields, *apart, &Field::value);
    const std::string_view otherName = other != _fields.end() ? other->name : std::string_view("another field");
    // The two are weighed in the order that the object lists them; one outside the list is the other's base's.
    const bool otherIsEarlier = other != _fields.end() && other < field;
    const bool blamesOther =
        otherIsEarlier ? BlamesEarlier(json, otherName, field->name) : !BlamesEarlier(json, field->name, otherName);
    const std::string_view blamed = blamesOther ? otherName : field->name;
    const std::string_view named = blamesOther ? field->name : otherName;
    if (const Json* value = json.Find(blamed)) reader.NoteFault(*value, reader.path.size());
    reader.path.emplace_back(blamed);
    throw ContentError(fmt::format("points at the same object as {}; the two must point at different objects", named));
  }
}

void FieldList::CheckRanges(const Json& json, Reader& reader) const {
  for (const Field& field : _fields) {
    if (field.ceiling) {
      const double part = field.number(field.value);
      const double span = field.number(field.ceiling);
      if (part <= span) continue;
      const Json* given = json.Find(field.name);
      const bool blamesPart = given && !given->IsNull();
      const std::string_view blamed = blamesPart ? field.name : field.ceilingName;
      if (const Json* value = json.Find(blamed)) reader.NoteFault(*value, reader.path.size());
      reader.path.emplace_back(blamed);
      throw ContentError(blamesPart ? fmt::format("{} is above the {} of {}, which it must fit in", Shown(part),
                                                  field.ceilingName, Shown(span))
                                    : fmt::format("{} is below the {} of {}, which must fit in it", Shown(span),
                                                  field.name, Shown(part)));
    }
    if (!field.floor) continue;
    const double top = field.number(field.value);
    const double bottom = field.number(field.floor);
    if (top >= bottom && top <= field.high) continue;
    const Json* given = json.Find(field.name);
    const bool blamesTop = (given && !given->IsNull()) || top > field.high;
    const std::string_view blamed = blamesTop ? field.name : field.floorName;
    if (const Json* value = json.Find(blamed)) reader.NoteFault(*value, reader.path.size());
    reader.path.emplace_back(blamed);
    throw ContentError(blamesTop
                           ? OutOfBounds(top, bottom, field.high, field.floorName)
                           : fmt::format("{} is above the {} of {}, where its range ends", bottom, field.name, top));
  }
}

Json FieldList::Write() const {
  Json::Members members;
  for (const Field& field : _fields) members.emplace_back(field.name, field.codec->write(field.value));
  return members;
}

void FieldList::CopyFrom(const FieldList& source, const CopyMap& copies) const {
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    _fields[i].codec->copy(_fields[i].value, source._fields[i].value, copies);
  }
}

void Codec<bool>::Read(bool& value, const Json& json, Reader&) { value = json.AsBool(); }
Json Codec<bool>::Write(const bool& value) { return value; }
void Codec<float>::Read(float& value, const Json& json, Reader&) { value = json.AsFloat(); }
Json Codec<float>::Write(const float& value) { return value; }
void Codec<double>::Read(double& value, const Json& json, Reader&) { value = json.AsDouble(); }
Json Codec<double>::Write(const double& value) { return value; }
void Codec<std::string>::Read(std::string& value, const Json& json, Reader&) { value = json.AsString(); }
Json Codec<std::string>::Write(const std::string& value) { return value; }
void Codec<Json>::Read(Json& value, const Json& json, Reader&) { value = json; }
Json Codec<Json>::Write(const Json& value) { return value; }
void Codec<Vec2>::Read(Vec2& value, const Json& json, Reader& reader) { ReadVector(value, json, reader); }
Json Codec<Vec2>::Write(const Vec2& value) { return WriteVector(value); }
void Codec<Vec3>::Read(Vec3& value, const Json& json, Reader& reader) { ReadVector(value, json, reader); }
Json Codec<Vec3>::Write(const Vec3& value) { return WriteVector(value); }
void Codec<Vec2i>::Read(Vec2i& value, const Json& json, Reader& reader) { ReadVector(value, json, reader); }
Json Codec<Vec2i>::Write(const Vec2i& value) { return WriteVector(value); }

void Codec<Color>::Read(Color& value, const Json& json, Reader&) {
  if (json.IsArray()) {
    const auto [r, g, b, a] = FourNumbers(json);
    value = {r, g, b, a};
  } else if (const auto parsed = Color::Parse(json.AsString())) {
    value = *parsed;
  } else {
    throw ContentError("expected \"#rrggbb\" or \"#rrggbbaa\", found " + json.Dump());
  }
}

Json Codec<Color>::Write(const Color& value) { return Json::Array{value.r, value.g, value.b, value.a}; }

void Codec<Rect>::Read(Rect& value, const Json& json, Reader&) {
  const auto [left, bottom, right, top] = FourNumbers(json);
  // Backwards, a rect turns inside out: anchors so written leave what hangs from them nowhere to be seen.
  if (left > right || bottom > top) {
    throw ContentError(
        fmt::format("[{}, {}, {}, {}] is backwards; a rect is written [min x, min y, max x, max y], each "
                    "min at most its max",
                    Shown(left), Shown(bottom), Shown(right), Shown(top)));
  }
  value = {{left, bottom}, {right, top}};
}

Json Codec<Rect>::Write(const Rect& value) { return Json::Array{value.min.x, value.min.y, value.max.x, value.max.y}; }

void Codec<Margins>::Read(Margins& value, const Json& json, Reader&) {
  const auto [left, bottom, right, top] = FourNumbers(json);
  value = {{{left, bottom}, {right, top}}};
}

Json Codec<Margins>::Write(const Margins& value) { return Codec<Rect>::Write(value); }

void Codec<Spread>::Read(Spread& value, const Json& json, Reader& reader) {
  Vec2 bounds{};
  ReadVector(bounds, json, reader);
  // Backwards, a range still gives numbers between the two, but what reads its top or bottom gets the other.
  if (bounds.x > bounds.y) {
    throw ContentError(fmt::format("[{}, {}] is backwards; a range is written [min, max], its min first",
                                   Shown(bounds.x), Shown(bounds.y)));
  }
  value = {bounds.x, bounds.y};
}

Json Codec<Spread>::Write(const Spread& value) { return Json::Array{value.min, value.max}; }

namespace {

/// What finds the member of an enum that an asset stands for, by the enum.
std::unordered_map<std::type_index, std::optional<std::int64_t> (*)(const Object&)>& AssetNamers() {
  static auto* namers = new std::unordered_map<std::type_index, std::optional<std::int64_t> (*)(const Object&)>;
  return *namers;
}

/// The member that the asset at a path stands for, when the enum declares one and the path is an asset's.
std::optional<std::int64_t> NameOfAsset(const std::type_info& type, const std::string& path) {
  const auto namer = AssetNamers().find(type);
  if (namer == AssetNamers().end() || path.find('/') == std::string::npos) return std::nullopt;
  try {
    return namer->second(Assets::LoadAny(path));
  } catch (const std::runtime_error&) {
    return std::nullopt;  // no asset, or one that fails, which is told where it is read
  }
}

}  // namespace

void detail::NameAssetsAs(const std::type_info& type, std::optional<std::int64_t> (*named)(const Object& asset)) {
  AssetNamers()[type] = named;
}

std::int64_t detail::ReadEnum(const std::vector<Enumerator>& enumerators, const std::type_info& type, const Json& json,
                              const Reader& reader) {
  if (json.IsNumber() && reader.isRecord) return json.AsInt();
  if (json.IsArray()) {
    std::int64_t flags = 0;
    for (const Json& flag : json.AsArray()) flags |= ReadEnum(enumerators, type, flag, reader);
    return flags;
  }
  const auto found =
      json.IsString() ? std::ranges::find(enumerators, json.AsString(), &Enumerator::name) : enumerators.end();
  if (found != enumerators.end()) return found->value;
  // A misspelt name is told with the names nearest it, as other names are, rather than among all of them; so is one
  // that shares words with some, nearest those that say it best; and the path of an asset that a name stands for is
  // told that name.
  if (json.IsString()) {
    const std::string& written = json.AsString();
    std::vector<std::string> names;
    for (const Enumerator& enumerator : enumerators) names.push_back(enumerator.name);
    if (const std::optional<std::int64_t> named = NameOfAsset(type, written)) {
      throw ContentError(
          fmt::format("{} is the path of an asset, where one of the {} names here is expected; that asset's name "
                      "is {}",
                      json.Dump(), names.size(), FindEnumName(enumerators, *named)));
    }
    std::vector<std::string> nearest = Nearest(written, names);
    if (nearest.empty()) {
      std::vector<std::string> sharing;
      std::ranges::copy_if(names, std::back_inserter(sharing),
                           [&](const std::string& name) { return WordsOfNameIn(written, name) > 0; });
      std::ranges::stable_sort(sharing, std::ranges::greater(),
                               [&](const std::string& name) { return HowWellNameSays(written, name); });
      nearest.assign(sharing.begin(), sharing.begin() + std::ptrdiff_t(std::min<std::size_t>(sharing.size(), 3)));
    }
    if (!nearest.empty()) {
      throw ContentError(fmt::format("{} is not one of the {} names here; the nearest are: {}", json.Dump(),
                                     names.size(), fmt::join(nearest, ", ")));
    }
  }
  throw ContentError(json.Dump() + " is not one of: " + JoinNames(enumerators, &Enumerator::name));
}

Json::Array detail::ExpandList(const Json& json, bool (*accepts)(const std::string& path), const std::type_info& held) {
  const auto isPattern = [](const Json& item) { return item.IsString() && item.AsString().ends_with("/*"); };
  if (!json.IsArray() && !isPattern(json)) {
    // A text that names a folder of such assets is a pattern without its "/*".
    const bool isFolder = json.IsString() && !json.AsString().empty() && !json.AsString().starts_with('/') &&
                          json.AsString().find("..") == std::string::npos &&
                          std::ranges::any_of(Assets::List(json.AsString()), accepts);
    throw ContentError(
        fmt::format("expected a list, or a folder pattern ending in /*, found {}{}", json.Dump(),
                    isFolder ? fmt::format("; {} is a folder, whose /* is missing", json.AsString()) : ""));
  }
  const Json::Array authored = isPattern(json) ? Json::Array{json} : json.AsArray();
  const auto isNamed = [&](const std::string& path) {
    return std::ranges::any_of(authored, [&](const Json& item) { return item.IsString() && item.AsString() == path; });
  };

  Json::Array items;
  for (const Json& item : authored) {
    if (!isPattern(item)) {
      items.push_back(item);
      continue;
    }
    // A pattern that gives anything but the kind has lost its folder, or names another one, or one too wide.
    const std::string folder = item.AsString().substr(0, item.AsString().size() - 2);
    const std::vector<std::string> paths = Assets::List(folder);
    if (paths.empty()) {
      // A bundle of that name that cannot be read is at fault itself, as it says.
      try {
        Documents::Find(folder);
      } catch (const LocatedError&) {
        throw;
      } catch (const ContentError&) {
      }
      // Bases alone are only there to be extended, and a pattern takes none of them.
      if (const std::vector<std::string> bases = Assets::List(folder, true); !bases.empty()) {
        constexpr std::size_t Shown = 3;
        throw ContentError(fmt::format(
            "{}: the {} assets below {} are bases (a name in their path begins with \"_\"), only there to be "
            "extended, and a pattern takes none: {}{}",
            item.AsString(), bases.size(), folder, fmt::join(bases | std::views::take(Shown), ", "),
            bases.size() > Shown ? fmt::format(" and {} more", bases.size() - Shown) : ""));
      }
      ContentError missing(fmt::format("{}: there is no asset below {}", item.AsString(), folder));
      // With nothing below the folder, it may be the bundle that gave its assets that is missing: that file is told
      // once, with the pattern and the fields that name its assets.
      if (Assets::ListFiles(folder).empty()) missing.missingFile = folder + ".json";
      throw missing;
    }
    std::vector<std::string> others;
    for (const std::string& path : paths) {
      if (!accepts(path)) {
        others.push_back(path);
      } else if (!isNamed(path)) {
        items.emplace_back(path);
      }
    }
    if (others.size() == paths.size()) {
      const Object& first = Assets::LoadAny(paths.front());
      Assets::RefuseDefaultsClassTaken(first, held,
                                       item.Place() ? Documents::Describe(*item.Place()) : item.AsString());
      throw ContentError(
          fmt::format("{}: none of the {} assets below {} is of the kind that this list holds, {}: {} "
                      "is {}",
                      item.AsString(), paths.size(), folder, Types::ContentName(held), paths.front(),
                      Types::WithArticle(Types::ContentName(typeid(first)))));
    }
    if (!others.empty()) {
      const Object& other = Assets::LoadAny(others.front());
      throw ContentError(
          fmt::format("{}: {} of the {} assets below {} are not of the kind that this list holds, {}: "
                      "{} is {}",
                      item.AsString(), others.size(), paths.size(), folder, Types::ContentName(held), others.front(),
                      Types::WithArticle(Types::ContentName(typeid(other)))));
    }
  }
  return items;
}

}  // namespace engine
