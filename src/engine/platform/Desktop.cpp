/*
 * Desktop services: opening web addresses, finding the folder for user data, and showing messages
 * on standard error and, with a visible window, in a box.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Window.h"

namespace engine::Desktop {
namespace {

// While this is empty, OpenUrl goes to SDL.
std::function<bool(const std::string&)> urlOpener;

std::filesystem::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset variable gives an empty path, which is not absolute, so UserDataFolder moves on to
  // its next choice.
  return value ? value : "";
}

}  // namespace

bool OpenUrl(std::string_view url) {
  // Checked ahead of both ways of opening, so a custom opener gets no other kind of text either.
  if (!IsWebAddress(url)) {
    Log::Warning("Not a web address, so not opened: {}", url);
    return false;
  }
  // A string_view need not end in a null character, which SDL's C interface requires.
  const std::string address(url);
  return urlOpener ? urlOpener(address) : SDL_OpenURL(address.c_str()) == 0;
}

void SetUrlOpener(std::function<bool(const std::string& url)> opener) { urlOpener = std::move(opener); }

std::filesystem::path UserDataFolder(std::string_view name) {
  // A relative path is passed over, as it would depend on the working directory. With only
  // HOME=/home/me, the result is /home/me/.local/share/ and the name.
  if (const std::filesystem::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
    return data / name;
  }
  if (const std::filesystem::path home = PathFromEnvironment("HOME"); home.is_absolute()) {
    return home / ".local" / "share" / name;
  }
  throw std::runtime_error("There is no home folder to keep the save in; name a folder with --data-dir");
}

void ShowMessage(const std::string& message) {
  // Unlike fmt's, this print can't throw: standard error may be a file on the disk that has just filled up.
  std::fprintf(stderr, "%s\n", message.c_str());
  const Window* window = Window::Current();
  // The box waits for a click, which nobody could give to an offscreen window.
  if (window && !window->IsOffscreen()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(window->Handle()),
                             MessageBoxText(message).c_str(), window->Handle());
  }
}

std::string MessageBoxText(std::string_view message, std::size_t width) {
  std::string text;
  bool isFirstLine = true;
  for (const auto line : std::views::split(message, '\n')) {
    // Breaks go between lines, not after them, so the message's own empty lines survive and none
    // is added at the end.
    if (!std::exchange(isFirstLine, false)) text += '\n';
    std::size_t lineLength = 0;
    for (const auto piece : std::views::split(line, ' ')) {
      const std::string_view word(piece.begin(), piece.end());
      // The 1 is the space before the word: at width 10, "hello world" needs 5 + 1 + 5 = 11 and is
      // broken. A word longer than the width is not cut but gets a line to itself.
      if (lineLength > 0 && lineLength + 1 + word.size() > width) {
        text += '\n';
        lineLength = 0;
      } else if (lineLength > 0) {
        text += ' ';
        ++lineLength;
      }
      text += word;
      lineLength += word.size();
    }
  }
  return text;
}

}  // namespace engine::Desktop
