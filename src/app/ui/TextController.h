#pragma once

#include <limits>

#include "engine/scene/RefField.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace engine {
class Text;
}

namespace app {

/// What fills the placeholder `{key}`.
struct DescriptionVariable {
  DescriptionVariable(std::string name, std::shared_ptr<Variable> variable)
      : key(std::move(name)), value(std::move(variable)) {}
  DescriptionVariable(std::string name, int number)
      : DescriptionVariable(std::move(name), std::make_shared<IntVariable>(number)) {}
  DescriptionVariable(std::string name, float number)
      : DescriptionVariable(std::move(name), std::make_shared<FloatVariable>(number)) {}
  DescriptionVariable(std::string name, std::string text)
      : DescriptionVariable(std::move(name), std::make_shared<StringVariable>(std::move(text))) {}

  std::string key;
  std::shared_ptr<Variable> value;
};

enum class QuenloTextStyles {
  Coin,
  CoinIcon,
  Diamond,
  DiamondIcon,
  WaveRewardWhite,
  WaveRewardBlack,
  Normal,
  DiamondIconWhiteText,
};

/// Declares that the code shows the text of `Owner`'s `field`, a TextController, with `count` values by position, {0}
/// on, in the string that its Text was authored with: content-check refuses, by table and entry, a numbered placeholder
/// past them there. The string of a Text that nothing declares so is shown with no values.
#define TEXT_SHOWN_WITH(Owner, field, count)                                                             \
  RUN_AT_START(::app::TextController::DeclareShownWith(count, [](const ::engine::Component& component) { \
    return ::app::TextController::ShownText(                                                             \
        ::engine::FollowRefField<Owner, ::app::TextController>(component, #field));                      \
  }))

/// The same, for the TextController on `Owner`'s own object.
#define OWN_TEXT_SHOWN_WITH(Owner, count)                                                                    \
  RUN_AT_START(::app::TextController::DeclareShownWith(count, [](const ::engine::Component& component) {     \
    const auto* owner = dynamic_cast<const Owner*>(&component);                                              \
    return ::app::TextController::ShownText(owner ? owner->GetComponent<::app::TextController>() : nullptr); \
  }))

/// Declares that the code fills the text of `Owner`'s `field`, a TextController, with these names, as "count", in the
/// string that it shows: the string that its Text was authored with may name them. content-check refuses, by table and
/// entry, a named placeholder in a Text's string that nothing declared so fills, but the global variables.
#define TEXT_FILLED_WITH_NAMES(Owner, field, ...)                                                                 \
  RUN_AT_START(::app::TextController::DeclareFilledWith({__VA_ARGS__}, [](const ::engine::Component& component) { \
    return ::app::TextController::ShownText(                                                                      \
        ::engine::FollowRefField<Owner, ::app::TextController>(component, #field));                               \
  }))

/// Declares that the code shows the text of `Owner`'s `field`, a TextController, with a count as {0} and the goal that
/// it counts to as {1}, as a bar's "20/30": content-check refuses, by table and entry, a text that shows them as the
/// fraction "{1}/{0}", the goal over the count.
#define TEXT_COUNTS_TO_GOAL(Owner, field)                                                            \
  RUN_AT_START(::app::TextController::DeclareCountsToGoal([](const ::engine::Component& component) { \
    return ::app::TextController::ShownText(                                                         \
        ::engine::FollowRefField<Owner, ::app::TextController>(component, #field));                  \
  }))

/// Declares that the code puts a string of its own into `Owner`'s `field`, a Text, as soon as it is built, so that the
/// string that the Text was authored with is never shown and holds any placeholders.
#define TEXT_REPLACED_BY(Owner, field)                                                                     \
  RUN_AT_START(::app::TextController::DeclareShownWith(                                                    \
      ::app::TextController::Replaced, [](const ::engine::Component& component) -> const ::engine::Text* { \
        return ::engine::FollowRefField<Owner, ::engine::Text>(component, #field);                         \
      }))

/// What the code declares of the Texts that components hold in a field, such as how many values it shows them with:
/// each declaration pairs a value with `find`, which gives the Text that a component holds so, or null.
template <class Value>
class TextDeclarations {
 public:
  using Find = const Text* (*)(const Component& component);

  void Add(Value value, Find find) { _declared.push_back({std::move(value), find}); }

  /// Calls `visit(path, text, value)` for each declared Text of every template and scene that content writes.
  template <class Visit>
  void ForEachWritten(Visit visit) const {
    for (const auto& [path, root] : Scenes::AllWritten()) {
      for (const Component* component : root->GetComponentsInChildren<Component>(/*includeInactive=*/true)) {
        for (const auto& [value, find] : _declared) {
          if (const Text* text = find(*component)) visit(path, *text, value);
        }
      }
    }
  }

 private:
  std::vector<std::pair<Value, Find>> _declared;
};

/// Shows a localized string, fills its placeholders and counts a number up or down. It starts with the string that its
/// Text was authored with.
class TextController : public Component {
 public:
  /// Replaces the string and forgets the variables. An empty reference keeps the string.
  void Show(const LocalizedString& localizedString) { UpdateView(localizedString, {}); }
  void Show(const LocalizedString& localizedString, std::string_view style);

  /// A plain text, for good: later localized shows change nothing.
  void Show(std::string plainText);

  /// These keep the string. Numbers fill `{0}`, `{1}` and so on.
  void Show(int value) { Show(std::vector{value}); }
  void Show(int first, int second) { Show(std::vector{first, second}); }
  void Show(float value) { Show(std::vector{value}); }
  void Show(const std::vector<int>& values);
  void Show(const std::vector<float>& values);
  void Show(std::vector<DescriptionVariable> variables) { UpdateView({}, std::move(variables)); }

  void UpdateView(const LocalizedString& localizedString, std::vector<DescriptionVariable> variables);
  void SetLocalizedString(const LocalizedString& localizedString);

  void SetStyle(QuenloTextStyles style);

  /// An unknown name changes nothing.
  void SetStyle(std::string_view style);

  /// These count the first variable shown, which must be a whole number: to a value, or from one up to what it is now.
  Tween AnimateTo(int endValue, float duration, Curve ease = Ease::OutQuad);
  Tween AnimateFrom(int startValue, float duration, Curve ease = Ease::OutQuad);
  Tween AnimateFromZero(float duration, Curve ease = Ease::OutQuad) {
    return AnimateFrom(0, duration, std::move(ease));
  }

  Text& GetText() const { return *text; }

  /// For TEXT_SHOWN_WITH: `find` gives the Text of a component that shows it with `count` values, or `Replaced`.
  static void DeclareShownWith(std::size_t count, const Text* (*find)(const Component& component));
  static constexpr std::size_t Replaced = std::numeric_limits<std::size_t>::max();
  /// For TEXT_FILLED_WITH_NAMES: `find` gives the Text of a component that fills it with these names, or null.
  static void DeclareFilledWith(std::vector<std::string> names, const Text* (*find)(const Component& component));
  /// For TEXT_COUNTS_TO_GOAL.
  static void DeclareCountsToGoal(const Text* (*find)(const Component& component));

  /// Where content wrote the string of a Text, which is in the scene or template `root`: "file: path.Text.localized".
  static std::string WhereLocalized(const Text& text, std::string_view root);

  /// The Text that a TextController shows, or null.
  static const Text* ShownText(const TextController* controller);

 private:
  void OnAssembled() override;
  std::shared_ptr<IntVariable> Counter();
  Tween Count(int from, int to, float duration);

  /// By default the one on its own object.
  Ref<Text> text;
  std::vector<DescriptionVariable> _variables;
  bool _isPlain = false;

  FIELDS(text)
};

}  // namespace app
