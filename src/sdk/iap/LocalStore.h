#pragma once

#include "engine/text/Localization.h"
#include "sdk/iap/IStoreController.h"

namespace sdk {

class PurchaseSheet;

/// A test store that charges no money. It asks on a sheet of its own, and keeps its pending orders and what the player
/// owns among the saved data.
class LocalStore final : public IStoreController {
 public:
  /// How a purchase goes. A deferred one is paid for after this run, so the next finds it pending.
  enum class Answer { Ask, Confirm, Cancel, Decline, Defer };

  /// What fails during the start-up; a silent store never answers.
  enum class Outage { None, Connection, Products, Purchases, Silence };

  Task<> InitializeGamingServices(std::string) override { return {}; }
  Task<> Connect() override;
  void FetchProducts(std::vector<ProductDefinition> definitions) override;
  void FetchPurchases() override;
  void Purchase(const Product& product) override { Sell(product); }
  void ConfirmPurchase(const Order& order) override;

  /// The sheet on which the store asks the player, or null.
  const GameObject* SheetObject() const;

  /// By product id. A product without a price is not on sale.
  std::map<std::string, StorePrice> prices;
  Answer answer = Answer::Ask;
  Outage outage = Outage::None;

 private:
  Task<> Sell(Product product);
  Task<Answer> AskPlayer(Product product);
  bool IsKeptOnceBought(const std::string& productId) const;

  /// What the sheet calls a product, by its id. One without a title goes by that id.
  std::map<std::string, PositionalText<0>> titles;
  CurrencyCode currencyCode = "USD";
  Ref<PurchaseSheet> sheet;

  /// How long an order takes to arrive once it is paid.
  float processingSeconds = 0.5f;
  std::vector<Product> _products;
  bool _isSelling = false;

  FIELDS(prices, answer, outage, titles, currencyCode, Required(sheet), processingSeconds)
};

}  // namespace sdk
