/*
 * Keeps the look of a building spot in step with what it offers and with the hero. When the spot
 * controller raises OnSpawn, one listener sets the sprites, and another passes the config to the
 * highlight and to the range preview. From then on the highlight follows events: a wave's end, a
 * change of resources or of the carried rune makes it decide afresh, and a wave's start stops it.
 * Moving the tags out of the hero's way is separate work, done frame by frame from positions
 * recorded at creation.
 */
#include "ingame/buildings/SpotVisuals.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/buildings/BuildingController.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/buildings/RangeCircles.h"
#include "ingame/effects/ParticleContainer.h"
#include "ingame/hero/HeroController.h"
#include "ingame/runes/RuneCarryController.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/runes/RuneService.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/units/UnitService.h"
#include "ingame/waves/Events.h"
#include "ingame/wood/Events.h"
#include "ingame/wood/WoodService.h"

namespace ingame {

REGISTER_TYPE(BuildingSpotHighlightHandler, TowerHighlightHandler, BuildingSpotVisualController, HeroClearance,
              TowerBuildingSpotController);

namespace {

/// Half the width of the hero's picture, in world units.
constexpr float HeroHalfWidth = 0.5f;

}  // namespace

// Records where the tags rest and the rectangle that they cover together, before anything moves
// them. Both are in the tags' parent space, while WantedDrop measures the hero from this object's
// position, so the two agree for tags that are direct children without extra scale or rotation.
void HeroClearance::OnCreate() {
  for (const Ref<Transform>& tag : tags) {
    _homes.push_back(tag->LocalPosition());
    // Outside a canvas a rect's pixels are a sprite's.
    const Rect local = tag->AsRect() ? tag->AsRect()->LocalRect() : Rect{};
    const Rect placed =
        Affine::Compose(tag->LocalPosition(), 0.f, tag->LocalScale() * Sprite::UnitsPerPixel).Bounds(local);
    // The first tag replaces the default rectangle instead of joining it, or that rectangle would
    // become part of the reach.
    _reach = _homes.size() == 1 ? placed : _reach.Union(placed);
  }
}

// Measures against the resting reach, not the lowered one, so the answer does not change as the
// tags move and they cannot swing back and forth under a hero who stands still.
float HeroClearance::WantedDrop() const {
  const HeroController* hero = _unitService->TryGetHeroCache();
  if (!hero || _homes.empty()) return 0.f;
  const Vec2 feet = hero->Position() - GetTransform().Position();
  // The hero's half width is added to that of the tags: tags 2 wide count as covered up to 1.5
  // from their centre.
  const bool isOver = std::abs(feet.x - _reach.Center().x) < _reach.Width() / 2 + HeroHalfWidth;
  // With the tags' top at 0.5, feet at 0.3 and a gap of 0.2, the drop is 0.3 - 0.2 - 0.5 = -0.4,
  // which puts the top at 0.1. Feet at 1 would give 0.3, and the minimum turns that into 0, so
  // tags are never raised above their rest.
  return isOver && feet.y > _reach.min.y ? std::min(0.f, feet.y - gap - _reach.max.y) : 0.f;
}

void HeroClearance::OnLateUpdate() {
  const float wanted = WantedDrop();
  if (wanted == _drop) return;
  // The share of the remaining way still left after this frame. Over followTime it comes to 5% at
  // any frame rate: with 0.08 and a frame of 0.016 it is 0.05 to the power 0.2, about 0.55. A
  // followTime of 0 skips the division and moves the tags at once.
  const float kept = followTime > 0.f ? std::pow(0.05f, Time::Delta() / followTime) : 0.f;
  // The approach by shares would never quite arrive, so the last 0.005 is jumped. The drop then
  // equals the wanted value and the early return above can take effect.
  _drop = std::abs(wanted - _drop) < 0.005f ? wanted : glm::mix(wanted, _drop, kept);
  // Offsets are added to the recorded homes, not to the present positions, so no error builds up.
  // The tags must keep the order and number they had at creation.
  for (std::size_t i = 0; i < _homes.size(); ++i) tags[i]->SetLocalPosition(_homes[i] + Vec2(0.f, _drop));
}

// May be called again for another offer or building, so colours left from an earlier rune are
// reset first. The new tint comes before UpdateParticle, so that the glow starts in the right
// colour.
void BuildingSpotHighlightHandler::Initialize(const BuildingConfig* buildingToBuild,
                                              BuildingController* activeBuilding) {
  _buildingToBuildConfig = buildingToBuild;
  _currentBuilding = activeBuilding;
  highlightParticle->ResetColors();
  if (CanEquipRune() && _runeService->IsHeroCarryingRune()) ColorForCarriedRune();
  UpdateParticle();
}

// A slot counts even when it already holds a rune; the tint alone depends on its being free.
bool BuildingSpotHighlightHandler::CanEquipRune() const { return _currentBuilding && _currentBuilding->UnitRuneSlot(); }

void BuildingSpotHighlightHandler::OnEnable() {
  using Self = BuildingSpotHighlightHandler;
  // These four registrations must match those in OnDisable.
  EventBus<WaveEndedEvent>::Register({this, &Self::UpdateParticle});
  EventBus<WaveStartedEvent>::Register({this, &Self::StopParticle});
  EventBus<ResourceAmountChangedEvent>::Register({this, &Self::UpdateParticle});
  EventBus<HeroRuneCarryStatusChangedEvent>::Register({this, &Self::HandleRuneCarryStatusChanged});
}

void BuildingSpotHighlightHandler::OnDisable() {
  using Self = BuildingSpotHighlightHandler;
  EventBus<WaveEndedEvent>::Deregister({this, &Self::UpdateParticle});
  EventBus<WaveStartedEvent>::Deregister({this, &Self::StopParticle});
  EventBus<ResourceAmountChangedEvent>::Deregister({this, &Self::UpdateParticle});
  EventBus<HeroRuneCarryStatusChangedEvent>::Deregister({this, &Self::HandleRuneCarryStatusChanged});
  StopParticle();
}

void BuildingSpotHighlightHandler::UpdateParticle() {
  const bool isBuildable = _buildingToBuildConfig && _inGameResourceService->CanAfford(_buildingToBuildConfig->Cost());
  if (isBuildable || (CanEquipRune() && _runeService->IsHeroCarryingRune())) {
    highlightParticle->Play();
  } else {
    StopParticle();
  }
}

void BuildingSpotHighlightHandler::StopParticle() {
  // Also runs from OnDisable, where the particles may no longer be there.
  if (highlightParticle) highlightParticle->Stop();
}

void BuildingSpotHighlightHandler::HandleRuneCarryStatusChanged(const HeroRuneCarryStatusChangedEvent& event) {
  // Without a slot, the carried rune has no bearing on this glow.
  if (!CanEquipRune()) return;

  if (event.IsCarrying()) {
    ColorForCarriedRune();
  } else {
    highlightParticle->ResetColors();
  }
  UpdateParticle();
}

// Callers must have checked CanEquipRune, since the building and its slot are used unchecked. If
// no rune is carried or the slot is filled, the colours stay as they are.
void BuildingSpotHighlightHandler::ColorForCarriedRune() {
  const HeroController* hero = _unitService->TryGetHero();
  const RuneConfig* rune = hero && hero->RuneCarryController() ? hero->RuneCarryController()->CarriedRune() : nullptr;
  if (!rune || _currentBuilding->UnitRuneSlot()->EquipedRune()) return;

  highlightParticle->SetParticleColors(rune->InteractionHighlightColor());
}

void BuildingSpotVisualController::OnCreate() {
  buildingSpotController->OnSpawn.Add({this, &BuildingSpotVisualController::HandleSpawn});
}

void BuildingSpotVisualController::HandleSpawn(const BuildingConfig& config) {
  icon->SetSprite(config.BuildingSpotIcon());
  spotVisual->SetSprite(config.VisualSprite());
}

void TowerBuildingSpotController::OnCreate() {
  buildingSpotController->OnSpawn.Add({this, &TowerBuildingSpotController::HandleSpawn});
}

void TowerBuildingSpotController::HandleSpawn(const BuildingConfig& config) {
  highlightHandler->Initialize(&config, nullptr);
  // The cast yields null for a building that is not a tower, and the preview then ignores the
  // hero. There is no standing tower on a spot, hence the second null.
  towerUpgradeRangeCircleController->Initialize(dynamic_cast<const TowerConfig*>(&config), nullptr);
}

}  // namespace ingame
