/*
 * Ranks the tasks of the default layer as 11, 12 or 13 for before, normal and after, and describes
 * a task in text.
 */
#include "metagame/entry/MetagameTask.h"

namespace metagame {

int MetagameTask::GetOrdering() const {
  if (layer != Layer::Default) throw std::out_of_range("The layer " + EnumName(layer) + " has no ordering");
  if (orderInLayer == OrderInLayer::Before) return 11;
  return orderInLayer == OrderInLayer::Normal ? 12 : 13;
}

std::string MetagameTask::GetDebugString() const {
  return fmt::format("{}({}) [{}]", EnumName(layer), GetOrdering(), source);
}

}  // namespace metagame
