/*
 * Implements the tween and sequence handles as edits of the timeline that the pool finds for them.
 * Nearly all setters go through `Edit`, which does nothing when the timeline is gone and returns
 * the handle for chaining. Playback calls set the direction and playing flags or call `Seek`,
 * while the sequence methods work out a start time and pass it to `Place`. `Place` takes over the
 * child, stretches the sequence and keeps its entries sorted.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

Timeline* Find(Tween tween) { return TweenPool::Instance().Find(tween); }

/// Applies a change to a tween that still exists, and hands the handle back for the next call of a chain.
template <class Handle>
Handle Edit(Handle tween, auto change) {
  if (Timeline* timeline = Find(tween)) change(*timeline);
  return tween;
}

// Marking the start as known keeps `ResolveValues` from reading it later. The value is shown at
// once, before the first update. Sequences have no property and are left alone.
Tween StartFrom(Tween tween, auto chooseStart) {
  return Edit(tween, [&](Timeline& timeline) {
    if (!timeline.property || timeline.IsOrphan()) return;
    chooseStart(timeline);
    timeline.hasStartValue = true;
    timeline.property->Set(TweenValue(timeline.start));
  });
}

void Place(Timeline& sequence, Timeline::Entry entry) {
  double length = 0.0;
  if (Timeline* child = Find(entry.tween)) {
    // A tween can have only one parent, and a sequence cannot contain itself.
    if (child->nested || child == &sequence) return;
    child->nested = true;
    // An endless child would make the sequence infinitely long, so -1 becomes 1.
    child->loops = std::max(child->loops, 1);
    // The sequence needs the length now, but the start is read when the child begins, like any other's.
    if (!child->IsOrphan()) child->ResolveSpeed();
    length = child->delay + child->FullDuration();
  } else if (!entry.callback) {
    return;
  }

  // The sequence only ever grows: with a duration of 3, a tween of 1 second at 1 leaves it at 3,
  // and one of 2 seconds at 2.5 makes it 4.5.
  sequence.duration = std::max(sequence.duration, static_cast<float>(entry.start + length));
  std::vector<Timeline::Entry>& entries = sequence.Extra().entries;
  // The upper bound puts an entry behind those with the same start, so they run in the order they
  // were added.
  const auto place = std::ranges::upper_bound(entries, entry.start, {}, &Timeline::Entry::start);
  entries.insert(place, std::move(entry));
}

/// The end of the sequence, which becomes the time that later joins start at.
double BeginAppend(Timeline& sequence) { return sequence.Extra().joinTime = sequence.duration; }

}  // namespace

void Codec<TweenValue>::Read(TweenValue& value, const Json& json, Reader& reader) {
  // The type of the argument picks the codec. A number fills all four parts, while a vector leaves
  // the last two at 0.
  const auto read = [&](auto typed) {
    Codec<decltype(typed)>::Read(typed, json, reader);
    value = typed;
  };
  if (json.IsNumber()) {
    read(0.f);
  } else if (json.IsString()) {
    read(Color());
  } else {
    read(Vec2());
  }
}

Tween Tween::SetEase(Curve ease) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.ease = std::move(ease); });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Edit(*this, [&](Timeline& timeline) {
    // Zero loops would have no length, so it counts as one. Any negative count is endless.
    timeline.loops = count == 0 ? 1 : count;
    timeline.loopType = type;
  });
}

Tween Tween::SetId(std::string id) const {
  // This makes the extras, as the link and the callbacks do, and a tween that has them takes the
  // full `Seek` on each update.
  return Edit(*this, [&](Timeline& timeline) { timeline.Extra().id = std::move(id); });
}

Tween Tween::SetLink(Ref<Object> object) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.Extra().link = object; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.autoKill = autoKill; });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.unscaled = unscaled; });
}

Tween Tween::Relative(bool relative) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.relative = relative; });
}

Tween Tween::SpeedBased() const {
  return Edit(*this, [](Timeline& timeline) { timeline.speedBased = true; });
}

Tween Tween::From() const {
  return StartFrom(*this, [](Timeline& timeline) {
    const glm::vec4 present = timeline.property->Get().parts;
    // With a present value of 10 and an end of 3, it runs from 3 to 10, or from 13 to 10 if
    // relative. The start must be taken before `end` is overwritten, and `end` is absolute
    // afterwards.
    timeline.start = timeline.relative ? present + timeline.end : timeline.end;
    timeline.end = present;
    timeline.relative = false;
  });
}

Tween Tween::From(TweenValue start) const {
  // A relative end stays an offset, now from this start: 2 with an offset of 3 runs to 5.
  return StartFrom(*this, [&](Timeline& timeline) { timeline.start = start.parts; });
}

Tween Tween::OnStart(Callback<> callback) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.Extra().onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.Extra().onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.Extra().onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback<> callback) const {
  return Edit(*this, [&](Timeline& timeline) { timeline.Extra().onKill = std::move(callback); });
}

void Tween::Kill(bool complete) const {
  // A callback may assign another tween to this very handle.
  const Tween self = *this;
  if (complete) self.Complete();
  Edit(self, [](Timeline& timeline) { timeline.Kill(); });
}

void Tween::Complete() const {
  Edit(*this, [](Timeline& timeline) {
    if (timeline.loops < 0) return;
    // Skipping concerns only callbacks placed in a sequence; the tween's own still run. A tween
    // that has not begun reads its start value here first.
    timeline.Seek(Timeline::End, Timeline::Callbacks::Skip);
    // Otherwise its sequence would pull it back at the next update.
    if (timeline.nested && timeline.autoKill) timeline.Kill();
  });
}

void Tween::Pause() const {
  Edit(*this, [](Timeline& timeline) { timeline.playing = false; });
}

void Tween::Play() const {
  // A completed tween has nothing left to play forwards, but can still run backwards.
  Edit(*this, [](Timeline& timeline) { timeline.playing = timeline.backwards || !timeline.completed; });
}

void Tween::PlayForward() const {
  Edit(*this, [](Timeline& timeline) {
    timeline.backwards = false;
    timeline.playing = !timeline.completed;
  });
}

void Tween::PlayBackwards() const {
  Edit(*this, [](Timeline& timeline) {
    timeline.backwards = true;
    timeline.playing = true;
  });
}

void Tween::Rewind() const {
  Edit(*this, [](Timeline& timeline) {
    timeline.playing = false;
    // `started` stays set, so a later run keeps the same start value and does not call `onStart`
    // again. A tween that never began writes nothing to its target.
    timeline.Seek(Timeline::Before, Timeline::Callbacks::Skip);
  });
}

void Tween::Restart() const {
  // A callback during the rewind may assign another tween to this handle. The rewind also clears
  // `completed`, without which `PlayForward` would not play.
  const Tween self = *this;
  self.Rewind();
  self.PlayForward();
}

void Tween::Goto(float seconds) const {
  Edit(*this,
       [&](Timeline& timeline) { timeline.Seek(timeline.delay + std::max(seconds, 0.f), Timeline::Callbacks::Skip); });
}

bool Tween::IsActive() const {
  const Timeline* timeline = Find(*this);
  return timeline && !timeline->IsOrphan();
}

// `IsActive` is tested first, so the second lookup finds a timeline; the getters below rely on the
// same order.
bool Tween::IsPlaying() const { return IsActive() && Find(*this)->playing; }

bool Tween::IsComplete() const { return IsActive() && Find(*this)->completed; }

float Tween::Duration() const { return IsActive() ? Find(*this)->duration : 0.f; }

float Tween::FullDuration() const { return IsActive() ? static_cast<float>(Find(*this)->FullDuration()) : 0.f; }

std::string Tween::Id() const { return IsActive() ? Find(*this)->Extra().id : std::string(); }

Task<bool> Tween::Finished() const {
  TaskSource<bool> source;
  // The waiting source is completed by `Finish` or `Kill`. Otherwise the answer is known now: true
  // for a completed tween that is kept, false for one that is gone.
  if (IsActive() && !IsComplete())
    Find(*this)->Extra().waiters.push_back(source);
  else
    source.Complete(IsComplete());
  return source.GetTask();
}

Sequence Sequence::Append(Tween tween) const {
  return Edit(*this, [&](Timeline& sequence) {
    // The handle is tested before `BeginAppend`, so a dead one does not move the time for later
    // joins.
    if (tween) Place(sequence, {.start = BeginAppend(sequence), .tween = tween});
  });
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
  return Edit(*this,
              [&](Timeline& sequence) { Place(sequence, {.start = BeginAppend(sequence), .callback = callback}); });
}

Sequence Sequence::AppendInterval(float seconds) const {
  return Edit(*this, [&](Timeline& sequence) {
    // Joins after an interval start with the gap: from a duration of 2, an interval of 1 puts
    // joins at 2 and the next append at 3.
    BeginAppend(sequence);
    sequence.duration += std::max(seconds, 0.f);
  });
}

Sequence Sequence::Join(Tween tween) const {
  // The join time stays put, so several joins start together. A longer one pushes back the next
  // append.
  return Edit(*this,
              [&](Timeline& sequence) { Place(sequence, {.start = sequence.Extra().joinTime, .tween = tween}); });
}

Sequence Sequence::JoinCallback(Callback<> callback) const {
  return Edit(*this,
              [&](Timeline& sequence) { Place(sequence, {.start = sequence.Extra().joinTime, .callback = callback}); });
}

Sequence Sequence::Insert(float time, Tween tween) const {
  // A negative time counts as 0, and the join time is left as it was.
  return Edit(*this, [&](Timeline& sequence) { Place(sequence, {.start = std::max(time, 0.f), .tween = tween}); });
}

Sequence Sequence::InsertCallback(float time, Callback<> callback) const {
  return Edit(*this,
              [&](Timeline& sequence) { Place(sequence, {.start = std::max(time, 0.f), .callback = callback}); });
}

}  // namespace engine
