#include "app/services/ServiceProvider.h"

#include <array>
#include <map>
#include <set>

#include "app/services/Events.h"
#include "engine/assets/Documents.h"
#include "engine/assets/Types.h"
#include "engine/scene/Scenes.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace app {
namespace {

constexpr char LogTag[] = "ServiceProvider";

bool IsRunning(const BaseService* service) { return service && service->IsInitialized(); }

/// Where a service's dependencies were written, or where they belong when it leaves them out.
std::string WhereDependenciesBelong(const BaseService& service, const void* dependencies) {
  const JsonPlace* place = PlaceOfValue(dependencies);
  return place ? Documents::Describe(*place) : Assets::OriginOf(service) + ": dependencies";
}

/// An entry of a context's list as content wrote it, with the name of the context whose list it is in.
struct ListedEntry {
  std::string context;
  std::string entry;
  /// Where it is written.
  const JsonPlace* place = nullptr;
};

/// Each entry of the contexts' lists; none where the provider cannot be read, which its own fault tells.
std::vector<ListedEntry> ListedEntries() {
  std::vector<ListedEntry> entries;
  Json provider;
  try {
    provider = Documents::ResolveAsset(*Documents::Find(ServiceProvider::ServiceProviderPath).json);
  } catch (const ContentError&) {
    return entries;
  }
  const Json* containers = provider.IsObject() ? provider.Find("serviceContextContainers") : nullptr;
  if (!containers || !containers->IsArray()) return entries;
  for (const Json& container : containers->AsArray()) {
    const Json* name = container.IsObject() ? container.Find("contextName") : nullptr;
    const Json* services = container.IsObject() ? container.Find("allServices") : nullptr;
    if (!name || !name->IsString() || !services || !services->IsArray()) continue;
    for (const Json& service : services->AsArray()) {
      if (service.IsString()) entries.push_back({name->AsString(), service.AsString(), service.Place()});
    }
  }
  return entries;
}

/// The folders whose every service a context's list takes, as "config/services/app/" of "config/services/app/*": where
/// the file of a service that the list lacks belongs.
std::vector<std::string> FoldersListedBy(std::string_view contextName) {
  std::vector<std::string> folders;
  for (const auto& [context, entry, place] : ListedEntries()) {
    if (context == contextName && entry.ends_with("/*")) folders.push_back(entry.substr(0, entry.size() - 1));
  }
  return folders;
}

/// The names by which the code asks for its contexts.
constexpr std::array<std::string_view, 3> ContextNames{IAppService::ContextName, IMetaGameService::ContextName,
                                                       IInGameService::ContextName};

/// The context of the service that a file gives, read from its "type" without loading it; none where it gives no
/// service of one context.
std::optional<std::string_view> ContextWritten(const std::string& path) {
  std::unique_ptr<Object> probe;
  try {
    const Json document = Documents::ResolveAsset(*Documents::Find(path).json);
    const Json* type = document.IsObject() ? document.Find("type") : nullptr;
    if (!type || !type->IsString()) return std::nullopt;
    probe.reset(Types::Named(type->AsString()).create());
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  std::vector<std::string_view> contexts;
  if (dynamic_cast<const IAppService*>(probe.get())) contexts.push_back(IAppService::ContextName);
  if (dynamic_cast<const IMetaGameService*>(probe.get())) contexts.push_back(IMetaGameService::ContextName);
  if (dynamic_cast<const IInGameService*>(probe.get())) contexts.push_back(IInGameService::ContextName);
  if (contexts.size() != 1) return std::nullopt;
  return contexts.front();
}

/// The context whose kind most of a context's list has, where that is another context: the list was moved whole from
/// there, as two lists swapped. One service of the wrong kind among right ones is the slip of its own file instead.
/// Read from every listed file, so worked out once for each revision of content.
std::optional<std::string_view> ContextOfMovedList(std::string_view contextName) {
  static std::optional<std::size_t> revision;
  static std::map<std::string, std::string_view, std::less<>> moved;
  if (revision != Assets::ContentRevision()) {
    moved.clear();
    std::map<std::string, std::map<std::string_view, std::size_t>, std::less<>> byContext;
    std::map<std::string, std::size_t, std::less<>> totals;
    for (const auto& [context, entry, place] : ListedEntries()) {
      const std::vector<std::string> paths =
          entry.ends_with("/*") ? Assets::List(entry.substr(0, entry.size() - 2)) : std::vector<std::string>{entry};
      for (const std::string& path : paths) {
        ++totals[context];
        if (const std::optional<std::string_view> written = ContextWritten(path)) ++byContext[context][*written];
      }
    }
    for (const auto& [context, counts] : byContext) {
      for (const auto& [kind, count] : counts) {
        if (kind != context && count * 2 > totals[context]) moved.emplace(context, kind);
      }
    }
    revision = Assets::ContentRevision();
  }
  const auto found = moved.find(contextName);
  return found == moved.end() ? std::nullopt : std::optional(found->second);
}

/// A context's list makes what it names a service of that context, as the code starts and finds it there: a file of
/// a service of another context, or of no service, is refused at its "type" before its fields are read, naming the
/// context, rather than by the list or by what that other class makes of the file. An entry that names one file is
/// the one to blame where no folder of the context's services holds that file: it names an asset of another kind.
std::vector<Assets::DeclaredKind> KindsOfListedServices() {
  std::vector<Assets::DeclaredKind> kinds;
  // A list moved from another context is told once, at the list, by ServiceProvider::Check.
  std::vector<std::string> moved;
  for (const std::string_view context : ContextNames) {
    if (ContextOfMovedList(context)) moved.emplace_back(context);
  }
  for (const auto& [context, entry, place] : ListedEntries()) {
    if (Contains(moved, context)) continue;
    const bool isFolder = entry.ends_with("/*");
    const std::string path = isFolder ? entry.substr(0, entry.size() - 2) : entry;
    const JsonPlace* namedAt = isFolder ? nullptr : place;
    if (context == IAppService::ContextName) {
      kinds.push_back({path, &typeid(IAppService), &engine::detail::IsA<IAppService>, namedAt});
    } else if (context == IMetaGameService::ContextName) {
      kinds.push_back({path, &typeid(IMetaGameService), &engine::detail::IsA<IMetaGameService>, namedAt});
    } else if (context == IInGameService::ContextName) {
      kinds.push_back({path, &typeid(IInGameService), &engine::detail::IsA<IInGameService>, namedAt});
    }
  }
  return kinds;
}

/// The containers as content wrote them, for a check that must not log the game's error for a context that is not
/// there.
const std::vector<ServiceContextContainer>& ContainersOf(const ServiceProvider& provider) {
  const std::optional<FieldList::Found> found = FieldList::Of(provider).Find("serviceContextContainers");
  return *found->As<std::vector<ServiceContextContainer>>();
}

/// The game finds a service by its class, so of two files of one class one is never found, and the class that the
/// other was for is missing: the file whose name says its class less is the slip (of equals, the later), at its "type".
void RefuseServicesOfOneClass(const std::vector<ServiceContextContainer>& containers) {
  std::vector<const BaseService*> services;
  for (const ServiceContextContainer& container : containers) {
    for (const BaseService* service : container.allServices) {
      if (service && !Contains(services, service)) services.push_back(service);
    }
  }
  for (std::size_t i = 0; i < services.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const BaseService& first = *services[j];
      const BaseService& second = *services[i];
      if (typeid(first) != typeid(second)) continue;
      const std::string type = Types::ContentName(typeid(first));
      const bool blamesFirst = HowWellNameSays(first.Name(), type) < HowWellNameSays(second.Name(), type);
      const BaseService& changed = blamesFirst ? first : second;
      const BaseService& other = blamesFirst ? second : first;
      Assets::RefuseClass(changed, fmt::format("{} is given already by {}; the game finds a service by its class, and "
                                               "only one of the two",
                                               type, other.Path()));
    }
  }
}

/// The game asks for each of its services by its class, so each must be in its context's list. A context whose name
/// is respelt is told at that name, and not again by each of its services.
void CheckEveryServiceIsProvided() {
  const ServiceProvider& provider = ServiceProvider::Instance();
  const std::vector<ServiceContextContainer>& containers = ContainersOf(provider);
  RefuseServicesOfOneClass(containers);
  const bool isRespelt = std::ranges::any_of(containers, [](const ServiceContextContainer& container) {
    return !Contains(ContextNames, std::string_view(container.contextName));
  });
  std::vector<std::string> missing;
  // By context, the services that its list lacks: a file that gave one was deleted or moved, more likely than not.
  std::map<std::string, std::vector<std::string>, std::less<>> missingByContext;
  for (const engine::TypeInfo* type : engine::Types::All()) {
    const std::unique_ptr<Object> probe(type->create());
    const auto* service = dynamic_cast<const BaseService*>(probe.get());
    const std::optional<std::string_view> context = service ? ContextExtensions::TryGetContext(*service) : std::nullopt;
    if (!context) continue;
    const auto container = std::ranges::find(containers, *context, &ServiceContextContainer::contextName);
    if (container == containers.end() && isRespelt) continue;
    // A list moved from another context is told at that list.
    if (container != containers.end() && ContextOfMovedList(*context)) continue;
    const auto isIt = [&](const BaseService* listed) { return listed && typeid(*listed) == *type->type; };
    if (container == containers.end() || std::ranges::none_of(container->allServices, isIt)) {
      missing.push_back(fmt::format("{} ({})", type->name, *context));
      missingByContext[std::string(*context)].push_back(type->name);
    }
  }
  if (missing.empty()) return;
  std::string belongs;
  for (const auto& [context, services] : missingByContext) {
    const std::vector<std::string> folders = FoldersListedBy(context);
    if (folders.empty()) continue;
    belongs += fmt::format("; a file under {} that gives {} is missing", fmt::join(folders, " or "),
                           missing.size() == 1 ? "it" : fmt::format("{}", fmt::join(services, ", ")));
  }
  throw LocatedError(
      fmt::format("{}.json: serviceContextContainers: the game asks for services that no context lists: {}{}",
                  ServiceProvider::ServiceProviderPath, fmt::join(missing, ", "), belongs));
}

}  // namespace

REGISTER_TYPE(ServiceProvider);
OPENS_BY_PATH(ServiceProvider::ServiceProviderPath, ServiceProvider);
REGISTER_CONTENT_CHECK(CheckEveryServiceIsProvided);
RUN_AT_START(Assets::KindsDeclaredBy(KindsOfListedServices));
REGISTER_CONTENT_CHECK(ServiceProvider::CheckShownTreesAskForRunningServices);

ServiceProvider& ServiceProvider::Instance() {
  static ServiceProvider& instance = Assets::Load<ServiceProvider>(ServiceProviderPath);
  return instance;
}

void ServiceProvider::Initialize() { _onServiceInitialized.Add({this, &ServiceProvider::CheckAllServicesInitialized}); }

void ServiceProvider::Dispose() { _onServiceInitialized.Clear(); }

void ServiceProvider::Check() const {
  // The code asks for a context by its marker's name; one respelt is a context that nothing starts, and the marker's
  // own is then not there.
  for (const ServiceContextContainer& container : serviceContextContainers) {
    if (Contains(ContextNames, std::string_view(container.contextName))) continue;
    const JsonPlace* place = PlaceOfValue(&container.contextName);
    throw LocatedError(place ? Documents::Describe(*place) : fmt::format("{}.json", ServiceProviderPath),
                       fmt::format("\"{}\" is no context that the game starts; they are {}", container.contextName,
                                   fmt::join(ContextNames, ", ")));
  }
  std::vector<std::string> moved;
  for (const ServiceContextContainer& container : serviceContextContainers) {
    const std::optional<std::string_view> kind = ContextOfMovedList(container.contextName);
    if (!kind) continue;
    const JsonPlace* place = PlaceOfValue(&container.allServices);
    moved.push_back(fmt::format("{}: most of what this lists for {} is {}s: the list was moved from that context",
                                place ? Documents::Describe(*place) : fmt::format("{}.json", ServiceProviderPath),
                                container.contextName, *kind));
  }
  if (!moved.empty()) throw LocatedError(fmt::format("{}", fmt::join(moved, "; ")));
  for (const ServiceContextContainer& container : serviceContextContainers) {
    for (const BaseService* service : container.allServices) {
      if (!service) throw ContentError(container.contextName + " has an empty entry");
      if (ContextExtensions::TryGetContext(*service) != container.contextName) {
        throw ContentError(fmt::format("{} is no {}", service->Path(), container.contextName));
      }
    }
  }
  // A service starts after its dependencies and uses them while it runs: each is of its own context, or of the app's,
  // which runs throughout. One of a context that runs at other times is not there for it.
  for (const ServiceContextContainer& container : serviceContextContainers) {
    for (const BaseService* service : container.allServices) {
      for (const BaseService* dependency : service->dependencies) {
        const std::optional<std::string_view> theirs =
            dependency ? ContextExtensions::TryGetContext(*dependency) : std::nullopt;
        if (!theirs || *theirs == container.contextName || *theirs == IAppService::ContextName) continue;
        throw LocatedError(WhereDependenciesBelong(*service, &service->dependencies),
                           fmt::format("{} is an {}, which does not run while this {} does: each dependency is of "
                                       "its own context or an {}",
                                       dependency->Path(), *theirs, container.contextName, IAppService::ContextName));
      }
    }
  }
  RefuseDependencyCircles();
  CheckAsksAtStart();
}

std::vector<ServiceProvider::AskAtStart>& ServiceProvider::AsksAtStart() {
  static std::vector<AskAtStart> asks;
  return asks;
}

void ServiceProvider::DeclareAskAtStart(AskAtStart ask) { AsksAtStart().push_back(ask); }

bool ServiceProvider::DeclaresAskAtStart(const BaseService& asker, const std::type_info& asked) {
  return std::ranges::any_of(AsksAtStart(),
                             [&](const AskAtStart& ask) { return ask.asker(asker) && *ask.askedType == asked; });
}

/// A service starts once all of its dependencies have, so one that leads back to itself through them never starts. Told
/// at the list of the first link of the circle that no ask at start needs, walking the services in the order that
/// their contexts start them, or else at the list that closes it.
void ServiceProvider::RefuseDependencyCircles() const {
  std::vector<const BaseService*> done;
  std::vector<const BaseService*> way;
  std::vector<std::string> faults;
  const auto walk = [&](const auto& self, const BaseService* service) -> void {
    if (!service || Contains(done, service)) return;
    way.push_back(service);
    for (const BaseService* dependency : service->dependencies) {
      const auto back = std::ranges::find(way, dependency);
      if (back == way.end()) {
        self(self, dependency);
        continue;
      }
      std::vector<const BaseService*> circle(back, way.end());
      circle.push_back(dependency);
      // The slip is a link that no ask at start needs, else the one that closes the circle.
      const BaseService* blamed = service;
      for (std::size_t at = 0; at + 1 < circle.size(); ++at) {
        const BaseService& asked = *circle[at + 1];
        if (DeclaresAskAtStart(*circle[at], typeid(asked))) continue;
        blamed = circle[at];
        break;
      }
      std::vector<std::string> names;
      for (const BaseService* member : circle) names.push_back(member->Path());
      faults.push_back(fmt::format("{}: the dependencies run in a circle, {}, so none of them ever starts",
                                   WhereDependenciesBelong(*blamed, &blamed->dependencies), fmt::join(names, " -> ")));
    }
    way.pop_back();
    done.push_back(service);
  };
  for (const ServiceContextContainer& container : serviceContextContainers) {
    for (const BaseService* service : container.allServices) walk(walk, service);
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

void ServiceProvider::CheckAsksAtStart() const {
  std::vector<std::string> faults;
  for (const auto& [contextName, services] : serviceContextContainers) {
    for (const BaseService* service : services) {
      const std::vector<const BaseService*> started = service->StartsAfter();
      std::vector<std::string> missing;
      for (const AskAtStart& ask : AsksAtStart()) {
        if (!ask.asker(*service)) continue;
        // The one that the ask finds, unless no context lists one, which CheckEveryServiceIsProvided reports.
        const auto found = std::ranges::find_if(services, [&](const BaseService* other) { return ask.asked(*other); });
        if (found == services.end() || *found == service || Contains(started, *found)) continue;
        if (!Contains(missing, (*found)->Path())) missing.push_back((*found)->Path());
      }
      if (missing.empty()) continue;
      faults.push_back(
          fmt::format("{}: {} asks for {} as it starts, so each must be named here or in the dependencies "
                      "of one named here",
                      WhereDependenciesBelong(*service, &service->dependencies), Types::ContentName(typeid(*service)),
                      fmt::join(missing, ", ")));
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

std::vector<ServiceProvider::AskWhenEnabled>& ServiceProvider::AsksWhenEnabled() {
  static std::vector<AskWhenEnabled> asks;
  return asks;
}

std::vector<ServiceProvider::Runner>& ServiceProvider::Runners() {
  static std::vector<Runner> runners;
  return runners;
}

std::vector<ServiceProvider::Shown>& ServiceProvider::ShownFields() {
  static std::vector<Shown> fields;
  return fields;
}

void ServiceProvider::DeclareAskWhenEnabled(AskWhenEnabled ask) { AsksWhenEnabled().push_back(ask); }

void ServiceProvider::DeclareRunner(Runner runner) { Runners().push_back(runner); }

void ServiceProvider::DeclareShown(Shown shown) { ShownFields().push_back(shown); }

void ServiceProvider::CheckShownTreesAskForRunningServices() {
  // Each tree with the contexts that run where it is shown, and for one that a field names, where that was written.
  struct ShownTree {
    const GameObject* root;
    std::vector<std::string_view> contexts;
    std::string where;
    std::string field;
  };
  std::vector<ShownTree> trees;
  for (const std::string& scene : Assets::List("scenes")) {
    const GameObject& root = Assets::Load<GameObject>(scene);
    std::vector<std::string_view> contexts{IAppService::ContextName};
    for (const Component* component : root.GetComponentsInChildren<Component>(/*includeInactive=*/true)) {
      for (const Runner& runner : Runners()) {
        if (runner.isRunner(*component) && !Contains(contexts, runner.context)) contexts.push_back(runner.context);
      }
    }
    trees.push_back({&root, std::move(contexts), fmt::format("the scene {} holds it", scene), {}});
  }
  for (const Asset* asset : Assets::Loaded()) {
    for (const Shown& shown : ShownFields()) {
      for (const auto& [value, root] : shown.trees(*asset, shown.field)) {
        const JsonPlace* place = PlaceOfValue(value);
        trees.push_back({root,
                         {IAppService::ContextName, shown.context},
                         fmt::format("what a {}'s {} names is shown", shown.owner, shown.field),
                         place ? Documents::Describe(*place) : fmt::format("{}: {}", asset->Path(), shown.field)});
      }
    }
  }
  std::set<std::string, std::less<>> told;
  std::vector<std::string> faults;
  for (const ShownTree& tree : trees) {
    for (const Component* component : tree.root->GetComponentsInChildren<Component>(/*includeInactive=*/true)) {
      for (const AskWhenEnabled& ask : AsksWhenEnabled()) {
        if (!ask.isAsker(*component) || Contains(tree.contexts, ask.context)) continue;
        std::string path;
        for (const Transform* up = &component->GetTransform(); up != &tree.root->GetTransform(); up = up->Parent()) {
          path = path.empty() ? std::string(up->Name()) : fmt::format("{}/{}", up->Name(), path);
        }
        const std::string need = fmt::format("{}its {} asks for the {} as it runs, and {}, where {} does not run",
                                             path.empty() ? "" : path + ": ", Types::ContentName(typeid(*component)),
                                             Types::ContentName(*ask.asked), tree.where, ask.context);
        // The root of a tree that a field names was named there wrongly, unless an "extends" brought its part.
        auto [where, fault] = Scenes::WhereBrought(*component, need);
        if (&component->GetGameObject() == tree.root && !tree.field.empty() && !where.ends_with("extends")) {
          where = tree.field;
          fault = fmt::format("{}: {}", where, need);
        }
        if (told.insert(where).second) faults.push_back(std::move(fault));
      }
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

void ServiceProvider::InitializeServices(std::string_view context) {
  const ServiceContextContainer* container = TryGetContextContainer(context);
  if (!container) return;
  for (std::size_t index = 0; index < container->allServices.size(); ++index) {
    if (BaseService* service = container->allServices[index]) {
      service->TryStartInitialization();
    } else {
      Logger::LogError(this, fmt::format("{} service in index: {} is null!", context, index));
    }
  }
}

void ServiceProvider::DisposeServices(std::string_view context) {
  const ServiceContextContainer* container = TryGetContextContainer(context);
  if (!container) {
    Logger::LogError(this, fmt::format("Context {} does not exist can not dispose.", context));
    return;
  }
  for (BaseService* service : container->allServices) {
    if (service) service->HandleDispose();
  }
}

BaseService* ServiceProvider::GetService(std::string_view context, Filter matches, const std::type_info& type) const {
  const ServiceContextContainer* container = TryGetContextContainer(context);
  if (!container) return nullptr;
  for (BaseService* service : container->allServices) {
    if (!service || !matches(*service)) continue;
    const BaseService* asking = BaseService::Starting();
    if (asking && asking != service && ContextExtensions::TryGetContext(*asking) == context &&
        !DeclaresAskAtStart(*asking, type)) {
      // content-check holds a service's dependencies only to what it declares.
      Logger::LogError(LogTag, fmt::format("{} asks for {} as it starts, which no ASKS_AT_START declares",
                                           Types::ContentName(typeid(*asking)), Types::ContentName(type)));
    }
    if (service->IsInitialized()) return service;
    if (asking && asking != service) {
      // A service can use another in its start only once that one has started, which its dependencies ensure.
      Logger::LogError(LogTag, fmt::format("{} asks for {} as it starts, before {} has started: {} needs {} in its "
                                           "dependencies",
                                           Types::ContentName(typeid(*asking)), Types::ContentName(type),
                                           Types::ContentName(type), asking->Path(), service->Path()));
    } else {
      Logger::LogError(LogTag, Types::ContentName(type) + " is not initialized but requested!");
    }
    return service;
  }
  Logger::LogError(LogTag, Types::ContentName(type) + " requested from service provider but it is not found!");
  return nullptr;
}

bool ServiceProvider::IsServiceInitialized(std::string_view context, Filter matches) const {
  const ServiceContextContainer* container = TryGetContextContainer(context);
  const auto isRunningMatch = [matches](const BaseService* service) { return IsRunning(service) && matches(*service); };
  return container && std::ranges::any_of(container->allServices, isRunningMatch);
}

int ServiceProvider::TotalServiceCount(std::string_view context) const {
  const ServiceContextContainer* container = TryGetContextContainer(context);
  return container ? static_cast<int>(container->allServices.size()) : -1;
}

int ServiceProvider::InitializedServiceCount(std::string_view context) const {
  const ServiceContextContainer* container = TryGetContextContainer(context);
  return container ? static_cast<int>(std::ranges::count_if(container->allServices, IsRunning)) : 0;
}

const ServiceContextContainer* ServiceProvider::TryGetContextContainer(std::string_view contextName) const {
  const auto found = std::ranges::find(serviceContextContainers, contextName, &ServiceContextContainer::contextName);
  if (found != serviceContextContainers.end()) return &*found;
  Logger::LogError(this, fmt::format("Context with name {} requested but does not exist!", contextName));
  return nullptr;
}

void ServiceProvider::CheckAllServicesInitialized(BaseService& completed) {
  for (const auto& [contextName, services] : serviceContextContainers) {
    if (Contains(services, &completed) && std::ranges::all_of(services, IsRunning)) {
      EventBus<AllServicesReadyEvent>::Raise({contextName});
    }
  }
}

std::optional<std::string_view> ContextExtensions::TryGetContext(const BaseService& service) {
  std::vector<std::string_view> contexts;
  if (dynamic_cast<const IAppService*>(&service)) contexts.push_back(IAppService::ContextName);
  if (dynamic_cast<const IMetaGameService*>(&service)) contexts.push_back(IMetaGameService::ContextName);
  if (dynamic_cast<const IInGameService*>(&service)) contexts.push_back(IInGameService::ContextName);
  if (contexts.size() == 1) return contexts.front();

  const char* fault = contexts.empty() ? " class has no context. Please provide a context."
                                       : " class uses more than one context. This is not supported.";
  Logger::LogError("ContextHelper", Types::ContentName(typeid(service)) + fault);
  return std::nullopt;
}

}  // namespace app
