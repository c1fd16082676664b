#include "sdk/extensions/Collections.h"

#include <numeric>

#include "engine/assets/Documents.h"

namespace sdk {

int MultiplyAll(std::span<const int> factors) {
  return static_cast<int>(std::accumulate(factors.begin(), factors.end(), 1u, std::multiplies<unsigned>()));
}

float MultiplyAll(std::span<const float> factors) {
  return std::accumulate(factors.begin(), factors.end(), 1.f, std::multiplies<>());
}

bool IsAllUnique(std::span<const std::string> items) {
  return std::set<std::string_view>(items.begin(), items.end()).size() == items.size();
}

SharedId BlameOneOf(const Asset& first, const void* firstField, const Asset& second, const void* secondField,
                    std::string id) {
  if (HowWellNameSays(first.Name(), id) < HowWellNameSays(second.Name(), id)) {
    return {&first, firstField, &second, secondField, std::move(id)};
  }
  return {&second, secondField, &first, firstField, std::move(id)};
}

void RefuseSharedId(const SharedId& shared, std::string_view what) {
  const std::string message = fmt::format("the {} \"{}\" is also {}'s", what, shared.id, shared.other->Path());
  // A field that both have from one place, as an asset that extends the other does, is not the slip: the culprit's
  // "extends" that brought it is, or else the culprit itself.
  const JsonPlace* place = shared.field ? PlaceOfValue(shared.field) : nullptr;
  const JsonPlace* otherPlace = shared.otherField ? PlaceOfValue(shared.otherField) : nullptr;
  if (place && place != otherPlace) Assets::RefuseValue(shared.field, message);
  if (const JsonPlace* extends = place ? Assets::PlaceOfExtends(*shared.culprit) : nullptr) {
    throw LocatedError(Documents::Describe(*extends), message);
  }
  throw LocatedError(Assets::OriginOf(*shared.culprit), message);
}

}  // namespace sdk
