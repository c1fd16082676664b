#pragma once

#include "sdk/Prelude.h"

/// The diagnostics of the SDK and the game: a sender, then any number of parts that fmt can print. Lines are printed
/// only while the developer cheats are on; the engine's log listeners hear of warnings and errors regardless.
namespace sdk::Logger {

inline constexpr std::string_view ErrorPrefix = "<!>";
inline constexpr std::string_view WarningPrefix = "\u26A0\uFE0F";
inline constexpr std::string_view SuccessPrefix = "\u263B";
inline constexpr std::string_view TemporaryPrefix = "\U0001F9F9";

/// Who speaks: a tag such as "SaveService", or `this`.
class Sender {
 public:
  Sender(std::nullptr_t) {}
  Sender(const char* tag) : _tag(tag) {}
  Sender(std::string_view tag) : _tag(tag) {}
  Sender(const std::string& tag) : _tag(tag) {}

  template <class T>
  Sender(const T* sender) : _type(sender ? &typeid(*sender) : nullptr) {
    if constexpr (std::is_convertible_v<const T*, const Object*>) _object = sender;
  }

  /// A scene object's or an asset's own name, or else the tag or the class's name; without any bracketed suffix.
  std::string Name() const;

 private:
  std::string_view _tag = "Null Object";
  const Object* _object = nullptr;
  const std::type_info* _type = nullptr;
};

/// The SDK's core switches printing on once it has started with cheats.
void SetPrinting(bool isPrinting);
bool IsPrinting();

void DoLog(LogLevel level, std::string_view prefix, const Sender& sender, std::initializer_list<std::string> parts);

void Log(const Sender& sender, const auto&... parts) {
  if (IsPrinting()) DoLog(LogLevel::Info, "", sender, {fmt::to_string(parts)...});
}

void TempLog(const Sender& sender, const auto&... parts) {
  if (IsPrinting()) DoLog(LogLevel::Info, TemporaryPrefix, sender, {fmt::to_string(parts)...});
}

void LogSuccess(const Sender& sender, const auto&... parts) {
  if (IsPrinting()) DoLog(LogLevel::Info, SuccessPrefix, sender, {fmt::to_string(parts)...});
}

void LogWarning(const Sender& sender, const auto&... parts) {
  DoLog(LogLevel::Warning, WarningPrefix, sender, {fmt::to_string(parts)...});
}

void LogError(const Sender& sender, const auto&... parts) {
  DoLog(LogLevel::Error, ErrorPrefix, sender, {fmt::to_string(parts)...});
}

void ConditionalLog(const Sender& sender, bool prerequisite, const auto&... parts) {
  if (prerequisite) Logger::Log(sender, parts...);
}

}  // namespace sdk::Logger
