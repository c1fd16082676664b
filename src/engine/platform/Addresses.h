#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"

namespace engine {

/// An http or https address, "https://host/path": what a browser or a web request is given. It reads like any text,
/// and content must write it so; one without its scheme is no address, and opens nothing.
struct WebAddress : std::string {
  using std::string::string;
  WebAddress(std::string address) : std::string(std::move(address)) {}
};

/// A machine's bare name on the network, "0.pool.ntp.org": letters, digits, '-' and '.', with no scheme or path; it may
/// end in a port, "127.0.0.1:1230".
struct HostName : std::string {
  using std::string::string;
  HostName(std::string host) : std::string(std::move(host)) {}
};

/// Whether `url` begins with http:// or https://, has something after it, and holds no control character.
inline bool IsWebAddress(std::string_view url) {
  const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char character) { return character < ' '; });
  const std::string_view rest = url.starts_with("https://")  ? url.substr(8)
                                : url.starts_with("http://") ? url.substr(7)
                                                             : std::string_view();
  return !rest.empty() && !hasControlCharacter;
}

inline bool IsHostName(std::string_view host) {
  const auto isDigit = [](unsigned char character) { return character >= '0' && character <= '9'; };
  const auto isPart = [&](unsigned char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') || isDigit(character) ||
           character == '-' || character == '.';
  };
  const std::size_t colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  const std::string_view port = colon == std::string_view::npos ? "0" : host.substr(colon + 1);
  return !name.empty() && name.front() != '.' && name.front() != '-' && std::ranges::all_of(name, isPart) &&
         !port.empty() && std::ranges::all_of(port, isDigit);
}

}  // namespace engine

template <>
struct engine::Codec<engine::WebAddress> {
  static void Read(engine::WebAddress& value, const Json& json, Reader&) {
    value = json.AsString();
    if (value.empty()) throw ContentError("required, but empty");  // as for a field that content must give
    if (!engine::IsWebAddress(value)) {
      throw ContentError(fmt::format(R"("{}" is no web address; one begins with https:// or http://, such as )"
                                     R"("https://tolvenmark.example/rate")",
                                     value.substr(0, 60)));
    }
  }
  static Json Write(const engine::WebAddress& value) { return static_cast<const std::string&>(value); }
};

template <>
struct engine::Codec<engine::HostName> {
  static void Read(engine::HostName& value, const Json& json, Reader&) {
    value = json.AsString();
    if (!engine::IsHostName(value)) {
      throw ContentError(fmt::format(R"("{}" is no host name; one is bare, with no scheme or path, such as )"
                                     R"("0.pool.ntp.org")",
                                     value.substr(0, 60)));
    }
  }
  static Json Write(const engine::HostName& value) { return static_cast<const std::string&>(value); }
};
