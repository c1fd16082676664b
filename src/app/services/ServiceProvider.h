#pragma once

#include "app/services/BaseService.h"

/// Declares that a service of Class asks, as it starts, for these services of its own context (the app's have all
/// started before another context starts). It can do so only once they have started, so its dependencies, followed
/// through theirs, must name each: content-check refuses a service whose list leaves one out, and the game logs an ask
/// in a start that no declaration names. Written next to the code that asks, which may be a part that the service
/// starts; a class may be named in several. It names all that the class may ask for, whatever its config.
///
///     ASKS_AT_START(NotificationService, UpgradeService, WalletService);
#define ASKS_AT_START(Class, ...) RUN_AT_START(::app::ServiceProvider::DeclareAsksAtStart<Class, __VA_ARGS__>())

namespace app {

/// The services of one context, in the order in which they are started and disposed.
struct ServiceContextContainer {
  std::string contextName;
  std::vector<BaseService*> allServices;

  FIELDS(contextName, Distinct(allServices))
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

  template <class Asker, class... Asked>
  static void DeclareAsksAtStart() {
    static_assert((SharesContext<Asker, Asked> && ...), "declare only what a service asks for of its own context");
    (DeclareAskAtStart({&Is<Asker>, &Is<Asked>, &typeid(Asked)}), ...);
  }

 private:
  using Filter = bool (*)(const BaseService&);

  /// A class of service that asks for another as it starts.
  struct AskAtStart {
    Filter asker;
    Filter asked;
    const std::type_info* askedType;
  };

  static std::vector<AskAtStart>& AsksAtStart();
  static void DeclareAskAtStart(AskAtStart ask);
  static bool DeclaresAskAtStart(const BaseService& asker, const std::type_info& asked);
  void RefuseDependencyCircles() const;
  void CheckAsksAtStart() const;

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

  FIELDS(Distinct(serviceContextContainers, "contextName"))
};

namespace ContextExtensions {

/// The name of a service's context. Logs an error when its class has none or several.
std::optional<std::string_view> TryGetContext(const BaseService& service);

}  // namespace ContextExtensions
}  // namespace app
