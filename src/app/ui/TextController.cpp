#include "app/ui/TextController.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

namespace app {
namespace {

template <class Number>
std::vector<DescriptionVariable> NamedByPosition(const std::vector<Number>& values) {
  std::vector<DescriptionVariable> variables;
  for (const Number value : values) variables.emplace_back(std::to_string(variables.size()), value);
  return variables;
}

}  // namespace

REGISTER_TYPE(TextController);

void TextController::OnAssembled() {
  if (!text) text = GetComponent<Text>();
  if (!text) throw ContentError(GetGameObject().Path() + " has a TextController but no Text");
}

void TextController::Show(const LocalizedString& localizedString, std::string_view style) {
  Show(localizedString);
  SetStyle(style);
}

void TextController::Show(std::string plainText) {
  _isPlain = true;
  text->SetText(std::move(plainText));
}

void TextController::Show(const std::vector<int>& values) { Show(NamedByPosition(values)); }

void TextController::Show(const std::vector<float>& values) { Show(NamedByPosition(values)); }

void TextController::UpdateView(const LocalizedString& localizedString, std::vector<DescriptionVariable> variables) {
  _variables = std::move(variables);
  SetLocalizedString(localizedString);
  if (_isPlain || _variables.empty()) return;

  LocalizedString& shown = text->Localized();
  shown.SetArguments({});
  for (const auto& [key, value] : _variables) shown.SetVariable(key, value);
}

void TextController::SetLocalizedString(const LocalizedString& localizedString) {
  if (!_isPlain && !localizedString.IsEmpty()) text->SetText(localizedString);
}

void TextController::SetStyle(QuenloTextStyles style) {
  if (!text->SetStyle(EnumName(style))) text->SetStyle("Normal");
}

void TextController::SetStyle(std::string_view style) { text->SetStyle(style); }

Tween TextController::AnimateTo(int endValue, float duration, Curve ease) {
  return Count(Counter()->Value(), endValue, duration).SetEase(std::move(ease));
}

Tween TextController::AnimateFrom(int startValue, float duration, Curve ease) {
  return Count(startValue, Counter()->Value(), duration).SetEase(std::move(ease));
}

std::shared_ptr<IntVariable> TextController::Counter() {
  if (_variables.empty()) Show(0);
  auto counter = std::dynamic_pointer_cast<IntVariable>(_variables.front().value);
  if (!counter) throw std::logic_error(GetGameObject().Path() + " cannot count a variable that is no whole number");
  return counter;
}

Tween TextController::Count(int from, int to, float duration) {
  return Tweens::Count(from, to, duration, {this, [counter = Counter()](int value) { counter->SetValue(value); }});
}

}  // namespace app
