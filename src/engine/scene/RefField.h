#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace engine {

/// For a declaration beside a class, which a content check follows: what the field `field` of an `Owner`, a `Ref<T>`,
/// names on `component`, or null when the component is no `Owner`. A field of another type is the code's own mistake.
template <class Owner, class T>
const T* FollowRefField(const Component& component, std::string_view field) {
  const auto* owner = dynamic_cast<const Owner*>(&component);
  if (!owner) return nullptr;
  const auto found = FieldList::Of(*owner).Find(field);
  const auto* reference = found ? found->template As<Ref<T>>() : nullptr;
  if (!reference) {
    throw std::logic_error(TypeName<Owner>() + "::" + std::string(field) + " is no Ref<" + TypeName<T>() + ">");
  }
  return reference->Get();
}

}  // namespace engine
