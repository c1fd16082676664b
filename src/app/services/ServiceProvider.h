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

/// Declares that a component of Class asks for these services of the meta game or of a level as soon as it runs (as it
/// is made, enabled or started), wherever it is, so that a scene which does not run their context logs the ask.
/// content-check refuses a tree that such a scene shows and that holds one: a scene's own, or one that SHOWN_WHERE_RUNS
/// declares. Not for one that asks only once a level uses it, or only while the service runs.
///
///     ASKS_WHEN_ENABLED(WoodPanelController, WoodService);
#define ASKS_WHEN_ENABLED(Class, ...) RUN_AT_START(::app::ServiceProvider::DeclareAsksWhenEnabled<Class, __VA_ARGS__>())

/// Declares that a scene which holds a component of Class runs the services of Context, besides the app's.
#define RUNS_CONTEXT(Class, Context) RUN_AT_START(::app::ServiceProvider::DeclareRunsContext<Class, Context>())

/// Declares that the code shows, where the services of Context run, what the field `field` of every asset of class
/// Owner names, a Ref<T> or a list of them: as the menus show each hero's look. Written next to the code that shows it.
#define SHOWN_WHERE_RUNS(Context, Owner, field, T) \
  RUN_AT_START(::app::ServiceProvider::DeclareShownWhereRuns<Context, Owner, T>(#Owner, #field))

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

  /// Refuses a tree that a scene shows, or that the code shows where a context runs, which holds a component that asks
  /// as it runs for a service of a context that does not run there (ASKS_WHEN_ENABLED): a content check.
  static void CheckShownTreesAskForRunningServices();

  template <class Class, class... Asked>
  static void DeclareAsksWhenEnabled() {
    static_assert(((!std::is_base_of_v<IAppService, Asked>) && ...), "the app's services run in every scene");
    (DeclareAskWhenEnabled({&IsComponent<Class>, ContextOf<Asked>(), &typeid(Asked)}), ...);
  }

  template <class Class, class Context>
  static void DeclareRunsContext() {
    DeclareRunner({&IsComponent<Class>, Context::ContextName});
  }

  template <class Context, class Owner, class T>
  static void DeclareShownWhereRuns(std::string_view owner, std::string_view field) {
    DeclareShown({Context::ContextName, owner, field, [](const Asset& asset, std::string_view name) {
                    std::vector<std::pair<const void*, const GameObject*>> shown;
                    const auto* held = dynamic_cast<const Owner*>(&asset);
                    const auto found = held ? FieldList::Of(*held).Find(name) : std::nullopt;
                    const auto add = [&](const Ref<T>& reference) {
                      if (reference) shown.emplace_back(&reference, &reference->GetGameObject());
                    };
                    if (!found) return shown;
                    if (const auto* one = found->template As<Ref<T>>()) {
                      add(*one);
                    } else if (const auto* list = found->template As<std::vector<Ref<T>>>()) {
                      std::ranges::for_each(*list, add);
                    } else {
                      throw std::logic_error(TypeName<Owner>() + "::" + std::string(name) + " names no " +
                                             TypeName<T>());
                    }
                    return shown;
                  }});
  }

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

  /// A class of component that asks for a service of another context than the app's as soon as it runs.
  struct AskWhenEnabled {
    bool (*isAsker)(const Component&);
    std::string_view context;
    const std::type_info* asked;
  };

  /// A class of component that runs a context in the scene that holds it.
  struct Runner {
    bool (*isRunner)(const Component&);
    std::string_view context;
  };

  /// A field whose trees the code shows where a context runs: each, with the value that names it.
  struct Shown {
    std::string_view context;
    std::string_view owner;
    std::string_view field;
    std::vector<std::pair<const void*, const GameObject*>> (*trees)(const Asset& asset, std::string_view field);
  };

  template <class T>
  static bool IsComponent(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }

  template <class T>
  static constexpr std::string_view ContextOf() {
    return std::is_base_of_v<IMetaGameService, T> ? IMetaGameService::ContextName : IInGameService::ContextName;
  }

  static std::vector<AskWhenEnabled>& AsksWhenEnabled();
  static std::vector<Runner>& Runners();
  static std::vector<Shown>& ShownFields();
  static void DeclareAskWhenEnabled(AskWhenEnabled ask);
  static void DeclareRunner(Runner runner);
  static void DeclareShown(Shown shown);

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
