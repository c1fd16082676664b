#pragma once

#include <cstdint>

/// The frame's time, in seconds. "Scaled" time runs at Scale() times real time and stands still in a pause.
namespace engine::Time {

/// The scaled length of this frame, or of the fixed step while one runs.
float Delta();
float UnscaledDelta();

/// Scaled and unscaled time since the start.
double Now();
double UnscaledNow();

std::uint64_t FrameCount();

float Scale();
void SetScale(float scale);

float FixedDelta();
void SetFixedDelta(float seconds);

/// How far this frame lies between the last fixed step and the next, 0..1.
float FixedFraction();

/// For the loop: starts a frame, then gives true once for each fixed step that is due.
void BeginFrame(float realSeconds);
bool NextFixedStep();

}  // namespace engine::Time
