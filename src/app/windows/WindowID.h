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

/// The two bars that a window may hide or force into view.
enum class Panel { MainMenu, Resources };

}  // namespace app
