#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Registration.h"
#include "engine/scene/GameObject.h"

/// Declares that an object holds at most one component of `Class`, a component class or an interface, as a unit holds
/// its one controller: the code takes the first it finds for the object's only one, and a second is never made ready,
/// or answers for the first. The loader refuses a second where it was written, or at the "extends" that brought it.
#define ONE_ON_AN_OBJECT(Class)                            \
  RUN_AT_START(::engine::TreeLoader::DeclareOneOnAnObject( \
      #Class, [](const Component& c) { return dynamic_cast<const Class*>(&c) != nullptr; }))

/// Declares that an `Owner` makes objects from what its `field` names, a Ref or a list or map of them: a template
/// ("templates/ui/button"), one written in place, or an object of its own tree that it copies. Every other reference
/// of a component drives the object that it names, which must lie in the component's own tree: content-check refuses
/// one that names a template, which lies in no scene, at the field, saying which object of the tree is of its kind.
#define MAKES_FROM(Owner, field)                      \
  RUN_AT_START(::engine::TreeLoader::DeclareMadeFrom( \
      #field, [](const ::engine::Component& c) { return dynamic_cast<const Owner*>(&c) != nullptr; }))

/// Declares that the object which an `Owner`'s `field` names lies inside the one that its `outer` names, as a slider's
/// fill inside its track, whose width the finger is measured on: content-check refuses one that lies elsewhere at the
/// field, and the two as swapped where the outer object lies inside the other.
#define LIES_INSIDE(Owner, field, outer)            \
  RUN_AT_START(::engine::TreeLoader::DeclareInside( \
      #field, #outer, [](const ::engine::Component& c) { return dynamic_cast<const Owner*>(&c) != nullptr; }))

/// Declares that an `Owner` slides the rect that its `rect` field names along an axis (0 for x, 1 for y) to the
/// anchored position in its number field `shown` to show it and to the one in `hidden` to hide it, as a button slides
/// in from the screen's edge: content-check refuses, at the field, a shown position that puts the rect off its parent
/// and a hidden one that leaves any of it on. Where the parent's size is not written, only its edge at the anchor
/// counts.
#define SLIDES_IN(Owner, rect, axis, shown, hidden)                                                                \
  RUN_AT_START(::engine::TreeLoader::DeclareSlide(#rect, axis, #shown, #hidden, [](const ::engine::Component& c) { \
    return dynamic_cast<const Owner*>(&c) != nullptr;                                                              \
  }))

namespace engine {

/// Turns a template's or a scene's resolved JSON into a tree that lies in no scene. It builds all objects and
/// components first and reads their fields afterwards, so that a field may refer to any of them.
class TreeLoader {
 public:
  explicit TreeLoader(Reader& reader) : _reader(reader) {}

  /// `json` must last until ReadFields has returned.
  GameObject& Build(std::string name, const Json& json, Transform* parent = nullptr);
  void ReadFields();

  static Object* ReadReference(const Json& json, Reader& reader, bool (*fits)(Object&), const std::type_info& type);

  static void DeclareOneOnAnObject(std::string kind, bool (*is)(const Component&));

  /// That the components which `isOwner` takes make objects from what their `field` names (MAKES_FROM).
  static void DeclareMadeFrom(std::string field, std::function<bool(const Component&)> isOwner);

  /// That the object which `field` of the components that `isOwner` takes names lies inside the one that `outer`
  /// names (LIES_INSIDE).
  static void DeclareInside(std::string field, std::string outer, std::function<bool(const Component&)> isOwner);

  /// That the components which `isOwner` takes slide their `rect` along `axis` to `shown` and `hidden` (SLIDES_IN).
  static void DeclareSlide(std::string rect, int axis, std::string shown, std::string hidden,
                           std::function<bool(const Component&)> isOwner);

  /// The most that content may scale an object by on an axis, either way, and a tween of its scale go to: a plain
  /// object in a rect draws each of its units over that many of the rect's pixels, as a character shown in a window
  /// does, so up to 1000; any other object grows up to 10 times what its parent makes it.
  static float MaxScale(const Transform& transform);

  /// Whether a field of a loaded tree names the object, or a part of it: through such a field the code drives it.
  static bool IsNamedByAField(const GameObject& object);

  /// Whether a field of a loaded tree names the component itself, as a Ref to its class does.
  static bool IsNamedByAField(const Component& component);

  /// A child that a null removed from a loaded tree, where it would be: below `parent`, by the name `child`.
  struct Removal {
    const JsonPlace* null = nullptr;
    std::string child;
  };

  /// The removal that took away the object which `path` ("A/B") names, in the tree of `near`, if one did.
  static std::optional<Removal> WhereRemoved(const Transform& near, std::string_view path);

  /// Throws `need`, the fault of a loaded object that lacks what `has` finds, at the "extends" that made the object
  /// or one written below it of another kind than it needs (Documents::ExtendsOfAnotherKind): built with a template
  /// beside the one that it names, the object has what it lacks. Nothing when no "extends" is to blame.
  static void ThrowIfMadeOfAnotherKind(const GameObject& object, const std::function<bool(GameObject&)>& has,
                                       const std::string& need);

  /// The same for a rule that the object's JSON, resolved, `meets`, for what is only known once fields are read.
  static void ThrowIfMadeOfAnotherKind(const GameObject& object, const std::function<bool(const Json&)>& meets,
                                       const std::string& need);

  /// The same at the own "extends" of a template that the object is made from, or that the defaults of its bundle give
  /// it, at a template of another folder (Documents::BaseOfAnotherKind): with one beside it in its stead, the object
  /// has what it lacks.
  static void ThrowIfBaseOfAnotherKind(const GameObject& object, const std::function<bool(GameObject&)>& has,
                                       const std::string& need);

  /// Where a component of a loaded tree was written, as "file.json: Object.Component#label"; or null.
  static const JsonPlace* WhereComponentWritten(const Component& component);

  /// A part (a component, or the object itself) that a field asked of an object made from a template that lacks it
  /// too: the template's path ("templates/ui/icon"), the part, and the field, "file.json: Component.field".
  struct LackedPart {
    std::string templatePath;
    std::string part;
    std::string asker;
    /// The fault to tell in the field's stead unless fields of several files ask the template for the part: that of the
    /// "extends" that made the object of another kind than the field needs.
    std::string instead;
    /// The objects as written in documents that the object's tree is made from which write over it, rather than
    /// make it from a template of their own, nearest first: "templates/windows/_popup.json: Frame/Close".
    std::vector<std::string> overriders;
  };

  /// The lacked part of the fault told at `place` (LocatedError::place) for a field whose reference found no such part,
  /// when the template that the object is made from lacks it too; or null. content-check tells the faults of fields
  /// in several files that ask one template for one part once, at that template.
  static const LackedPart* LackedAt(std::string_view place);

  /// A component that a null took back from an object: that null, and what gave the component, as
  /// "templates/units/parts/model" (or "a base").
  struct TakenBackPart {
    const JsonPlace* null;
    std::string giver;
  };

  /// The null that took back the component `part` of `object`, if one did. Where `fits` is given, the template that
  /// the object is made from is named as the giver only if it has the part; `json` is the field that asks for it.
  static std::optional<TakenBackPart> TakenBack(const GameObject& object, const std::string& part,
                                                const Json& json = Json(), bool (*fits)(Object&) = nullptr,
                                                const std::string& label = {});

  /// The overriders, as LackedPart gives them, of the object at `steps` below the root of the tree `document`.
  static std::vector<std::string> OverridersIn(const std::string& document, const std::vector<std::string>& steps);

 private:
  struct Unread {
    Component* component;
    const Json* json;
    const Json* objectJson;
    std::vector<std::string> path;
  };

  /// What a field of the component being read names, one field to one object: for the rules that hold its fields apart.
  struct Named {
    std::string field;
    const Json* json;
    GameObject* object;
    Object* part;
  };

  /// The component whose fields are being read, how long the reader's path to it is, and what its fields name.
  struct Reading {
    Component* component;
    std::size_t depth;
    std::vector<Named> named;
  };
  static Reading*& CurrentReading();

  /// Refuses a field of the component being read, that drives an object, which names a template (MAKES_FROM).
  static void RefuseDrivenTemplate(const std::string& path, const Reader& reader, bool (*fits)(Object&),
                                   const std::string& label, const std::type_info& type);

  /// Refuses two fields of one component that name one object, which each drives in its own way, at the one whose name
  /// says the object less; two whose objects are swapped, each named as the other's field says, at the first; and a
  /// field whose object lies outside the one that it must lie inside (LIES_INSIDE).
  static void RefuseCrossedFields(const Reading& reading, Reader& reader);

  /// Refuses a shown position of a component's sliding rect that puts it off its parent, or a hidden one that leaves it
  /// on (SLIDES_IN), at that field.
  void RefuseUnseenSlides(const Component& component, const Json& json);

  /// Reads the fields of a component whose object the reader is at, and holds them apart (RefuseCrossedFields).
  static void ReadFieldsOf(Component& component, const Json& json, Reader& reader);

  /// The object or its component that `fits`, with the label if one is given; or null.
  static Object* PartOf(GameObject& object, bool (*fits)(Object&), const std::string& label);

  /// The null that removed a child from below the object written as `object` whose absence alone fails the rule of
  /// the component written there as `component`: the rule is met once the child is put back. Null when none is.
  static const JsonPlace* RemovalThatRuleMisses(const Json& component, const Json& object);

  /// Whether the rule of the component written as `key` of an object holds once that object is built alone.
  static bool MeetsRule(const Json& object, const std::string& key);

  /// Whether the fields of the component written as `key` of an object read without a fault once it is built alone.
  static bool ReadsFields(const Json& object, const std::string& key);

  /// Builds an object alone, apart from the loaded trees, and whether `holds` for the component written as its `key`
  /// without a fault: what MeetsRule and ReadsFields ask of it.
  static bool HoldsAlone(const Json& object, const std::string& key,
                         const std::function<void(Unread&, Reader&)>& holds);

  /// Throws the fault of a component, `need`, at the "extends" of a template that the object written as `object` is
  /// made from, when that template is of another kind than those beside it, and with their base the component `meets`
  /// its rule (MeetsRule) or reads its fields (ReadsFields).
  static void ThrowIfOfAnotherKind(const Json& component, const Json& object, const std::string& need,
                                   bool (*meets)(const Json&, const std::string&));

  /// Whether the template at a path loads and has no such part: its root, or the object that `below` ("A/B") finds.
  static bool LacksPart(const std::string& path, bool (*fits)(Object&), const std::string& label,
                        std::string_view below = {});

  /// Where a null took back the part that a field written as `json` asks `object` for, throws at that null, naming what
  /// gave the part and the field.
  static void ThrowIfTakenBack(const GameObject& object, const Json& json, bool (*fits)(Object&),
                               const std::string& label, const std::string& part);

  /// Notes, for LackedAt, the fault told at `place` of the field written as `json` that asks `object` for a part which
  /// it lacks, when the template that the object is made from, as written (the one that its slot names or that it
  /// extends, or the template itself that the field names; else the one that the nearest object above it is made
  /// from, at the object's place there), lacks it too.
  static void NoteLackedPart(const std::string& place, const GameObject& object, const Json& json,
                             bool (*fits)(Object&), const std::string& label, std::string part);

  void ReadProperty(GameObject& object, const std::string& key, const Json& value);
  void AddComponent(GameObject& object, const std::string& key, const Json& json, const Json& objectJson);
  void CheckTextHasABox(const GameObject& object, const Json& json);
  static void CheckOnesOnAnObject(const GameObject& object);
  void AddChildren(GameObject& object, const Json& children);

  /// Refuses an object written at scale 0 on an axis that nothing in its tree will grow, and a canvas in the world
  /// written at a scale that makes its pixels far smaller or larger than a sprite's.
  void RefuseUnseenObjects();

  /// Refuses a rect whose written position puts it wholly outside its parent, on an axis where the parent's box is
  /// known at the reference screen's size, at that position, where the parent clips it or it lies off the screen too:
  /// nothing brings it into view. A rect that a field names, that slides or is animated, that a layout places, that
  /// stretches on that axis, or that lies in a scroll view's content may be there on purpose. Before them, margins
  /// that leave their rect turned inside out at that size are refused where they are written.
  void RefuseRectsOffTheirParents();

  Reader& _reader;
  std::vector<Unread> _unread;
  /// For each rect built, on which axes content wrote its size (PlaceRect).
  std::map<const Transform*, std::array<bool, 2>> _writtenSizes;
  /// For each rect built, the "size" that its resolved tree gives, or null.
  std::map<const Transform*, const Json*> _givenSizes;

  /// Every scale that content wrote, with its object.
  struct WrittenScale {
    GameObject* object;
    const Json* scale;
    std::vector<std::string> path;
  };
  std::vector<WrittenScale> _scales;

  /// Every position that content wrote for a rect, with its object.
  std::vector<std::pair<const RectTransform*, const Json*>> _positions;
  /// Every margin that content wrote for a rect, with its object.
  std::vector<std::pair<const RectTransform*, const Json*>> _margins;
  /// The rects that a component slides (SLIDES_IN).
  std::set<const RectTransform*> _slid;
};

}  // namespace engine
