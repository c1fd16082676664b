#pragma once

#include "app/shop/Requests.h"
#include "app/windows/WindowData.h"

namespace app {

struct ActiveOfferDto;

/// Opens the window that sells one offer.
struct BuyOfferWindowData final : IWindowData {
  BuyOfferWindowData(WindowID windowId, app::RequestType requestType, app::OfferRequestData offer)
      : IWindowData(windowId, requestType), OfferRequestData(std::move(offer)) {}

  app::OfferRequestData OfferRequestData;
};

/// Opens the window of a running special offer.
struct SpecialOfferWindowData final : IWindowData {
  SpecialOfferWindowData(WindowID windowId, app::RequestType requestType,
                         std::shared_ptr<const app::ActiveOfferDto> offer)
      : IWindowData(windowId, requestType), ActiveOfferDto(std::move(offer)) {}

  std::shared_ptr<const app::ActiveOfferDto> ActiveOfferDto;
};

}  // namespace app
