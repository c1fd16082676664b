#pragma once

#include "engine/text/Localization.h"
#include "sdk/core/ConfigLoader.h"
#include "sdk/iap/IStoreController.h"

namespace sdk {

/// The store, and what the game sells in it.
class IapConfig final : public BaseSdkConfig {
 public:
  bool isActive = false;
  std::vector<ProductDefinition> cachedProductCatalogItems;
  LocalizedString purchaseFailedMessage;
  bool enableLogs = false;
  std::shared_ptr<IStoreController> store;

  /// How many seconds the start-up waits for the store.
  float initializationTimeout = 10.f;

  void Check() const override;

  FIELDS(isActive, cachedProductCatalogItems, purchaseFailedMessage, enableLogs, store, initializationTimeout)
};

}  // namespace sdk
