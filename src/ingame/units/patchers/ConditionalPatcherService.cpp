/*
 * Keeps the running conditional patchers, each listed once: adding initializes a patcher, and
 * removing it or ending the service disposes of it. The aspect is the way in, handing over its own
 * patcher.
 */
#include "ingame/units/patchers/ConditionalPatcherService.h"

#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(ConditionalPatcherService, ConditionalPatchAspect);

void ConditionalPatcherService::AddConditionalPatcher(std::shared_ptr<IConditionalPatcher> conditionalPatcher) {
  if (!conditionalPatcher || std::ranges::count(_patchers, conditionalPatcher) > 0) return;

  _patchers.push_back(conditionalPatcher);
  conditionalPatcher->Initialize();
}

void ConditionalPatcherService::RemoveConditionalPatch(std::shared_ptr<IConditionalPatcher> conditionalPatcher) {
  // A null pointer is never listed, so it ends in the error below.
  if (std::erase(_patchers, conditionalPatcher) > 0) return conditionalPatcher->Dispose();

  const std::string name = conditionalPatcher ? Types::Of(*conditionalPatcher).name : "null";
  Logger::LogError(
      this,
      fmt::format("Conditional Patch service is trying to remove {} conditional patch but it doesn't exist.", name));
}

void ConditionalPatcherService::Dispose() {
  // The list is emptied before the patchers are disposed of.
  for (const auto& patcher : std::exchange(_patchers, {})) patcher->Dispose();
}

void ConditionalPatchAspect::Execute(const std::string&) {
  _patcherService->AddConditionalPatcher(conditionalPatcherToAdd);
}

}  // namespace ingame
