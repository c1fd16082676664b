#pragma once

#include "app/services/BaseService.h"

namespace app {

/// The services of one context, in the order in which they are started and disposed.
struct ServiceContextContainer {
  std::string contextName;
  std::vector<BaseService*> allServices;

  FIELDS(contextName, allServices)
};

/// Starts, finds and disposes the services, context by context. Code reaches a service through a ServiceField.
class ServiceProvider final : public Asset {
 public:
  static constexpr char ServiceProviderPath[] = "config/service-provider";
  static ServiceProvider& Instance();

  /// Once a run, before the first context starts and after the last has gone.
  void Initialize();
  void Dispose();

  template <class Context>
  void InitializeServices() {
    InitializeServices(Context::ContextName);
  }

  template <class Context>
  void DisposeServices() {
    DisposeServices(Context::ContextName);
  }

  /// The context's first service that is a T. Logs an error when there is none, or it has not started.
  template <class T, class Context>
  T* GetService() const {
    return dynamic_cast<T*>(GetService(Context::ContextName, &Is<T>, typeid(T)));
  }

  template <class T, class Context>
  bool IsServiceInitialized() const {
    return IsServiceInitialized(Context::ContextName, &Is<T>);
  }

  /// -1 when there is no such context.
  template <class Context>
  int TotalServiceCount() const {
    return TotalServiceCount(Context::ContextName);
  }

  template <class Context>
  int InitializedServiceCount() const {
    return InitializedServiceCount(Context::ContextName);
  }

  const ServiceContextContainer* TryGetContextContainer(std::string_view contextName) const;

  /// Fires whenever a service completes its start.
  Signal<BaseService&>& OnServiceInitializedEvent() { return _onServiceInitialized; }

  void Check() const override;

 private:
  using Filter = bool (*)(const BaseService&);

  template <class T>
  static bool Is(const BaseService& service) {
    return dynamic_cast<const T*>(&service) != nullptr;
  }

  void InitializeServices(std::string_view context);
  void DisposeServices(std::string_view context);
  BaseService* GetService(std::string_view context, Filter matches, const std::type_info& type) const;
  bool IsServiceInitialized(std::string_view context, Filter matches) const;
  int TotalServiceCount(std::string_view context) const;
  int InitializedServiceCount(std::string_view context) const;
  void CheckAllServicesInitialized(BaseService& completed);

  std::vector<ServiceContextContainer> serviceContextContainers;
  Signal<BaseService&> _onServiceInitialized;

  FIELDS(serviceContextContainers)
};

namespace ContextExtensions {

/// The name of a service's context. Logs an error when its class has none or several.
std::optional<std::string_view> TryGetContext(const BaseService& service);

}  // namespace ContextExtensions
}  // namespace app
