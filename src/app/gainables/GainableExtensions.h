#pragma once

#include "app/gainables/IGainable.h"

namespace app {

struct OfferRequestData;

/// The keys under which the shop files a gainable's pictures and texts.
namespace GainableExtensions {

std::string HashedKeyName(const IGainable& gainable);
std::string IconImageKey(const IGainable& gainable);
std::string LocalizedAmount(const IGainable& gainable);
std::string BackgroundImageKey(const IGainable& gainable);
std::string LocalizedTitleKey(const IGainable& gainable);
std::string LocalizedTitleKey(const OfferRequestData& offer);
std::string Join(const HashedKey& offerKey);

}  // namespace GainableExtensions
}  // namespace app
