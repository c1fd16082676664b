/*
 * Keeps an event's parameter names unique, by a search that throws before anything is added, and
 * writes values as text, catching a bool before fmt would print it as "true".
 */
#include "sdk/tracking/ParamDictionary.h"

namespace sdk {

std::string ParamDictionary::TextOf(const Value& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

void ParamDictionary::AddValue(std::string_view name, Value value) {
  if (std::ranges::find(_entries, name, &Entry::name) != _entries.end()) {
    throw std::invalid_argument(fmt::format("The event has a parameter \"{}\" already", name));
  }
  _entries.push_back({std::string(name), std::move(value)});
}

}  // namespace sdk
