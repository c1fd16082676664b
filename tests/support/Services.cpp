/*
 * Starts just the services a test names, by defining a ServiceProvider asset that lists their
 * paths in one container for each context. The asset has to stand at the provider's path before
 * the provider is initialized, and the contexts start in order: app, meta game, in-game.
 */
#include "support/Services.h"

#include "app/services/ServiceProvider.h"

namespace test {

using namespace app;

namespace {

Json Container(std::string_view contextName, const std::vector<std::string>& paths) {
  return Json::Members{{"contextName", std::string(contextName)}, {"allServices", ToJson(paths)}};
}

}  // namespace

void StartServices(const Services& services) {
  // An empty list still gets its container.
  const Json::Array containers{Container(IAppService::ContextName, services.app),
                               Container(IMetaGameService::ContextName, services.metaGame),
                               Container(IInGameService::ContextName, services.inGame)};
  const Json asset = Json::Members{{"type", "ServiceProvider"}, {"serviceContextContainers", containers}};
  Assets::Define(ServiceProvider::ServiceProviderPath, asset.Dump());

  ServiceProvider& provider = ServiceProvider::Instance();
  provider.Initialize();
  provider.InitializeServices<IAppService>();
  provider.InitializeServices<IMetaGameService>();
  provider.InitializeServices<IInGameService>();
}

}  // namespace test
