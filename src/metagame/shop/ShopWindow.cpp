/*
 * Runs the shop tab and the pop-up for a single offer, and lets the shop hand out grants once the
 * scene has started. Opening the tab builds views for the configured categories that the shop has
 * initialized, rebuilds the layout and scrolls to one end; closing it destroys them. Both windows
 * listen for payments from opening to closing: the tab rebuilds its layout, the pop-up closes
 * itself.
 */
#include <map>

#include "app/shop/Events.h"
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopService.h"
#include "app/shop/ShopWindowRequests.h"
#include "app/shop/ShopWindowVisualConfig.h"
#include "engine/core/Task.h"
#include "engine/ui/ScrollView.h"
#include "metagame/shop/CategoryControllers.h"
#include "metagame/shop/OfferControllers.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/events/EventBus.h"

namespace metagame {

/// The shop's tab: its categories, one under another. Their views last from opening to closing.
class ShopWindow final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::ShopWindow; }

 private:
  static constexpr float DestroyDelay = 0.1f;

  void OnOpen(const IWindowData& windowData) override {
    const auto* request = windowData.As<ShopWindowData>();
    // Set again on every opening; without shop data the list starts at the top.
    _scrollToBottom = request && request->ScrollToBottom;

    for (const CategoryVisualConfig* config : shopWindowVisualConfig->CategoryVisualConfigs()) AddCategory(*config);
    // OnOpen may run on a window that is already open, and the check keeps the handler from being
    // registered twice.
    if (!IsOpen()) EventBus<ShopPaymentSuccessEvent>::Register({this, &ShopWindow::OnPurchase});
  }

  void OnOpened() override {
    // The views may have just been created, so the layout is rebuilt before the scroll looks for
    // its end.
    ForceUpdateLayoutRebuild();
    if (_scrollToBottom) {
      scroll->ScrollToEnd();
    } else {
      scroll->ScrollToStart();
    }
  }

  void OnClose() override {
    DestroyCategoryControllers();
    EventBus<ShopPaymentSuccessEvent>::Deregister({this, &ShopWindow::OnPurchase});
  }

  void OnPurchase() { ForceUpdateLayoutRebuild(); }

  void AddCategory(const CategoryVisualConfig& config) {
    const HashedKey key = config.Key();
    // A category keeps its view when OnOpen runs again, and one that was not initialized gets
    // another chance then.
    if (_categoryViews.contains(key) || !ShopExtensions::ShopCategoryInitialized(key)) return;

    CategoryController& view = Instantiate(config.CategoryTemplate(), categoryParent);
    _categoryViews[key] = &view.GetGameObject();
    view.Init(key.StringValue());
  }

  void DestroyCategoryControllers() {
    // The map is emptied first, so a reopening within the delay builds new views instead of
    // finding the dying ones by key. Each view is hidden at once, as its destruction comes later.
    for (const auto& [key, view] : std::exchange(_categoryViews, {})) {
      if (view) view->SetActive(false);
      Destroy(view, DestroyDelay);
    }
  }

  Ref<Transform> categoryParent;
  Ref<ScrollView> scroll;
  const ShopWindowVisualConfig* shopWindowVisualConfig = nullptr;

  std::map<HashedKey, Ref<GameObject>> _categoryViews;
  bool _scrollToBottom = false;

  FIELDS_WITH(BaseWindow, categoryParent, Required(scroll), Required(shopWindowVisualConfig))
};

/// One offer in large. Any payment closes it.
class BuyOfferWindow final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::BuyOfferPopup; }

 private:
  void OnOpen(const IWindowData& windowData) override {
    if (const auto* request = windowData.As<BuyOfferWindowData>()) offerController->Init(request->OfferRequestData);
    if (!IsOpen()) EventBus<ShopPaymentSuccessEvent>::Register({this, &BuyOfferWindow::CloseWindow});
  }

  void OnClose() override { EventBus<ShopPaymentSuccessEvent>::Deregister({this, &BuyOfferWindow::CloseWindow}); }

  void CloseWindow() {
    if (IsOpen()) CloseCurrentWindow();
  }

  Ref<OfferController> offerController;

  FIELDS_WITH(BaseWindow, Required(offerController))
};

/// Tells the shop that the meta game runs, once the managers that hand out chests and items have all started.
class ShopDeliveryPoint final : public Component {
  void OnStart() override { Announce(); }

  Task<> Announce() {
    // The wait lets the other OnStart calls of this frame finish before grants are allowed.
    co_await Tasks::NextFrame();
    ShopExtensions::Shop().AllowGrants(*this);
  }
};

REGISTER_TYPE(ShopWindow, BuyOfferWindow, ShopDeliveryPoint);
REQUIRE_IN_SCENE("scenes/metagame", "Shop Managers", ShopDeliveryPoint);

}  // namespace metagame
