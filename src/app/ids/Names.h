#pragma once

#include <functional>

#include "sdk/Prelude.h"

namespace app {

/// Whether an authored id names something of its kind, or gives the id that the game looks it up by.
enum class IdRole { Names, Gives };

/// The type of an authored field that holds a text id of one kind. It reads and behaves like any text, but content
/// notes where each one was written. A `Kind` gives `What`, its name in a message, and `Known()`, every id of the kind
/// in the loaded content.
template <class Kind, IdRole Role>
struct TextId : std::string {
  using std::string::string;
  TextId(std::string id) : std::string(std::move(id)) {}
};

/// An id that names something of its kind: a currency, an item type, a unit. A check refuses one that names nothing of
/// its kind, by file, field and the nearest ids there are.
template <class Kind>
using IdOf = TextId<Kind, IdRole::Names>;

struct IdList;

struct CurrencyKind {
  static constexpr char What[] = "currency";
  static std::vector<std::string> Known();
  static std::vector<IdList> ListedBy();
};

struct ItemTypeKind {
  static constexpr char What[] = "item type";
  static std::vector<std::string> Known();
};

/// The classes of the item service's `allItemClasses`, which an item class's asset gives and that list must hold.
struct ItemClassKind {
  static constexpr char What[] = "item class";
  static std::vector<std::string> Known();
  static std::vector<IdList> ListedBy();
};

struct ElementKind {
  static constexpr char What[] = "element";
  static std::vector<std::string> Known();
  static std::vector<IdList> ListedBy();
};

/// The rarities of the item service's `allRarityConfig`, by the ids that their value and name make: "0_Common".
struct RarityKind {
  static constexpr char What[] = "rarity";
  static std::vector<std::string> Known();
  static std::vector<IdList> ListedBy();
};

struct UnitKind {
  static constexpr char What[] = "unit";
  static std::vector<std::string> Known();
  /// What a unit id that names a unit of another kind than a field's names: "the unit id of a Monster (path)", or
  /// nothing for one that names no unit.
  static std::string WhatIs(const std::string& id);
};

/// The units that are buildings, by their `unitId`: "Cannon Tower 1", "Town House". A field of such ids that names a
/// unit of another kind, such as a monster, is told what that unit is.
struct BuildingKind {
  static constexpr char What[] = "building";
  /// Every name is asked for as a unit's too, which tells one that names no unit, or a unit's respelt, once.
  using PartOf = UnitKind;
  static std::vector<std::string> Known();
  static std::string Whose(const std::string& id) { return UnitKind::WhatIs(id); }
};

struct UnitCategoryKind {
  static constexpr char What[] = "unit category";
  static std::vector<std::string> Known();
};

/// The unit categories of the player's side, whom items, meta-game upgrades and wave rewards strengthen: every one
/// but the monsters'.
struct PlayerCategoryKind {
  static constexpr char What[] = "unit category of the player's side";
  static std::vector<std::string> Known();
};

/// The unit categories of the buildings whose templates hold a rune slot, which alone take runes.
struct BuildingCategoryKind {
  static constexpr char What[] = "unit category of buildings with a rune slot";
  static std::vector<std::string> Known();
};

/// The unit categories of the buildings, which stand where they are built: what a line from the hero can lead to by
/// category. A monster is gone between waves, and a hinged unit or a pet goes with the hero.
struct StandingCategoryKind {
  static constexpr char What[] = "unit category of buildings";
  /// Every name is asked for as a unit category's too, which tells one that names no category once.
  using PartOf = UnitCategoryKind;
  static std::vector<std::string> Known();
  /// "the unit category of config/units/hinged/triple-shot, which is no building", or nothing.
  static std::string Whose(const std::string& id);
};

struct ChestKind {
  static constexpr char What[] = "chest";
  static std::vector<std::string> Known();
};

struct DebuffKind {
  static constexpr char What[] = "debuff type";
  static std::vector<std::string> Known();
};

struct FailReasonKind {
  static constexpr char What[] = "reason to lose a level";
  static std::vector<std::string> Known();
};

struct OfferColourKind {
  static constexpr char What[] = "offer colour";
  static std::vector<std::string> Known();
};

struct HeroKind {
  static constexpr char What[] = "hero";
  static std::vector<std::string> Known();
  static std::vector<IdList> ListedBy();
  /// Whether an id is a hero unit's, which a hero takes from its `heroConfig`.
  static bool Takes(const std::string& id);
};

struct RuneKind {
  static constexpr char What[] = "rune";
  static std::vector<std::string> Known();
  static std::vector<IdList> ListedBy();
};

struct WaveRewardKind {
  static constexpr char What[] = "wave reward";
  static std::vector<std::string> Known();
  static std::vector<IdList> ListedBy();
};

/// An id given to something that the game looks up by it while it runs, such as a button's id. The nearest ids of a
/// name that names none say where they are given. A kind of such ids says `IsGivenByContent`: its names are checked
/// once everything has loaded, as the game loads the templates that give them only as it needs them.
template <class Kind>
using GivenIdOf = TextId<Kind, IdRole::Gives>;

/// The ids of `ButtonController`s, and those that the code gives to its own buttons. A kind that says `Vocabulary()`
/// has ids that the code spells too: of two spellings of one id, the one that it spells is meant.
struct ButtonKind {
  static constexpr char What[] = "button";
  static constexpr bool IsGivenByContent = true;
  static std::vector<std::string> Known();
  static std::vector<std::string> Vocabulary();
};

namespace Names {
/// The ids of a kind that the loaded content gives.
std::vector<std::string> Given(const char* what);
}  // namespace Names

/// A kind whose ids are all given by content: it knows just those.
template <class Kind>
struct KnownAsGiven {
  static std::vector<std::string> Known() { return Names::Given(Kind::What); }
};

/// The ids of the `HighlightTargetObject`s of a level.
struct HighlightTargetKind : KnownAsGiven<HighlightTargetKind> {
  static constexpr char What[] = "highlight target";
  static constexpr bool IsGivenByContent = true;
  static std::vector<std::string> Vocabulary();
};

/// The flourishes that the gained window plays as a chest opens, by the names of the configs that its panel lists.
struct FlourishKind : KnownAsGiven<FlourishKind> {
  static constexpr char What[] = "flourish";
  static constexpr bool IsGivenByContent = true;
  static std::vector<std::string> Vocabulary();
};

/// The points that objectives' rewards give, "Daily", which a GainObjectivePointsRequirement names to count them.
/// Points that nothing counts are a slip too: the kind `IsAskedFor`, so an id that content gives and nothing asks for
/// is refused where it is given.
struct ObjectivePointsKind : KnownAsGiven<ObjectivePointsKind> {
  static constexpr char What[] = "kind of objective points";
  static constexpr bool IsGivenByContent = true;
  static constexpr bool IsAskedFor = true;
};

/// The keys of the pictures that the asset boards give, which an offer's card looks up by what the offer gives:
/// "Foreground_coin-sack_Coins".
struct BoardKeyKind : KnownAsGiven<BoardKeyKind> {
  static constexpr char What[] = "picture";
};

/// The heroes that the offers of the shop's category "Heroes" give, each of which one offer gives: a locked hero's card
/// shows the offer of its unit id.
struct HeroOfferKind : KnownAsGiven<HeroOfferKind> {
  static constexpr char What[] = "hero offer";
};

/// The shop categories that the code knows by id.
struct ShopCategoryKind {
  static constexpr char What[] = "shop category";
  static std::vector<std::string> Known();
};

/// Where a list that gives the ids of a kind is written, "config/services/app/objective.json: objectiveGroupConfigs",
/// and the folders of what it gives.
struct IdList {
  std::string place;
  std::vector<std::string> folders;
  /// By id, the field of the listed asset that gives it, where it is known.
  std::map<std::string, std::string> givenAt;
  /// By id, the path of a loaded asset of the kind that the list holds, which it leaves out, and which gives the id: a
  /// name that nothing gives is then told at the list, as the rarity that the item service's list dropped.
  std::map<std::string, std::string> leftOut;
};

namespace Names {
/// The list `field` of `holder`, written at `list`, that gives the ids of the assets that it holds, `listed`, of which
/// `others` are the loaded assets of its kind, each with its id.
IdList ListOf(const Asset& holder, const void* list, std::string_view field,
              const std::vector<std::pair<const Asset*, std::string>>& listed,
              const std::vector<std::pair<const Asset*, std::string>>& others);

/// A list of configs that gives each its id, `idOf(config)`, as a service's list does: the item service's rarities.
template <class Config, class IdOf>
IdList ListOf(const Asset& holder, const std::vector<Config*>& list, std::string_view field, IdOf idOf) {
  std::vector<std::pair<const Asset*, std::string>> listed;
  for (const Config* config : list) {
    if (config) listed.emplace_back(config, std::string(std::invoke(idOf, *config)));
  }
  std::vector<std::pair<const Asset*, std::string>> others;
  for (const Asset* asset : Assets::Loaded()) {
    if (const auto* config = dynamic_cast<const Config*>(asset)) {
      others.emplace_back(config, std::string(std::invoke(idOf, *config)));
    }
  }
  return ListOf(holder, &list, field, listed, others);
}
}  // namespace Names

/// The ids of the objective groups that the objective services hold: "Test Daily". A kind whose ids are those of what
/// lists give says `ListedBy()`: a name that nothing gives and that comes near no id is told at the list, since a file
/// that it covered has likely gone, and so is one that an asset that the lists leave out gives. The code spells the
/// groups' ids, which save records keep, in `Vocabulary()`.
struct ObjectiveGroupKind {
  static constexpr char What[] = "objective group";
  static std::vector<std::string> Known();
  static std::vector<IdList> ListedBy();
  static std::vector<std::string> Vocabulary();
};

/// The kinds of requirement that an objective can have, by the ids that their descriptions are found by.
struct RequirementKind {
  static constexpr char What[] = "requirement kind";
  static std::vector<std::string> Known();
};

/// A wallet id: "Coins", "UpgradeCurrency Bow".
using CurrencyName = IdOf<CurrencyKind>;
/// "Storm_Bow".
using ItemTypeName = IdOf<ItemTypeKind>;
using ItemClassName = IdOf<ItemClassKind>;
using ElementName = IdOf<ElementKind>;
/// A rarity item config's `rarityId`, "2_Rare".
using RarityName = IdOf<RarityKind>;
/// A unit config's `unitId`.
using UnitName = IdOf<UnitKind>;
/// The `unitId` of a building's config: a tower's, a trap's, the town house's.
using BuildingName = IdOf<BuildingKind>;
using UnitCategoryName = IdOf<UnitCategoryKind>;
/// A category that something of the player's own strengthens: "Hero", "Tower", never "Monster".
using PlayerCategoryName = IdOf<PlayerCategoryKind>;
using BuildingCategoryName = IdOf<BuildingCategoryKind>;
/// A category that a line from the hero leads to: "Tower", never "Monster".
using StandingCategoryName = IdOf<StandingCategoryKind>;
using ChestName = IdOf<ChestKind>;
using DebuffName = IdOf<DebuffKind>;
using FailReasonName = IdOf<FailReasonKind>;
/// An offer card's backdrop.
using OfferColourName = IdOf<OfferColourKind>;
/// A hero selection's id, which is its hero's unit id.
using HeroName = IdOf<HeroKind>;
/// A rune config's name, "fire".
using RuneName = IdOf<RuneKind>;
/// A wave reward config's name.
using WaveRewardName = IdOf<WaveRewardKind>;
/// A button that a tutorial points at: "Equip". "Close" is the close button of the window on top.
using ButtonName = IdOf<ButtonKind>;
using GivenButtonId = GivenIdOf<ButtonKind>;
/// What a level's tutorial highlights: "WoodPanel".
using HighlightTargetName = IdOf<HighlightTargetKind>;
using GivenHighlightTargetId = GivenIdOf<HighlightTargetKind>;
using GivenBoardKey = GivenIdOf<BoardKeyKind>;
/// What the gained window plays as a chest opens: "BlueChest".
using FlourishName = IdOf<FlourishKind>;
using ShopCategoryName = IdOf<ShopCategoryKind>;
/// What a requirement counts, and an ObjectivePoints reward's points.
using ObjectivePointsName = IdOf<ObjectivePointsKind>;
using GivenObjectivePointsId = GivenIdOf<ObjectivePointsKind>;
using ObjectiveGroupName = IdOf<ObjectiveGroupKind>;
/// "KillEnemies".
using RequirementKindName = IdOf<RequirementKind>;

namespace Names {

/// Remembers where content wrote a name of a kind; in the file that wrote it; the first place of each name is kept. The
/// names of a kind that content gives are `untilAllLoaded`.
void Note(const char* what, std::vector<std::string> (*known)(), const std::string& name, const Json& json,
          const Reader& reader, bool untilAllLoaded = false);
/// The same for a name that the code makes of what content wrote at `place`, such as the key of an offer's picture.
void Note(const char* what, std::vector<std::string> (*known)(), const std::string& name, const std::string& place,
          bool untilAllLoaded = false);

/// Notes the lists that give the ids of a kind, `ListedBy()`, which its names that nothing gives may be told at.
void NoteLists(const char* what, std::vector<IdList> (*listedBy)());

/// Notes the ids of a kind that the code spells, `Vocabulary()`, which tell which of two spellings of one id is meant.
void NoteVocabulary(const char* what, std::vector<std::string> (*vocabulary)());

/// Notes that a kind is part of another, as the buildings are of the units, with what tells a name that it does not
/// know as the id of something else of that other, `Whose(id)`: a monster where a building is asked for.
void NoteWhose(const char* what, std::string (*whose)(const std::string& id));

/// Notes that a kind's assets take their ids from things of another kind, as a hero takes its unit's, with what tells
/// whether an id is one that such an asset could take, `Takes(id)`: another kind's id that none could is no id of the
/// kind at all, and is told at the field that names it rather than at the lists.
void NoteTaken(const char* what, bool (*takes)(const std::string& id));

/// Remembers the file and field that gave an id of a kind; the first place of each is kept. Of a kind that
/// `isAskedFor`, every id given must be one that content asks for.
void Give(const char* what, const std::string& id, const Json& json, const Reader& reader, bool isAskedFor = false);
/// The same for an id that the code makes of what content wrote at `place`, such as a currency's wallet id.
void Give(const char* what, const std::string& id, const std::string& place);

/// Gives an id of a kind that the game finds one thing by, so that a second giver of it is a slip; unlike `Give`, it
/// leaves the nearest ids of a name that names nothing without their places, and the kind's ids may be asked for by
/// the code too. `giverName` is what
/// gives it, whose name may say the id: an asset's name, or a sound's clip. Of two givers, the one whose name says the
/// id less, or else the one whose name says better an id of the kind that content asks for and nothing gives, or else
/// the later, is refused once at its place, and those ids are told in that same fault, as what went missing through it.
/// A giver that takes its id from where another kind's giver writes it, `takenFrom`, as a hero's selection takes its
/// hero's unit id, is not refused where two take it from two such givers: that kind's fault is the one told.
void GiveOnce(const char* what, const std::string& id, const std::string& place, std::string giverName,
              std::string takenFrom = {});
/// The same where content wrote the id at `field`, or else at `fallbackPlace`, taken from the field `takenFrom`.
void GiveOnce(const char* what, const std::string& id, const void* field, const std::string& fallbackPlace,
              std::string giverName, const void* takenFrom = nullptr);

/// Notes that an asset named `giverName` was refused for giving `id`, another's id of the kind: a name of the kind that
/// nothing gives, and that the giver's name says better than `id` ("Diamonds", where "diamonds" gave "Coins"), is what
/// the giver gave before, and follows from that fault rather than being one of its own.
void NoteMisgiven(const char* what, std::string giverName, std::string id);

/// Whether a name that a kind lacks follows from an id of another kind that two give, once all has loaded: it is that
/// id, which a giver copied (a hero's unit id, which its hero is known by), or a name of that other kind that it left
/// without its giver. The names' check tells that at the copy, with what went missing through it.
bool FollowsFromGivenTwice(std::string_view what, const std::string& name);

/// Notes that `id`, which a giver gives as an id of the kind, is told in a fault of its own as a slip for `meant`, the
/// id the code asks for (a hero's unit id misspelt or respelt in case or blanks, which its hero is known by): neither
/// is then told as a name of the kind that nothing gives or asks for.
void NoteMisspelt(const char* what, std::string id, std::string meant);

/// Whether a name of the kind is an id noted as misspelt, or the one it was meant to be.
bool FollowsFromMisspelt(std::string_view what, const std::string& name);

/// Notes that the ids of a kind are the code's own and content can't add one, as the shop's categories, which
/// `described` says: a name that is none of them and near none is told with them all.
void NoteOwnedByTheCode(const char* what, std::string described);

/// Whether one place alone gives the id of a kind, once all has loaded: no other content, nor the code to one of its
/// own, as it gives a unit's id to the unit's card.
bool IsGivenOnce(const char* what, const std::string& id);

/// Whether content asks for the id of a kind anywhere, once all has loaded.
bool IsAskedFor(const char* what, const std::string& id);

/// Notes a rule that tells, in a fault of its own, why an id of a kind whose ids must be asked for is asked for by
/// nothing: the points that a tab's quests pay, where its chests were made to count others. An id that `tells(id)`
/// says it tells is left to it, and so is a name that nothing gives: a hand's button renamed on the hand's window.
void NoteToldElsewhere(const char* what, bool (*tells)(const std::string& id));

/// What a list that must name each of `every` once, as the names of every debuff kind, leaves out, as the fault to tell
/// at the list, or nothing. One that an entry naming none of them nearly spells is left to that entry, the slip, which
/// is told where it is written; a repeat is the list's `Distinct`. `whereWritten`, where given, says where each id
/// left out is written, as a new entry of a bundle that the list has yet to name.
std::string LeftOut(std::string_view what, const std::vector<std::string>& listed,
                    const std::vector<std::string>& every,
                    const std::function<std::string(const std::string&)>& whereWritten = {});

/// The fault of an id that nothing asks for, most likely renamed from one that no giver of its kind has, told at its
/// giver `place`: `asker`, the first field that asks for `asked`, is named and the `others` that do are counted.
/// `holder` says where none has it, as " of UpgradeDetailsWindow".
std::string RenamedFrom(const std::string& place, std::string_view what, const std::string& given,
                        const std::string& asker, std::size_t others, const std::string& asked,
                        std::string_view holder = {});

/// The fault of a list that leaves out assets which are there and which fields ask for, told at `list`: each entry says
/// what an asset gives and who asks for it, and the first three are shown.
std::string LeavesOut(const std::string& list, const std::vector<std::string>& assets);

/// One line for each noted name that its kind does not know, with its place and the nearest ids. `content-check` runs
/// it after loading everything; before that, `allLoaded` false leaves out the kinds of ids that content gives.
std::vector<std::string> FindUnresolved(bool allLoaded = true);

/// Logs an error for each line of FindUnresolved that it has not logged before. The game runs it as each context's
/// services have started, when the content that they use has been read.
void LogUnresolved();

}  // namespace Names
}  // namespace app

template <class Kind, app::IdRole Role>
struct engine::Codec<app::TextId<Kind, Role>> {
  static void Read(app::TextId<Kind, Role>& value, const Json& json, Reader& reader) {
    value = json.AsString();
    if (reader.isRecord || value.empty()) return;
    if constexpr (Role == app::IdRole::Gives) {
      app::Names::Give(Kind::What, value, json, reader, requires { Kind::IsAskedFor; });
    } else {
      app::Names::Note(Kind::What, &Kind::Known, value, json, reader, requires { Kind::IsGivenByContent; });
      if constexpr (requires { typename Kind::PartOf; }) {
        app::Names::Note(
            Kind::PartOf::What, &Kind::PartOf::Known, value, json, reader,
            requires { Kind::PartOf::IsGivenByContent; });
      }
      if constexpr (requires { Kind::ListedBy(); }) app::Names::NoteLists(Kind::What, &Kind::ListedBy);
      if constexpr (requires { Kind::Vocabulary(); }) app::Names::NoteVocabulary(Kind::What, &Kind::Vocabulary);
      if constexpr (requires { Kind::Whose(value); }) app::Names::NoteWhose(Kind::What, &Kind::Whose);
      if constexpr (requires { Kind::Takes(value); }) app::Names::NoteTaken(Kind::What, &Kind::Takes);
      if constexpr (requires { Kind::Noted(value, std::string()); }) Kind::Noted(value, Assets::PlaceOf(json, reader));
    }
  }
  static Json Write(const app::TextId<Kind, Role>& value) { return static_cast<const std::string&>(value); }
};
