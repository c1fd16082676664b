/*
 * Names two opposing sides and maps either one to the other.
 */
#pragma once

namespace app {

enum class Faction { Heroes, Monsters };

namespace FactionHelper {
constexpr Faction Opponent(Faction faction) { return faction == Faction::Heroes ? Faction::Monsters : Faction::Heroes; }
}  // namespace FactionHelper

}  // namespace app
