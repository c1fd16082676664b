/*
 * Changes scenes one request at a time and checks at start-up that the configured names match the
 * scenes. A request passes from ChangeScene or AddScene to RunChange, which covers the screen if
 * asked, has ExecuteSceneOperation unload and load, then raises the end event. The names of the
 * scene being loaded and of the active one, and the flag that a change is under way, are shared by
 * the whole file, so each way out of RunChange must leave them settled. Initialize sets them to
 * the boot scene before the first change.
 */
#include "sdk/scene/SceneService.h"

#include <set>

#include "engine/assets/Documents.h"
#include "engine/core/Respelling.h"
#include "engine/tween/Tweens.h"
#include "sdk/core/Core.h"
#include "sdk/core/CoreConfig.h"
#include "sdk/logger/Logger.h"
#include "sdk/time/TimeService.h"
#include "sdk/timer/TimerService.h"
#include "sdk/windows/SdkWindows.h"

namespace sdk {

REGISTER_TYPE(SceneConfig);

// The shared name covers the time before a loading scene can be found; once LoadScene has cleared
// it, the search decides.
bool SceneRef::IsLoaded() const { return SceneService::LoadedSceneName() == sceneName || Scenes::Find(sceneName); }

void SceneConfig::OnLoaded() {
  if (allScenes.empty()) throw ContentError("allScenes must begin with the boot scene");
}

void SceneConfig::Check() const {
  // The start-up unloads the first by its name once it has handed over.
  try {
    Scenes::CheckRole("first", allScenes.front().path);
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("allScenes.0.path: {}", error.what()));
  }
}

namespace {

std::set<std::string, std::less<>>& NamesLoadedByCode() {
  static std::set<std::string, std::less<>> names;
  return names;
}

std::string LoadedAs(std::string_view name) {
  return fmt::format("the game loads the scene \"{}\", which differs from this only in case or blanks", name);
}

/// Requests find a scene by the name that its reference gives, so the scene at the reference's path must bear it. Of a
/// scene whose own name differs from a reference's only in case or blanks, the scene's name is the slip, unless the
/// code or another reference asks for the scene by it as it is.
void CheckScenesBearTheirNames() {
  std::vector<const SceneRef*> refs;
  for (const SceneRef& scene : ConfigLoader::Load<SceneConfig>().allScenes) refs.push_back(&scene);
  // The entry scene must stay last: the checks below know it by its place at the back.
  refs.push_back(&ConfigLoader::Load<CoreConfig>().EntrySceneRef());
  std::vector<LocatedError> faults;
  for (const SceneRef* ref : refs) {
    const std::string& own = Assets::Load<GameObject>(ref->path).Name();
    if (own == ref->sceneName) continue;
    // A name that something else asks for is taken as meant, so the blame then falls on this
    // reference and not on the scene.
    const bool askedAsItIs = NamesLoadedByCode().contains(own) ||
                             std::ranges::any_of(refs, [&](const SceneRef* other) { return other->sceneName == own; });
    const Json* written = Documents::Find(ref->path).json;
    const Json* name = written && written->IsObject() ? written->Find("name") : nullptr;
    // Of two entries of the list at one path, the one whose scene another reference finds by its name at another path
    // has the slip in its path. The entry scene's path is held to its part in the start-up instead.
    const auto elsewhere = std::ranges::find_if(refs, [&](const SceneRef* other) {
      return other->sceneName == ref->sceneName && other->path != ref->path &&
             Assets::Load<GameObject>(other->path).Name() == ref->sceneName;
    });
    // Counts the list without the entry reference, so a scene that is listed once and is also the
    // entry is not taken for a repeat.
    const auto listed = std::span(refs).first(refs.size() - 1);
    const bool listedTwice = std::ranges::count(listed, ref->path, &SceneRef::path) > 1;
    try {
      if (ref == refs.back()) {
        try {
          Scenes::CheckRole("entry", ref->path);
        } catch (const ContentError& error) {
          Assets::RefuseValue(&ref->path, "path", error.what());
        }
      }
      // Say the list gives "Home" and "Shop" both at path a, whose scene is "Home", while the
      // entry gives "Shop" at b, whose scene is "Shop". The listed "Shop" is then told that its
      // path is wrong, not its name.
      if (elsewhere != refs.end() && listedTwice) {
        Assets::RefuseValue(&ref->path, "path",
                            fmt::format("{} holds the scene \"{}\", where \"{}\" is in {}", ref->path, own,
                                        ref->sceneName, (*elsewhere)->path));
      }
      // Needs the spot where the name is written, to point there; a scene named "home" for a
      // reference to "Home" comes here.
      if (!askedAsItIs && AreRespellings(own, ref->sceneName) && name && name->Place()) {
        throw LocatedError(Documents::Describe(*name->Place()),
                           fmt::format("\"{}\", which differs only in case or blanks from \"{}\", the name that the "
                                       "configs give the scene in {} and that requests find it by",
                                       own, ref->sceneName, ref->path));
      }
      Assets::RefuseValue(
          &ref->sceneName, "sceneName",
          fmt::format("the scene in {} is not named \"{}\" but \"{}\"", ref->path, ref->sceneName, own));
    } catch (const LocatedError& error) {
      // Two references to one scene find its name once.
      if (std::ranges::none_of(faults, [&](const LocatedError& told) { return told.place == error.place; }))
        faults.push_back(error);
    }
  }
  // One is told at its place, once, as another check may find it there too.
  if (faults.size() == 1) throw faults.front();
  if (!faults.empty()) {
    throw LocatedError(fmt::format(
        "{}", fmt::join(faults | std::views::transform([](const LocatedError& error) { return error.what(); }), "; ")));
  }
}

}  // namespace

REGISTER_BOOT_CHECK(CheckScenesBearTheirNames);

}  // namespace sdk

namespace sdk::SceneService {
namespace {

constexpr const char* LoggerId = "SceneService";

using SceneRefs = std::vector<const SceneRef*>;

// Set while LoadScene waits and empty after it; from Initialize to the first load it is the boot
// scene's.
std::string loadedSceneName;
std::string activeSceneName;
bool isSceneChanging = false;

Task<> LoadScene(const SceneRef* scene, LoadMode mode) {
  AppLifetime::Token().ThrowIfCancelled();
  TimeService::ResumeGame();
  loadedSceneName = scene->sceneName;
  co_await Scenes::Load(scene->path, mode);
  loadedSceneName.clear();
}

Task<> UnloadScenes(SceneRefs scenes) {
  std::vector<Task<>> unloads;
  for (const SceneRef* scene : scenes) {
    unloads.push_back(Scenes::Unload(scene->sceneName));
    EventBus<SceneUnloadStartedEvent>::Raise({scene->sceneName});
  }
  co_await Tasks::WhenAll(std::move(unloads));
}

/// Leaves out the scene that holds what is kept across scenes, which is not in the configuration.
bool IsAtMostOneSceneLoaded() {
  return std::ranges::count_if(AllScenes(), [](const SceneRef& scene) { return Scenes::Find(scene.sceneName); }) <= 1;
}

void Activate(const SceneRef& sceneRef) {
  // Searches by the configured name, which is why the boot check holds scenes to it.
  Scene* scene = Scenes::Find(sceneRef.sceneName);
  if (!scene) {
    Logger::LogError(LoggerId, "Active scene could not be found!");
    throw std::runtime_error(fmt::format("\"{}\" is not among the loaded scenes", sceneRef.sceneName));
  }
  Scenes::SetActive(*scene);
  activeSceneName = sceneRef.sceneName;
}

Task<> ExecuteSceneOperation(const SceneRef* toLoad, SceneRefs toUnload, Callback<> onSceneLoadComplete) {
  // Stopped before any scene goes, so that no tween or scene timer runs on into objects that are
  // being unloaded.
  Tweens::KillAll();
  TimerService::StopSceneSpecificTimers();

  // With the boot scene alone loaded and due to be unloaded, the single load replaces it. An
  // addition has nothing to unload and takes the other way, as does a change whose old scene is
  // not loaded, since RunChange has left that out.
  if (IsAtMostOneSceneLoaded() && !toUnload.empty()) {
    co_await LoadScene(toLoad, LoadMode::Single);
  } else {
    co_await UnloadScenes(toUnload);
    co_await LoadScene(toLoad, LoadMode::Additive);
  }
  onSceneLoadComplete();
  // The callback runs before the new scene is active, and a pause that it sets ends here.
  TimeService::ResumeGame();
  Activate(*toLoad);
}

// A request for an unlisted scene is logged and ends without an error; one made during another
// change is dropped, not queued, and its callback does not run. Names are taken by value because
// the coroutine may outlive the caller's arguments.
Task<> RunChange(std::vector<std::string> namesToUnload, std::string nameToLoad, Callback<> onSceneLoadComplete,
                 bool useFade, CancellationToken token) {
  token.ThrowIfCancelled();
  const SceneRef* toLoad = TryGetSceneRefByName(nameToLoad, false);
  if (!toLoad) {
    Logger::LogError(LoggerId, fmt::format("\"{}\" cannot be loaded: {}.json does not list it in allScenes", nameToLoad,
                                           ConfigLoader::Load<SceneConfig>().Path()));
    co_return;
  }
  if (isSceneChanging) co_return;

  // No wait lies between the test and this line, so two requests cannot both pass.
  isSceneChanging = true;
  const Ref<SceneTransitionView> cover = useFade ? SceneTransitionView::Instance() : nullptr;
  try {
    const SceneRefs toUnload = GetSceneRefsByNames(namesToUnload, false);
    EventBus<SceneChangeStartedEvent>::Raise();
    if (cover) co_await cover->Show(true);
    token.ThrowIfCancelled();
    co_await ExecuteSceneOperation(toLoad, toUnload, onSceneLoadComplete);
  } catch (...) {
    isSceneChanging = false;
    loadedSceneName.clear();
    if (cover) cover->Hide();
    throw;
  }

  // Cleared before the event, so that a listener can start the next change at once. If one has,
  // the flag is set again and the cover is left for that change to hide.
  isSceneChanging = false;
  Log::Guard("SceneChangeEndEvent", [&] { EventBus<SceneChangeEndEvent>::Raise({toLoad->sceneName}); });
  if (cover && !isSceneChanging) cover->Hide();
  // Outside the try: the new scene stays in place, and the caller still learns of the
  // cancellation.
  token.ThrowIfCancelled();
}

}  // namespace

Task<> Initialize(CancellationToken token) {
  token.ThrowIfCancelled();
  loadedSceneName = QuenloSceneRef().sceneName;
  activeSceneName = loadedSceneName;
  isSceneChanging = false;
  co_return;
}

void Dispose() {
  isSceneChanging = false;
  loadedSceneName.clear();
  activeSceneName.clear();
}

Task<> ChangeScene(std::string sceneNameToUnload, std::string sceneNameToLoad, Callback<> onSceneLoadComplete,
                   bool useFade, CancellationToken token) {
  return RunChange({std::move(sceneNameToUnload)}, std::move(sceneNameToLoad), onSceneLoadComplete, useFade, token);
}

// Naming nothing to unload is what makes the load additive.
Task<> AddScene(std::string sceneNameToLoad, Callback<> onSceneLoadComplete, bool useSceneTransition) {
  return RunChange({}, std::move(sceneNameToLoad), onSceneLoadComplete, useSceneTransition, {});
}

const SceneRef* TryGetSceneRefByName(std::string_view sceneName, bool logWarning) {
  for (const SceneRef& scene : AllScenes()) {
    if (scene.sceneName == sceneName) return &scene;
  }
  if (logWarning) Logger::LogWarning(LoggerId, fmt::format("A scene with {} was not found!", sceneName));
  return nullptr;
}

void RefuseUnlisted(std::initializer_list<std::string_view> sceneNames) {
  for (const std::string_view name : sceneNames) {
    if (TryGetSceneRefByName(name, false)) continue;
    const SceneConfig& config = ConfigLoader::Load<SceneConfig>();
    // A near miss is refused at the listed value that almost matches; otherwise the error names
    // every listed scene.
    for (const SceneRef& scene : config.allScenes) {
      if (AreRespellings(scene.sceneName, name)) Assets::RefuseValue(&scene.sceneName, LoadedAs(name));
    }
    std::string listed;
    for (const SceneRef& scene : config.allScenes)
      listed += fmt::format("{}\"{}\"", listed.empty() ? "" : ", ", scene.sceneName);
    throw LocatedError(
        fmt::format("{}.json: allScenes: the game loads the scene \"{}\", which is not listed; there are: {}",
                    config.Path(), name, listed));
  }
}

// Must run before CheckScenesBearTheirNames to have a say in it; a repeated name is kept once.
void LoadsByName(std::initializer_list<std::string_view> sceneNames) {
  for (const std::string_view name : sceneNames) NamesLoadedByCode().emplace(name);
}

SceneRefs GetSceneRefsByNames(const std::vector<std::string>& sceneNames, bool includeInactive) {
  SceneRefs scenes;
  for (const std::string& name : sceneNames) {
    const SceneRef* scene = TryGetSceneRefByName(name);
    // Unknown names are left out, and so are scenes neither loaded nor loading unless
    // includeInactive is set.
    if (scene && (includeInactive || scene->IsLoaded())) scenes.push_back(scene);
  }
  return scenes;
}

const std::vector<SceneRef>& AllScenes() { return ConfigLoader::Load<SceneConfig>().allScenes; }
const SceneRef& QuenloSceneRef() { return ConfigLoader::Load<SceneConfig>().QuenloSceneRef(); }
const std::string& LoadedSceneName() { return loadedSceneName; }
const std::string& ActiveSceneName() { return activeSceneName; }

}  // namespace sdk::SceneService
