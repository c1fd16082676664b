#pragma once

#include "app/services/BaseService.h"
#include "app/units/ConfigInstance.h"
#include "ingame/combat/ITarget.h"
#include "ingame/interactables/Interactable.h"

namespace ingame {

class NpcService;

/// Who a character is: its id, by which tutorials find it, and its side.
class NpcConfig : public ConfigAssetInstance {
 public:
  const std::string& ID() const { return id; }
  app::Faction Faction() const { return faction; }

 private:
  std::string id;
  app::Faction faction = app::Faction::Heroes;

  FIELDS(id, faction)
};

/// A character in a level whom the hero can talk to, and whom monsters can aim at but not hurt. A talk has no result:
/// it ends when the hero walks away.
class BaseNpc : public InteractableComponent, public ITarget {
 public:
  virtual const NpcConfig& Config() const = 0;
  const std::string& Id() const { return Config().ID(); }

  app::Faction Faction() const final { return Config().Faction(); }
  const std::string& CategoryId() const final;
  Transform& GetTransform() const final { return Component::GetTransform(); }
  bool IsAlive() const final { return true; }
  ingame::UnitHitBox* UnitHitBox() const final { return hitBox; }
  void TakeDamage(const DamageData&) final {}

  void StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) override;
  bool HasBeenInteractedWith() const { return _hasBeenInteractedWith; }

 private:
  void OnEnable() final;
  void OnDisable() final;

  Ref<ingame::UnitHitBox> hitBox;
  InGameServiceField<NpcService> _npcService;
  bool _hasBeenInteractedWith = false;

  FIELDS_WITH(InteractableComponent, hitBox)
};

/// The id of the character that an NPC stands for, as its template gives it, or empty: for checks of content that
/// has not been played.
std::string AuthoredNpcId(const BaseNpc& npc);

/// Knows the NPCs that are active.
class NpcService final : public BaseService, public IInGameService {
 public:
  void RegisterNpc(BaseNpc& npc) { _activeNpcList.emplace_back(&npc); }
  void DeregisterNpc(const BaseNpc& npc);

  /// The first with this config's id, or null.
  BaseNpc* TryFindNpc(const NpcConfig& npcConfig) const;

 private:
  std::vector<Ref<BaseNpc>> _activeNpcList;
};

}  // namespace ingame
