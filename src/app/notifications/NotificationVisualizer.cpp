#include "app/notifications/NotificationVisualizer.h"

#include "app/notifications/Events.h"
#include "app/notifications/NotificationService.h"

namespace app {

REGISTER_TYPE(GeneralNotificationVisualizer, PriorityNotificationVisualizerManager);

void NotificationVisualizer::OnEnable() {
  EventBus<ShowNotificationEvent>::Register({this, &NotificationVisualizer::EvaluateAndShow});
  EventBus<HideNotificationEvent>::Register({this, &NotificationVisualizer::EvaluateAndShow});
  EvaluateAndShow();
}

void NotificationVisualizer::OnDisable() {
  EventBus<ShowNotificationEvent>::Deregister({this, &NotificationVisualizer::EvaluateAndShow});
  EventBus<HideNotificationEvent>::Deregister({this, &NotificationVisualizer::EvaluateAndShow});
}

void NotificationVisualizer::SetId(std::string id) {
  Hide();
  if (ids.empty()) ids.emplace_back();
  ids.front() = std::move(id);
  EvaluateAndShow();
}

void NotificationVisualizer::SetIds(std::vector<std::string> newIds) {
  Hide();
  ids = std::move(newIds);
  EvaluateAndShow();
}

namespace {

const Notifications& ActiveNotificationsOf(const AppServiceField<NotificationService>& service) {
  static const Notifications none;
  return service.IsInitialized() ? service->ActiveNotifications() : none;
}

}  // namespace

const Notifications& NotificationVisualizer::ActiveNotifications() const {
  return ActiveNotificationsOf(_notificationService);
}

void ObjectiveNotificationVisualizer::OnEnable() {
  EventBus<ShowNotificationEvent>::Register({this, &ObjectiveNotificationVisualizer::EvaluateAndShow});
  EventBus<HideNotificationEvent>::Register({this, &ObjectiveNotificationVisualizer::EvaluateAndShow});
  EvaluateAndShow();
}

void ObjectiveNotificationVisualizer::OnDisable() {
  EventBus<ShowNotificationEvent>::Deregister({this, &ObjectiveNotificationVisualizer::EvaluateAndShow});
  EventBus<HideNotificationEvent>::Deregister({this, &ObjectiveNotificationVisualizer::EvaluateAndShow});
}

void ObjectiveNotificationVisualizer::SetId(std::string id) {
  Hide();
  _id = std::move(id);
  EvaluateAndShow();
}

const Notifications& ObjectiveNotificationVisualizer::ActiveNotifications() const {
  return ActiveNotificationsOf(_notificationService);
}

void GeneralNotificationVisualizer::Show() {
  if (visual) visual->SetActive(true);
}

void GeneralNotificationVisualizer::Hide() {
  if (visual) visual->SetActive(false);
}

void GeneralNotificationVisualizer::EvaluateAndShow() {
  const bool isEnabled = NotificationExtensions::IsEnabled(ActiveNotifications(), notificationFlags, Ids(),
                                                           notificationLogic, notificationLogic);
  if (isEnabled) {
    Show();
  } else {
    Hide();
  }
}

void PriorityNotificationVisualizerManager::EvaluateAndShow() {
  const Notification merged = NotificationExtensions::MergedNotification(ActiveNotifications());
  const auto chosen = std::ranges::find_if(flagAndPriorities, [&](const FlagAndPriority& entry) {
    return NotificationExtensions::CanNotify(merged, entry.flag, Ids(), notificationLogic, NotificationLogic::Any);
  });
  DisableAll();
  if (chosen != flagAndPriorities.end()) chosen->visual->SetActive(true);
}

void PriorityNotificationVisualizerManager::SortAndShow() {
  std::ranges::stable_sort(flagAndPriorities, std::greater{}, &FlagAndPriority::priority);
  EvaluateAndShow();
}

void PriorityNotificationVisualizerManager::DisableAll() {
  for (const FlagAndPriority& entry : flagAndPriorities) entry.visual->SetActive(false);
}

}  // namespace app
