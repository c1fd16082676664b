#pragma once

#include "app/services/ServiceProvider.h"

namespace app {

/// A pointer to a service that finds it on first use: `_walletService->GetCurrencyAmount(id)`. It may be a member, a
/// static or a temporary, and T need only be declared until then. Following one whose service is missing throws.
template <class T, class Context>
class ServiceField {
 public:
  /// Null when the context has no such service, which the lookup logs.
  T* Value() const {
    if (!_value) _value = ServiceProvider::Instance().GetService<T, Context>();
    return _value;
  }

  T* operator->() const {
    if (!Value()) engine::detail::ThrowNullRef(typeid(ServiceField));
    return _value;
  }

  T& operator*() const { return *operator->(); }

  /// Whether the service is running. Unlike Value it never logs.
  bool IsInitialized() const { return ServiceProvider::Instance().IsServiceInitialized<T, Context>(); }

 private:
  mutable T* _value = nullptr;
};

template <class T>
using AppServiceField = ServiceField<T, IAppService>;

template <class T>
using MetaGameServiceField = ServiceField<T, IMetaGameService>;

template <class T>
using InGameServiceField = ServiceField<T, IInGameService>;

}  // namespace app
