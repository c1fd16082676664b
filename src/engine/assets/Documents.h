#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/Types.h"

/// The JSON behind the assets: finding it in files and bundles, and applying "extends". Only the loader needs this.
namespace engine {

/// Where a value of a content file was written: the file (and bundle entry) at the root, then the keys that lead to
/// it, as the loader names them: a tree's "children" is left out.
struct JsonPlace {
  const JsonPlace* parent = nullptr;
  std::string step;
};

/// For a loader: notes where content wrote a value that no field reads, such as an object's tag or layer, so that
/// `PlaceOfValue` finds it for a rule that refuses it once it has loaded.
void NotePlaceOfValue(const void* value, const JsonPlace* place);

/// A value that a null left to its default by taking back the object that holds it, such as a unit's speed under
/// `"movement": null`: that null, and the value's path in the object.
struct TakenBack {
  const JsonPlace* null = nullptr;
  std::string member;
};

/// What took back the value at an address, when a null did and nothing wrote it since; or null.
const TakenBack* TakenBackOf(const void* value);

}  // namespace engine

namespace engine::Assets {

/// Throws a fault in a value at `field` of `owner`, an object or an asset that content wrote, as RefuseValue does;
/// where content left the value to its default, at that field of the place that wrote `owner`, saying that it was not
/// written and so is `spelt`, as content would spell it.
[[noreturn]] void RefuseValueOf(const Object& owner, const void* value, std::string_view field, const Json& spelt,
                                const std::string& message);
template <class T>
[[noreturn]] void RefuseValue(const T* value, const Object& owner, std::string_view field, const std::string& message) {
  RefuseValueOf(owner, value, field, SpellValue(*value), message);
}

}  // namespace engine::Assets

namespace engine::Documents {

/// "file.json: key.key", or the origin alone for a document's root.
std::string Describe(const JsonPlace& place);

/// The file in which a value was written, without ".json".
std::string_view FileOf(const JsonPlace& place);

/// The fields that ask one file for what it lacks, each as "file.json: key.key", as content-check tells them once,
/// there: "17 fields of 9 files `ask`: the first three; and 14 more". Nothing when they are of fewer files than
/// `fewestFiles`: all of one file, it is more likely that file's own slip, told at each.
std::optional<std::string> AskedAcrossFiles(const std::vector<std::string>& askers, std::string_view ask,
                                            std::size_t fewestFiles = 2);

/// A null written in a tree over a component that nothing it inherits gives: the document
/// ("templates/shop/cards/hero"), the steps from its root to the object that the null is written in, and the component.
struct IdleNull {
  std::string document;
  std::vector<std::string> steps;
  std::string component;
};

/// The idle null of a component whose fault is told at `place` (LocatedError::place), or null. content-check tells
/// those of several heirs once, at the base that writes the object without the component, where fields ask for it too.
const IdleNull* IdleNullAt(std::string_view place);

/// The JSON of one asset, and where it was written.
struct Document {
  const Json* json = nullptr;

  /// The file, and the entry when the file is a bundle: what an error message begins with.
  std::string origin;
};

/// An inherited list that an heir wrote whole, without "list+": where the list was written, and how many entries it
/// had.
struct Replaced {
  const JsonPlace* inherited = nullptr;
  std::size_t entries = 0;
};

/// What the list or the null written at a place replaced of an inherited list with entries, or null when it replaced
/// none.
const Replaced* ReplacedList(const JsonPlace& place);

/// Where the list was written that the list written with "list+" at a place appended to, or null where the list at
/// that place appended to none.
const JsonPlace* AppendedList(const JsonPlace& place);

/// The document at a path as it was written, but with "./name" references made absolute.
Document Find(const std::string& path);

/// The paths of the entries of the bundle that the path's file is; none where it is no bundle, or no file that can be
/// read.
std::vector<std::string> BundleEntries(const std::string& path);

/// Every string written in the content's documents (those below config, templates, scenes and levels, bases too) that
/// begins with `prefix`, once for each place that wrote it: what content names of assets that no document gives, such
/// as the variants of a picture. A file that cannot be parsed is left out, as loading it tells.
std::vector<const Json*> WrittenStrings(std::string_view prefix);

/// Whether a fault of an asset at a place follows from one already told at the "extends" of a base that it is made
/// from, for what the base's heirs fill in the object there: that fault is the only one told.
bool FollowsToldBase(const std::string& path, std::string_view place);

/// Each entry of a bundle of templates whose "extends" makes it another kind than the entries beside it, as an item
/// effect made from a building's spot, by its path, with the fault at that "extends".
std::vector<std::pair<std::string, LocatedError>> EntriesOfAnotherKind();

/// Whether a fault told in a template follows from an entry of a bundle made from another kind: the template is made
/// from the entry or holds what is, or the entry is made from it or holds it, at any depth.
bool FollowsFromEntry(std::string_view fault, const std::string& entry);

/// Whether the path names a base, which is only there to be extended: a name in it begins with "_".
bool IsBase(std::string_view path);

/// Whether the path names an object tree rather than an asset.
bool IsTree(std::string_view path);

/// An asset's JSON with what it extends filled in.
Json ResolveAsset(const Json& json);

/// An object tree's JSON with what it and its children extend filled in.
Json ResolveTree(const Json& json);

/// The child, resolved, that the null written at a place in a tree's "children" removed from what it inherits; or
/// null. The resolved tree keeps that null in the child's stead.
const Json* RemovedBy(const JsonPlace& null);

/// The class that a resolved document's "type" names, or else the one that its field expects. `authored` is the
/// document as written, for what it extends.
const TypeInfo& TypeOf(const Json& json, const Json& authored, const std::type_info& fallback, Reader& reader);

/// Refuses an object of another class than its field takes, before its fields are read: by its own "type" if it gives
/// one, else by the "extends" that brought the class. `authored` is the object as written. For an asset below a
/// `folder` that holds its class, the "extends" to blame is the last that the chain takes from within that folder.
void CheckFits(const Object& object, const Json& authored, const std::type_info& expected, bool (*fits)(const Object&),
               Reader& reader, std::string_view folder = {});

/// Refuses an "extends" at a document of another class than the one that the extending document gives itself, which
/// lends members that `fields`, the fields of that class, cannot take; or at a base that makes a base of its own into a
/// class that `object` is not of, as the wood mills' base makes the buildings' one for a tower.
void CheckBaseClass(const Json& authored, const std::string& className, const FieldList& fields, const Object& object);
/// Refuses, once at the bundle's `defaults.type`, a class that an entry which takes it has none of the fields of: the
/// defaults named the wrong class for all the entries, rather than each writing fields that it does not know.
void CheckDefaultsClass(const Json& authored, const std::string& className, const FieldList& fields);
/// Refuses, at its own "type", a class that lacks fields the object writes beside that "type" when another class of
/// the kind that `fits` takes (any, without it) has every field written: the class was named wrong, not the fields.
void CheckOwnClass(const Json& authored, const std::string& className, const FieldList& fields,
                   bool (*fits)(const Object&));
/// Whether a value was written in the defaults of a bundle, which its entries take.
bool IsOfDefaults(const JsonPlace* place);

/// The object as written at a place of a tree: a template's or a scene's root, or a child below it; or null.
const Json* WrittenAt(const JsonPlace& place);

/// The documents that one as written is made from: itself first, then what each extends, as far as they are found.
std::vector<const Json*> MadeFrom(const Json* document);

/// An "extends" of a template that makes it another kind of object than the templates beside it in its folder or
/// bundle make themselves, and the base that one of those extends instead, or none where it took a template beside it
/// that is a kind of its own (ExtendsOfSibling); or the "extends" of an object written in place, at a template of
/// another kind than the object needs, and a template beside that one which it needs.
struct KindSlip {
  const Json* extends = nullptr;
  std::string siblingBase;
  bool isInPlace = false;
  /// Whether the template that the object written in place needs lies beside the one that it names.
  bool isBeside = true;
  /// Whether the "extends" is the one that a bundle's defaults give its entries.
  bool byDefaults = false;

  /// The fault, with what the object then lacks.
  std::string Describe(const std::string& need) const;
};

/// Of the templates that an object of a tree (as written) is made from through "extends", itself first if it is a
/// document, the deepest whose own "extends" is to blame for a rule that the object fails: resolved with that
/// template extending what one beside it extends instead, the object meets the rule; or, where the template nearer
/// in the chain took that one, a kind of its own beside it, for its base (ExtendsOfSibling), the nearer one's. Else
/// the "extends" of an object written in place, the object itself or one written below it, such as a level's
/// decoration: resolved with a template beside the one that it names, the object meets the rule. Nothing when none
/// does. Where the rule is a `component`'s, only the templates from the deepest that writes that component down are to
/// blame. A
/// template that a field elsewhere in the content names, its object building as it is, serves its kind and is right,
/// and so is the template that the object's field names when an object elsewhere is made from it: the nearer link
/// that took it for another kind is to blame, or none, and then the field that names it.
std::optional<KindSlip> ExtendsOfAnotherKind(const Json& authored, const std::function<bool(const Json&)>& meets,
                                             std::string_view component = {});

/// The "extends" of an object written in place, which a field names for a part, at a template of another kind than the
/// field needs, as a shop card's bonus badge made a counter: resolved with a template that the tree which writes the
/// object holds, or one beside such a template, or any template whose own component `gives` the part (by its key, as
/// a gainable's GainableController does what a card's field asks of a GainableControllerBase), the object `meets` the
/// field's need and the tree builds. Those whose component gives it are tried first. That template is the slip's
/// `siblingBase`. Nothing when none does.
std::optional<KindSlip> PartOfAnotherKind(const Json& written, const std::function<bool(const Json&)>& meets,
                                          const std::function<bool(const std::string&)>& gives);

/// The own "extends" of a template that an object written in place is made from, at a template of another folder than
/// the template's, as a tower's upgrade site made from the level's interface, where with a template beside it in its
/// folder or bundle in its stead (the sites' base) the object `meets` what a field of its own needs and its tree
/// builds. That template is the slip's `siblingBase`. Nothing when none does. Given `into`, only an "extends" that
/// names that document, or an entry of that bundle, is asked. Given `itself`, a template's own "extends" is asked
/// too, where `written` is the template. The "extends" that a bundle's defaults give its entries is of the templates
/// beside the bundle's file, which are tried, those that it is made from first (the slip's `byDefaults`).
std::optional<KindSlip> BaseOfAnotherKind(const Json& written, const std::function<bool(const Json&)>& meets,
                                          std::string_view into = {}, bool itself = false);

/// The "extends" of a template file that names another template file beside it in its folder, one that is no base, as
/// a wood panel made from the log beside it; or null. That one is a kind of its own and gives only what it gives: what
/// the template then lacks, and names nowhere near, it meant to take from another base.
const Json* ExtendsOfSibling(std::string_view document);

/// The base that the templates beside a template file extend and that already holds the most of the children that
/// the file writes at its top, as the screens' base its "Content": the one that a file made from a template beside it
/// most likely meant; or nothing, where none or two hold as many.
std::optional<std::string> BaseMeantBeside(std::string_view document);

/// The templates below a tree's root: those that it writes, then those that the templates it is made from write, and
/// those below those in turn, as the model that a hero's base holds.
std::vector<std::string> TemplatesBelow(const Json& tree);

/// Whether a setting's field names the template at a path, and the template builds as it is: a template that the game
/// builds whole for a setting, as a hero's look between levels, is of its own kind, and a field that takes it for
/// another kind is to blame.
bool ServesASetting(const std::string& path);

/// How an object tree is built, so that ExtendsOfAnotherKind can try whether a template serves its other users as it
/// is: the tree loader gives it. The function throws what building the object throws.
void SetTreeBuilder(std::function<void(const Json&)> build);

/// Whether an object tree, resolved, builds without a fault: the rule for ExtendsOfAnotherKind where the fault is one
/// that no rule of a part tells, such as a path key that names no child the base gives.
bool Builds(const Json& resolved);

/// Lives while the fields of one object are read, and refuses what would never end: an object written in place that
/// extends a document which holds it, so that it would hold itself again and again.
class Nesting {
 public:
  /// A document read by its path starts afresh, since a path refers to what is loaded once.
  explicit Nesting(const std::string& documentPath);

  /// An object written in place, with what it extends.
  explicit Nesting(const Json& inPlace);

  ~Nesting();
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  /// For a document: what was being resolved outside it.
  std::optional<std::vector<std::string>> _outerResolving;
};

}  // namespace engine::Documents
