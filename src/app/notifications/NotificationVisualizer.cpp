/*
 * Keeps badges in step with the active notifications. An enabled badge evaluates itself at once
 * and again on each show or hide event, reading the service's current set rather than the event's
 * content. New ids hide a badge first and then evaluate it. One kind switches a single marker, the
 * other picks one of several by priority.
 */
#include "app/notifications/NotificationVisualizer.h"

#include "app/notifications/Events.h"
#include "app/notifications/NotificationService.h"

namespace app {

REGISTER_TYPE(GeneralNotificationVisualizer, PriorityNotificationVisualizerManager);

void NotificationBadge::OnEnable() {
  EventBus<ShowNotificationEvent>::Register({this, &NotificationBadge::EvaluateAndShow});
  EventBus<HideNotificationEvent>::Register({this, &NotificationBadge::EvaluateAndShow});
  // Events raised while the badge was disabled never reached it, so it catches up here.
  EvaluateAndShow();
}

void NotificationBadge::OnDisable() {
  EventBus<ShowNotificationEvent>::Deregister({this, &NotificationBadge::EvaluateAndShow});
  EventBus<HideNotificationEvent>::Deregister({this, &NotificationBadge::EvaluateAndShow});
}

const Notifications& NotificationBadge::ActiveNotifications() const {
  // Static, because the function returns a reference that must outlive the call.
  static const Notifications none;
  return _notificationService.IsInitialized() ? _notificationService->ActiveNotifications() : none;
}

void NotificationVisualizer::SetId(std::string id) {
  Hide();
  // SetIds may have left the list empty, and front() needs an element.
  if (ids.empty()) ids.emplace_back();
  ids.front() = std::move(id);
  EvaluateAndShow();
}

void NotificationVisualizer::SetIds(std::vector<std::string> newIds) {
  Hide();
  ids = std::move(newIds);
  EvaluateAndShow();
}

void ObjectiveNotificationVisualizer::SetId(std::string id) {
  Hide();
  _id = std::move(id);
  EvaluateAndShow();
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

// EvaluateAndShow and DisableAll use the visuals without a null test, so an entry without one is
// refused here, by its index.
void PriorityNotificationVisualizerManager::OnAssembled() {
  for (std::size_t index = 0; index < flagAndPriorities.size(); ++index) {
    if (!flagAndPriorities[index].visual) {
      throw ContentError(fmt::format("flagAndPriorities[{}] has no visual, the marker it shows", index));
    }
  }
}

void PriorityNotificationVisualizerManager::EvaluateAndShow() {
  const Notification merged = NotificationExtensions::MergedNotification(ActiveNotifications());
  const auto chosen = std::ranges::find_if(flagAndPriorities, [&](const FlagAndPriority& entry) {
    return NotificationExtensions::CanNotify(merged, entry.flag, Ids(), notificationLogic, NotificationLogic::Any);
  });
  // Clearing before lighting keeps the chosen marker on even where two entries share one visual.
  DisableAll();
  if (chosen != flagAndPriorities.end()) chosen->visual->SetActive(true);
}

void PriorityNotificationVisualizerManager::SortAndShow() {
  // Stable, so entries of equal priority keep their listed order, which decides between them in
  // EvaluateAndShow.
  std::ranges::stable_sort(flagAndPriorities, std::greater{}, &FlagAndPriority::priority);
  EvaluateAndShow();
}

void PriorityNotificationVisualizerManager::DisableAll() {
  for (const FlagAndPriority& entry : flagAndPriorities) entry.visual->SetActive(false);
}

}  // namespace app
