#pragma once

#include <optional>

#include "engine/scene/RefField.h"
#include "sdk/Prelude.h"

namespace app {

/// An icon that the code shows a currency beside, as a counter's, and the value that wrote the choice of it: the field
/// that names the counter, or the icon's own sprite.
struct ShownCurrencyIcon {
  const Transform* icon = nullptr;
  const void* chosenBy = nullptr;
  /// The field, for a place that is not known.
  std::string field;
  /// Whether that is the field that names the counter.
  bool namesCounter = false;
};

/// What the code declares of the icons that it shows a currency beside.
class CurrencyIcons {
 public:
  using Find = std::optional<ShownCurrencyIcon> (*)(const Component& component);

  /// Declares that the code shows the wallet currency `walletId` beside the icon that `find` gives for a component:
  /// content-check refuses the value that chose an icon whose sprite is another currency's icon and not this one's.
  static void Declare(std::string walletId, Find find);

  /// The icon of `Owner`'s own field `field`, a Ref<Transform>, chosen by the sprite of the Image on it.
  template <class Owner>
  static std::optional<ShownCurrencyIcon> OwnIcon(const Component& component, std::string_view field);

  /// The icon of the counter, a `Counter`, that `Owner`'s `field` names, which `iconField` of the counter holds: chosen
  /// by the field that names the counter.
  template <class Owner, class Counter>
  static std::optional<ShownCurrencyIcon> CounterIcon(const Component& component, std::string_view field,
                                                      std::string_view iconField);

 private:
  static const void* SpriteField(const Transform& icon);
};

template <class Owner>
std::optional<ShownCurrencyIcon> CurrencyIcons::OwnIcon(const Component& component, std::string_view field) {
  const Transform* icon = FollowRefField<Owner, Transform>(component, field);
  if (!icon) return std::nullopt;
  return ShownCurrencyIcon{icon, SpriteField(*icon), "Image.sprite"};
}

template <class Owner, class Counter>
std::optional<ShownCurrencyIcon> CurrencyIcons::CounterIcon(const Component& component, std::string_view field,
                                                            std::string_view iconField) {
  const Counter* counter = FollowRefField<Owner, Counter>(component, field);
  const Transform* icon = counter ? FollowRefField<Counter, Transform>(*counter, iconField) : nullptr;
  if (!icon) return std::nullopt;
  return ShownCurrencyIcon{icon, FieldList::Of(*static_cast<const Owner*>(&component)).Find(field)->value,
                           TypeName<Owner>() + "." + std::string(field), true};
}

}  // namespace app

/// Declares that the code shows the wallet currency `walletId` beside the icon that `Owner`'s own `field` holds.
#define CURRENCY_SHOWN_BESIDE(Owner, field, walletId)                                             \
  RUN_AT_START(::app::CurrencyIcons::Declare(walletId, [](const ::engine::Component& component) { \
    return ::app::CurrencyIcons::OwnIcon<Owner>(component, #field);                               \
  }))

/// Declares that the code shows the wallet currency `walletId` in the counter, a `Counter`, that `Owner`'s `field`
/// names, beside the icon that the counter's `iconField` holds.
#define CURRENCY_SHOWN_IN(Owner, field, Counter, iconField, walletId)                             \
  RUN_AT_START(::app::CurrencyIcons::Declare(walletId, [](const ::engine::Component& component) { \
    return ::app::CurrencyIcons::CounterIcon<Owner, Counter>(component, #field, #iconField);      \
  }))
