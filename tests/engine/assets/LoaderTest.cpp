#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/render/Sprite.h"
#include "support/Testing.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct LoaderPart : Object {
  std::string id;
  std::vector<int> steps;

  FIELDS(Required(id), steps)
};

enum class LoaderSide { Left, Right };
enum class LoaderMood { Calm, Angry };

struct LoaderProbe : Asset {
  int health = 1;
  LoaderSide side = LoaderSide::Left;
  LoaderMood mood = LoaderMood::Calm;
  LoaderProbe* next = nullptr;
  std::vector<int> steps;
  std::vector<std::shared_ptr<Object>> parts;
  std::vector<LoaderPart> pieces;
  std::shared_ptr<LoaderPart> part;
  std::vector<const LoaderProbe*> others;
  std::map<std::string, const LoaderProbe*> named;

  FIELDS(health, side, mood, next, steps, parts, pieces, part, others, named)
};

struct NeedyProbe : Asset {
  const LoaderProbe* config = nullptr;
  std::vector<int> levels;

  FIELDS(Required(config), Required(levels))
};

class LoaderView final : public Component {
 public:
  Ref<LoaderView> target;
  Ref<Transform> anchor;
  std::vector<Ref<LoaderView>> targets;

  FIELDS(target, Required(anchor), targets)
};

/// Whose own rule wants a bar, or else a view below it to serve as one.
class LoaderGauge final : public Component {
 public:
  Ref<Transform> bar;
  float speed = 1.f;

  void OnAssembled() override {
    if (!bar && !GetComponentInChildren<LoaderView>(true)) throw ContentError("a gauge needs a bar");
  }

  FIELDS(bar, speed)
};

struct ViewedProbe : Asset {
  Ref<LoaderView> view;

  FIELDS(view)
};

/// Whose prices are each bounded, and must be given; so are the axes of its share, and its size when it has one.
struct PricedProbe : Asset {
  std::vector<int> prices;
  Vec2 share{0.5f};
  std::optional<float> size;
  Spread pace;

  FIELDS(Within(Required(prices), 0, 100), Within(share, 0, 1), Within(size, 1, 100), Within(pace, 0, 10))
};

/// Whose period has no default that would be right, so content writes it.
struct PeriodProbe : Asset {
  int period = 1;

  FIELDS(Within(Required(period), 1, 10))
};

/// One step of a chain, at a threshold.
struct LoaderStep {
  int count = 0;

  FIELDS(count)
};

/// Whose steps' thresholds rise.
struct ChainedProbe : Asset {
  std::vector<LoaderStep> chain;

  FIELDS(Rising(chain, "count"))
};

/// Whose probes must each be of a side of their own.
struct SidedProbe : Asset {
  std::vector<const LoaderProbe*> probes;

  FIELDS(Distinct(probes, "side"))
};

REGISTER_TYPE(LoaderPart, LoaderProbe, NeedyProbe, LoaderView, LoaderGauge, ViewedProbe, PricedProbe, PeriodProbe,
              ChainedProbe, SidedProbe);

void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

/// Each fixture is one mistake, and the message begins with the file that holds it and names the field or the place.
TEST(Loader, RefusesEachMistakeByFileAndField) {
  const struct {
    std::vector<std::pair<std::string, std::string>> files;  // the first is loaded
    std::string message;
  } cases[] = {
      // Objects in place that would hold themselves again and again.
      {{{"config/self", R"({"type": "LoaderProbe", "parts": [{"type": "LoaderProbe"}, {"extends": "config/self"}]})"}},
       "config/self.json: parts.1: extends config/self, which holds this object"},
      {{{"config/one", R"({"type": "LoaderProbe", "next": {"extends": "config/two"}})"},
        {"config/two", R"({"type": "LoaderProbe", "next": {"extends": "config/one"}})"}},
       "config/two.json: next: extends config/one, which holds this object"},
      {{{"config/deeper", R"({"type": "LoaderProbe", "next": {"extends": "config/_based"}})"},
        {"config/_based", R"({"extends": "config/_base", "health": 3})"},
        {"config/_base", R"({"type": "LoaderProbe", "parts+": [{"extends": "config/deeper"}]})"}},
       "config/_base.json: parts+.0: extends config/deeper, which holds this object"},
      {{{"config/kin", R"({"extends": "config/_kin", "health": 2})"},
        {"config/_kin", R"({"type": "LoaderProbe", "next": {"extends": "config/_kin"}})"}},
       "config/_kin.json: next: extends config/_kin, which holds this object"},
      {{{"templates/self", R"({"LoaderView": {"anchor": ".", "target": {"extends": "templates/self"}}})"}},
       "templates/self.json: LoaderView.target: extends templates/self, which holds this object"},
      {{{"templates/child", R"({"children": {"a": {"children": {"b": {"extends": "templates/child"}}}}})"}},
       "templates/child.json: a.b: extends: templates/child extends itself"},
      {{{"config/ring", R"({"extends": "config/ring2"})"}, {"config/ring2", R"({"extends": "config/ring"})"}},
       "config/ring.json: extends: config/ring extends itself through config/ring2"},
      {{{"templates/holder", R"({"children": {"a": {"children": {"b": "templates/held"}}}})"},
        {"templates/held", R"({"extends": "templates/holder"})"}},
       "templates/held.json: extends: templates/holder, which holds an object made from this template (its child a.b)"},

      // What the code follows, left out, null or empty.
      {{{"config/needy", R"({"type": "NeedyProbe", "levels": [1]})"}},
       "config/needy.json: config: required, but missing"},
      {{{"config/nulled", R"({"extends": "config/_needy", "config": null})"},
        {"config/_needy", R"({"type": "NeedyProbe", "config": {"type": "LoaderProbe"}, "levels": [1]})"}},
       "config/nulled.json: config: required, but missing"},
      {{{"config/emptied", R"({"type": "NeedyProbe", "config": {"type": "LoaderProbe"}, "levels": []})"}},
       "config/emptied.json: levels: required, but empty"},
      {{{"config/pieces", R"({"type": "LoaderProbe", "pieces": [{"id": "a"}, {"steps": [2]}]})"}},
       "config/pieces.json: pieces.1.id: required, but missing"},
      {{{"config/inplace", R"({"type": "LoaderProbe", "part": {"id": ""}})"}},
       "config/inplace.json: part.id: required, but empty"},
      {{{"templates/needy", R"({"children": {"Face": {"LoaderView": {}}}})"}},
       "templates/needy.json: Face.LoaderView.anchor: required, but missing"},
      {{{"config/gap", R"({"type": "LoaderProbe", "parts": [{"type": "LoaderProbe"}, null]})"}},
       "config/gap.json: parts.1: null, but a list holds no gaps"},
      {{{"config/gaps", R"({"type": "LoaderProbe", "others": [{"type": "LoaderProbe"}, null]})"}},
       "config/gaps.json: others.1: null, but a list holds no gaps"},
      {{{"templates/gap", R"({"LoaderView": {"anchor": ".", "targets": [null]}})"}},
       "templates/gap.json: LoaderView.targets.0: null, but a list holds no gaps"},

      // A value that a base wrote is the base's fault, once for all that extend it; what the base leaves out is not.
      {{{"config/looker", R"({"extends": "config/_looks", "health": 2})"},
        {"config/_looks", R"({"type": "LoaderProbe", "part": {"id": "a", "stpes": [1]}})"}},
       "config/_looks.json: part.stpes: unknown field"},
      {{{"config/heir-b", R"({"extends": "config/_kinds/b", "health": 2})"},
        {"config/_kinds", R"({"assets": {"b": {"type": "LoaderProbe", "pieces": [{"id": "a", "steps": ["x"]}]}}})"}},
       "config/_kinds.json: b: pieces.0.steps.0: expected"},
      {{{"config/heir-c", R"({"extends": "config/_needy", "levels": [1]})"},
        {"config/_needy",
         R"({"type": "NeedyProbe", "levels": [], "config": {"type": "LoaderProbe", "part": {"id": ""}}})"}},
       "config/_needy.json: config.part.id: required, but empty"},
      {{{"config/heir-e", R"({"extends": "config/_untyped", "health": 2})"}, {"config/_untyped", R"({"health": 3})"}},
       "config/_untyped.json: type: missing, here and in what extends it; Asset is abstract"},
      {{{"config/heir-d", R"({"extends": "config/_needy2", "levels": [1]})"},
        {"config/_needy2", R"({"type": "NeedyProbe"})"}},
       "config/heir-d.json: config: required, but missing"},
      {{{"templates/heir-b", R"({"extends": "templates/_framed", "children": {"a": {"size": [3, 4]}}})"},
        {"templates/_framed", R"({"children": {"a": {"anchor": "top", "children": {"b": {"position": [1]}}}}})"}},
       "templates/_framed.json: a.b.position: expected 2 numbers"},
      {{{"templates/heir-c", R"({"extends": "templates/_walled", "children": {"a": {"size": [3, 4]}}})"},
        {"templates/_walled",
         R"({"children": {"a": {"anchor": "top"}, "b": {"layer": 7, "LoaderView": {"anchor": "."}}}})"}},
       "templates/_walled.json: b.layer: expected a text, found 7"},
      {{{"templates/heir-d", R"({"extends": "templates/_viewed"})"},
        {"templates/_viewed", R"({"children": {"b": {"LoaderView": {"anchor": ".", "tagret": "."}}}})"}},
       "templates/_viewed.json: b.LoaderView.tagret: unknown field"},

      // Merging, "extends" and patterns are blamed on the file that wrote them, not on what they name.
      {{{"templates/heir-e", R"({"extends": "templates/_bodied"})"},
        {"templates/_bodied", R"({"extends": "templates/_limbed", "children": {"a": {"children": null}}})"},
        {"templates/_limbed", R"({"children": {"a": {}}})"}},
       "templates/_bodied.json: a.children: expected an object of children by name, found null"},
      {{{"templates/plussed", R"({"extends": "templates/_sized", "children": {"a": {"size+": [3, 4]}}})"},
        {"templates/_sized", R"({"children": {"a": {"size": [1, 2]}}})"}},
       "templates/plussed.json: a.size+: expected 2 numbers"},
      {{{"templates/on-asset", R"({"children": {"a": {"extends": "config/looker"}}})"}},
       "templates/on-asset.json: a.extends: config/looker is an asset, where a template is expected"},
      {{{"config/on-tree", R"({"type": "LoaderProbe", "next": {"extends": "templates/plain"}})"}},
       "config/on-tree.json: next.extends: templates/plain is a template, where an asset is expected"},
      {{{"config/on-other", R"({"type": "LoaderProbe", "next": {"extends": "config/_needy2", "levels": [1]}})"}},
       "config/on-other.json: next.extends: config/_needy2 is a NeedyProbe, where a LoaderProbe is expected"},
      {{{"config/on-chain", R"({"type": "LoaderProbe", "next": {"extends": "config/_chain"}})"},
        {"config/_chain", R"({"extends": "config/_needy2"})"}},
       "config/_chain.json: extends: config/_needy2 is a NeedyProbe, where a LoaderProbe is expected"},
      {{{"config/listing", R"({"type": "LoaderProbe", "others": "config/nowhere/*"})"}},
       "config/listing.json: others: config/nowhere/*: there is no asset below config/nowhere"},
      {{{"config/listing2", R"({"type": "LoaderProbe", "others": ["config/kinds2/*"]})"},
        {"config/kinds2/a", R"({"type": "NeedyProbe", "config": {"type": "LoaderProbe"}, "levels": [1]})"}},
       "config/listing2.json: others: config/kinds2/*: none of the 1 assets below config/kinds2 is of the kind"},

      // A base is only extended: a reference to one is the referring field's fault, whatever the base leaves out.
      {{{"config/on-base", R"({"type": "LoaderProbe", "next": "config/_plain"})"},
        {"config/_plain", R"({"type": "LoaderProbe"})"}},
       "config/on-base.json: next: config/_plain is a base, to extend and not to use"},
      {{{"config/on-bases", R"({"type": "LoaderProbe", "others": ["config/plain-heir", "config/_plain"]})"},
        {"config/plain-heir", R"({"extends": "config/_plain"})"}},
       "config/on-bases.json: others.1: config/_plain is a base, to extend and not to use"},
      {{{"config/on-map", R"({"type": "LoaderProbe", "named": {"x": "./plain-heir", "y": "./_plain"}})"}},
       "config/on-map.json: named.y: config/_plain is a base, to extend and not to use"},

      {{{"templates/pointing",
         R"({"LoaderView": {"anchor": ".", "target": "Lbael"}, "children": {"Label": {"extends": "templates/_viewing"}}})"},
        {"templates/_viewing", R"({"LoaderView": {"anchor": "."}})"}},
       "templates/pointing.json: LoaderView.target: there is no object \"Lbael\"; the nearest are: Label"},

      // A bounded list of numbers is refused at the entry out of bounds, where it was written; and when required,
      // empty.
      {{{"config/dear", R"({"type": "PricedProbe", "prices": [1, 500]})"}},
       "config/dear.json: prices.1: 500 is out of bounds; it must be from 0 to 100"},
      {{{"config/dearer", R"({"extends": "config/_cheap", "prices+": [7, -1]})"},
        {"config/_cheap", R"({"type": "PricedProbe", "prices": [1, 2]})"}},
       "config/dearer.json: prices+.1: -1 is out of bounds; it must be from 0 to 100"},
      {{{"config/unpriced", R"({"type": "PricedProbe", "prices": []})"}},
       "config/unpriced.json: prices: required, but empty"},
      // A required number is written, also by a base; left out or taken back by a null, it is missing.
      {{{"config/timeless", R"({"type": "PeriodProbe"})"}}, "config/timeless.json: period: required, but missing"},
      {{{"config/untimed", R"({"extends": "config/_timed", "period": null})"},
        {"config/_timed", R"({"type": "PeriodProbe", "period": 2})"}},
       "config/untimed.json: period: required, but missing"},
      {{{"config/endless", R"({"type": "PeriodProbe", "period": 0})"}},
       "config/endless.json: period: 0 is out of bounds; it must be from 1 to 10"},
      // A vector's axes and a spread's ends are bounded each, also when one number gives both; a number that may be
      // left out, when given.
      {{{"config/shared", R"({"type": "PricedProbe", "prices": [1], "share": [0.5, 45]})"}},
       "config/shared.json: share.1: 45 is out of bounds; it must be from 0 to 1"},
      {{{"config/shared2", R"({"type": "PricedProbe", "prices": [1], "share": 45})"}},
       "config/shared2.json: share: 45 is out of bounds; it must be from 0 to 1"},
      {{{"config/paced", R"({"type": "PricedProbe", "prices": [1], "pace": -2})"}},
       "config/paced.json: pace: -2 is out of bounds; it must be from 0 to 10"},
      {{{"config/paced2", R"({"type": "PricedProbe", "prices": [1], "pace": [-1, 2]})"}},
       "config/paced2.json: pace.0: -1 is out of bounds; it must be from 0 to 10"},
      {{{"config/sized", R"({"type": "PricedProbe", "prices": [1], "size": 0})"}},
       "config/sized.json: size: 0 is out of bounds; it must be from 1 to 100"},
      // An object at scale 0 that nothing grows is never seen.
      {{{"templates/unseen", R"({"children": {"a": {"scale": [1, 0], "children": {"b": {"position": [1, 2]}}}}})"}},
       "templates/unseen.json: a.scale: 0 leaves the object unseen, and nothing grows it"},

      // A step of a rising chain that does not rise is refused at that step, also where it is appended to a base's.
      {{{"config/chained", R"({"type": "ChainedProbe", "chain": [{"count": 2}, {"count": 5}, {"count": 5}]})"}},
       "config/chained.json: chain.2.count: 5 is not above 5, the count of the entry before it (config/chained.json: "
       "chain.1.count)"},
      {{{"config/chained-on", R"({"extends": "config/_chain", "chain+": [{"count": 3}]})"},
        {"config/_chain", R"({"type": "ChainedProbe", "chain": [{"count": 2}, {"count": 4}]})"}},
       "config/chained-on.json: chain+.0.count: 3 is not above 4, the count of the entry before it "
       "(config/_chain.json: "
       "chain.1.count)"},

      // An enum is named by a member; only records hold its number.
      {{{"config/sided", R"({"type": "LoaderProbe", "side": 7})"}},
       "config/sided.json: side: 7 is not one of: Left, Right"},
      {{{"config/sided2", R"({"type": "LoaderProbe", "side": 1})"}},
       "config/sided2.json: side: 1 is not one of: Left, Right"},

      // Faults of form that say where they are.
      {{{"config/typed", R"({"type": 7})"}}, "config/typed.json: type: expected the name of a class, found 7"},
      {{{"config/moody", R"({"type": "LoaderProbe", "mood": 7})"}},
       "config/moody.json: mood: 7 is not one of: Calm, Angry"},
      {{{"config/untyped", R"({"type": "NoSuchProbe"})"}},
       "config/untyped.json: type: there is no type \"NoSuchProbe\""},
      {{{"config/extended", R"({"extends": 7})"}}, "config/extended.json: extends: expected the path of a document"},
      {{{"config/deep",
         "{\"type\": \"LoaderProbe\",\n \"steps\": " + std::string(250, '[') + std::string(250, ']') + "}"}},
       "config/deep.json: line 2, column 210: nested too deeply"},
      {{{"config/huge", "{\"type\": \"LoaderProbe\",\n  \"health\": 1e999}"}},
       "config/huge.json: line 2, column 13: number overflow parsing '1e999'"},
      {{{"config/heir", R"({"extends": "config/spoilt", "health": 2})"}, {"config/spoilt", R"({"type": )"}},
       "config/spoilt.json: parse error at line 1"},
      {{{"templates/heir", R"({"extends": "templates/plain", "children": {"Nope/Deeper": {}}})"},
        {"templates/plain", R"({"children": {"a": {}}})"}},
       "templates/heir.json: Nope: there is no such child to override"},

      // What a base wrote for its heirs to take is blamed there, once: a path to a child that is not there, a
      // component that its own rule refuses, and a template that lacks the part an object written over it is read as.
      {{{"templates/heir-f", R"({"extends": "templates/_pathed"})"},
        {"templates/_pathed", R"({"extends": "templates/_armed", "children": {"a/Hand": {"size": [1, 2]}}})"},
        {"templates/_armed", R"({"children": {"a": {"children": {"hand": {}}}}})"}},
       "templates/_pathed.json: a.Hand: there is no such child to override; the nearest is hand"},
      {{{"config/heir-defaulted", R"({"extends": "config/defaulted/a"})"},
        {"config/defaulted", R"({"defaults": {"type": "LoaderProbe", "helth": 2}, "assets": {"a": {}, "b": {}}})"}},
       "config/defaulted.json: defaults: helth: unknown field"},
      {{{"templates/heir-g", R"({"extends": "templates/_gauged", "LoaderGauge": {"speed": 2}})"},
        {"templates/_gauged", R"({"LoaderGauge": {}})"}},
       "templates/_gauged.json: LoaderGauge: a gauge needs a bar"},
      {{{"templates/heir-h", R"({"extends": "templates/_barred", "LoaderGauge": {"bar": null}})"},
        {"templates/_barred", R"({"LoaderGauge": {"bar": "."}})"}},
       "templates/heir-h.json: LoaderGauge.bar: a gauge needs a bar"},
      // A null that removes a child that the tree still needs, by its path or by a rule that looks below, is blamed;
      // one that removes what the rule would miss all the same is not.
      {{{"templates/heir-i", R"({"extends": "templates/_held", "children": {"a": null}})"},
        {"templates/_held", R"({"LoaderView": {"anchor": "a/b"}, "children": {"a": {"children": {"b": {}}}}})"}},
       "templates/heir-i.json: a: null removes the object \"a\", and \"b\" with it, which templates/_held.json: "
       "LoaderView.anchor names"},
      {{{"templates/heir-j", R"({"extends": "templates/_dialed", "children": {"face": null, "rim": null}})"},
        {"templates/_dialed",
         R"({"LoaderGauge": {}, "children": {"rim": {}, "face": {"children": {"needle": {"LoaderView": {"anchor": "."}}}}}})"}},
       "templates/heir-j.json: face: a gauge needs a bar"},
      {{{"templates/heir-k", R"({"extends": "templates/_faced", "children": {"face": null}})"},
        {"templates/_faced", R"({"LoaderGauge": {}, "children": {"face": {}}})"}},
       "templates/_faced.json: LoaderGauge: a gauge needs a bar"},
      // Two assets of a list that share a member that must differ: blamed at the one whose name says it less, even
      // the first, with both places, and an enum's member by its name.
      {{{"config/paired", R"({"type": "SidedProbe", "probes": ["config/left", "config/right"]})"},
        {"config/left", R"({"type": "LoaderProbe", "side": "Right"})"},
        {"config/right", R"({"type": "LoaderProbe", "side": "Right"})"}},
       "config/left.json: side: the side \"Right\" is given by two entries of probes: first at config/left.json: side, "
       "again at config/right.json: side"},
      {{{"config/viewer", R"({"extends": "config/_viewer", "view": {"position": [1, 1]}})"},
        {"config/_viewer", R"({"type": "ViewedProbe", "view": "templates/_armed"})"}},
       "config/_viewer.json: view: templates/_armed has no LoaderView"},
  };
  for (const auto& [files, message] : cases) {
    for (const auto& [path, json] : files) Assets::Define(path, json);
    EXPECT_THAT([&] { Assets::LoadAny(files.front().first); },
                testing::ThrowsMessage<ContentError>(StartsWith(message)))
        << files.front().first;
  }
}

TEST(Loader, RecordsAndCopiesNeedNoRequiredField) {
  EXPECT_EQ(FromJson<LoaderPart>(Json::Parse(R"({"steps": [3]})")).steps, std::vector{3});
  EXPECT_EQ(FromJson<LoaderProbe>(Json::Parse(R"({"side": 1})")).side, LoaderSide::Right);

  Assets::Define("config/complete", R"({"type": "NeedyProbe", "config": {"type": "LoaderProbe"}, "levels": [1]})");
  const auto& complete = Assets::Load<NeedyProbe>("config/complete");
  EXPECT_EQ(Clone(complete)->config, complete.config);
}

/// A variant's fault is its variants file's, whether a template uses the variant or nothing does.
TEST(Loader, BlamesTheVariantsFileForItsFaults) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("loader-{}", getpid());
  const std::pair<std::string, std::string> files[] = {
      {"good", R"({"blue": {"colors": {"#ff0000": "#0000ff"}}})"},
      {"renamed",
       R"({"completed": {"colors": {"#ff0000": "#0000ff"}}, "current": {"colors": {"#ff0000": "#00ff00"}}})"},
      {"grey", R"({"a": {"colors": {"#ff0000": "$$$$"}}})"},
      {"blank", R"({"a": {"colors": {"": "#ff0000"}}})"},
      {"lost", R"({"a": {"extends": "nowhere"}})"},
      {"hidden", R"({"a": {"hide": ["nothing"]}})"},
      {"deep", "{\"a\": " + std::string(300, '[') + std::string(300, ']') + "}"},
  };
  for (const auto& [name, variants] : files) {
    Write(folder / fmt::format("art/probe/{}.svg", name),
          R"(<svg viewBox="0 0 2 1"><rect width="1" height="1" fill="#ff0000"/></svg>)");
    Write(folder / fmt::format("art/probe/{}.variants.json", name), variants);
  }
  Assets::Mount(folder);

  EXPECT_NO_THROW(Assets::LoadAny("art/probe/good@blue"));
  const std::pair<const char*, const char*> cases[] = {
      {"grey", "art/probe/grey.variants.json: a.colors.#ff0000: expected \"#rrggbb\", found \"$$$$\""},
      {"blank", "art/probe/blank.variants.json: a.colors.: expected \"#rrggbb\", found \"\""},
      {"lost", "art/probe/lost.variants.json: a.extends: there is no variant \"nowhere\""},
      {"hidden", "art/probe/hidden.variants.json: a.hide: there is no group \"nothing\""},
      {"deep", "art/probe/deep.variants.json: line 1, column 206: nested too deeply"},
  };
  for (const auto& [name, message] : cases) {
    const std::string path = fmt::format("templates/uses-{}", name);
    Assets::Define(path, fmt::format(R"({{"Image": {{"sprite": "art/probe/{}@a"}}}})", name));
    EXPECT_THAT([&] { Assets::LoadAny(path); }, testing::ThrowsMessage<ContentError>(StartsWith(message))) << name;
  }
  EXPECT_THAT([] { Sprite::List("art/probe"); },
              testing::ThrowsMessage<ContentError>(StartsWith("art/probe/blank.variants.json: a.colors")));
  // A wrong name in a template is the template's, where the variants that the file has are asked for.
  Assets::Define("templates/well-named", R"({"Image": {"sprite": "art/probe/good@blue"}})");
  Assets::Define("templates/misnamed", R"({"Image": {"sprite": "art/probe/good@green"}})");
  EXPECT_THAT([] { Assets::LoadAny("templates/misnamed"); },
              testing::ThrowsMessage<ContentError>(
                  StartsWith("templates/misnamed.json: Image.sprite: art/probe/good@green: there is no variant")));
  // Where the file has the one variant that nothing asks for, it was renamed there.
  Assets::Define("templates/dot", R"({"Image": {"sprite": "art/probe/renamed@done"},
                                      "children": {"Now": {"Image": {"sprite": "art/probe/renamed@current"}}}})");
  EXPECT_THAT([] { Assets::LoadAny("templates/dot"); },
              testing::ThrowsMessage<ContentError>(
                  StartsWith("art/probe/renamed.variants.json: completed: nothing asks for the variant \"completed\"; "
                             "templates/dot.json: Image.sprite asks for \"done\"")));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
