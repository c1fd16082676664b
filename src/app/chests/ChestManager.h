#pragma once

#include <map>

#include "app/chests/ChestService.h"
#include "app/ids/Names.h"
#include "sdk/id/HashedKey.h"

namespace app {

struct GainChestRequestEvent;

/// Opens the chests that are granted while the meta game runs.
class ChestManager final : public Component {
 public:
  void DebugGainChest() const;
  void DebugGainFiveChests() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnGainChestRequest(const GainChestRequestEvent& event);

  /// The chest of the two debug operations.
  ChestName chestId;

  std::map<HashedKey, const IChestConfig*> _chestConfigsDictionary;

  FIELDS(chestId)
};

}  // namespace app
