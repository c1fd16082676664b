/*
 * Checks the engine's base layer: object lifetime and memory, callbacks, coroutine tasks, dates,
 * name suggestions and JSON records. Counter serves the lifetime, callback and task tests as an
 * owner whose total or progress shows whether a call still reached it. Time moves only when a test
 * runs frames, so what is expected before and after a frame depends on the order of those calls.
 */
#include <gmock/gmock.h>

#include "support/Testing.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Bump() { ++total; }

  // The coroutine's frame holds its own copy of the pointer, so the use count tells whether that
  // frame still exists.
  Task<int> Later(std::shared_ptr<int> progress) {
    co_await Tasks::Delay(1.f);
    co_return ++*progress;
  }

  int total = 0;
};

TEST(Lifetime, RefsAndCallbacksEndWithTheirObjectButItsMemoryLastsTheFrame) {
  auto counter = MakeShared<Counter>();
  Counter* raw = counter.get();
  const Ref<Counter> ref = raw;
  const Callback<int> add{raw, &Counter::Add};
  add(2);

  counter.reset();
  // The owner is gone, so this call must do nothing: the total stays 2 and does not become 4.
  // Reading it through the raw pointer relies on the memory lasting until the frame ends.
  add(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(raw->total, 2);
  EXPECT_THROW(ref->Bump(), std::logic_error);

  // From here the raw pointer must not be read. A new Counter must neither revive the old
  // reference nor equal the old callback.
  test::RunFrames(1);
  Counter successor;
  EXPECT_FALSE(ref);
  EXPECT_NE(add, Callback<int>(&successor, &Counter::Add));
}

/// An object of some size and alignment, filled with a mark.
template <std::size_t Size, std::size_t Alignment = alignof(std::max_align_t)>
struct Marked : Object {
  explicit Marked(char mark) { bytes.fill(mark); }
  alignas(Alignment) std::array<char, Size> bytes;
};

/// Makes and frees objects of one kind in rounds, and checks at the end that each still holds the mark it was given.
template <class T>
void Churn(std::size_t count, std::size_t freeEvery) {
  std::vector<std::pair<std::unique_ptr<T>, char>> objects;
  for (std::size_t round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < count; ++i) {
      // Neighbouring marks differ by 7 within a round, so an object that wrote into the next one's
      // memory would show.
      const auto mark = static_cast<char>(objects.size() * 7 + round);
      objects.emplace_back(std::make_unique<T>(mark), mark);
    }
    // The start shifts with the round: with freeEvery 2, round 0 frees entries 0, 2, 4 and round 1
    // frees 1, 3, 5. Later rounds thus allocate among gaps left by earlier ones.
    for (std::size_t i = round; i < objects.size(); i += freeEvery) objects[i].first.reset();
    std::erase_if(objects, [](const auto& entry) { return !entry.first; });
  }
  for (const auto& [object, mark] : objects) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object.get()) % alignof(T), 0u);
    EXPECT_TRUE(std::ranges::all_of(object->bytes, [&](char byte) { return byte == mark; }));
  }
}

TEST(Lifetime, ObjectsMadeAndFreedInAnyOrderKeepTheirAlignmentAndNeverShareMemory) {
  Churn<Marked<8>>(3000, 2);
  Churn<Marked<100, 64>>(3000, 3);
  Churn<Marked<9000>>(30, 2);
}

TEST(Callback, IsEqualByOwnerAndMethodAndMayReplaceItself) {
  Counter a;
  Counter b;
  EXPECT_EQ(Callback<int>(&a, &Counter::Add), Callback<int>(&a, &Counter::Add));
  EXPECT_NE(Callback<int>(&a, &Counter::Add), Callback<int>(&b, &Counter::Add));
  EXPECT_NE(Callback<int>(&a, &Counter::Add), Callback<int>(&a, &Counter::Bump));

  Callback<> callback;
  // The callable clears the callback that is running it and then reads its own capture, so it has
  // to stay alive until the call returns. The text is long enough to need heap memory, which makes
  // an early release easier to notice.
  callback = {&a, [&, text = std::string(100, 'x')] {
                callback = nullptr;
                a.total = static_cast<int>(text.size());
              }};
  callback();
  EXPECT_EQ(a.total, 100);
}

TEST(Task, IsDroppedWithItsOwnerAndItsWaiterIsCancelled) {
  const auto progress = std::make_shared<int>(0);
  auto doomed = MakeShared<Counter>();
  Counter survivor;
  const Task<int> dropped = doomed->Later(progress);
  const Task<int> kept = survivor.Later(progress);

  doomed.reset();
  test::RunSeconds(1.1f);
  EXPECT_EQ(kept.Result(), 1);
  EXPECT_THROW(dropped.Result(), TaskCancelled);
  // Only the test's own pointer is left: the dropped coroutine's frame was destroyed without being
  // resumed, and the finished one let go of its copy too.
  EXPECT_EQ(progress.use_count(), 1);
}

TEST(Task, WaitsOnTheRightClockAndLogsWhatNobodyAwaits) {
  CancellationSource cancellation;
  // At scale 0 the scaled delay never advances, while the unscaled delay and the frame wait still
  // complete.
  Time::SetScale(0.f);
  const Task<> scaled = Tasks::Delay(0.1f, cancellation.Token());
  const Task<> all = Tasks::WhenAll({Tasks::DelayUnscaled(0.1f), Tasks::NextFrame()});
  test::RunSeconds(0.2f);
  EXPECT_TRUE(all.IsDone());
  EXPECT_FALSE(scaled.IsDone());

  cancellation.Cancel();
  // The returned task is discarded at once, so nobody can receive the exception; it must end up in
  // the error log, which TakeErrors reads below.
  []() -> Task<> {
    co_await Tasks::NextFrame();
    throw std::runtime_error("lost");
  }();
  test::RunFrames(1);
  EXPECT_THROW(scaled.Result(), TaskCancelled);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("lost")));

  // A worker thread finishes at no predictable frame, so the loop runs frames until the job is
  // done.
  const Task<int> job = Tasks::RunOnWorker<int>([] { return 7; });
  while (!job.IsDone()) test::RunFrames(1);
  EXPECT_EQ(job.Result(), 7);
}

TEST(DateTime, ReadsIsoTextAndRefusesTheRest) {
  // A missing time is midnight and a missing offset UTC. An offset is subtracted: 01:30 at +02:00
  // is 23:30 of the day before, here also in the year before.
  const std::pair<const char*, const char*> cases[] = {
      {"0001-01-01", "0001-01-01T00:00:00.0000000Z"},
      {"2024-02-29T23:59:59.1234567Z", "2024-02-29T23:59:59.1234567Z"},
      {"2026-01-01T01:30+02:00", "2025-12-31T23:30:00.0000000Z"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), expected);
  // 2026 is no leap year, hour 24 is refused, and so is text left over after a valid date.
  for (const char* text : {"", "2026-02-29", "2026-01-01T24:00", "2026-01-01x"}) EXPECT_FALSE(DateTime::Parse(text));
  // The default value is the earliest date; going below it stays there and does not wrap.
  EXPECT_EQ(DateTime() - std::chrono::days{1}, DateTime());
}

TEST(Names, TheNearestToASlipIsWhatItWasMeantAsAndNeverItself) {
  // A swap of neighbours, as a letter dropped or changed, is one slip and ranks before names two edits off.
  EXPECT_THAT(Nearest("haed", {"Card", "HUD", "Hall", "head", "body"}), ElementsAre("head", "Card", "HUD"));
  EXPECT_THAT(Nearest("SCROLL_HAMER", {"SCROLL_HAMER", "WOOD", "SCROLL_HAMMER"}), ElementsAre("SCROLL_HAMMER"));
  // A name that differs only in case is still offered, and first; only the exact same spelling
  // counts as the name itself.
  EXPECT_THAT(Nearest("Body", {"body", "bdoy", "Bod"}), ElementsAre("body", "bdoy", "Bod"));
}

enum class Mood : std::uint8_t { Calm, Angry = 4, Wild = 128 };

struct Record {
  int count = 3;
  float share = 0.1f;
  Mood mood = Mood::Angry;
  std::vector<std::string> names;

  FIELDS(count, share, mood, names)
};

TEST(Records, AreCompactAndForgiveMissingAndUnknownMembers) {
  // Enums are written as numbers but, as below, can also be read by name. The float is written in
  // its short form, 0.1, without the digits of its binary value.
  EXPECT_EQ(ToJson(Record{.names = {"a\"b"}}).Dump(), R"({"count":3,"share":0.1,"mood":4,"names":["a\"b"]})");

  const auto record = FromJson<Record>(Json::Parse(R"({"share": 2, "mood": "Wild", "extra": 1})"));
  EXPECT_EQ(record.count, 3);
  EXPECT_EQ(record.share, 2.f);
  EXPECT_EQ(EnumName(record.mood), "Wild");
  EXPECT_THAT(EnumValues<Mood>(), ElementsAre(Mood::Calm, Mood::Angry, Mood::Wild));
  // In turn: a number too large for int, a wrong type, an unclosed array and an empty text.
  for (const char* text : {R"({"count": 99999999999})", R"({"names": 1})", "[", ""}) {
    EXPECT_THROW(FromJson<Record>(Json::Parse(text)), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace engine
