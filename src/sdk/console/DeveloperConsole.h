#pragma once

#include <variant>

#include "sdk/Prelude.h"

namespace sdk {

/// One line of the developer console: a button, or a value that is edited in place.
struct ConsoleOption {
  /// One of several names, by its index.
  struct Choice {
    int* index;
    std::vector<std::string> names;
  };

  /// A value is a field of the container that offers it.
  using Control = std::variant<Callback<>, bool*, int*, float*, std::string*, Choice>;

  std::string category;
  std::string name;
  Control control;
  int sortPriority = 0;
};

/// Something that offers options in the developer console, for as long as it lives.
class OptionContainer : public Object {
 public:
  virtual std::vector<ConsoleOption> Options() = 0;
};

/// What the developer console has to show. It runs only when the cheats are enabled.
namespace DeveloperConsole {

void Initialize();
bool IsRunning();

/// Adding a container twice shows it once.
void AddOptionContainer(OptionContainer& container);
void RemoveOptionContainer(OptionContainer& container);
void AddButton(std::string category, std::string name, Callback<> action, int sortPriority = 0);

/// Every option, by category and then by sort priority. Ask anew each frame, since containers may go.
std::vector<ConsoleOption> Options();

}  // namespace DeveloperConsole
}  // namespace sdk
