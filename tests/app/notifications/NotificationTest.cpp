/*
 * Drives the notification service with two made-up kinds and watches the events and badges that
 * follow. A test states which ids are fusable and which are unseen; Report stores both lists and
 * raises one event, on which the kinds are asked for their ids again. The service compares the
 * answer with what was active, announces the differences, and badges switch their markers to
 * match. The lists are shared by the whole file, so each Report describes the complete state, not
 * a change to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/notifications/Events.h"
#include "app/notifications/NotificationService.h"
#include "app/notifications/NotificationVisualizer.h"
#include "app/services/ServiceField.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace app {
namespace {

using Ids = std::vector<std::string>;

struct LookAgainEvent {};

Ids fusable;
Ids unseen;

// The event in the template arguments is the cue to call GetIds again; changing the list without
// raising it goes unnoticed.
class TestFusable final : public NotificationKind<NotificationFlags::CanFuse, LookAgainEvent> {
  Ids GetIds() override { return fusable; }
};

class TestUnseen final : public NotificationKind<NotificationFlags::IsNew, LookAgainEvent> {
  Ids GetIds() override { return unseen; }
};

// The service's asset names its kinds by type in JSON, so both must be registered before SetUp can
// load it.
REGISTER_TYPE(TestFusable, TestUnseen);

class NotificationTest : public testing::Test, public Object {
 protected:
  void SetUp() override {
    test::StartServices({.app = {test::DefineAsset(R"({"type": "NotificationService",
        "notificationEvents": [{"type": "TestFusable"}, {"type": "TestUnseen"}]})")}});
  }

  // Both lists are in place before the single event goes out, so neither kind can answer with ids
  // from the previous call.
  static void Report(Ids nowFusable, Ids nowUnseen) {
    fusable = std::move(nowFusable);
    unseen = std::move(nowUnseen);
    EventBus<LookAgainEvent>::Raise();
  }

  // Reads the marker's own switch, whatever the state of its parents. The badge must have a child
  // of that name, as the result of Find is used unchecked.
  static bool Shows(const GameObject& badge, std::string_view marker) {
    return badge.GetTransform().Find(marker)->GetGameObject().IsActiveSelf();
  }
};

TEST_F(NotificationTest, AKindAnnouncesOnlyItsChangesShowsFirst) {
  const Notifications& active = AppServiceField<NotificationService>()->ActiveNotifications();
  Ids heard;
  EventBus<ShowNotificationEvent>::Register({this, [&](const ShowNotificationEvent& event) {
                                               // The active set is already up to date when an event
                                               // arrives: a shown notification is in it, and a
                                               // hidden one is out.
                                               EXPECT_TRUE(active.contains(event.Notification));
                                               heard.push_back("+" + event.Notification.Id);
                                             }});
  EventBus<HideNotificationEvent>::Register({this, [&](const HideNotificationEvent& event) {
                                               EXPECT_FALSE(active.contains(event.Notification));
                                               heard.push_back("-" + event.Notification.Id);
                                             }});

  // The doubled "b" is announced once. The second call only changes the order and is silent; the
  // third adds "c" and drops "a", and the show comes before the hide.
  Report({"b", "a", "b"}, {"a"});
  Report({"a", "b"}, {"a"});
  Report({"b", "c"}, {"a"});

  EXPECT_EQ(heard, (Ids{"+b", "+a", "+a", "+c", "-a"}));
  // A notification is its flag together with its id, so hiding the fusable "a" leaves the unseen
  // "a" active.
  EXPECT_TRUE(active.contains({NotificationFlags::IsNew, "a"}));
}

TEST_F(NotificationTest, AnExactBadgeFollowsItsOwnIdAndAnAnyBadgeEveryId) {
  GameObject& exact = test::Spawn(R"({"extends": "templates/badge/fuse-item"})");
  GameObject& any = test::Spawn(R"({"extends": "templates/badge/any",
      "GeneralNotificationVisualizer": {"notificationFlags": ["CanFuse", "CanOpenChest"]}})");
  exact.GetComponent<NotificationVisualizer>()->SetId("mine");

  // Neither half of a match is enough for the exact badge: "other" has the right flag and "mine"
  // the right id, but no notification has both.
  Report({"other"}, {"mine"});
  EXPECT_FALSE(Shows(exact, "Marker"));
  EXPECT_TRUE(Shows(any, "Marker"));

  // The change happens while the badge is inactive, so it has to catch up with the active set when
  // it is switched on again.
  exact.SetActive(false);
  Report({"mine"}, {});
  exact.SetActive(true);
  EXPECT_TRUE(Shows(exact, "Marker"));

  exact.GetComponent<NotificationVisualizer>()->SetId("");
  EXPECT_FALSE(Shows(exact, "Marker"));
}

TEST_F(NotificationTest, APriorityBadgeShowsOneMarkerTheHighestOnceSorted) {
  GameObject& badge = test::Spawn(R"({"children": {"New": {}, "Fuse": {}},
      "PriorityNotificationVisualizerManager": {"flagAndPriorities": [
        {"flag": ["IsNew"], "priority": 1, "visual": "New"}, {"flag": ["CanFuse"], "priority": 5, "visual": "Fuse"}]}})");
  const auto shown = [&] { return std::pair(Shows(badge, "New"), Shows(badge, "Fuse")); };
  EXPECT_EQ(shown(), std::pair(false, false));

  // Both entries now match. At first the marker of the entry listed first wins, although its
  // priority is only 1.
  Report({"a"}, {"b"});
  EXPECT_EQ(shown(), std::pair(true, false));

  // Setting an id brings the priorities into effect, so 5 beats 1. No notification has this id,
  // yet a marker still shows: this badge does not filter by it.
  badge.GetComponent<NotificationVisualizer>()->SetId("neither");
  EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(NotificationTest, APriorityBadgeWithAnEntryThatNamesNoMarkerIsRefusedAtLoad) {
  // The regular expression has to match the whole message, hence the open end. The index counts
  // from 0, so [1] is the second entry, the one without a visual.
  EXPECT_THAT(
      [] {
        test::Spawn(R"({"children": {"New": {}}, "PriorityNotificationVisualizerManager": {"flagAndPriorities": [
        {"flag": ["IsNew"], "priority": 1, "visual": "New"}, {"flag": ["CanFuse"], "priority": 5}]}})");
      },
      testing::ThrowsMessage<ContentError>(testing::MatchesRegex(
          "templates/.*\\.json: PriorityNotificationVisualizerManager: flagAndPriorities\\[1\\] has no visual.*")));
}

}  // namespace
}  // namespace app
