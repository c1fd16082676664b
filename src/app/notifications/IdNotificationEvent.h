#pragma once

#include "app/notifications/Notification.h"
#include "sdk/events/EventBus.h"

namespace app {

/// A source of badges, as the NotificationService sees it.
class INotificationEvent : public Object {
 public:
  using Action = Callback<const Notification&>;

  virtual void RegisterWithEventBus() = 0;
  virtual void DeregisterWithEventBus() = 0;
  virtual void InitialEvaluation() = 0;
  virtual void SetRegistrationActions(Action registerNotificationAction, Action deregisterNotificationAction) = 0;
};

/// Knows one condition and the ids for which it holds, and announces what has changed since it last looked.
class IdNotificationEvent : public INotificationEvent {
 public:
  void InitialEvaluation() override { RaiseNotificationEvent(); }
  void SetRegistrationActions(Action registerNotificationAction, Action deregisterNotificationAction) override;

 protected:
  virtual NotificationFlags Flag() const = 0;
  virtual std::vector<std::string> GetIds() = 0;

  /// All shows come before all hides.
  void RaiseNotificationEvent();

 private:
  std::vector<std::string> _ids;
  Action _registerNotificationAction;
  Action _deregisterNotificationAction;
};

/// A source that looks again after each of these events.
template <NotificationFlags OwnFlag, class... Events>
class NotificationKind : public IdNotificationEvent {
 public:
  void RegisterWithEventBus() final { (EventBus<Events>::Register({this, &NotificationKind::InitialEvaluation}), ...); }

  void DeregisterWithEventBus() final {
    (EventBus<Events>::Deregister({this, &NotificationKind::InitialEvaluation}), ...);
  }

 private:
  NotificationFlags Flag() const final { return OwnFlag; }
};

}  // namespace app
