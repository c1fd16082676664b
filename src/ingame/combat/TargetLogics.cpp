#include "app/units/UnitConfig.h"
#include "ingame/combat/Reach.h"
#include "ingame/combat/TargetSelection.h"
#include "ingame/npcs/Npc.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHealthController.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

InGameServiceField<UnitService> unitService;

/// The first of those with the highest score; null when there is none.
template <class T>
T* Best(const std::vector<T*>& candidates, auto score) {
  T* best = nullptr;
  float bestScore = 0.f;
  for (T* candidate : candidates) {
    const auto own = static_cast<float>(score(*candidate));
    if (best && own <= bestScore) continue;
    best = candidate;
    bestScore = own;
  }
  return best;
}

}  // namespace

/// The heroes' side chooses among the monsters within its range, which it is given nearest first.
class HeroFactionTargetingLogic : public BaseTargetSelectionLogic {
  ITarget* TrySelectTarget(UnitController& attacker) final {
    const UnitConfig& config = attacker.Config();
    if (attacker.Faction() != Faction::Heroes) {
      Logger::LogError(this, "You attached hero faction targeting logic to a monster faction member. Member is: " +
                                 config.UnitId() + ". This monster won't be able to attack.");
    }
    RangeQuery range = ReachOf(attacker, Faction::Monsters, attacker.Position(), config.CurrentRange());
    range.sortByDistance = true;
    unitService->AllUnitsInRangeOf(range, _targetsBuffer);
    return _targetsBuffer.empty() ? nullptr : Choose(config, _targetsBuffer);
  }

  std::optional<Faction> AimedSide() const final { return Faction::Monsters; }
  virtual UnitController* Choose(const UnitConfig& attacker, const UnitList& targets) const = 0;

  UnitList _targetsBuffer;
};

/// The nearest monster in range.
class ClosestEnemy final : public HeroFactionTargetingLogic {
  UnitController* Choose(const UnitConfig&, const UnitList& targets) const override { return targets.front(); }
};

/// The monster on which the least of a hit is wasted.
class MaximumSingleTargetDamage final : public HeroFactionTargetingLogic {
  UnitController* Choose(const UnitConfig& attacker, const UnitList& targets) const override {
    return Best(targets, [damage = attacker.CurrentDamage()](const UnitController& target) {
      return std::min(target.HealthController().CurrentHealth(), damage);
    });
  }
};

/// The monster in the thick of the crowd.
class MaximumAreaDamage final : public HeroFactionTargetingLogic {
  UnitController* Choose(const UnitConfig&, const UnitList& targets) const override {
    std::vector<Vec2> positions;
    for (const UnitController* target : targets) positions.push_back(target->Position());
    return Best(targets, [&](const UnitController& target) {
      const Vec2 own = target.Position();
      float closeness = 0.f;
      for (const Vec2& other : positions) {
        if (const float distance = Distance(own, other); distance > 0.f) closeness += 1.f / distance;
      }
      return closeness;
    });
  }
};

/// Proposes one target to a monster.
class ITargetingLogic : public Object {
 public:
  virtual ITarget* TrySelectTarget(const UnitController& attacker) = 0;
  /// The category that it proposes units of, if it names one.
  virtual const app::UnitCategoryName* NamedCategory() const { return nullptr; }
};

/// The nearest active unit of a category, however far away, alive or not.
class CategoryTargetingLogic final : public ITargetingLogic {
  ITarget* TrySelectTarget(const UnitController& attacker) override {
    unitService->GetAllUnitsWithCategoryId(categoryId, _unitBuffer);
    return Best(_unitBuffer,
                [&](const UnitController& unit) { return -Distance(attacker.Position(), unit.Position()); });
  }
  const app::UnitCategoryName* NamedCategory() const override { return &categoryId; }

  app::UnitCategoryName categoryId;
  UnitList _unitBuffer;

  FIELDS(categoryId)
};

/// Picks one of the proposals.
class ITargetPrioritizationLogic : public Object {
 public:
  virtual ITarget* TrySelectTarget(const UnitController& attacker, const std::vector<ITarget*>& targets) const = 0;
};

/// The nearest of the proposals.
class AttackClosestTarget final : public ITargetPrioritizationLogic {
  ITarget* TrySelectTarget(const UnitController& attacker, const std::vector<ITarget*>& targets) const override {
    return Best(targets, [&](const ITarget& target) {
      return -Distance(attacker.Position(), target.GetTransform().Position());
    });
  }
};

/// Makes the order of the proposals the monster's order of preference.
class AttackFirstFoundTarget final : public ITargetPrioritizationLogic {
  ITarget* TrySelectTarget(const UnitController&, const std::vector<ITarget*>& targets) const override {
    return targets.empty() ? nullptr : targets.front();
  }
};

/// The monsters' side asks each of its targeting logics for a proposal, and lets its prioritisation pick one.
class MonsterFactionTargetingLogic final : public BaseTargetSelectionLogic {
  ITarget* TrySelectTarget(UnitController& attacker) override {
    _targetBuffer.clear();
    for (const auto& logic : potentialTargetList) {
      if (ITarget* target = logic->TrySelectTarget(attacker)) _targetBuffer.push_back(target);
    }
    return targetPrioritizationLogic->TrySelectTarget(attacker, _targetBuffer);
  }

  std::vector<const app::UnitCategoryName*> NamedCategories() const override {
    std::vector<const app::UnitCategoryName*> named;
    for (const auto& logic : potentialTargetList) {
      if (const app::UnitCategoryName* category = logic ? logic->NamedCategory() : nullptr) named.push_back(category);
    }
    return named;
  }

  void OnLoaded() override {
    if (!targetPrioritizationLogic) throw ContentError("targetPrioritizationLogic is missing");
  }

  std::vector<std::shared_ptr<ITargetingLogic>> potentialTargetList;
  std::shared_ptr<ITargetPrioritizationLogic> targetPrioritizationLogic;
  std::vector<ITarget*> _targetBuffer;

  FIELDS(Distinct(potentialTargetList), Required(targetPrioritizationLogic))
};

/// Aims at a character who cannot be hurt.
class NpcTargetSelectionLogic final : public BaseTargetSelectionLogic {
  ITarget* TrySelectTarget(UnitController&) override {
    return targetNpc ? _npcService->TryFindNpc(*targetNpc) : nullptr;
  }

  const NpcConfig* targetNpc = nullptr;
  InGameServiceField<NpcService> _npcService;

  FIELDS(targetNpc)
};

REGISTER_TYPE(NpcTargetSelectionLogic, ClosestEnemy, MaximumSingleTargetDamage, MaximumAreaDamage);
REGISTER_TYPE(MonsterFactionTargetingLogic, CategoryTargetingLogic, AttackClosestTarget, AttackFirstFoundTarget);

}  // namespace ingame
