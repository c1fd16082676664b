#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// What the game asks of the system around it.
namespace engine::Desktop {

/// Opens an http or https address in the player's browser. Any other is refused with a warning, and gives false.
bool OpenUrl(std::string_view url);
/// Replaces the browser, for tests and scripted play; an empty function brings it back.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);

/// `$XDG_DATA_HOME/name`, or `~/.local/share/name`. Throws `std::runtime_error` when there is no home folder.
std::filesystem::path UserDataFolder(std::string_view name);

/// Tells the player something that the game itself can't show: on standard error, and in a box over an open window.
void ShowMessage(const std::string& message);

/// The message as the box shows it, which does not wrap lines itself: broken at blanks into lines of at most `width`
/// characters, but for a word longer than that.
std::string MessageBoxText(std::string_view message, std::size_t width = 60);

}  // namespace engine::Desktop
