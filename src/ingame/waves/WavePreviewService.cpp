/*
 * Maintains the list in which markers look for neighbours; registering appends without a duplicate
 * check, and deregistering erases every entry of that marker.
 */
#include "ingame/waves/WavePreviewService.h"

#include "ingame/waves/WavePreviewController.h"

namespace ingame {

REGISTER_TYPE(WavePreviewService);

void WavePreviewService::RegisterPreview(WavePreviewController& marker) { _allActivePreviews.emplace_back(&marker); }

void WavePreviewService::DeregisterPreview(WavePreviewController& marker) { std::erase(_allActivePreviews, &marker); }

}  // namespace ingame
