/*
 * Turns a source's full list of ids into single shows and hides, by comparing it with the list
 * kept from the last look. SetRegistrationActions must come first, as both callbacks are called
 * unchecked.
 */
#include "app/notifications/IdNotificationEvent.h"

#include "app/notifications/Events.h"

namespace app {
namespace {

/// Those of `ids` that are not among `others`, each once and in their order.
std::vector<std::string> Except(const std::vector<std::string>& ids, const std::vector<std::string>& others) {
  std::set<std::string_view> met(others.begin(), others.end());
  std::vector<std::string> rest;
  for (const std::string& id : ids) {
    // The insert fails both for an id among the others and for a repeat: a, b, b without a leaves
    // one b.
    if (met.insert(id).second) rest.push_back(id);
  }
  return rest;
}

}  // namespace

void IdNotificationEvent::SetRegistrationActions(Action registerNotificationAction,
                                                 Action deregisterNotificationAction) {
  // With nothing remembered, the next look announces every present id again and hides none.
  _ids.clear();
  _registerNotificationAction = std::move(registerNotificationAction);
  _deregisterNotificationAction = std::move(deregisterNotificationAction);
}

void IdNotificationEvent::RaiseNotificationEvent() {
  std::vector<std::string> current = GetIds();
  const std::vector<std::string> added = Except(current, _ids);
  // From a, b to b, c, this shows c and hides a, while b stays quiet.
  const std::vector<std::string> removed = Except(_ids, current);

  for (const std::string& id : added) {
    const Notification notification{Flag(), id};
    _registerNotificationAction(notification);
    EventBus<ShowNotificationEvent>::Raise({notification});
  }
  for (const std::string& id : removed) {
    const Notification notification{Flag(), id};
    _deregisterNotificationAction(notification);
    EventBus<HideNotificationEvent>::Raise({notification});
  }
  _ids = std::move(current);
}

}  // namespace app
