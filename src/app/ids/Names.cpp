#include "app/ids/Names.h"

#include <cctype>
#include <limits>
#include <ranges>
#include <set>
#include <span>
#include <tuple>

#include "app/ids/IdContainer.h"
#include "app/windows/WindowID.h"
#include "engine/assets/Documents.h"
#include "engine/core/Respelling.h"

namespace app {
namespace {

/// The names of one kind that content has written, each with the first place that wrote it, and how many places did.
struct NotedKind {
  std::vector<std::string> (*known)() = nullptr;
  bool untilAllLoaded = false;
  std::map<std::string, std::string> places;
  std::map<std::string, std::set<std::string>> askers;
};

std::map<std::string, NotedKind>& Noted() {
  static std::map<std::string, NotedKind> noted;
  return noted;
}

/// The ids that content gives, by kind, each with the first place that gave it.
std::map<std::string, std::map<std::string, std::string>, std::less<>>& GivenPlaces() {
  static std::map<std::string, std::map<std::string, std::string>, std::less<>> given;
  return given;
}

/// The other places that gave an id that one place gave first, by kind and id, each once.
std::map<std::string, std::map<std::string, std::vector<std::string>>, std::less<>>& OtherGivers() {
  static std::map<std::string, std::map<std::string, std::vector<std::string>>, std::less<>> others;
  return others;
}

/// What gives an id that only one thing may give.
struct OnceGiver {
  std::string place;
  std::string name;
  /// Where the id itself is written, where the giver takes it from another that gives it, as a hero's selection takes
  /// its hero's unit id; else nothing.
  std::string takenFrom;
};

/// By kind and id, what gives ids that only one thing may give, in the order given.
std::map<std::string, std::map<std::string, std::vector<OnceGiver>>, std::less<>>& OnceGiven() {
  static std::map<std::string, std::map<std::string, std::vector<OnceGiver>>, std::less<>> given;
  return given;
}

/// An id of a kind given twice, with the giver to blame and the other, and the names of the kind that nothing gives
/// and that most likely went missing through it, by the places that ask for them.
struct GivenTwice {
  std::string id;
  OnceGiver culprit;
  OnceGiver other;
  std::vector<std::pair<std::string, std::string>> missing;
};

/// Whether two givers of an id take it from two places that give it as another kind's id: the id was given twice there,
/// and its own fault follows from that one.
bool TakenFromTwoGivers(std::string_view what, const std::string& id, const std::vector<OnceGiver>& givers) {
  std::set<std::string> from;
  for (const OnceGiver& giver : givers) {
    if (giver.takenFrom.empty()) return false;
    from.insert(giver.takenFrom);
  }
  if (from.size() < 2) return false;
  return std::ranges::any_of(OnceGiven(), [&](const auto& each) {
    const auto& [other, ids] = each;
    const auto others = ids.find(id);
    if (other == what || others == ids.end()) return false;
    return std::ranges::all_of(from, [&](const std::string& place) {
      return std::ranges::any_of(others->second, [&](const OnceGiver& giver) { return giver.place == place; });
    });
  });
}

/// The first id of each kind that two give, if any.
std::map<std::string, GivenTwice, std::less<>> FindGivenTwiceOnce() {
  std::map<std::string, GivenTwice, std::less<>> found;
  for (const auto& [what, ids] : OnceGiven()) {
    for (const auto& [id, givers] : ids) {
      if (givers.size() < 2 || TakenFromTwoGivers(what, id, givers)) continue;
      // The one whose name says the id least; of equals, the one whose name best says a name of the kind that nothing
      // gives, which it most likely gave before, or else the later.
      const auto noted = Noted().find(what);
      std::vector<std::string> unknown;
      if (noted != Noted().end() && noted->second.known) {
        const std::vector<std::string> known = noted->second.known();
        for (const auto& [name, place] : noted->second.places) {
          if (std::ranges::find(known, name) == known.end()) unknown.push_back(name);
        }
      }
      const auto saysUnknown = [&](const OnceGiver& giver) {
        int best = std::numeric_limits<int>::min();
        for (const std::string& name : unknown) best = std::max(best, HowWellNameSays(giver.name, name));
        return best;
      };
      std::size_t culprit = givers.size() - 1;
      for (std::size_t i = 0; i < givers.size(); ++i) {
        const int says = HowWellNameSays(givers[i].name, id);
        const int culpritSays = HowWellNameSays(givers[culprit].name, id);
        if (says < culpritSays || (says == culpritSays && saysUnknown(givers[i]) > saysUnknown(givers[culprit]))) {
          culprit = i;
        }
      }
      found.emplace(what, GivenTwice{id, givers[culprit], givers[culprit == 0 ? 1 : 0], {}});
      break;
    }
  }
  return found;
}

/// Whether a name that kind `what` lacks follows from an id of another kind that two give, of `givenTwice`: it is that
/// id, or a name of that kind that nothing gives, which went missing through it. A kind whose ids content gives is
/// left out before `allLoaded`, as its fault is then not told.
bool FollowsFromOneGivenTwice(std::string_view what, const std::string& name,
                              const std::map<std::string, GivenTwice, std::less<>>& givenTwice, bool allLoaded) {
  return std::ranges::any_of(givenTwice, [&](const auto& each) {
    const auto& [other, twice] = each;
    const auto noted = Noted().find(other);
    if (other == what || (noted != Noted().end() && noted->second.untilAllLoaded && !allLoaded)) return false;
    if (twice.id == name) return true;
    if (noted == Noted().end() || !noted->second.known || !noted->second.places.contains(name)) return false;
    const std::vector<std::string> known = noted->second.known();
    return std::ranges::find(known, name) == known.end();
  });
}

std::string DescribeGivenTwice(const std::string& what, const GivenTwice& twice) {
  std::string fault =
      fmt::format("{}: the {} id \"{}\" is also given at {}", twice.culprit.place, what, twice.id, twice.other.place);
  if (twice.missing.empty()) return fault;
  std::vector<std::string> missing;
  const std::size_t shown = std::min<std::size_t>(twice.missing.size(), 3);
  for (const auto& [name, place] : std::span(twice.missing).first(shown)) {
    missing.push_back(fmt::format("\"{}\", which {} asks for", name, place));
  }
  return fmt::format("{}; so no {} has the id {}{}", fault, what, fmt::join(missing, "; "),
                     twice.missing.size() > shown ? fmt::format("; and {} more", twice.missing.size() - shown) : "");
}

/// By kind, the rules that tell of an id that nothing asks for, or of a name that nothing gives, in a fault of their
/// own.
std::map<std::string, std::vector<bool (*)(const std::string&)>, std::less<>>& TellersElsewhere() {
  static std::map<std::string, std::vector<bool (*)(const std::string&)>, std::less<>> tellers;
  return tellers;
}

/// The kinds whose every given id must be asked for.
std::set<std::string, std::less<>>& AskedForKinds() {
  static std::set<std::string, std::less<>> kinds;
  return kinds;
}

/// By kind, the lists that give its ids.
std::map<std::string, std::vector<IdList> (*)(), std::less<>>& Lists() {
  static std::map<std::string, std::vector<IdList> (*)(), std::less<>> lists;
  return lists;
}

/// By kind, the ids that the code spells.
std::map<std::string, std::vector<std::string> (*)(), std::less<>>& Vocabularies() {
  static std::map<std::string, std::vector<std::string> (*)(), std::less<>> vocabularies;
  return vocabularies;
}

/// Whether the code spells an id of a kind.
bool IsSpelt(std::string_view what, const std::string& id) {
  const auto vocabulary = Vocabularies().find(what);
  if (vocabulary == Vocabularies().end()) return false;
  const std::vector<std::string> spelt = vocabulary->second();
  return std::ranges::find(spelt, id) != spelt.end();
}

/// By kind, what tells a name that it does not know as another thing's id.
std::map<std::string, std::string (*)(const std::string&), std::less<>>& Whoses() {
  static std::map<std::string, std::string (*)(const std::string&), std::less<>> whoses;
  return whoses;
}

/// By kind whose assets take their ids from things of another kind, whether an id is one that such an asset could take.
std::map<std::string, bool (*)(const std::string&), std::less<>>& Takers() {
  static std::map<std::string, bool (*)(const std::string&), std::less<>> takers;
  return takers;
}

/// What a name that its kind does not know is the id of instead, told after the nearest ids, if anything.
std::string WhoseOf(std::string_view what, const std::string& name) {
  const auto whose = Whoses().find(what);
  if (whose == Whoses().end()) return {};
  const std::string other = whose->second(name);
  return other.empty() ? "" : fmt::format("; \"{}\" is {}", name, other);
}

std::map<std::string, std::string> IdsOfOtherKinds(const std::string& what);

/// "a currency's", "an item type's": a kind's name that begins with "u" says it as "you", as "a unit's".
std::string OfA(std::string_view what) {
  return fmt::format("{} {}'s", std::string_view("aeio").find(what.front()) != std::string_view::npos ? "an" : "a",
                     what);
}

/// Where content gives a name that its kind does not know as an id of another kind, "; "Fire Spell" is a sound's id
/// (config/services/app/sound.json: soundList.27.id)", as an id copied from that other, or where it is the id of
/// something of another kind that content names, "; "Frost_Bow" is an item type's id": told where nothing comes near.
/// What the field at `place` itself gives, as an offer gives the hero that it names, is no proof: its slip made that.
std::string OtherGiverOf(std::string_view what, const std::string& name, const std::string& place) {
  for (const auto& [other, ids] : GivenPlaces()) {
    const auto given = ids.find(name);
    if (other == what || given == ids.end() || given->second == place) continue;
    // A unit's id says what the unit is, as a unit of one kind may stand where another's is asked for.
    if (other == UnitKind::What) {
      if (std::string unit = UnitKind::WhatIs(name); !unit.empty()) return fmt::format("; \"{}\" is {}", name, unit);
    }
    return fmt::format("; \"{}\" is {} id ({})", name, OfA(other), given->second);
  }
  for (const auto& [other, ids] : OnceGiven()) {
    const auto givers = ids.find(name);
    if (other == what || givers == ids.end()) continue;
    const auto giver = std::ranges::find_if(givers->second, [&](const auto& each) { return each.place != place; });
    if (giver == givers->second.end()) continue;
    return fmt::format("; \"{}\" is {} id ({})", name, OfA(other), giver->place);
  }
  const std::map<std::string, std::string> others = IdsOfOtherKinds(std::string(what));
  const auto other = others.find(name);
  return other == others.end() ? "" : fmt::format("; \"{}\" is {} id", name, OfA(other->second));
}

/// By kind, the assets refused for giving another's id, by name, with that id.
std::map<std::string, std::vector<std::pair<std::string, std::string>>, std::less<>>& Misgiven() {
  static std::map<std::string, std::vector<std::pair<std::string, std::string>>, std::less<>> misgiven;
  return misgiven;
}

/// By kind, the ids told as misspelt, each with the one it was meant to be.
std::map<std::string, std::vector<std::pair<std::string, std::string>>, std::less<>>& Misspelt() {
  static std::map<std::string, std::vector<std::pair<std::string, std::string>>, std::less<>> misspelt;
  return misspelt;
}

/// By kind whose ids are the code's own, what says them: "the shop's categories".
std::map<std::string, std::string, std::less<>>& OwnedByTheCode() {
  static std::map<std::string, std::string, std::less<>> owned;
  return owned;
}

/// Whether a name that nothing gives is what a refused giver of its kind gave before its slip.
bool FollowsFromMisgiven(std::string_view what, const std::string& name) {
  const auto misgiven = Misgiven().find(what);
  if (misgiven == Misgiven().end()) return false;
  return std::ranges::any_of(misgiven->second, [&](const auto& giver) {
    return HowWellNameSays(giver.first, name) > HowWellNameSays(giver.first, giver.second);
  });
}

/// Whether the field that gives an id of a kind also names something of another kind that is there, as a scroll's item
/// class makes its wallet id: that other kind vouches for its spelling, so a name near it is what was misspelt.
bool IsVouchedFor(std::string_view what, const std::string& givenAt) {
  return std::ranges::any_of(Noted(), [&](const auto& each) {
    const auto& [other, kind] = each;
    if (other == what || !kind.known) return false;
    const auto named =
        std::ranges::find_if(kind.askers, [&](const auto& asked) { return asked.second.contains(givenAt); });
    if (named == kind.askers.end()) return false;
    const std::vector<std::string> known = kind.known();
    return std::ranges::find(known, named->first) != known.end();
  });
}

/// The nearest ids, each with the place that gives it when content gives ids of the kind.
std::string NearestOf(std::string_view what, const std::string& name, const std::vector<std::string>& known) {
  const std::vector<std::string> nearest = Nearest(name, known);
  if (nearest.empty()) return {};
  const auto given = GivenPlaces().find(what);
  std::vector<std::string> described;
  for (const std::string& id : nearest) {
    const bool isGiven = given != GivenPlaces().end() && given->second.contains(id);
    described.push_back(isGiven ? fmt::format("{} ({})", id, given->second.at(id)) : id);
  }
  return fmt::format("; the nearest are: {}", fmt::join(described, ", "));
}

/// The ids of every other kind that content names, and the windows' names, each with what it is the id of.
std::map<std::string, std::string> IdsOfOtherKinds(const std::string& what) {
  std::map<std::string, std::string> ids;
  for (const WindowID window : EnumValues<WindowID>()) ids.emplace(EnumName(window), "window");
  // A kind that content gives may know other kinds' ids, as buttons know the units'; those kinds name them first.
  for (const bool givenByContent : {false, true}) {
    for (const auto& [other, kind] : Noted()) {
      // A kind that is part of another, as the buildings are of the units, leaves its ids to that other.
      if (other == what || kind.untilAllLoaded != givenByContent || Whoses().contains(other)) continue;
      for (std::string& id : kind.known()) ids.emplace(std::move(id), other);
    }
  }
  return ids;
}

/// A name that nothing gives, where content gives ids of the kind: an id may have been respelt as another real one.
/// One that content gives and nothing asks for, that is another thing's id which the code gives to one of its own too
/// (a unit's, for its card's button), is such a slip and is blamed where it is given, and so is one that is the only id
/// of the kind that content gives and nothing asks for. Other things' ids that content gives and nothing asks for are
/// named beside a name that comes near no id, as a button may be named after the window that it opens.
std::string FindRespeltAsAnother(const std::string& what, const NotedKind& kind, const std::string& name,
                                 const std::string& place, const std::vector<std::string>& known) {
  const auto given = GivenPlaces().find(what);
  const std::map<std::string, std::string> others = IdsOfOtherKinds(what);
  if (given == GivenPlaces().end()) return {};
  std::vector<std::string> clashes;
  std::vector<std::string> foreign;
  std::size_t unasked = 0;
  for (const auto& [id, givenAt] : given->second) {
    if (kind.places.contains(id)) continue;
    ++unasked;
    const auto other = others.find(id);
    if (other == others.end()) continue;
    // The kind knows such an id twice: as content gives it, and as the code does.
    if (std::ranges::count(known, id) > 1) {
      clashes.push_back(
          fmt::format("{}: the {} id \"{}\" is a {}'s, which the code gives to its own {} too, and nothing "
                      "asks for it; {} asks for \"{}\", which no {} has",
                      givenAt, what, id, other->second, what, place, name, what));
    } else {
      foreign.push_back(fmt::format("\"{}\" (a {}'s) at {}", id, other->second, givenAt));
    }
  }
  if (!clashes.empty()) return fmt::format("{}", fmt::join(clashes, "; "));
  if (unasked == 1 && foreign.size() == 1) {
    const auto& [id, givenAt] =
        *std::ranges::find_if(given->second, [&](const auto& each) { return !kind.places.contains(each.first); });
    return fmt::format("{}: the {} id \"{}\" is a {}'s, and nothing asks for it; {} asks for \"{}\", which no {} has",
                       givenAt, what, id, others.at(id), place, name, what);
  }
  // A name near an id, or itself another thing's, is more likely the slip.
  if (foreign.empty() || others.contains(name) || !Nearest(name, known).empty()) return {};
  return fmt::format(
      "{}: no {} has the id \"{}\"; content gives these, which nothing asks for and which are other "
      "things' ids: {}",
      place, what, name, fmt::join(foreign, ", "));
}

/// The only id of a kind that content gives and nothing asks for, with where it is given; none where there are more.
std::optional<std::pair<std::string, std::string>> FindOnlyUnasked(const std::string& what, const NotedKind& kind) {
  const auto given = GivenPlaces().find(what);
  if (given == GivenPlaces().end()) return std::nullopt;
  std::optional<std::pair<std::string, std::string>> only;
  for (const auto& [id, givenAt] : given->second) {
    if (kind.places.contains(id)) continue;
    if (only) return std::nullopt;
    only.emplace(id, givenAt);
  }
  return only;
}

/// A name of a kind that lists give, which nothing gives, where one listed asset gives an id that nothing of the kind
/// asks for and that is another thing's: that asset was given the other's id in place of its own. It is blamed at its
/// id, naming the first holder; only where there is one such asset.
std::optional<GivenTwice> FindCopiedId(const std::string& what, const NotedKind& kind,
                                       const std::vector<std::string>& known, const std::vector<IdList>& lists) {
  const std::map<std::string, std::string> others = IdsOfOtherKinds(what);
  std::optional<GivenTwice> copied;
  for (const std::string& id : known) {
    if (kind.places.contains(id)) continue;
    const auto other = others.find(id);
    const auto list = std::ranges::find_if(lists, [&](const IdList& each) { return each.givenAt.contains(id); });
    if (other == others.end() || list == lists.end()) continue;
    if (copied) return std::nullopt;
    const auto ofOther = GivenPlaces().find(other->second);
    const bool isGiven = ofOther != GivenPlaces().end() && ofOther->second.contains(id);
    copied = GivenTwice{id,
                        {list->givenAt.at(id), {}},
                        {fmt::format("{} (a {}'s)", isGiven ? ofOther->second.at(id) : "the code", other->second), {}},
                        {}};
  }
  return copied;
}

/// Where content gives an id of a kind, at the field that says it where that is known: a listed asset's, or that of the
/// one thing that may give it, or else the first giver's; nothing where content does not give it.
std::string PlaceOfGiver(std::string_view what, const std::string& id, const std::vector<IdList>& lists) {
  for (const IdList& list : lists) {
    if (const auto at = list.givenAt.find(id); at != list.givenAt.end()) return at->second;
  }
  if (const auto once = OnceGiven().find(what); once != OnceGiven().end()) {
    const auto givers = once->second.find(id);
    if (givers != once->second.end() && givers->second.size() == 1) return givers->second.front().place;
  }
  if (const auto given = GivenPlaces().find(what); given != GivenPlaces().end()) {
    if (const auto at = given->second.find(id); at != given->second.end()) return at->second;
  }
  return {};
}

/// An id that content gives and nothing asks for, to which a name that nothing gives was most likely renamed where it
/// is given, and that giver.
struct RenamedId {
  std::string id;
  std::string givenAt;
  bool isNear = false;
};

/// Of the ids that content gives and nothing asks for, the one nearest a name that nothing gives, where no id that is
/// asked for is nearer, or else, where none is near, the only one, if it keeps a word of the name ("Dark" of "Dark
/// Energy") or the code spells it.
std::optional<RenamedId> FindRenamedId(const std::string& what, const NotedKind& kind, const std::string& name,
                                       const std::vector<std::string>& known, const std::vector<IdList>& lists) {
  std::vector<std::string> unasked;
  for (const std::string& id : known) {
    if (kind.places.contains(id) || std::ranges::find(unasked, id) != unasked.end()) continue;
    // One whose giver another kind vouches for was not renamed.
    const std::string givenAt = PlaceOfGiver(what, id, lists);
    if (!givenAt.empty() && !IsVouchedFor(what, givenAt)) unasked.push_back(id);
  }
  // A name nearest an id that is asked for is that id misspelt.
  if (const std::vector<std::string> nearest = Nearest(name, known); !nearest.empty()) {
    if (std::ranges::find(unasked, nearest.front()) == unasked.end()) return std::nullopt;
    return RenamedId{nearest.front(), PlaceOfGiver(what, nearest.front(), lists), true};
  }
  // One that the code spells, and not the name, is what the field named before its slip.
  const bool isSpelt = unasked.size() == 1 && IsSpelt(what, unasked.front()) && !IsSpelt(what, name);
  if (unasked.size() != 1 || (WordsOfNameIn(unasked.front(), name) == 0 && !isSpelt)) return std::nullopt;
  return RenamedId{unasked.front(), PlaceOfGiver(what, unasked.front(), lists), false};
}

/// The words of a place's field, after its file.
std::vector<std::string> FieldWordsOf(const std::string& place) { return WordsOf(place.substr(place.find(": ") + 1)); }

/// How well the words of a giver's field say a text: those of its words that the field has, or nearly has, less
/// those that it lacks. `shared` are words that both givers compared have, which tell nothing apart.
int HowWellPlaceSays(const std::string& place, const std::string& text, const std::set<std::string>& shared) {
  std::vector<std::string> words;
  for (std::string& word : FieldWordsOf(place)) {
    if (!shared.contains(word)) words.push_back(std::move(word));
  }
  int says = 0;
  for (const std::string& word : WordsOf(text)) {
    // A short word is said only as it is; a longer one also misspelt.
    const bool isSaid =
        std::ranges::find(words, word) != words.end() || (word.size() >= 5 && !Nearest(word, words).empty());
    says += isSaid ? 1 : -1;
  }
  return says;
}

/// A giver that was given another's id, and the name that it has left without a giver.
std::string DescribeCopy(const std::string& what, const std::string& id, const std::string& culprit,
                         const std::string& other, const std::string& place, const std::string& name) {
  return fmt::format("{}: the {} id \"{}\" is also given at {}; {} asks for \"{}\", which no {} has", culprit, what, id,
                     other, place, name, what);
}

/// A name that nothing gives, where content gives ids of the kind: one giver may have been given another's id. Of two
/// givers of one id, the one whose field says the id less, and the name that nothing gives more, gave that name
/// before; it is blamed, naming the other giver and what asks for the name. Where the two say the id alike, as
/// buttons named after what they do and not after their ids do, the one that says the name more gave it. Where the
/// copy's field says neither ("Open Forge" for "Open Fuse Screen"), it is blamed only when it is the one giver of an id
/// that two places give whose field says that id less than the other's. An id that more places give, as a backdrop's,
/// is shared on purpose. So may be one that the code spells, as "Upgrade", which the button of that role on each
/// screen gives: of its two givers, the one that says it less is a copy only where the other says it. Any other id
/// has one giver, and of two, the one that says it less copied it.
std::string FindGivenTwice(const std::string& what, const std::string& name, const std::string& place) {
  const auto others = OtherGivers().find(what);
  if (others == OtherGivers().end()) return {};
  const auto vocabulary = Vocabularies().find(what);
  const std::vector<std::string> spelt =
      vocabulary != Vocabularies().end() ? vocabulary->second() : std::vector<std::string>();
  // The givers that may have copied an id that two places give, each with that id and the other giver, which says it
  // more.
  std::set<std::tuple<std::string, std::string, std::string>> copies;
  for (const auto& [id, later] : others->second) {
    std::vector<std::string> givers{GivenPlaces().at(what).at(id)};
    givers.insert(givers.end(), later.begin(), later.end());
    const bool isSpelt = std::ranges::find(spelt, id) != spelt.end();
    for (const std::string& culprit : givers) {
      const std::vector<std::string> ofCulprit = FieldWordsOf(culprit);
      for (const std::string& other :
           givers | std::views::filter([&](const auto& giver) { return giver != culprit; })) {
        std::set<std::string> shared;
        for (std::string& word : FieldWordsOf(other)) {
          if (std::ranges::find(ofCulprit, word) != ofCulprit.end()) shared.insert(std::move(word));
        }
        const int saysId = HowWellPlaceSays(culprit, id, shared);
        const int otherSaysId = HowWellPlaceSays(other, id, shared);
        const int saysName = HowWellPlaceSays(culprit, name, shared);
        const bool saysIdLess =
            saysId < otherSaysId || (saysId == otherSaysId && saysName > HowWellPlaceSays(other, name, shared));
        if (saysIdLess && saysName > std::max(saysId, 0)) return DescribeCopy(what, id, culprit, other, place, name);
        if (givers.size() == 2 && saysId < otherSaysId && (otherSaysId > 0 || !isSpelt)) {
          copies.emplace(culprit, id, other);
        }
      }
    }
  }
  std::set<std::string> culprits;
  for (const auto& [culprit, id, other] : copies) culprits.insert(culprit);
  if (culprits.size() != 1) return {};
  const auto& [culprit, id, other] = *copies.begin();
  return DescribeCopy(what, id, culprit, other, place, name);
}

/// The path of the asset that a place is in: "config/items/classes/pet" of "config/items/classes/pet.json:
/// itemClassId", and a bundle's entry of "config/items/classes.json: helmet: itemClassId".
std::string AssetOfPlace(const std::string& place) {
  const std::size_t json = place.find(".json: ");
  if (json == std::string::npos) return place;
  const std::size_t entry = json + 7;
  const std::size_t field = place.find(": ", entry);
  const std::string file = place.substr(0, json);
  return field == std::string::npos ? file : file + "/" + place.substr(entry, field - entry);
}

/// Whether an id has a blank at an end, or two together, which an author rarely means.
bool HasStrayBlank(std::string_view id) {
  return id.starts_with(' ') || id.ends_with(' ') || id.find("  ") != std::string_view::npos;
}

/// A known id that a name that nothing gives spells only with another case or other blanks, and which of the two is
/// the slip.
struct Respelling {
  std::string id;
  bool isGiversSlip = false;
};

/// The case of an id's letters as its kind may write all its ids: whether it begins with a capital, has a capital
/// after a small letter ("GoldChest"), and has small letters at all.
std::tuple<bool, bool, bool> CaseOf(std::string_view id) {
  const auto letter = std::ranges::find_if(id, [](unsigned char each) { return std::isalpha(each) != 0; });
  const bool beginsCapital = letter != id.end() && std::isupper(static_cast<unsigned char>(*letter)) != 0;
  bool capitalAfterSmall = false;
  for (std::size_t i = 1; i < id.size(); ++i) {
    capitalAfterSmall = capitalAfterSmall || (std::islower(static_cast<unsigned char>(id[i - 1])) != 0 &&
                                              std::isupper(static_cast<unsigned char>(id[i])) != 0);
  }
  return {beginsCapital, capitalAfterSmall,
          std::ranges::any_of(id, [](unsigned char each) { return std::islower(each) != 0; })};
}

/// Whether the ids that content gives of a kind, other than `id`, are all written in the case of `id` and not of
/// `name`, or all in that of `name` and not of `id`; nothing where they are not all alike or there are none.
std::optional<bool> IsWrittenInCaseOf(const std::string& what, const std::string& id, const std::string& name) {
  const auto ofId = CaseOf(id);
  const auto ofName = CaseOf(name);
  if (ofId == ofName) return std::nullopt;
  std::size_t asId = 0, asName = 0, others = 0;
  for (const std::string& other : Names::Given(what.c_str())) {
    if (other == id) continue;
    ++others;
    asId += CaseOf(other) == ofId;
    asName += CaseOf(other) == ofName;
  }
  if (others == 0 || (asId != others && asName != others)) return std::nullopt;
  return asId == others;
}

/// Of two spellings of one id, the giver's is the slip when nothing else asks for it and the code spells the name and
/// not the id, or it alone has a stray blank, or, of another case, the other ids that content gives of the kind are
/// all written in the case of the name and not of the id, or several places ask for the other spelling, or the kind
/// is one whose ids content gives only to be asked for. Where those ids are all written in the case of the id and not
/// of the name, and otherwise, and where the code gives the id, the name is.
std::optional<Respelling> FindRespelling(const std::string& what, const NotedKind& kind, const std::string& name,
                                         const std::vector<std::string>& known) {
  std::set<std::string> near;
  for (const std::string& id : known) {
    if (AreRespellings(id, name)) near.insert(id);
  }
  if (near.size() != 1) return std::nullopt;
  Respelling respelling{*near.begin()};
  const auto given = GivenPlaces().find(what);
  if (given == GivenPlaces().end() || !given->second.contains(respelling.id) || kind.places.contains(respelling.id)) {
    return respelling;
  }
  const auto vocabulary = Vocabularies().find(what);
  const std::vector<std::string> spelt =
      vocabulary != Vocabularies().end() ? vocabulary->second() : std::vector<std::string>();
  if (std::ranges::count(spelt, name) != std::ranges::count(spelt, respelling.id)) {
    respelling.isGiversSlip = std::ranges::count(spelt, name) > 0;
  } else if (IsVouchedFor(what, given->second.at(respelling.id))) {
    respelling.isGiversSlip = false;
  } else if (HasStrayBlank(name) != HasStrayBlank(respelling.id)) {
    respelling.isGiversSlip = HasStrayBlank(respelling.id);
  } else if (const std::optional<bool> isGiversCase = IsWrittenInCaseOf(what, respelling.id, name)) {
    respelling.isGiversSlip = !*isGiversCase;
  } else {
    const auto askers = kind.askers.find(name);
    respelling.isGiversSlip = !kind.untilAllLoaded || (askers != kind.askers.end() && askers->second.size() > 1);
  }
  return respelling;
}

void CheckNames() {
  const std::vector<std::string> faults = Names::FindUnresolved();
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckNames);

std::vector<std::string> DebuffKind::Known() {
  using namespace IdContainer::DebuffType;
  return {IceDebuffConfig, PoisonDebuffConfig};
}

std::vector<std::string> FailReasonKind::Known() {
  using namespace IdContainer::Level::LevelFailReason;
  return {HeroDied, TownHouseDied, Abort};
}

std::vector<std::string> OfferColourKind::Known() {
  using namespace IdContainer::ShopUiOfferColors;
  return {Yellow, Red, Pink, Rainbow, Green, Blue};
}

std::vector<std::string> ButtonKind::Known() {
  // The code gives a level dot its id, the close button of a window the window's name and "Close", and a unit's card
  // the unit's id.
  std::vector<std::string> ids = Names::Given(What);
  ids.insert(ids.end(), {IdContainer::Buttons::Leveldot, IdContainer::Buttons::Close});
  std::ranges::copy(UnitKind::Known(), std::back_inserter(ids));
  return ids;
}

std::vector<std::string> ButtonKind::Vocabulary() {
  using namespace IdContainer::Buttons;
  return {Leveldot,
          Equip,
          Upgrade,
          Close,
          DeckoverviewItemAction,
          Play,
          Fuse,
          OpenFuseScreen,
          ItemTile,
          FuseItemTile,
          GainReward,
          MainMenu::Shop,
          MainMenu::Invetory,
          MainMenu::Map,
          MainMenu::BuildingUpgrades,
          MainMenu::Events};
}

std::vector<std::string> HighlightTargetKind::Vocabulary() { return {IdContainer::Tutorial::Highlight::WoodPanel}; }

std::vector<std::string> FlourishKind::Vocabulary() {
  using namespace IdContainer::GainedWindowFlourish;
  return {GoldChest, BlueChest};
}

std::vector<std::string> ShopCategoryKind::Known() {
  using namespace IdContainer::Shop::Category;
  return {Coins, Diamonds, StarterPack, ItemChests, Daily, Energie, SpecialOffer, Heroes};
}

std::vector<std::string> RequirementKind::Known() {
  using namespace IdContainer::Requirements;
  return {KillEnemies, BuildBuilding, WInLevel,    UpgradeItem,  UpgradeBuilding, PurchaseFromShopCategory,
          PayIAPPrice, WatchAd,       PlayLevel,   GainCurrency, SpendCurrency,   ProgressLevel,
          LogIn,       FuseItem,      GainItem,    MaxItemLevel, ItemTypeCount,   GainObjectivePoints,
          OpenChest,   BuyEnergie,    BuyDiamonds, BuyDailyOffer};
}

void Names::Note(const char* what, std::vector<std::string> (*known)(), const std::string& name, const Json& json,
                 const Reader& reader, bool untilAllLoaded) {
  Noted()[what].untilAllLoaded = untilAllLoaded;
  Note(what, known, name, Assets::PlaceOf(json, reader));
}

void Names::Note(const char* what, std::vector<std::string> (*known)(), const std::string& name,
                 const std::string& place, bool untilAllLoaded) {
  NotedKind& kind = Noted()[what];
  kind.known = known;
  if (untilAllLoaded) kind.untilAllLoaded = true;
  kind.places.try_emplace(name, place);
  kind.askers[name].insert(place);
}

void Names::NoteLists(const char* what, std::vector<IdList> (*listedBy)()) { Lists()[what] = listedBy; }

IdList Names::ListOf(const Asset& holder, const void* list, std::string_view field,
                     const std::vector<std::pair<const Asset*, std::string>>& listed,
                     const std::vector<std::pair<const Asset*, std::string>>& others) {
  const JsonPlace* place = PlaceOfValue(list);
  IdList ids{place ? Documents::Describe(*place) : fmt::format("{}: {}", Assets::OriginOf(holder), field), {}, {}, {}};
  for (const auto& [asset, id] : listed) {
    std::string folder = asset->Path().substr(0, asset->Path().rfind('/'));
    if (std::ranges::find(ids.folders, folder) == ids.folders.end()) ids.folders.push_back(std::move(folder));
  }
  // An asset written in place, or a base, which no list names, is left out of none.
  for (const auto& [asset, id] : others) {
    const std::string& path = asset->Path();
    if (path.empty() || path.substr(path.rfind('/') + 1).starts_with('_')) continue;
    if (std::ranges::none_of(listed, [&](const auto& each) { return each.first == asset || each.second == id; })) {
      ids.leftOut.try_emplace(id, path);
    }
  }
  return ids;
}

void Names::NoteVocabulary(const char* what, std::vector<std::string> (*vocabulary)()) {
  Vocabularies()[what] = vocabulary;
}

void Names::NoteWhose(const char* what, std::string (*whose)(const std::string& id)) { Whoses()[what] = whose; }

void Names::NoteTaken(const char* what, bool (*takes)(const std::string& id)) { Takers()[what] = takes; }

void Names::Give(const char* what, const std::string& id, const Json& json, const Reader& reader, bool isAskedFor) {
  // The file that wrote the id, which may be a template that the one being read uses.
  Give(what, id, Assets::PlaceOf(json, reader));
  if (isAskedFor) AskedForKinds().emplace(what);
}

void Names::Give(const char* what, const std::string& id, const std::string& place) {
  const auto [first, isFirst] = GivenPlaces()[what].try_emplace(id, place);
  if (isFirst || first->second == place) return;
  std::vector<std::string>& others = OtherGivers()[what][id];
  if (std::ranges::find(others, place) == others.end()) others.push_back(place);
}

void Names::GiveOnce(const char* what, const std::string& id, const std::string& place, std::string giverName,
                     std::string takenFrom) {
  std::vector<OnceGiver>& givers = OnceGiven()[what][id];
  if (std::ranges::none_of(givers, [&](const OnceGiver& giver) { return giver.place == place; })) {
    givers.push_back({place, std::move(giverName), std::move(takenFrom)});
  }
}

void Names::GiveOnce(const char* what, const std::string& id, const void* field, const std::string& fallbackPlace,
                     std::string giverName, const void* takenFrom) {
  const JsonPlace* place = field ? PlaceOfValue(field) : nullptr;
  const JsonPlace* from = takenFrom ? PlaceOfValue(takenFrom) : nullptr;
  GiveOnce(what, id, place ? Documents::Describe(*place) : fallbackPlace, std::move(giverName),
           from ? Documents::Describe(*from) : "");
}

bool Names::FollowsFromGivenTwice(std::string_view what, const std::string& name) {
  const std::map<std::string, GivenTwice, std::less<>> givenTwice = FindGivenTwiceOnce();
  if (FollowsFromOneGivenTwice(what, name, givenTwice, true)) return true;
  // Of the kind itself, a name that nothing gives lost its giver to the id given twice: the names' check tells it
  // there.
  if (!givenTwice.contains(what)) return false;
  const auto noted = Noted().find(std::string(what));
  if (noted == Noted().end() || !noted->second.known) return false;
  const std::vector<std::string> known = noted->second.known();
  return std::ranges::find(known, name) == known.end();
}

bool Names::IsGivenOnce(const char* what, const std::string& id) {
  const auto given = GivenPlaces().find(what);
  if (given == GivenPlaces().end() || !given->second.contains(id)) return false;
  if (const auto others = OtherGivers().find(what); others != OtherGivers().end() && others->second.contains(id))
    return false;
  const auto noted = Noted().find(what);
  return noted == Noted().end() || !noted->second.known || std::ranges::count(noted->second.known(), id) == 1;
}

bool Names::IsAskedFor(const char* what, const std::string& id) {
  const auto noted = Noted().find(what);
  return noted != Noted().end() && noted->second.places.contains(id);
}

void Names::NoteToldElsewhere(const char* what, bool (*tells)(const std::string& id)) {
  TellersElsewhere()[what].push_back(tells);
}

void Names::NoteMisgiven(const char* what, std::string giverName, std::string id) {
  Misgiven()[what].emplace_back(std::move(giverName), std::move(id));
}

void Names::NoteOwnedByTheCode(const char* what, std::string described) {
  OwnedByTheCode()[what] = std::move(described);
}

void Names::NoteMisspelt(const char* what, std::string id, std::string meant) {
  Misspelt()[what].emplace_back(std::move(id), std::move(meant));
}

bool Names::FollowsFromMisspelt(std::string_view what, const std::string& name) {
  const auto misspelt = Misspelt().find(what);
  return misspelt != Misspelt().end() && std::ranges::any_of(misspelt->second, [&](const auto& slip) {
           return slip.first == name || slip.second == name;
         });
}

std::vector<std::string> Names::Given(const char* what) {
  std::vector<std::string> ids;
  const auto given = GivenPlaces().find(std::string_view(what));
  if (given != GivenPlaces().end()) {
    for (const auto& [id, place] : given->second) ids.push_back(id);
  }
  if (const auto once = OnceGiven().find(std::string_view(what)); once != OnceGiven().end()) {
    for (const auto& [id, givers] : once->second) {
      if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
  }
  return ids;
}

std::string Names::LeavesOut(const std::string& list, const std::vector<std::string>& assets) {
  const std::size_t shown = std::min<std::size_t>(assets.size(), 3);
  return fmt::format("{}: {}{}, but this list leaves {} out", list, fmt::join(std::span(assets).first(shown), "; "),
                     assets.size() > shown ? fmt::format("; and {} more", assets.size() - shown) : "",
                     assets.size() == 1 ? "it" : "them");
}

std::string Names::LeftOut(std::string_view what, const std::vector<std::string>& listed,
                           const std::vector<std::string>& every,
                           const std::function<std::string(const std::string&)>& whereWritten) {
  std::vector<std::string> unknown;
  for (const std::string& id : listed) {
    if (std::ranges::find(every, id) == every.end()) unknown.push_back(id);
  }
  std::vector<std::string> leftOut;
  for (const std::string& id : every) {
    if (std::ranges::find(listed, id) != listed.end()) continue;
    const bool isRespelt = std::ranges::any_of(
        unknown, [&](const std::string& entry) { return AreRespellings(entry, id) || !Nearest(entry, {id}).empty(); });
    if (isRespelt) continue;
    const std::string place = whereWritten ? whereWritten(id) : std::string();
    leftOut.push_back(place.empty() ? fmt::format("\"{}\"", id) : fmt::format("\"{}\" ({})", id, place));
  }
  if (leftOut.empty()) return {};
  return fmt::format("leaves out the {} {}; the list names every {} once: {}", what, fmt::join(leftOut, ", "), what,
                     fmt::join(every, ", "));
}

std::string Names::RenamedFrom(const std::string& place, std::string_view what, const std::string& given,
                               const std::string& asker, std::size_t others, const std::string& asked,
                               std::string_view holder) {
  return fmt::format("{}: nothing asks for the {} \"{}\"; {}{} for \"{}\", which no {}{} has", place, what, given,
                     asker, others ? fmt::format(" and {} more ask", others) : " asks", asked, what, holder);
}

std::vector<std::string> Names::FindUnresolved(bool allLoaded) {
  std::vector<std::string> faults;
  // The ids of kinds that must be asked for which a fault below names as the nearest to a name that nothing gives.
  std::map<std::string, std::set<std::string>, std::less<>> toldNearest;
  // The folders of lists that seem to have lost a file: what was given below them may have been asked for there.
  std::vector<std::string> thinnedFolders;
  std::map<std::string, GivenTwice, std::less<>> givenTwice = FindGivenTwiceOnce();
  // By kind, a giver that gave another thing's id, which nothing of the kind asks for.
  std::map<std::string, std::optional<GivenTwice>, std::less<>> copiedIds;
  const auto findCopied = [&](const std::string& what, const NotedKind& kind, const std::vector<std::string>& known,
                              const std::vector<IdList>& lists) -> GivenTwice* {
    const auto [found, isNew] = copiedIds.try_emplace(what);
    if (isNew) found->second = FindCopiedId(what, kind, known, lists);
    return found->second ? &*found->second : nullptr;
  };
  for (const auto& [what, kind] : Noted()) {
    if (kind.untilAllLoaded && !allLoaded) continue;
    const std::vector<std::string> known = kind.known();
    // Where nothing gives an id of the kind at all, what gives them is missing, as the file of the service that holds
    // the chests: that is told once, where the game looks for it, rather than at every name.
    if (known.empty() && !GivenPlaces().contains(what) && !OnceGiven().contains(what)) continue;
    const auto given = GivenPlaces().find(what);
    const auto listedBy = Lists().find(what);
    const std::vector<IdList> lists = listedBy != Lists().end() ? listedBy->second() : std::vector<IdList>();
    // The names near no id, of a kind that lists give, by the fields that name them.
    std::vector<std::string> gone;
    // By list, the assets that it leaves out which give names that nothing gives, each with the first field that asks.
    std::map<std::string, std::vector<std::string>> leftOut;
    for (const auto& [name, place] : kind.places) {
      if (std::ranges::find(known, name) != known.end() || FollowsFromMisgiven(what, name) ||
          Names::FollowsFromMisspelt(what, name) || FollowsFromOneGivenTwice(what, name, givenTwice, allLoaded)) {
        continue;
      }
      if (std::ranges::any_of(TellersElsewhere()[what], [&](const auto& tells) { return tells(name); })) continue;
      // A kind that is part of another tells only a name of that other's that is not its own (a monster's id where a
      // building's is asked for): one that names nothing of the other is that kind's to tell, once.
      if (Whoses().contains(what) && WhoseOf(what, name).empty()) continue;
      // Where one id of the kind is given twice, a name that nothing gives has most likely lost its giver to it.
      if (const auto twice = givenTwice.find(what); twice != givenTwice.end()) {
        twice->second.missing.emplace_back(name, place);
        continue;
      }
      // A list that registers the ids of its assets left out one that gives the name: told once, at that list.
      if (const auto list =
              std::ranges::find_if(lists, [&](const IdList& each) { return each.leftOut.contains(name); });
          list != lists.end()) {
        leftOut[list->place].push_back(
            fmt::format("{} gives the {} \"{}\", which {} asks for", list->leftOut.at(name), what, name, place));
        continue;
      }
      // An id that content gives and nothing asks for, nearest to the one asked for, is blamed where it is given:
      // whichever of the two is misspelt, what it gives can't be reached.
      if (given != GivenPlaces().end() && given->second.contains(name) && !lists.empty()) {
        // An asset gives it, which the lists that hold the kind leave out.
        std::vector<std::string> places;
        for (const IdList& list : lists) places.push_back(list.place);
        faults.push_back(fmt::format("{}: {} gives the {} \"{}\", which {} asks for, but this list leaves it out",
                                     fmt::join(places, " and "), AssetOfPlace(given->second.at(name)), what, name,
                                     place));
        continue;
      }
      const std::vector<std::string> nearest = Nearest(name, known);
      toldNearest[what].insert(nearest.begin(), nearest.end());
      if (const auto respelling = FindRespelling(what, kind, name, known)) {
        // Told at whichever spelling is the slip, and once at a giver, however many places ask for the other.
        if (!respelling->isGiversSlip) {
          const std::string how = HowRespelt(name, respelling->id);
          faults.push_back(how.empty() ? fmt::format("{}: no {} has the id \"{}\"{}", place, what, name,
                                                     NearestOf(what, name, known))
                                       : fmt::format("{}: the id \"{}\" {}", place, name, how));
          continue;
        }
        const std::string& givenAt = given->second.at(respelling->id);
        const std::size_t others = kind.askers.at(name).size() - 1;
        if (std::ranges::none_of(faults, [&](const std::string& fault) { return fault.starts_with(givenAt + ": "); })) {
          faults.push_back(fmt::format(
              "{}: nothing asks for the {} \"{}\"; {}{} for \"{}\", which differs from it only in case or blanks",
              givenAt, what, respelling->id, place, others ? fmt::format(" and {} more ask", others) : " asks", name));
        }
        continue;
      }
      if (nearest.empty() && !lists.empty()) {
        if (const auto copied = findCopied(what, kind, known, lists); copied) {
          copied->missing.emplace_back(name, place);
          continue;
        }
      }
      if (!kind.untilAllLoaded && !nearest.empty() && !kind.places.contains(nearest.front()) &&
          given != GivenPlaces().end() && given->second.contains(nearest.front()) &&
          !IsVouchedFor(what, given->second.at(nearest.front()))) {
        faults.push_back(fmt::format("{}: nothing asks for the {} \"{}\"; {} asks for \"{}\", which no {} has",
                                     given->second.at(nearest.front()), what, nearest.front(), place, name, what));
        continue;
      }
      // An id that content gives and nothing asks for, near the name or the only one, was most likely renamed where it
      // is given, unless the code spells that id and not the name: then the field that asks was changed. Told at the
      // giver once, where several places ask for the name, or the code spells it, or the two are near; else where the
      // name is asked for.
      const auto renamed = kind.untilAllLoaded ? std::nullopt : FindRenamedId(what, kind, name, known, lists);
      if (renamed && !renamed->isNear && IsSpelt(what, renamed->id) && !IsSpelt(what, name)) {
        toldNearest[what].insert(renamed->id);
        faults.push_back(fmt::format(
            "{}: no {} has the id \"{}\"; nothing asks for the {} \"{}\", which {} gives and the code spells: this "
            "field most likely named it",
            place, what, name, what, renamed->id, renamed->givenAt));
        continue;
      }
      if (renamed && (IsSpelt(what, name) || !IsSpelt(what, renamed->id))) {
        toldNearest[what].insert(renamed->id);
        const std::size_t others = kind.askers.at(name).size() - 1;
        if (others > 0 || IsSpelt(what, name) || renamed->isNear) {
          if (std::ranges::none_of(
                  faults, [&](const std::string& fault) { return fault.starts_with(renamed->givenAt + ": "); })) {
            faults.push_back(fmt::format(
                "{}: nothing asks for the {} \"{}\"; {}{} for \"{}\", which {}no {} has: this id was most likely "
                "renamed",
                renamed->givenAt, what, renamed->id, place, others ? fmt::format(" and {} more ask", others) : " asks",
                name, IsSpelt(what, name) ? "the code spells too and " : "", what));
          }
        } else {
          faults.push_back(fmt::format(
              "{}: no {} has the id \"{}\"; nothing asks for the {} \"{}\", which {} gives: it may have been renamed "
              "there",
              place, what, name, what, renamed->id, renamed->givenAt));
        }
        continue;
      }
      if (nearest.empty() && !lists.empty()) {
        // Another kind's id, which no asset of this kind could take, was written in the wrong field, rather than lost
        // with a file that the lists covered: that is for an id that nothing gives. A kind whose assets take no ids
        // from things of another kind takes none of theirs.
        const auto taker = Takers().find(what);
        if (std::string other = OtherGiverOf(what, name, place);
            !other.empty() && (taker == Takers().end() || !taker->second(name))) {
          faults.push_back(fmt::format("{}: no {} has the id \"{}\"{}", place, what, name, other));
          continue;
        }
        gone.push_back(fmt::format("\"{}\", which {} names", name, place));
        continue;
      }
      if (std::string givenTwice = kind.untilAllLoaded ? FindGivenTwice(what, name, place) : ""; !givenTwice.empty()) {
        // Told once at the culprit, however many names its slip leaves unanswered.
        const std::string culprit = givenTwice.substr(0, givenTwice.find("; "));
        if (std::ranges::none_of(faults, [&](const std::string& fault) { return fault.starts_with(culprit); })) {
          faults.push_back(std::move(givenTwice));
        }
        continue;
      }
      if (std::string respelt = kind.untilAllLoaded ? FindRespeltAsAnother(what, kind, name, place, known) : "";
          !respelt.empty()) {
        faults.push_back(std::move(respelt));
        continue;
      }
      // Else a highlight target's id that nothing asks for, the only one, which is another thing's or one that the
      // code does not spell, was renamed from the name where it is given: told there once.
      if (const auto renamed = kind.untilAllLoaded && what == HighlightTargetKind::What && nearest.empty()
                                   ? FindOnlyUnasked(what, kind)
                                   : std::nullopt;
          renamed && (IdsOfOtherKinds(what).contains(renamed->first) || !IsSpelt(what, renamed->first))) {
        if (std::ranges::none_of(faults,
                                 [&](const std::string& fault) { return fault.starts_with(renamed->second + ": "); })) {
          faults.push_back(
              Names::RenamedFrom(renamed->second, what, renamed->first, place, kind.askers.at(name).size() - 1, name));
        }
        continue;
      }
      std::string whose = WhoseOf(what, name);
      if (const auto owned = OwnedByTheCode().find(what);
          whose.empty() && nearest.empty() && owned != OwnedByTheCode().end()) {
        whose = fmt::format("; {} are the code's own: {}", owned->second, fmt::join(known, ", "));
      }
      faults.push_back(fmt::format("{}: no {} has the id \"{}\"{}{}", place, what, name, NearestOf(what, name, known),
                                   whose.empty() && nearest.empty() ? OtherGiverOf(what, name, place) : whose));
    }
    for (const auto& [list, assets] : leftOut) {
      faults.push_back(Names::LeavesOut(list, assets));
    }
    // Told once, at the lists: a file that they covered has more likely gone than each field been misspelt.
    if (gone.empty()) continue;
    std::vector<std::string> places;
    std::vector<std::string> folders;
    for (const IdList& list : lists) {
      places.push_back(list.place);
      folders.insert(folders.end(), list.folders.begin(), list.folders.end());
    }
    thinnedFolders.insert(thinnedFolders.end(), folders.begin(), folders.end());
    const std::size_t shown = std::min<std::size_t>(gone.size(), 3);
    faults.push_back(fmt::format(
        "{}: no {} below {} has the id {}{}; a file that gave it may have been deleted or moved",
        fmt::join(places, " and "), what, fmt::join(folders, ", "), fmt::join(std::span(gone).first(shown), "; "),
        gone.size() > shown ? fmt::format("; and {} more", gone.size() - shown) : ""));
  }
  for (const auto& [what, twice] : givenTwice) {
    const auto noted = Noted().find(what);
    if (!allLoaded && noted != Noted().end() && noted->second.untilAllLoaded) continue;
    faults.push_back(DescribeGivenTwice(what, twice));
  }
  for (const auto& [what, copied] : copiedIds) {
    if (copied) faults.push_back(DescribeGivenTwice(what, *copied));
  }
  // An id that content gives where every one must be asked for, and nothing asks for, once all is loaded. One near a
  // name that nothing gives is part of that fault, told beside it.
  for (const std::string& what : allLoaded ? AskedForKinds() : std::set<std::string, std::less<>>()) {
    const auto noted = Noted().find(what);
    std::vector<std::string> asked;
    if (noted != Noted().end()) {
      for (const auto& [name, place] : noted->second.places) asked.push_back(name);
    }
    for (const auto& [id, place] : GivenPlaces().at(what)) {
      if (std::ranges::find(asked, id) != asked.end() || toldNearest[what].contains(id) ||
          Names::FollowsFromMisspelt(what, id))
        continue;
      if (std::ranges::any_of(TellersElsewhere()[what], [&](const auto& tells) { return tells(id); })) continue;
      if (std::ranges::any_of(thinnedFolders, [&](const std::string& folder) {
            return place.starts_with(folder + "/") || place.starts_with(folder + ".json");
          }))
        continue;
      std::vector<std::string> nearest;
      for (const std::string& name : Nearest(id, asked)) {
        nearest.push_back(fmt::format("{} ({})", name, noted->second.places.at(name)));
      }
      faults.push_back(
          fmt::format("{}: nothing asks for the {} \"{}\"{}", place, what, id,
                      nearest.empty() ? "" : fmt::format("; the nearest asked for are: {}", fmt::join(nearest, ", "))));
    }
  }
  return faults;
}

void Names::LogUnresolved() {
  static std::set<std::string> logged;
  for (const std::string& fault : FindUnresolved(false)) {
    if (logged.insert(fault).second) Log::Error("{}", fault);
  }
}

}  // namespace app
