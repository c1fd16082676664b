/*
 * Shows the levels of the world map as dots and opens the deck screen for the one tapped.
 * UpdateView gives a dot its level, look and click handler and registers it with the map service,
 * which the handlers later ask to move the camera. A group measures its dots and mirrors its row
 * to either side, working from its list of objects rather than from its children.
 */
#include "metagame/world_map/LevelDots.h"

#include "app/ids/IdContainer.h"
#include "app/level/LevelExtensions.h"
#include "app/level/LinearGameMode.h"
#include "app/windows/WindowExtensions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "metagame/world_map/WorldMapVisualService.h"

namespace metagame {

REGISTER_TYPE(LevelDotController, LevelDotGroup, NexLevelButton);

namespace {

const MetaGameServiceField<WorldMapVisualService> worldMap;

void OpenDeck(GameModeId gameModeId, int levelIndex) {
  WindowExtensions::Open(
      DeckOverviewWindowData(WindowID::DeckOverviewScreen, RequestType::Push, gameModeId, levelIndex));
}

/// The next-level button moves the map first and then opens the deck; a dot opens the deck first (see `OnClick`).
void OpenNextLevel() {
  const auto* mode = LevelExtensions::TryGetGameMode<LinearGameMode>(GameModeId::Main);
  if (!mode) return;
  worldMap->CameraOnLevelIndex(mode->ProgressLevelIndex());
  OpenDeck(GameModeId::Main, mode->ProgressLevelIndex());
}

}  // namespace

void LevelDotController::UpdateView(const Model& model, GameModeId gameModeId, int levelIndex) {
  _model = model;
  _gameModeId = gameModeId;
  _levelIndex = levelIndex;
  labelText->SetText(std::to_string(levelIndex + 1));
  checkMarkIcon->SetActive(model.levelState == LevelState::Completed);

  // Indexes wrap round, so 5 among 3 variants picks variant 2. The max avoids a division by zero
  // when the list is empty, and at() then throws.
  const SpriteVariant& variant = variants.at(model.variantIdx % std::max<std::size_t>(variants.size(), 1));
  switch (model.levelState) {
    case LevelState::Completed:
      levelDotImage->SetSprite(variant.completedSprite);
      button->SetOnClick({this, &LevelDotController::OnClick});
      break;
    case LevelState::Active:
      levelDotImage->SetSprite(variant.activeSprite);
      currentLevelParticle->SetActive(true);
      button->SetOnClick({this, &LevelDotController::OnClick}, IdContainer::Buttons::Leveldot);
      break;
    case LevelState::Locked: levelDotImage->SetSprite(variant.lockedSprite); break;
  }
  // Must follow the choice of sprite, since the native size comes from it.
  levelDotImage->SetNativeSize();
  button->SetShouldBeInteractable(model.levelState != LevelState::Locked);
  worldMap->Register(*this);
}

void LevelDotController::OnClick() const {
  OpenDeck(_gameModeId, _levelIndex);
  worldMap->CameraOnLevelIndex(_levelIndex);
}

// Covers the sprites of every variant and state, not just the one shown, so the result does not
// change as the level progresses.
Rect LevelDotController::Reach() const {
  Rect reach = GetRect().WorldRect();
  const RectTransform& disc = levelDotImage->GetRect();
  for (const SpriteVariant& variant : variants) {
    for (const Sprite* sprite : {variant.lockedSprite, variant.completedSprite, variant.activeSprite}) {
      if (!sprite) continue;
      // The sprite's rect about the pivot, at native size as UpdateView shows it: a width of 100
      // with pivot 0.25 runs from -25 to 75.
      const Rect shown(-sprite->Size() * disc.Pivot(), sprite->Size() * (1.f - disc.Pivot()));
      reach = reach.Union(disc.LocalToWorld().Bounds(shown));
    }
  }
  return reach;
}

std::vector<LevelDotController*> LevelDotGroup::LevelDots() const {
  std::vector<LevelDotController*> dots;
  for (const auto& object : allObjects) {
    if (auto* dot = object->GetComponent<LevelDotController>()) dots.push_back(dot);
  }
  return dots;
}

// Measures the first `count` dots in list order, relative to the group's own height. Dots at 10
// and 40 that reach 5 each way give 10 and 40 for the dots, 5 and 45 for bottom and top. Without
// dots the span is a default one.
LevelDotGroup::DotSpan LevelDotGroup::Span(int count) const {
  const std::vector<LevelDotController*> dots = LevelDots();
  const float origin = GetTransform().Position().y;
  std::optional<DotSpan> span;
  for (const LevelDotController* dot : dots | std::views::take(count)) {
    const float y = dot->GetTransform().Position().y - origin;
    const Rect reach = dot->Reach();
    const DotSpan one{y, y, reach.min.y - origin, reach.max.y - origin};
    span = !span ? one
                 : DotSpan{std::min(span->lowestDot, y), std::max(span->highestDot, y),
                           std::min(span->bottom, one.bottom), std::max(span->top, one.top)};
  }
  return span.value_or(DotSpan{});
}

void LevelDotGroup::OnAssembled() {
  for (const Transform* child : GetTransform().Children()) {
    // The paths are exempt because SetLeftRight mirrors them by scale and not through the list.
    if (child == allPaths.Get() || std::ranges::count(allObjects, &child->GetGameObject(), &Ref<GameObject>::Get))
      continue;
    // The group whose list it is, and not the base whose component it extends, left the child out.
    Assets::RefuseValue(&allObjects, "allObjects",
                        fmt::format("leaves out \"{}\", which a row on the left would then not mirror", child->Name()));
  }
}

void LevelDotGroup::SetLeftRight(bool isRight) {
  for (const auto& object : allObjects) {
    const Vec2 position = object->GetTransform().Position();
    // The sign is set, not flipped, so a repeated call changes nothing: an x of 3 or -3 becomes -3
    // for a right row and 3 for a left one.
    object->GetTransform().SetPosition({std::copysign(position.x, isRight ? -1.f : 1.f), position.y});
  }
  if (!isRight) allPaths->SetLocalScale({-1.f, 1.f});
}

void NexLevelButton::OnEnable() {
  ButtonController::OnEnable();
  SetOnClick(&OpenNextLevel);
}

}  // namespace metagame
