/*
 * Matches notifications against wanted flags and ids, and joins several into one. The checks build
 * on each other: CanNotify needs both flags and id to match, and IsEnabled looks for one
 * notification that passes. Nothing here keeps state.
 */
#include "app/notifications/Notification.h"

#include "sdk/extensions/Collections.h"

namespace app::NotificationExtensions {

bool CompareFlags(NotificationFlags flags, NotificationFlags other, NotificationLogic logic) {
  const NotificationFlags shared = flags & other;
  // Flags beyond the wanted ones do no harm in Exact. Wanting None passes every time in Exact and
  // never in Any.
  return logic == NotificationLogic::Exact ? shared == other : shared != NotificationFlags::None;
}

bool CompareId(const std::string& id, std::span<const std::string> others, NotificationLogic logic) {
  return logic == NotificationLogic::Any || Contains(others, id);
}

bool CanNotify(const Notification& notification, NotificationFlags flags, std::span<const std::string> ids,
               NotificationLogic logic, NotificationLogic idComparison) {
  return CompareFlags(notification.NotificationFlag, flags, logic) && CompareId(notification.Id, ids, idComparison);
}

bool CanNotify(const Notification& notification, NotificationFlags flags, const std::string& id,
               NotificationLogic logic) {
  // The id is viewed as a list of one, without a copy. One logic serves both checks, so Any
  // ignores the id here.
  return CanNotify(notification, flags, {&id, 1}, logic, logic);
}

bool IsEnabled(const Notifications& notifications, NotificationFlags flags, std::span<const std::string> ids,
               NotificationLogic logic, NotificationLogic idComparison) {
  // Flags spread over two notifications do not add up to an Exact match; an empty set gives false.
  return std::ranges::any_of(notifications, [&](const Notification& notification) {
    return CanNotify(notification, flags, ids, logic, idComparison);
  });
}

bool IsEnabled(const Notifications& notifications, NotificationFlags flags, const std::string& id,
               NotificationLogic logic) {
  return IsEnabled(notifications, flags, {&id, 1}, logic, logic);
}

Notification MergedNotification(const Notifications& notifications) {
  Notification merged;
  for (const auto& [flag, id] : notifications) {
    merged.NotificationFlag = merged.NotificationFlag | flag;
    // Ids join without a separator in the set's order, by flag and then id: CanFuse "a" and
    // CanOpenChest "b" give "ab".
    merged.Id += id;
  }
  return merged;
}

std::vector<Notification> MergeNotification(std::vector<Notification> notifications, Notification other) {
  // Appends without looking for duplicates.
  notifications.push_back(std::move(other));
  return notifications;
}

}  // namespace app::NotificationExtensions
