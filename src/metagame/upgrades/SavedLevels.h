#pragma once

#include <string>

/// The level that a thing has been upgraded to: 1 for one without a record.
namespace metagame::SavedLevels {

int OfItem(const std::string& guid);
int OfUnit(const std::string& unitId);

}  // namespace metagame::SavedLevels
