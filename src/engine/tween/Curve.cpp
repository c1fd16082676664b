/*
 * Reads curves from content, builds their knots and evaluates them. Reading turns a string into an
 * ease, a number into a constant and an array into keys, which must be in order of time. The
 * constructor works out a slope for each knot once, and EvaluateKeys later blends between two
 * neighbouring knots with those slopes or with the ease of the later one.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Two keys at one time have no slope between them, so a jump counts as flat instead of dividing by
// zero.
float Secant(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.f;
}

/// The harmonic mean of the two secants, flat at a peak or a valley, which keeps the line between its keys.
float SlopeBetween(float before, float after) {
  // Secants of 1 and 3 give 1.5, nearer the gentler one. A product above zero means both have the
  // same sign, so the sum cannot be zero.
  return before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
}

Ease ReadEase(const Json& json, Reader& reader) {
  Ease ease{};
  Codec<Ease>::Read(ease, json, reader);
  // InOutBounce is the last entry in the table of shapes, and a larger value would index past its
  // end.
  if (ease > Ease::InOutBounce) throw ContentError(json.Dump() + " is no ease");
  return ease;
}

Curve::Key ReadKey(const Json& json, Reader& reader) {
  const Json::Array& parts = json.AsArray();
  if (parts.size() != 2 && parts.size() != 3) {
    throw ContentError("expected [time, value] or [time, value, ease], found " + json.Dump());
  }
  Curve::Key key{parts[0].AsFloat(), parts[1].AsFloat()};
  // A curve runs over 0..1 of what it eases, a clip or a tween, so a key outside it is never reached.
  if (!(key.time >= 0.f && key.time <= 1.f)) {
    reader.ReadPart("0", parts[0], [&] {
      throw ContentError(OutOfBounds(key.time, 0, 1) + "; a key's time is a share of the whole, not seconds");
    });
  }
  if (parts.size() == 3) key.ease = ReadEase(parts[2], reader);
  return key;
}

std::vector<Curve::Key> ReadKeys(const Json::Array& items, Reader& reader) {
  if (items.empty()) throw ContentError("a curve needs at least one key");

  // The first item decides how the whole array is read.
  const bool isSpreadEvenly = items.front().IsNumber();
  // `[0, 1.2, 1]` has 2 steps and gets the times 0, 0.5 and 1. The floor of 1 lets a single value
  // sit at time 0 without a division by zero.
  const float steps = std::max(static_cast<float>(items.size() - 1), 1.f);
  std::vector<Curve::Key> keys;
  for (const Json& item : items) {
    const float evenTime = static_cast<float>(keys.size()) / steps;
    if (isSpreadEvenly) {
      keys.push_back({evenTime, item.AsFloat()});
    } else {
      reader.ReadPart(std::to_string(keys.size()), item, [&] { keys.push_back(ReadKey(item, reader)); });
    }
  }
  // Equal times pass, since two keys at one time make a jump.
  if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) throw ContentError("the keys are not in order of time");
  return keys;
}

}  // namespace

void Codec<Curve>::Read(Curve& curve, const Json& json, Reader& reader) {
  if (json.IsString()) {
    curve = ReadEase(json, reader);
  } else if (json.IsNumber()) {
    curve = Curve::Constant(json.AsFloat());
  } else {
    curve = Curve(ReadKeys(json.AsArray(), reader));
  }
}

Curve::Curve(std::span<const Key> keys) {
  if (keys.empty()) return;

  std::vector<Knot> knots;
  for (const Key& key : keys) knots.push_back({key});

  const std::size_t last = keys.size() - 1;
  for (std::size_t i = 1; i < last; ++i)
    knots[i].slope = SlopeBetween(Secant(keys[i - 1], keys[i]), Secant(keys[i], keys[i + 1]));

  if (last > 0) {
    const float opening = Secant(keys[0], keys[1]);
    const float closing = Secant(keys[last - 1], keys[last]);
    // A curve that ends where it began is usually looped, so its two ends share one slope.
    const bool closed = keys.front().value == keys.back().value;
    // The last stretch comes before the first one in a loop, so the join is treated like an inner
    // key.
    knots.front().slope = closed ? SlopeBetween(closing, opening) : opening;
    knots.back().slope = closed ? SlopeBetween(closing, opening) : closing;
  }
  _knots = std::make_shared<const std::vector<Knot>>(std::move(knots));
}

// Three swings put keys at 1/6, 1/2 and 1, with values 1, -2/3 of the elasticity and 0. At least
// two are needed, because the last swing always ends on 0 and a lone one would never leave it.
Curve Curve::Punch(int swings, float elasticity) {
  swings = std::max(swings, 2);
  const float count = static_cast<float>(swings);

  std::vector<Key> keys{{0.f, 0.f}};
  for (int swing = 0; swing < swings; ++swing) {
    const float index = static_cast<float>(swing);
    // Each swing takes a little longer than the one before.
    const float time = (index + 1.f) * (index + 2.f) / (count * (count + 1.f));
    const float direction = swing % 2 == 0 ? 1.f : -std::clamp(elasticity, 0.f, 1.f);
    const float reach = swing + 1 < swings ? 1.f - index / count : 0.f;
    keys.push_back({time, direction * reach, Ease::OutQuad});
  }
  return Curve(keys);
}

float Curve::EvaluateKeys(float time) const {
  const std::vector<Knot>& knots = *_knots;
  // Written as a negation so that a NaN time also ends here. Past both checks, a later knot exists
  // and has one before it.
  if (!(time < knots.back().time)) return knots.back().value;
  if (time < knots.front().time) return knots.front().value;

  // The strict comparison makes the span above zero, and at a jump it starts from the later of the
  // two keys.
  const auto next = std::ranges::find_if(knots, [time](const Knot& knot) { return knot.time > time; });
  const Knot& to = *next;
  const Knot& from = *std::prev(next);
  const float span = to.time - from.time;
  const float rise = to.value - from.value;
  const float t = (time - from.time) / span;
  if (to.ease) return from.value + rise * engine::Evaluate(*to.ease, t);

  const float rest = 1.f - t;
  // A cubic Hermite blend; the span turns slopes per unit of time into slopes per stretch. From 0
  // to 1 over a span of 1 with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight
  // line.
  return from.value + rise * t * t * (3.f - 2.f * t) + span * t * rest * (from.slope * rest - to.slope * t);
}

}  // namespace engine
