/*
 * Collects what the console can show: buttons kept here, and containers asked for their current
 * options. Options() merges both into a sorted copy on each call, so callers hold no reference to
 * the lists.
 */
#include "sdk/console/DeveloperConsole.h"

namespace sdk::DeveloperConsole {
namespace {

bool isRunning = false;
std::vector<Ref<OptionContainer>> containers;
std::vector<ConsoleOption> buttons;

}  // namespace

void Initialize() { isRunning = true; }
bool IsRunning() { return isRunning; }

void AddOptionContainer(OptionContainer& container) {
  // Removing first keeps a container from being listed twice, and moves one that is added again to
  // the end.
  RemoveOptionContainer(container);
  containers.emplace_back(&container);
}

void RemoveOptionContainer(OptionContainer& container) {
  // Also sweeps out references whose container is gone.
  std::erase_if(containers, [&](const Ref<OptionContainer>& other) { return !other || other == &container; });
}

void AddButton(std::string category, std::string name, Callback<> action, int sortPriority) {
  buttons.push_back({std::move(category), std::move(name), std::move(action), sortPriority});
}

std::vector<ConsoleOption> Options() {
  std::vector<ConsoleOption> options = buttons;
  for (OptionContainer* container : containers) {
    if (container) std::ranges::move(container->Options(), std::back_inserter(options));
  }
  // Stability matters for equal priorities: buttons stay ahead of container options, and each
  // container's options keep their own order.
  std::ranges::stable_sort(options, {},
                           [](const ConsoleOption& option) { return std::tie(option.category, option.sortPriority); });
  return options;
}

}  // namespace sdk::DeveloperConsole
