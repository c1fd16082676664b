#pragma once

#include "sdk/Prelude.h"

namespace app {

/// Marks the span of the run for which a service lives. Every service has exactly one of the three below.
struct IContext {};

/// The whole run.
struct IAppService : IContext {
  static constexpr std::string_view ContextName = "IAppService";
};

/// While the meta-game scene is loaded.
struct IMetaGameService : IContext {
  static constexpr std::string_view ContextName = "IMetaGameService";
};

/// While a level is loaded.
struct IInGameService : IContext {
  static constexpr std::string_view ContextName = "IInGameService";
};

/// Whether two service classes live for the same span.
template <class A, class B>
constexpr bool SharesContext = std::is_base_of_v<IAppService, A> == std::is_base_of_v<IAppService, B> &&
                               std::is_base_of_v<IMetaGameService, A> == std::is_base_of_v<IMetaGameService, B> &&
                               std::is_base_of_v<IInGameService, A> == std::is_base_of_v<IInGameService, B>;

/// A service is an asset in its context's folder under config/services, started once its dependencies have been.
/// It is never freed, and keeps its fields from one start of its context to the next.
///
///     class WoodService final : public BaseService, public IInGameService {
///       void Initialize() override;
///       void Dispose() override;
///
///       int startAmount = 0;
///       AppServiceField<SoundService> _soundService;
///
///       FIELDS_WITH(BaseService, startAmount)
///     };
class BaseService : public Asset {
 public:
  /// True from the completion of its start until its disposal.
  bool IsInitialized() const { return _isInitialized; }
  virtual bool IsAsync() const { return false; }

 protected:
  virtual void Initialize() {}
  virtual void Dispose() {}

  /// A service that answers false calls OnInitialized itself.
  virtual bool AutoCompleteInitialization() const { return true; }

  /// Reports that the start is complete, which may start other services inside the call.
  virtual void OnInitialized();
  virtual void OnInitializationStart();

 private:
  friend class ServiceProvider;

  void TryStartInitialization();
  bool IsAllDependenciesInitialized() const;
  void WaitForDependencies();
  void StopWaiting();
  void HandleServiceInitialized(BaseService& completed);
  void HandleDispose();

  /// The service whose Initialize is running, if any.
  static const BaseService* Starting();

  /// What has started by the time it starts: its dependencies, and theirs.
  std::vector<const BaseService*> StartsAfter() const;

  std::vector<BaseService*> dependencies;
  bool _isInitialized = false;
  bool _isWaitingForDependencies = false;

  FIELDS(dependencies)
};

}  // namespace app
