/*
 * Lends pooled indicators to owners and remembers, by the owner's handle, which one each holds.
 * Showing takes an indicator from its template's pool, records it and places it; stopping removes
 * the record, hides the indicator and hands it back.
 */
#include "ingame/telegraphs/UnitTargetIndicatorService.h"

#include "engine/render/SpriteRenderer.h"

namespace ingame {

REGISTER_TYPE(UnitTargetIndicator, UnitTargetIndicatorService);

void UnitTargetIndicator::Show(Vec2 position) {
  GetTransform().SetPosition(position);
  spriteRenderer->SetActive(true);
}

void UnitTargetIndicator::Show(Transform& lockTarget) {
  // Parenting makes it follow the target without any update code; the zero local position then
  // puts it right on the target.
  GetTransform().SetParent(&lockTarget, false);
  GetTransform().SetLocalPosition(Vec2(0.f));
  spriteRenderer->SetActive(true);
}

void UnitTargetIndicator::Hide() { spriteRenderer->SetActive(false); }

void UnitTargetIndicatorService::Dispose() {
  _activeIndicatorDictionary.clear();
  _targetIndicatorPool.ClearAllPools();
}

void UnitTargetIndicatorService::Pool(const UnitTargetIndicator* indicatorTemplate, int initCount) {
  _targetIndicatorPool.AddPool(initCount, indicatorTemplate);
}

void UnitTargetIndicatorService::ShowIndicator(const IndicatePositionInstruction& instruction) {
  if (UnitTargetIndicator* indicator = GetIndicator(instruction)) indicator->Show(instruction.Position);
}

void UnitTargetIndicatorService::ShowIndicator(const IndicateTransformInstruction& instruction) {
  if (UnitTargetIndicator* indicator = GetIndicator(instruction)) indicator->Show(*instruction.LockTarget);
}

UnitTargetIndicator* UnitTargetIndicatorService::GetIndicator(const IndicateInstruction& instruction) {
  // The owner's earlier indicator goes back first; otherwise the new entry would overwrite it and
  // it would never return to its pool.
  StopShowingIndicator(instruction.Reference);
  UnitTargetIndicator* indicator = _targetIndicatorPool.GetItem(instruction.Template);
  // The template is stored too, because it selects the pool on return.
  if (indicator) _activeIndicatorDictionary[instruction.Reference->GetHandle()] = {instruction.Template, indicator};
  return indicator;
}

void UnitTargetIndicatorService::StopShowingIndicator(const Object* reference) {
  const auto entry = _activeIndicatorDictionary.extract(reference->GetHandle());
  // An entry whose indicator reference is empty is still removed, but there is nothing to hide or
  // return.
  if (!entry || !entry.mapped().indicator) return;
  entry.mapped().indicator->Hide();
  _targetIndicatorPool.ReturnItemBackToPool(entry.mapped().indicatorTemplate, *entry.mapped().indicator);
}

}  // namespace ingame
