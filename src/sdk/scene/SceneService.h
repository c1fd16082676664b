#pragma once

#include "sdk/scene/Events.h"
#include "sdk/scene/SceneConfig.h"

/// Changes and adds scenes by name, behind the transition view if asked. A change kills every tween, stops the timers
/// that belong to a scene and resumes the game. One runs at a time: a request made meanwhile is dropped.
namespace sdk::SceneService {

Task<> Initialize(CancellationToken token);
void Dispose();

/// `onSceneLoadComplete` runs after the new scene's hooks, before it becomes the active scene.
Task<> ChangeScene(std::string sceneNameToUnload, std::string sceneNameToLoad, Callback<> onSceneLoadComplete = {},
                   bool useFade = true, CancellationToken token = {});
Task<> AddScene(std::string sceneNameToLoad, Callback<> onSceneLoadComplete = {}, bool useSceneTransition = true);

const SceneRef* TryGetSceneRefByName(std::string_view sceneName, bool logWarning = true);

/// Refuses, naming the scene configuration's file, scenes that the code loads by name and the configuration leaves out:
/// at the entry that spells one otherwise only in case or blanks, or else at its allScenes.
void RefuseUnlisted(std::initializer_list<std::string_view> sceneNames);
/// Declares, before content loads, names that the code loads scenes by: a scene's own name that spells one otherwise
/// only in case or blanks is then the slip of the configs that give it so, not of the scene.
void LoadsByName(std::initializer_list<std::string_view> sceneNames);
std::vector<const SceneRef*> GetSceneRefsByNames(const std::vector<std::string>& sceneNames, bool includeInactive);
const std::vector<SceneRef>& AllScenes();
const SceneRef& QuenloSceneRef();

/// The scene whose load is in progress; empty between loads.
const std::string& LoadedSceneName();
const std::string& ActiveSceneName();

}  // namespace sdk::SceneService
