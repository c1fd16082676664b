/*
 * Turns a sender and its parts into one line and hands it to the engine's log, loudly or quietly
 * by one switch shared by the whole process.
 */
#include "sdk/logger/Logger.h"

#include "sdk/extensions/Helpers.h"

namespace sdk {
namespace {

bool printing = false;

}  // namespace

std::string Logger::Sender::Name() const {
  std::string name = _type ? TypeName(*_type) : std::string(_tag);
  // Casting a null object gives null, so a tag, or a type that is no Object, keeps the name from
  // above.
  if (const auto* component = dynamic_cast<const Component*>(_object)) name = component->Name();
  if (const auto* object = dynamic_cast<const GameObject*>(_object)) name = object->Name();
  if (const auto* asset = dynamic_cast<const Asset*>(_object)) name = asset->Name();
  return ClampFromLeftUntil(name, "(");
}

void Logger::SetPrinting(bool isPrinting) { printing = isPrinting; }

bool Logger::IsPrinting() { return printing; }

void Logger::DoLog(LogLevel level, std::string_view prefix, const Sender& sender,
                   std::initializer_list<std::string> parts) {
  const std::string text = fmt::format("{}[{}]: {}\n ", prefix, sender.Name(), fmt::join(parts, "; "));
  if (printing) {
    engine::Log::Write(level, text);
  } else {
    engine::Log::WriteQuietly(level, text);
  }
}

}  // namespace sdk
