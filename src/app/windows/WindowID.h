#pragma once

namespace app {

/// The meta game's windows. Each has one template in templates/windows.
enum class WindowID {
  Map,
  DeckOverviewScreen,
  LevelResult,
  UpgradeUnitsScreen,
  UpgradeDetailsWindow,
  EquipHeroScreen,
  ItemDetailsScreen,
  ItemRecycleScreen,
  ItemFuseScreen,
  ItemApplyFuse,
  GainedWindow,
  ResumeGameWindow,
  ShopWindow,
  BuyOfferPopup,
  Settings,
  None,  ///< What is reported while no window is current.
  Objectives,
  GetMoreEnergy,
  SpecialOffer,
  UnlockBuilding,
  EventsScreen,
  HeroSelectionScreen,
  RateUsWindow,
};

/// A push lays a window over the current one; a change closes every window first.
enum class RequestType { Push, Change };

/// The tabs along the bottom of the screen.
enum class MainMenuButton { Shop, Hero, Map, Upgrade, Other, None };

/// The window that a tab opens, which the game also opens under that tab by itself: the world map as the meta game
/// begins and once every window has closed, the items from the deck's panel, the shop from a price that cannot be paid,
/// the upgrades that a gained building flies to, and the events screen as a level of the events ends.
constexpr WindowID WindowOfTab(MainMenuButton tab) {
  switch (tab) {
    case MainMenuButton::Shop: return WindowID::ShopWindow;
    case MainMenuButton::Hero: return WindowID::EquipHeroScreen;
    case MainMenuButton::Map: return WindowID::Map;
    case MainMenuButton::Upgrade: return WindowID::UpgradeUnitsScreen;
    case MainMenuButton::Other: return WindowID::EventsScreen;
    case MainMenuButton::None: break;
  }
  return WindowID::None;
}

/// The two bars that a window may hide or force into view.
enum class Panel { MainMenu, Resources };

}  // namespace app
