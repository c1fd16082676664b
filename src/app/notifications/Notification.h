#pragma once

#include <set>
#include <span>

#include "sdk/Prelude.h"

namespace app {

enum class NotificationFlags {
  None = 0,
  CanFuse = 1,
  CanUpgradeItem = 2,
  IsNew = 4,
  CanUpgradeBuilding = 8,
  CanCollectObjectiveReward = 16,
  CanOpenChest = 32,
  GameModeTimerExpired = 64,
};

constexpr NotificationFlags operator|(NotificationFlags left, NotificationFlags right) {
  return static_cast<NotificationFlags>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr NotificationFlags operator&(NotificationFlags left, NotificationFlags right) {
  return static_cast<NotificationFlags>(static_cast<int>(left) & static_cast<int>(right));
}

/// Exact asks for every flag, or for an equal id. Any asks for one of the flags, and takes every id.
enum class NotificationLogic { Exact, Any };

/// Something that deserves a badge: what can be done, and to which item, building, chest or group of objectives.
struct Notification {
  NotificationFlags NotificationFlag = NotificationFlags::None;
  std::string Id;

  auto operator<=>(const Notification&) const = default;
};

using Notifications = std::set<Notification>;

namespace NotificationExtensions {

bool CompareFlags(NotificationFlags flags, NotificationFlags other, NotificationLogic logic);
bool CompareId(const std::string& id, std::span<const std::string> others, NotificationLogic logic);

bool CanNotify(const Notification& notification, NotificationFlags flags, std::span<const std::string> ids,
               NotificationLogic logic, NotificationLogic idComparison);
bool CanNotify(const Notification& notification, NotificationFlags flags, const std::string& id,
               NotificationLogic logic);

/// Whether one of the set can notify.
bool IsEnabled(const Notifications& notifications, NotificationFlags flags, std::span<const std::string> ids,
               NotificationLogic logic, NotificationLogic idComparison);
bool IsEnabled(const Notifications& notifications, NotificationFlags flags, const std::string& id,
               NotificationLogic logic);

/// One that stands for the whole set: all its flags, and its ids run together.
Notification MergedNotification(const Notifications& notifications);
std::vector<Notification> MergeNotification(std::vector<Notification> notifications, Notification other);

}  // namespace NotificationExtensions
}  // namespace app
