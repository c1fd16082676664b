#pragma once

#include "app/pool/Events.h"
#include "sdk/logger/Logger.h"
#include "sdk/pool/ComponentPool.h"

namespace app {

/// A pool that hands one config to each item it makes, once: `item.Initialize(config)`. Config may be const.
template <class T, class Config>
class KeyedComponentPool final : public ComponentPool<T> {
 public:
  KeyedComponentPool(const T* itemTemplate, Config& config, int refillAmount)
      : ComponentPool<T>(itemTemplate, refillAmount), _config(&config) {}

  T& AddItemToPool() override {
    T& item = ComponentPool<T>::AddItemToPool();
    item.Initialize(*_config);
    return item;
  }

 private:
  Ref<Config> _config;
};

/// One pool for each config; a derived class says which configs count as the same. Asking for a config without a pool
/// logs an error.
template <class T, class Config>
class KeyedComponentPoolDictionary {
 public:
  static constexpr int RefillAmount = 10;

  virtual ~KeyedComponentPoolDictionary() = default;

  /// Adds that many items to the config's pool. The template counts only if the pool has yet to be made.
  void AddPool(int initCount, const T* itemTemplate, Config& config) {
    auto& pool = _dictionary[KeyOf(config)];
    if (!pool || !pool->IsUsable()) pool = std::make_shared<Pool>(itemTemplate, config, RefillAmount);
    std::shared_ptr(pool)->PopulatePool(initCount);
  }

  bool HasPool(const Config& config) const { return _dictionary.contains(KeyOf(config)); }

  T* GetItem(const Config& config) {
    const auto pool = Find(config, "requested from");
    return pool ? pool->GetItem() : nullptr;
  }

  void ReturnItemBackToPool(const Config& config, T& item) {
    if (const auto pool = Find(config, "requested to return to pool in")) Return(*pool, item);
  }

  /// Forgets the free items. The pools stay, and take back what is still out.
  virtual void ClearAllPools() {
    for (const auto& [key, pool] : _dictionary) pool->Clear();
  }

 protected:
  using Pool = KeyedComponentPool<T, Config>;
  using Key = std::variant<Handle, std::string>;

  virtual Key KeyOf(const Config& config) const { return config.GetHandle(); }
  virtual void Return(Pool& pool, T& item) { pool.ReturnItemToPool(item); }

  std::unordered_map<Key, std::shared_ptr<Pool>> _dictionary;

 private:
  std::shared_ptr<Pool> Find(const Config& config, std::string_view request) const {
    if (const auto found = _dictionary.find(KeyOf(config)); found != _dictionary.end()) return found->second;
    Logger::LogError(this, fmt::format("An item with key: {} {} ComponentPoolDictionary but key not found",
                                       Logger::Sender(&config).Name(), request));
    return nullptr;
  }
};

/// Units, by their config's unit id. A returning unit is prepared first and announced afterwards.
template <class T, class Config>
class UnitComponentPoolDictionary final : public KeyedComponentPoolDictionary<T, const Config> {
  using Base = KeyedComponentPoolDictionary<T, const Config>;

  Base::Key KeyOf(const Config& config) const override { return config.UnitId(); }

  void Return(Base::Pool& pool, T& unit) override {
    unit.OnUnitReturningToPool();
    pool.ReturnItemToPool(unit);
    EventBus<UnitReturnedBackToPoolEvent>::Raise({&unit});
  }
};

/// Throwables, by their attack behaviour. The dictionary outlives the level and its pools must not, so clearing
/// forgets them.
template <class T, class AttackBehaviour>
class ThrowableComponentPoolDictionary final : public KeyedComponentPoolDictionary<T, AttackBehaviour> {
 public:
  void ClearAllPools() override { this->_dictionary.clear(); }
};

/// The stands of in-level offers, by their offer's config.
template <class T, class OfferConfig>
using OfferInteractablePoolDictionary = KeyedComponentPoolDictionary<T, OfferConfig>;

}  // namespace app
