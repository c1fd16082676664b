#include "metagame/panels/IdEntityPanel.h"

#include "engine/tween/Tweens.h"
#include "sdk/logger/Logger.h"

namespace metagame {
namespace {

constexpr float PopInSeconds = 0.3f;

}  // namespace

Sequence IdEntityController::AnimateIn() {
  if (!scalerPanel) Logger::LogWarning(this, "The scaler panel is not set, so the slot's own object is scaled instead");
  Transform& scaled = scalerPanel ? scalerPanel->GetTransform() : GetTransform();

  SkipAnimation();
  _inSq = Tweens::Sequence().Append(Tweens::Scale(scaled, 0.f, PopInSeconds).From().SetEase(Ease::OutBack));
  return _inSq;
}

void IdEntityPanel::Init() {
  SetIds();
  InitSlots();
}

void IdEntityPanel::InitSlots() {
  if (_allSlots.empty()) _allSlots = slots;
  while (_allSlots.size() < ids.size()) AddSlot();

  for (std::size_t index = 0; index < ids.size(); ++index) {
    IdEntityController& slot = *_allSlots[index];
    const bool isShown = slot.Init(ids[index]);
    slot.SetId(ids[index]);
    slot.SetActive(isShown);
  }
  for (std::size_t index = ids.size(); index < _allSlots.size(); ++index) _allSlots[index]->SetActive(false);
}

void IdEntityPanel::AddSlot() {
  if (slots.empty()) throw ContentError(GetGameObject().Path() + " has no slot to copy");

  const IdEntityController& first = *slots.front();
  IdEntityController& copy = Instantiate(first, first.GetTransform().Parent());
  _allSlots.emplace_back(&copy);
  const int copyCount = static_cast<int>(_allSlots.size() - slots.size());
  copy.GetTransform().SetSiblingIndex(first.GetTransform().SiblingIndex() + copyCount);
}

Sequence IdEntityPanel::AnimateIn(bool isJoined) {
  _inSequence.Kill(/*complete=*/true);
  _inSequence = Tweens::Sequence();
  for (const auto& slot : _allSlots) {
    if (isJoined) {
      _inSequence.Join(slot->AnimateIn());
    } else {
      _inSequence.Append(slot->AnimateIn());
    }
  }
  return _inSequence;
}

// A panel fills only the slots that it lists, and copies the first; one left out would keep its placeholders.
LISTS_EACH(IdEntityController, IdEntityPanel, slots, "slot");

}  // namespace metagame
