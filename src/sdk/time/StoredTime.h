#pragma once

#include "sdk/Prelude.h"

/// Times that the game stored earlier, read against the trusted clock. A device clock that was set ahead when one was
/// stored and has been put back since leaves it in the future. Such a time counts as the moment the clock was first
/// seen behind it, and keeps counting as that moment until the clock passes it again. So nothing waits for a clock
/// that was once wrong, no countdown shows more than its own length, and what a day gave is not given again when the
/// clock goes back and forth over it.
namespace sdk::StoredTime {

/// The stored time itself, or the moment the clock was first seen behind it. Never after the clock's time.
DateTime Read(DateTime stored);

/// The UTC date that a stored day counts as.
inline DateTime Day(DateTime storedDay) { return Read(storedDay).Date(); }

/// The time since a stored moment, never below zero.
TimeSpan Since(DateTime stored);

/// Whether a period of `length` beginning on the day of `start` is a new one for what counts periods under `key`, whose
/// last period began on the day of `lastStart`, and if so counts its days. A new period begins after the day that the
/// last one counts as, on a day that no period counted before took in: a clock moved back and forth over days already
/// counted gives none of them again, while days it never reached count as they come. A `lastStart` of `DateTime()`
/// stands for none yet, which makes any period a new one; so does a `length` of no days.
bool CountNewPeriod(std::string_view key, DateTime lastStart, DateTime start, std::chrono::days length);

/// Whole seconds for a countdown: 0 when the time is up, and never beyond what an int holds.
int WholeSeconds(TimeSpan left);

}  // namespace sdk::StoredTime
