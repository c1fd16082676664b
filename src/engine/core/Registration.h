#pragma once

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

/// Evaluates an expression before main, so that a file can announce what it holds and no central list is needed.
#define RUN_AT_START(...) [[maybe_unused]] static const bool ENGINE_JOIN(ranAtLine, __LINE__) = ((__VA_ARGS__), true)
