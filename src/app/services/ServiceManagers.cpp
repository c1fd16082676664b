/*
 * Ties service contexts to scenes. Each manager starts its context's services when it is created
 * and disposes them when it is disabled. A dependent component holds back its own Initialize until
 * the ready event names its context.
 */
#include "app/services/ServiceManagers.h"

#include "app/ids/Names.h"
#include "app/services/ServiceProvider.h"
#include "sdk/events/EventBus.h"

namespace app {

REGISTER_TYPE(MetaGameServiceManager, InGameServiceManager);
REQUIRE_IN_SCENE("scenes/metagame", "Service Manager", MetaGameServiceManager);
REQUIRE_IN_SCENE("scenes/ingame", "Service Manager", InGameServiceManager);
// Tells the content check which context runs in a scene that holds this component.
RUNS_CONTEXT(MetaGameServiceManager, IMetaGameService);
RUNS_CONTEXT(InGameServiceManager, IInGameService);

void MetaGameServiceManager::OnCreate() {
  ServiceProvider::Instance().InitializeServices<IMetaGameService>();
  Names::LogUnresolved();
}

void MetaGameServiceManager::OnDisable() { ServiceProvider::Instance().DisposeServices<IMetaGameService>(); }

void InGameServiceManager::OnCreate() {
  ServiceProvider::Instance().InitializeServices<IInGameService>();
  Names::LogUnresolved();
}

void InGameServiceManager::OnDisable() { ServiceProvider::Instance().DisposeServices<IInGameService>(); }

void ServiceDependentComponent::OnCreate() {
  EventBus<AllServicesReadyEvent>::Register({this, &ServiceDependentComponent::CheckContext});
}

void ServiceDependentComponent::OnDisable() {
  // A component disabled before its context was ready has nothing to undo.
  if (_isInitialized) Dispose();
}

void ServiceDependentComponent::OnDestroy() {
  EventBus<AllServicesReadyEvent>::Deregister({this, &ServiceDependentComponent::CheckContext});
}

void ServiceDependentComponent::CheckContext(const AllServicesReadyEvent& event) {
  // The event is raised for every context, so the name decides whether it concerns this component.
  if (event.ContextTypeName != ServiceContextTypeName()) return;
  Initialize();
  _isInitialized = true;
}

}  // namespace app
