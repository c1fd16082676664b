#pragma once

#include "app/notifications/Notification.h"
#include "app/services/ServiceField.h"

namespace app {

class NotificationService;

/// What an owner view needs of its badge: the id of the thing that the view stands for.
class INotificationVisualizer {
 public:
  virtual ~INotificationVisualizer() = default;
  virtual void SetId(std::string id) = 0;
};

/// What every badge shares: while enabled it follows the active notifications, and a kind decides what it shows.
class NotificationBadge : public Component, public INotificationVisualizer {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void EvaluateAndShow() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// None while the service is not running.
  const Notifications& ActiveNotifications() const;

 private:
  AppServiceField<NotificationService> _notificationService;
};

/// A badge on a view, for the ids that its owner gives it.
class NotificationVisualizer : public NotificationBadge {
 public:
  /// Replaces the first id only.
  void SetId(std::string id) override;
  void SetIds(std::vector<std::string> newIds);
  void Init() { EvaluateAndShow(); }

 protected:
  const std::vector<std::string>& Ids() const { return ids; }

 private:
  std::vector<std::string> ids{""};

  FIELDS(ids)
};

/// A badge for one objective, which its owner names by a single id.
class ObjectiveNotificationVisualizer : public NotificationBadge {
 public:
  void SetId(std::string id) override;

 protected:
  const std::string& Id() const { return _id; }

 private:
  std::string _id;
};

/// Shows one marker. The badge of a single thing asks Exact for one flag; that of a tab asks Any, which ignores ids.
class GeneralNotificationVisualizer final : public NotificationVisualizer {
 public:
  void Show() override;
  void Hide() override;
  void EvaluateAndShow() override;

 private:
  Ref<GameObject> visual;
  NotificationFlags notificationFlags = NotificationFlags::None;
  NotificationLogic notificationLogic = NotificationLogic::Exact;

  FIELDS_WITH(NotificationVisualizer, Required(visual), notificationFlags, notificationLogic)
};

/// The badge for one flag, and how it ranks against the others.
struct FlagAndPriority {
  NotificationFlags flag = NotificationFlags::None;
  int priority = 0;
  Ref<GameObject> visual;

  FIELDS(flag, priority, visual)
};

/// Shows the first of its markers whose flag is active for any id. Giving it ids, showing or hiding it sorts the
/// markers by priority, highest first; until then they count as listed.
class PriorityNotificationVisualizerManager final : public NotificationVisualizer {
 public:
  void Show() override { SortAndShow(); }
  void Hide() override { SortAndShow(); }
  void EvaluateAndShow() override;

 private:
  /// Every entry must name the marker it shows.
  void OnAssembled() override;
  void SortAndShow();
  void DisableAll();

  std::vector<FlagAndPriority> flagAndPriorities;
  NotificationLogic notificationLogic = NotificationLogic::Any;

  FIELDS_WITH(NotificationVisualizer, flagAndPriorities, notificationLogic)
};

}  // namespace app
