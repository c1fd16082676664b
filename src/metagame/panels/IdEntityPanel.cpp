#include "metagame/panels/IdEntityPanel.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/TreeLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "sdk/logger/Logger.h"

namespace metagame {
namespace {

constexpr float PopInSeconds = 0.3f;

// A panel that lists one slot shows each further id in a copy of it, made beside it in its parent: a parent that lays
// out none of its children puts every copy where the first stands, one over the other. Told at the "extends" that
// made the parent of another kind, or else at the panel's slots.
void CheckCopiedSlotsAreLaidOut() {
  std::vector<std::string> faults;  // each once, however many scenes place the template
  for (const IdEntityPanel* panel : Scenes::FindWrittenComponents<IdEntityPanel>()) {
    if (panel->Slots().size() != 1 || !panel->Slots().front()) continue;
    const Transform* parent = panel->Slots().front()->GetTransform().Parent();
    if (!parent || parent->GetComponent<LayoutGroup>()) continue;
    const std::string need = fmt::format("its {} lays out none of its children, where the copies of its slot {} go",
                                         parent->Name(), panel->Slots().front()->GetGameObject().Name());
    try {
      TreeLoader::ThrowIfMadeOfAnotherKind(
          parent->GetGameObject(), [](GameObject& restored) { return restored.GetComponent<LayoutGroup>() != nullptr; },
          need);
      Assets::RefuseValue(&panel->Slots(), TypeName(typeid(*panel)) + ".slots",
                          need + "; give it a RowLayout, ColumnLayout or GridLayout");
    } catch (const ContentError& error) {
      if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckCopiedSlotsAreLaidOut);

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
