#pragma once

#include <map>

#include "app/services/ServiceField.h"
#include "app/shop/SpecialOffers.h"

namespace app {

class AssetBoardService;
class LevelService;
class ShopWindowVisualConfig;

enum class ShopState { Idle, ProcessingPurchase, RefreshShop };

/// When the shop last changed its day, and whether it is open.
struct ShopSaveData : IEncryptedSaveData {
  /// The last UTC date whose day change the categories were told of.
  DateTimeSaveData lastRefresh;
  bool isUnlocked = false;

  FIELDS(lastRefresh, isUnlocked)
};

/// Owns the catalogue, which it rebuilds on each new day and each change of a level's state, and takes one purchase at
/// a time. A locked shop has no offers. The rest of the game uses ShopExtensions.
class ShopService final : public BaseService, public IAppService {
 public:
  bool GetIsUnlocked() const;
  void UnlockShopRequest();
  /// The refresh. It leaves the shop idle even in the middle of a payment, which still completes.
  void CheckDayAndInitialize();

  app::ShopState ShopState() const { return _shopState; }
  void ShopToIdle() { _shopState = app::ShopState::Idle; }
  /// Ignored unless the shop is idle.
  void PurchaseRequest(const PurchaseRequestData& data);
  /// Counts and grants a paid offer.
  void GainItemRequest(const PurchaseRequestData& data);

  /// Chests and items reach the player only in the meta game, so offers are granted only while its scene runs.
  bool CanGrant() const { return _metaGame != nullptr; }
  /// Allows grants for as long as this object of the scene lives, and makes up for those that had to wait.
  void AllowGrants(const Object& metaGame);

  /// Among what the last refresh has built; quietly null otherwise.
  IShopCategory* FindCategory(const HashedKey& categoryKey) const;
  OfferPtr FindOffer(const OfferRequestData& offer) const;
  /// The same, but a category that is not built is an error.
  IShopCategory* TryGetShopCategory(const OfferRequestData& offer) const;
  OfferPtr TryGetOfferInstance(const OfferRequestData& offer) const;
  /// Whether any offer, built or not, has this store product as a price.
  bool SellsProduct(std::string_view productId) const;

  app::SpecialOffers& SpecialOffers() { return _specialOffers; }

  /// Another of the shop's categories that also sells an authored offer, or null: an offer is sold in one category.
  const DirectPurchaseCategory* AlsoListing(const ShopOfferInstruction& offer, const ShopCategoryAsset& category) const;

  void Check() const override;

 private:
  void Initialize() override;
  void OnInitialized() override;
  void Dispose() override;

  void ChangeDayIfDue();
  void CreateAllOfferInstances();
  void FillAssetBoard();

  std::vector<ShopCategoryAsset*> shopCategories;
  const ShopWindowVisualConfig* shopWindowVisualConfig = nullptr;

  AppServiceField<CountService> _countService;
  AppServiceField<AssetBoardService> _assetBoardService;
  AppServiceField<LevelService> _levelService;
  std::map<HashedKey, IShopCategory*> _shopCategoryDictionary;
  app::ShopState _shopState = app::ShopState::Idle;
  bool _isListening = false;  ///< Only an unlocked shop has its handlers registered.
  app::SpecialOffers _specialOffers;
  Ref<const Object> _metaGame;

  FIELDS_WITH(BaseService, Distinct(shopCategories, "id"), shopWindowVisualConfig)
};

}  // namespace app
