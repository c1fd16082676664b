#pragma once

#include <tuple>

#include "engine/core/Random.h"
#include "sdk/Prelude.h"

namespace app {

/// Ids that are handed out without repetition until none is left.
class IIdPool {
 public:
  virtual ~IIdPool() = default;

  void FillPool();
  int GetCount() const { return static_cast<int>(_ids.size()); }
  /// An empty pool fills itself first. Nothing when it stays empty.
  std::optional<std::string> TakeRandom(int randomIndex);

 private:
  /// May hold an id several times.
  virtual std::vector<std::string> Candidates() const = 0;

  std::vector<std::string> _ids;
};

namespace IdPools {

/// The discovered item types.
class ItemId final : public IIdPool {
  std::vector<std::string> Candidates() const override;
};

/// The upgrade currencies of the discovered item classes.
class ItemUpgradeCurrency final : public IIdPool {
  std::vector<std::string> Candidates() const override;
};

/// The upgrade currencies of the unlocked buildings.
class BuildingUpgradeCurrency final : public IIdPool {
  std::vector<std::string> Candidates() const override;
};

}  // namespace IdPools

/// One full pool of each kind, for one day's draw.
class IdPoolsContainer {
 public:
  explicit IdPoolsContainer(std::string_view randomSeed = Random::Guid());

  template <class T>
  T& GetPool() {
    return std::get<T>(_idPools);
  }

  template <class T>
  std::optional<std::string> GetRandom() {
    IIdPool& pool = GetPool<T>();
    return pool.TakeRandom(_seededRandom.Range(0, pool.GetCount()));
  }

 private:
  RandomSource _seededRandom;
  std::tuple<IdPools::ItemId, IdPools::BuildingUpgradeCurrency, IdPools::ItemUpgradeCurrency> _idPools;
};

}  // namespace app
