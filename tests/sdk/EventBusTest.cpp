/*
 * Pins down in which order an event bus calls its handlers, how often, and when it stops calling
 * them. Each Listener adds its letter to the string that a Ping points to, so Raise returns the
 * calls as text, such as "ABCD". The bus is reached through static functions and outlives each
 * test, so listeners have to leave or be destroyed before the next test counts calls.
 */
#include <gmock/gmock.h>

#include "sdk/events/EventBus.h"
#include "sdk/events/EventBusUtil.h"
#include "support/Testing.h"

namespace sdk {
namespace {

// Handlers get the event as const, so it carries a pointer through which they can still write.
struct Ping {
  std::string* heard = nullptr;
};

struct Listener : Object {
  explicit Listener(char letter) : letter(letter) {}
  void Join() { EventBus<Ping>::Register({this, &Listener::Hear}); }
  // A handler built anew from the same object and method equals the registered one, so none has to
  // be kept for leaving.
  void Leave() { EventBus<Ping>::Deregister({this, &Listener::Hear}); }

  void Hear(const Ping& ping) {
    *ping.heard += letter;
    // The action is taken out before it runs. It may raise a Ping itself, and would otherwise be
    // called again from within, without end.
    if (const auto action = std::exchange(onNextPing, {})) action(ping);
  }

  char letter;
  std::function<void(const Ping&)> onNextPing;
};

std::string Raise() {
  std::string heard;
  EventBus<Ping>::Raise({&heard});
  return heard;
}

TEST(EventBus, NewHandlersTakeThePlaceVacatedLast) {
  Listener a('A'), b('B'), c('C'), d('D'), e('E'), f('F');
  for (Listener* listener : {&a, &b, &c, &d}) listener->Join();
  EXPECT_EQ(Raise(), "ABCD");
  b.Leave();
  d.Leave();
  e.Join();
  f.Join();
  a.Leave();
  a.Join();
  c.Join();
  // B and D leave gaps in A_C_. E takes the one vacated last, D's, and F takes B's, which gives
  // AFCE. A leaves and gets its own place back, and C's second registration finds no gap and goes
  // to the end.
  EXPECT_EQ(Raise(), "AFCEC");

  b.Leave();
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("it was not registered!")));
}

TEST(EventBus, ARaiseKeepsToTheHandlersItBeganWithExceptDestroyedOnes) {
  Listener a('A'), b('B'), x('X');
  auto c = MakeShared<Listener>('C');
  for (Listener* listener : {&a, &b, c.get()}) listener->Join();
  a.onNextPing = [&](const Ping& ping) {
    b.Leave();
    x.Join();
    c.reset();
    *ping.heard += '(' + Raise() + ')';
  };
  // The inner raise sees the changed bus, A and X. The outer one keeps to the list it began with:
  // it still calls B, which has left, leaves out X, which is new, and skips C, which is destroyed.
  EXPECT_EQ(Raise(), "A(AX)B");

  a.onNextPing = [](const Ping&) { throw std::runtime_error("failed"); };
  EXPECT_THROW(Raise(), std::runtime_error);
  // The exception leaves the bus usable, and the action that threw was already taken out of the
  // listener.
  EXPECT_EQ(Raise(), "AX");
}

TEST(EventBus, EachRegistrationIsOneCallAndEachDeregistrationTakesBackOne) {
  Listener a('A'), b('B');
  a.Join();
  a.Join();
  EXPECT_EQ(Raise(), "AA");
  a.Leave();
  a.Leave();
  b.Join();
  b.Leave();
  EXPECT_EQ(Raise(), "A");
  EXPECT_TRUE(test::TakeErrors().empty());

  a.Leave();
  EXPECT_EQ(Raise(), "");
  b.Join();
  a.Join();
  EXPECT_EQ(Raise(), "BA");
  a.Leave();
  b.Leave();

  int calls = 0;
  const auto count = EventBus<Ping>::Handler::Unowned([&calls] { ++calls; });
  EventBus<Ping>::Register(count);
  // This lambda reads the same but is a different handler, so nothing is taken back and an error
  // is logged. Only count itself, or a copy, can undo its registration.
  EventBus<Ping>::Deregister(EventBus<Ping>::Handler::Unowned([&calls] { ++calls; }));
  EXPECT_EQ(Raise(), "");
  EXPECT_EQ(calls, 1);
  EventBus<Ping>::Deregister(count);
  Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("it was not registered!")));
}

TEST(EventBus, AHandlerOfADestroyedObjectIsNeitherCalledNorEqualToOneOfItsSuccessor) {
  std::optional<Listener> listener(std::in_place, 'A');
  listener->Join();
  const Listener* address = &*listener;
  listener.reset();
  listener.emplace('B');
  // The test means something only if the new listener stands where the old one stood; an address
  // alone then can't tell them apart.
  ASSERT_EQ(&*listener, address);
  EXPECT_EQ(Raise(), "");

  listener->Leave();
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("it was not registered!")));
  listener->Join();
  EXPECT_EQ(Raise(), "B");
  listener->Leave();
}

TEST(EventBusUtil, ListsNoEventTypeAndAResetLeavesEveryBusAsItWas) {
  EXPECT_TRUE(EventBusUtil::EventTypes().empty());
  EXPECT_TRUE(EventBusUtil::EventBusTypes().empty());

  std::vector<std::string> lines;
  Listener a('A');
  // The handler belongs to a, which is declared after lines and so is destroyed before the vector
  // it writes to.
  Log::Written().Add({&a, [&lines](LogLevel level, const std::string& text) {
                        lines.push_back(level == LogLevel::Info ? text : "not information: " + text);
                      }});
  a.Join();
  EventBusUtil::ClearAllBuses();
  // Clearing takes no handler away: the listener still hears the event, and the log line is the
  // one visible effect.
  EXPECT_EQ(Raise(), "A");
  a.Leave();
  EXPECT_THAT(lines, testing::ElementsAre("Clearing all buses..."));
}

}  // namespace
}  // namespace sdk
