#include "engine/core/Names.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

/// Splits "a, b<c, d>, (e)1" at the commas outside brackets.
std::vector<std::string_view> SplitArguments(std::string_view list) {
  std::vector<std::string_view> arguments;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == '<' || list[i] == '(') ++depth;
    if (list[i] == '>' || list[i] == ')') --depth;
    if (list[i] != ',' || depth != 0) continue;
    arguments.push_back(list.substr(start, i - start));
    start = i + 2;
  }
  arguments.push_back(list.substr(start));
  return arguments;
}

}  // namespace

std::string QualifiedTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  const std::string name = QualifiedTypeName(type);
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::vector<Enumerator> detail::ParseEnumerators(std::string_view spelling) {
  // The spelling ends in "Values = <E::First, E::Second, (E)2, ...>]".
  const std::size_t start = spelling.find("Values = ") + std::string_view("Values = <").size();
  const auto arguments = SplitArguments(spelling.substr(start, spelling.size() - start - 2));

  std::vector<Enumerator> enumerators;
  for (int index = 0; index < std::ssize(arguments); ++index) {
    const std::string_view name = arguments[index].substr(arguments[index].find_last_of(":)") + 1);
    const bool isName = std::isalpha(static_cast<unsigned char>(name.front())) != 0;
    if (isName && std::ranges::find(enumerators, name, &Enumerator::name) == enumerators.end()) {
      enumerators.push_back({std::string(name), ProbedValue(index)});
    }
  }
  return enumerators;
}

std::string detail::FindEnumName(const std::vector<Enumerator>& enumerators, std::int64_t value) {
  const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
  return found != enumerators.end() ? found->name : std::to_string(value);
}

}  // namespace engine
