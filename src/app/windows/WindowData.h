#pragma once

#include "app/gain_tiles/GainTileData.h"
#include "app/level/Events.h"
#include "app/level/Level.h"
#include "app/windows/WindowID.h"

namespace app {

/// A request for a window. One that needs input has a record of its own, derived from this.
struct IWindowData {
  IWindowData(WindowID windowId, app::RequestType requestType) : WindowId(windowId), RequestType(requestType) {}
  virtual ~IWindowData() = default;

  /// Null when the request is of another kind.
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }

  bool operator==(const IWindowData&) const = default;

  WindowID WindowId;
  app::RequestType RequestType;
};

using WindowRequest = std::shared_ptr<const IWindowData>;

/// The request for every window that needs no input.
struct WindowData final : IWindowData {
  using IWindowData::IWindowData;
};

/// Opens the deck overview on one level of a game mode.
struct DeckOverviewWindowData final : IWindowData {
  DeckOverviewWindowData(WindowID windowId, app::RequestType requestType, app::GameModeId gameModeId, int levelIndex)
      : IWindowData(windowId, requestType), GameModeId(gameModeId), LevelIndex(levelIndex) {}
  bool operator==(const DeckOverviewWindowData&) const = default;

  app::GameModeId GameModeId;
  int LevelIndex;  ///< A selection index.
};

/// Opens a window on one owned item.
struct ItemGuidWindowData final : IWindowData {
  ItemGuidWindowData(WindowID windowId, app::RequestType requestType, std::string guid)
      : IWindowData(windowId, requestType), Guid(std::move(guid)) {}
  bool operator==(const ItemGuidWindowData&) const = default;

  std::string Guid;
};

/// Opens the details of one unit's upgrades.
struct UpgradeDetailData final : IWindowData {
  UpgradeDetailData(WindowID windowId, app::RequestType requestType, std::string unitId)
      : IWindowData(windowId, requestType), UnitID(std::move(unitId)) {}
  bool operator==(const UpgradeDetailData&) const = default;

  std::string UnitID;
};

/// Opens the window that unlocks one building.
struct UnlockBuildingWindowData final : IWindowData {
  UnlockBuildingWindowData(WindowID windowId, app::RequestType requestType, std::string buildingId)
      : IWindowData(windowId, requestType), BuildingId(std::move(buildingId)) {}
  bool operator==(const UnlockBuildingWindowData&) const = default;

  std::string BuildingId;
};

/// Opens the events screen on one level, after a win if it says so.
struct EventWindowData final : IWindowData {
  EventWindowData(WindowID windowId, app::RequestType requestType, bool playWonAnimation, int selectedLevel,
                  app::LevelType levelType)
      : IWindowData(windowId, requestType),
        PlayWonAnimation(playWonAnimation),
        SelectedLevel(selectedLevel),
        LevelType(levelType) {}
  bool operator==(const EventWindowData&) const = default;

  bool PlayWonAnimation;
  int SelectedLevel;
  app::LevelType LevelType;
};

/// Opens the shop, at its bottom if it says so.
struct ShopWindowData final : IWindowData {
  ShopWindowData(WindowID windowId, app::RequestType requestType, bool scrollToBottom)
      : IWindowData(windowId, requestType), ScrollToBottom(scrollToBottom) {}
  bool operator==(const ShopWindowData&) const = default;

  bool ScrollToBottom;
};

/// Opens the window of what was gained, with a flourish of a chest if one is named.
struct GainedWindowData final : IWindowData {
  GainedWindowData(WindowID windowId, app::RequestType requestType, std::vector<app::GainTileData> tiles,
                   std::string flourishId = {})
      : IWindowData(windowId, requestType), GainTileData(std::move(tiles)), FlourishId(std::move(flourishId)) {}
  bool operator==(const GainedWindowData&) const = default;

  std::vector<app::GainTileData> GainTileData;
  std::string FlourishId;  ///< Empty for none.
};

}  // namespace app
