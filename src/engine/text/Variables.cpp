/*
 * Keeps the counter that texts compare, and finds variables by walking nested groups; setting a
 * member or clearing a group raises it too.
 */
#include "engine/text/Variables.h"

namespace engine {
namespace {

std::uint64_t revision = 1;

}  // namespace

std::uint64_t Variable::Revision() { return revision; }

void Variable::NoteChange() { ++revision; }

void VariableGroup::Set(std::string name, std::shared_ptr<Variable> variable) {
  _variables.insert_or_assign(std::move(name), std::move(variable));
  NoteChange();
}

void VariableGroup::Clear() {
  _variables.clear();
  NoteChange();
}

// The whole path is tried as a name first, so a member whose own name holds a dot wins. Otherwise
// `shop.buybtn.iap` looks up the group `shop` and asks it for `buybtn.iap`. A missing or non-group
// step gives null.
std::shared_ptr<Variable> VariableGroup::FindAny(std::string_view path) const {
  if (const auto found = _variables.find(path); found != _variables.end()) return found->second;
  const std::size_t dot = path.find('.');
  if (dot == std::string_view::npos) return nullptr;
  const auto group = Find<VariableGroup>(path.substr(0, dot));
  return group ? group->FindAny(path.substr(dot + 1)) : nullptr;
}

}  // namespace engine
