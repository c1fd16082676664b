#include "app/units/UnitConfig.h"

#include <cctype>
#include <map>
#include <set>

#include "app/ids/CheckId.h"
#include "app/ids/Names.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Documents.h"
#include "engine/assets/Types.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TreeLoader.h"
#include "ingame/combat/TargetSelection.h"
#include "ingame/combat/UnitCombatBehaviour.h"
#include "ingame/effects/ParticleContainer.h"
#include "ingame/orbs/RotatingOrbConfig.h"
#include "ingame/state_machines/BaseStateMachine.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/view/CharacterModel.h"

namespace app {

void UnitConfig::ListFields(FieldList& list) {
  list.Add("template", unitTemplate);
  list.Add("icon, faction, unitId, unitCategoryId", icon, faction, unitId, unitCategoryId);
  list.Add("health, defence, attack, movement", health, defence, attack, movement);
  list.Add("combatBehaviour, deathParticle, baseStateMachine", combatBehaviour, deathParticle, baseStateMachine);
  list.Add("targetSelectionLogic, hingedCombatUnitConfigs", targetSelectionLogic, hingedCombatUnitConfigs);
}

void UnitConfig::OnCreate() {
  SimulateOnCreate();
  if (auto* behaviour = UnitCombatBehaviourConfig()) behaviour->Initialize();
}

void UnitConfig::OnDispose() { combatBehaviour.ClearCache(); }

std::optional<Faction> UnitConfig::TakenFaction() const {
  // A hinged unit is on the side of whichever unit it rides, and a monster's faction says whom it fights.
  const std::string_view category = TakenCategory();
  if (category == IdContainer::UnitCategory::Monster || category == IdContainer::UnitCategory::HingedCombatUnit) {
    return std::nullopt;
  }
  return Faction::Heroes;
}

namespace {

/// The documents that an asset is made from, as written: its own first, then what each extends.
std::vector<const Json*> MadeFrom(const std::string& path) { return Documents::MadeFrom(Documents::Find(path).json); }

/// The template that a document of a config gives by its path, written as that or in place over it; empty where it
/// writes none, or one in place over what it extends.
std::string TemplateGiven(const Json& document) {
  const Json* given = document.IsObject() ? document.Find("template") : nullptr;
  if (given && given->IsObject()) given = given->Find("extends");
  return given && given->IsString() ? given->AsString() : std::string();
}

/// A class's name in an author's words, without its "Config": "building" for the BuildingConfig.
std::string KindInWords(std::string_view type) {
  if (type.ends_with("Config")) type.remove_suffix(6);
  std::string words;
  for (const char c : type) {
    if (std::isupper(static_cast<unsigned char>(c)) && !words.empty()) words += ' ';
    words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return words;
}

/// Where a class left to a base does suit the units made from it, and the entry that gives a unit of that class its
/// template gives one from another folder than theirs, as a monster family given a building's, the template is the
/// slip, not the type it left out: told at that template, naming the ones its siblings (made from what it is made
/// from) give that take its class.
void RefuseTemplateOfAnotherFolder(const UnitConfig& config, const Json& kind, const std::string& theirs,
                                   const std::string& typeWriter) {
  const std::string own = TemplateGiven(kind);
  const auto folderOf = [](const std::string& path) { return path.substr(0, path.rfind('/')); };
  const Json* written = kind.Find("template");
  if (written->IsObject()) written = written->Find("extends");
  if (folderOf(own) == folderOf(theirs) || !written->Place() || !kind.Place()) return;
  const ingame::UnitController* controller = nullptr;
  try {
    controller = Assets::Load<GameObject>(own).GetComponent<ingame::UnitController>();
  } catch (const ContentError&) {
    return;
  }
  if (!controller) return;
  const Json* extends = kind.Find("extends");
  std::vector<std::string> used;
  const std::string file(Documents::FileOf(*kind.Place()));
  const std::string entry = fmt::format("{}/{}", file, kind.Place()->step);
  for (const std::string& path : Documents::BundleEntries(file)) {
    const Json* sibling = Documents::Find(path).json;
    const Json* theirExtends = sibling && sibling->IsObject() ? sibling->Find("extends") : nullptr;
    const std::string given = sibling ? TemplateGiven(*sibling) : std::string();
    if (path == entry || !extends || !extends->IsString() || !theirExtends || !theirExtends->IsString() ||
        theirExtends->AsString() != extends->AsString() || given.empty() || std::ranges::count(used, given)) {
      continue;
    }
    try {
      const auto* fitting = Assets::Load<GameObject>(given).GetComponent<ingame::UnitController>();
      if (fitting && fitting->TakenConfig().fits(config.Original())) used.push_back(given);
    } catch (const ContentError&) {
    }
  }
  const std::string taken = TypeName(*controller->TakenConfig().type);
  throw LocatedError(
      Documents::Describe(*written->Place()),
      fmt::format("{} is {}'s template, whose {} takes {}, where this entry is {}, as {} writes{}", own,
                  Types::WithArticle(KindInWords(taken)), TypeName(typeid(*controller)), Types::WithArticle(taken),
                  Types::WithArticle(TypeName(typeid(config))), typeWriter,
                  used.empty() ? std::string() : fmt::format("; its siblings give {}", fmt::join(used, ", "))));
}

/// A class that a base wrote, which suits the units of another kind made from it (the walkers', which the monsters'
/// base gives the fliers too), is right there: the base that gave the unit the template of its own kind left out its
/// own "type", and is told at it. Returns where no unit made from that base with another template takes the class.
void RefuseClassLeftToKind(const UnitConfig& config, const std::string& message) {
  const auto writesType = [](const Json* json) { return json->IsObject() && json->Find("type"); };
  const std::vector<const Json*> own = MadeFrom(config.Path());
  const auto writer = std::ranges::find_if(own, writesType);
  if (writer == own.end() || !(*writer)->Find("type")->Place()) return;
  const JsonPlace* typePlace = (*writer)->Find("type")->Place();
  const auto kind = std::find_if(own.begin(), writer, [](const Json* json) { return !TemplateGiven(*json).empty(); });
  if (writer == own.end() || kind == writer || !(*kind)->Place()) return;
  for (const std::string& path : Assets::List("config/units")) {
    const std::vector<const Json*> theirs = MadeFrom(path);
    const auto shared = std::ranges::find(theirs, *writer);
    if (shared == theirs.end() || std::ranges::count(theirs, *kind) || std::any_of(theirs.begin(), shared, writesType))
      continue;
    const auto given = std::ranges::find_if(theirs, [](const Json* json) { return !TemplateGiven(*json).empty(); });
    if (given == theirs.end()) continue;
    const ingame::UnitController* controller = nullptr;
    try {
      controller = Assets::Load<GameObject>(TemplateGiven(**given)).GetComponent<ingame::UnitController>();
    } catch (const ContentError&) {
      continue;
    }
    if (!controller || !controller->TakenConfig().fits(config.Original())) continue;
    RefuseTemplateOfAnotherFolder(config, **kind, TemplateGiven(**given), Documents::Describe(*typePlace));
    throw LocatedError(
        fmt::format("{}: type", Documents::Describe(*(*kind)->Place())),
        fmt::format("left to what {} writes, which suits {} too: {}", Documents::Describe(*typePlace), path, message));
  }
}

/// A template that writes no controller of its own, but takes it by its "extends" from a template beside it, is to
/// blame at that "extends" when every unit made with it is of the one class that the controller does not take, and a
/// template beside it has a controller that takes it: the template was made from a sibling of another kind, as a
/// shooter made from the flier rather than the walker. Returns where any of that is not so.
void RefuseTemplateFromSiblingOfAnotherKind(const UnitConfig& config, const ingame::UnitController& controller,
                                            const std::string& message) {
  const auto templateOf = [](const std::string& path) {
    for (const Json* json : MadeFrom(path)) {
      if (std::string given = TemplateGiven(*json); !given.empty()) return given;
    }
    return std::string();
  };
  const std::string path = templateOf(config.Path());
  const std::string_view folder = std::string_view(path).substr(0, path.rfind('/'));
  const Json* written = path.empty() ? nullptr : Documents::Find(path).json;
  const Json* extends = written && written->IsObject() ? written->Find("extends") : nullptr;
  const std::string controllerType = TypeName(typeid(controller));
  if (!extends || !extends->IsString() || !extends->Place() || written->Find(controllerType)) return;
  const std::string& base = extends->AsString();
  if (std::string_view(base).substr(0, base.rfind('/')) != folder) return;
  const std::vector<std::string> beside = Assets::List(folder);
  if (!std::ranges::count(beside, base)) return;
  // Every unit made with the template is of this config's class.
  const auto classOf = [](const std::string& unit) {
    for (const Json* json : MadeFrom(unit)) {
      const Json* type = json->IsObject() ? json->Find("type") : nullptr;
      if (type && type->IsString()) return type->AsString();
    }
    return std::string();
  };
  const std::string ownClass = TypeName(typeid(config));
  for (const std::string& unit : Assets::List("config/units")) {
    if (templateOf(unit) == path && classOf(unit) != ownClass) return;
  }
  std::vector<std::string> fitting;
  for (const std::string& sibling : beside) {
    if (sibling == path || sibling == base) continue;
    try {
      const auto* own = Assets::Load<GameObject>(sibling).GetComponent<ingame::UnitController>();
      if (own && own->TakenConfig().fits(config.Original())) fitting.push_back(sibling);
    } catch (const ContentError&) {
    }
  }
  if (fitting.empty()) return;
  throw LocatedError(Documents::Describe(*extends->Place()),
                     fmt::format("{}, whose {} takes no {}, and every unit made with {} is one; of the templates "
                                 "beside it, these take one: {}; {}",
                                 base, controllerType, ownClass, path, fmt::join(fitting, ", "), message));
}

}  // namespace

// The config's class, its template's controller, its category and its state machine must mean the same kind of unit,
// as each class declares: the controller the config it takes, the config its category, the machine the unit it drives.
void UnitConfig::OnLoaded() {
  const ingame::UnitController* controller = unitTemplate.Get();
  if (controller) {
    const ingame::UnitController::ConfigClass taken = controller->TakenConfig();
    if (!taken.fits(Original())) {
      const std::string message =
          fmt::format("expected a {}, which its template's {} takes, found a {}", TypeName(*taken.type),
                      TypeName(typeid(*controller)), TypeName(typeid(*this)));
      // A template made from one of another kind than those beside it took that one's controller.
      TreeLoader::ThrowIfMadeOfAnotherKind(
          controller->GetGameObject(),
          [&](GameObject& restored) {
            const auto* own = restored.GetComponent<ingame::UnitController>();
            return own && own->TakenConfig().fits(Original());
          },
          message);
      RefuseTemplateFromSiblingOfAnotherKind(*this, *controller, message);
      RefuseClassLeftToKind(*this, message);
      Assets::RefuseClass(*this, message);
    }
  }
  // One that is no category at all is the name check's, which gives the nearest.
  if (unitCategoryId != TakenCategory() && std::ranges::count(UnitCategoryKind::Known(), unitCategoryId) > 0) {
    Assets::RefuseValue(&unitCategoryId, "unitCategoryId",
                        fmt::format("a {} is in the unit category \"{}\", not \"{}\"", TypeName(typeid(*this)),
                                    TakenCategory(), unitCategoryId));
  }
  // The side decides whom a unit hunts and who hunts it, and a hero or a tower of the monsters' would fight its own.
  if (const std::optional<app::Faction> taken = TakenFaction(); taken && faction != *taken) {
    Assets::RefuseValue(&faction, "faction",
                        fmt::format("a {} is on the side of the {}, not of the {}", TypeName(typeid(*this)),
                                    EnumName(*taken), EnumName(faction)));
  }
  RefuseFieldsOfOtherCategories();
  if (!controller || !baseStateMachine) return;
  const TakenClass driven = baseStateMachine->DrivenUnit();
  if (!driven.fits(*controller)) {
    TreeLoader::ThrowIfMadeOfAnotherKind(
        controller->GetGameObject(),
        [&](GameObject& restored) {
          const auto* own = restored.GetComponent<ingame::UnitController>();
          return own && driven.fits(*own);
        },
        fmt::format("{} drives {}, and the template's is {}", baseStateMachine->Path(),
                    Types::WithArticle(TypeName(*driven.type)), Types::WithArticle(TypeName(typeid(*controller)))));
    Assets::RefuseValue(&baseStateMachine, "baseStateMachine",
                        fmt::format("{} is {}, which drives {}, not the {} of the unit's template",
                                    baseStateMachine->Path(), Types::WithArticle(TypeName(typeid(*baseStateMachine))),
                                    Types::WithArticle(TypeName(*driven.type)), TypeName(typeid(*controller))));
  }
  CheckPlayedStates(*controller);
}

// Every unit has the four stat blocks, but the code follows some of their fields for some categories only: set for a
// unit of another, such a field does harm or nothing, and is refused where it is written, a base's too.
void UnitConfig::RefuseFieldsOfOtherCategories() const {
  struct CategoryField {
    const void* value;
    std::string_view name;
    bool isSet;
    bool (*isFor)(std::string_view category);
    std::string_view otherwise;
  };
  using Category = std::string_view;
  const CategoryField fields[] = {
      {&health.isInvincible, "health.isInvincible", health.isInvincible,
       [](Category category) { return category != IdContainer::UnitCategory::Monster; },
       "a monster that takes no damage never dies, and a wave ends only when its monsters have died, so no level "
       "that sends it can be won; only the player's side (pets, hinged units, buildings) may be invincible"},
      {&health.healPerWavePercentage, "health.healPerWavePercentage", health.healPerWavePercentage != 0.f,
       [](Category category) { return category == IdContainer::UnitCategory::Hero; },
       "only the hero heals after each wave, so this share would heal nothing; leave it out"},
  };
  const std::string_view category = TakenCategory();
  for (const CategoryField& field : fields) {
    if (field.isSet && !field.isFor(category)) {
      Assets::RefuseValue(field.value, field.name,
                          fmt::format("set for a {} of the category \"{}\", but {}", TypeName(typeid(*this)), category,
                                      field.otherwise));
    }
  }
}

namespace {

/// The states that units' machines play on their templates' animations, by the fields that name them.
std::vector<StateAsk>& PlayedStateAsks() {
  static std::vector<StateAsk> asks;
  return asks;
}

void CollectPlayedStates(std::vector<StateAsk>& asks) {
  std::ranges::copy(PlayedStateAsks(), std::back_inserter(asks));
}

}  // namespace

ANIMATOR_ASKS(CollectPlayedStates);

// The machine plays its states on the template's animator by name; the content check tells one that it lacks.
void UnitConfig::CheckPlayedStates(const ingame::UnitController& controller) const {
  const auto* played = controller.GetGameObject().GetComponentInChildren<ingame::CharacterAnimationController>(true);
  const Animator* animator = played ? played->PlayedAnimator() : nullptr;
  if (!animator || !animator->Animations()) return;
  for (const auto& [field, name] : baseStateMachine->PlayedStates()) {
    PlayedStateAsks().push_back({animator->Animations(), name, field, "the state machine",
                                 "the animator of the unit's template", "the state machines"});
  }
}

void UnitConfig::Check() const {
  // Each fault is told where its value was written, such as in a base that many units extend, once.
  if (unitId.empty()) Assets::RefuseValue(&unitId, "unitId", "a unit needs a unitId");
  if (unitCategoryId.empty()) Assets::RefuseValue(&unitCategoryId, "unitCategoryId", "a unit needs a unitCategoryId");
  CheckId(unitId);
  // Given where it is written, so that of two configs with one id, or of two spellings of one, the slip is told there.
  const JsonPlace* idPlace = PlaceOfValue(&unitId);
  const std::string idAt = idPlace ? Documents::Describe(*idPlace) : fmt::format("{}: unitId", Assets::OriginOf(*this));
  Names::GiveOnce(UnitKind::What, unitId, idAt, Name());
  Names::Give(UnitKind::What, unitId, idAt);
  if (!unitTemplate) Assets::RefuseValue(&unitTemplate, "template", "a unit needs a template");
  if (health.maxHealth < 1) Assets::RefuseValue(&health.maxHealth, "health.maxHealth", "must be at least 1");
  if (targetSelectionLogic && !combatBehaviour.BaseConfig()) {
    // At the null that took the attack back, or else against the unit that leaves it out.
    Assets::RefuseValue(&combatBehaviour, "combatBehaviour",
                        "a unit that picks targets (targetSelectionLogic) needs one to attack them");
  }
  // A unit aims only at the other side's units: a targeting that aims at its own side, or names a category that a unit
  // of its own side is in, turns it on its own kind. A category is the fault of the targeting that names it when only
  // units of this side take that targeting, and else of the unit that takes it.
  if (targetSelectionLogic) {
    const std::string_view why = "a unit aims only at the other side's units, and would fight its own kind";
    if (targetSelectionLogic->AimedSide() == faction) {
      Assets::RefuseValue(&targetSelectionLogic, "targetSelectionLogic",
                          fmt::format("{} aims at the {}' side, which {} is on: {}", targetSelectionLogic->Path(),
                                      EnumName(faction), Path(), why));
    }
    const std::vector<const UnitCategoryName*> named = targetSelectionLogic->NamedCategories();
    const std::vector<UnitConfig*> units =
        named.empty() ? std::vector<UnitConfig*>() : Assets::LoadAll<UnitConfig>("config/units");
    for (const UnitCategoryName* category : named) {
      const auto own = std::ranges::find_if(units, [&](const UnitConfig* unit) {
        return unit->UnitCategoryId() == *category && unit->Faction() == faction;
      });
      if (own == units.end()) continue;
      const std::string side = fmt::format("a category of the {}' side ({} is in it), the side of {}",
                                           EnumName(faction), (*own)->Path(), Path());
      if (std::ranges::any_of(units, [&](const UnitConfig* unit) {
            return unit->TargetSelectionLogic() == targetSelectionLogic && unit->Faction() != faction;
          })) {
        Assets::RefuseValue(&targetSelectionLogic, "targetSelectionLogic",
                            fmt::format("{}, which units of both sides aim with, names \"{}\", {}: {}",
                                        targetSelectionLogic->Path(), std::string_view(*category), side, why));
      }
      Assets::RefuseValue(category, "categoryId",
                          fmt::format("\"{}\" is {}, which aims with {}: {}", std::string_view(*category), side,
                                      targetSelectionLogic->Path(), why));
    }
  }
  // A unit strikes only what is nearer than its range.
  if (targetSelectionLogic && !attack.isPacifist && !(attack.range > 0.f)) {
    Assets::RefuseValue(&attack.range, "attack.range",
                        fmt::format("{}, but a unit that picks targets strikes only those nearer than its range, so it "
                                    "needs one above 0, unless it isPacifist",
                                    attack.range));
  }
  // The damage that a unit's card shows is dealt by its attack's hits; an attack whose hits deal none of it is a slip.
  if (attack.damage > 0 && !attack.isPacifist) {
    if (const ingame::UnitCombatBehaviour* behaviour = combatBehaviour.BaseConfig())
      behaviour->RefuseDealingNoDamage(*this, attack.damage);
  }
  // A unit that does not stand where it is put, a monster, the hero or a pet, goes only as fast as it walks or flies.
  if (!movement.isStatic && !(movement.speed > 0.f)) {
    // A speed left out is the fault of the isStatic that a base wrote, once, rather than of each unit it leaves still.
    if (!PlaceOfValue(&movement.speed) && PlaceOfValue(&movement.isStatic)) {
      Assets::RefuseValue(&movement.isStatic, "movement.isStatic",
                          "false, but a unit that is not isStatic needs a speed above 0 to move at all, and this "
                          "leaves it none");
    }
    Assets::RefuseValue(
        &movement.speed, "movement.speed",
        fmt::format("{}, but a unit that is not isStatic needs a speed above 0 to move at all", movement.speed));
  }
}

void UnitConfig::SimulateOnCreate() {
  health.Initialize();
  attack.Initialize();
  movement.Initialize();
  defence.Initialize();
}

std::shared_ptr<UnitConfig> UnitConfig::SimulatePatch(std::span<const UnitAspectModification> modifications) const {
  const std::shared_ptr<UnitConfig> copy = Clone(*this);
  copy->SimulateOnCreate();
  for (const UnitAspectModification& modification : modifications) copy->Patch(modification);
  return copy;
}

std::optional<float> UnitConfig::IsResistantTo(const ingame::UnitController* attacker) const {
  if (!attacker) return std::nullopt;
  return defence.IsResistantTo(attacker->BaseConfig().ResistanceCategories());
}

std::shared_ptr<ingame::UnitCombatBehaviour> UnitConfig::UnitCombatBehaviour() const {
  return combatBehaviour.Shared();
}

IPatchableConfig<CombatBehaviourConfigPatch>* UnitConfig::UnitCombatBehaviourConfig() {
  return combatBehaviour.Instance();
}

}  // namespace app
