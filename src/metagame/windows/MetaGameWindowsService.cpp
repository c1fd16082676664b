/*
 * Turns window requests into one current window and a stack of those still open beneath it. A push
 * sets the current window on the stack and opens the new one above it, while another type of
 * request closes everything first. Closing the current window pops the stack and sends the popped
 * element through OpenWindow again, which restores its sorting, shade and panels. Window callbacks
 * and event listeners may call back into the service midway, so the stack and the current element
 * are updated before outsiders are told. Check separately verifies that the templates and the
 * window ids match one to one.
 */
#include "metagame/windows/MetaGameWindowsService.h"

#include "app/ids/IdContainer.h"
#include "app/tracking/TrackingContexts.h"
#include "app/windows/Events.h"
#include "engine/core/Names.h"
#include "engine/scene/TreeLoader.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/logger/Logger.h"
#include "sdk/scene/SceneService.h"

namespace metagame {

REGISTER_TYPE(MetaGameWindowParent, MetaGameWindowsService);
REQUIRE_IN_SCENE("scenes/metagame", "Canvas/Windows", MetaGameWindowParent);
SHOWN_WHERE_RUNS(IMetaGameService, MetaGameWindowsService, allWindows, BaseWindow);

namespace {

/// Tracks the windows as they open and close.
class MetaGameWindowTracking : BaseTracking {
 public:
  static void TrackMetaGameWindowOpen(WindowID id) { Track(IdContainer::Tracking::Event::Meta_game_window_open, id); }
  static void TrackMetaGameWindowClose(WindowID id) { Track(IdContainer::Tracking::Event::Meta_game_window_close, id); }

 private:
  static void Track(std::string_view eventName, WindowID id) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add(IdContainer::Tracking::Parameter::WindowId, id);
    TrackingService::LogEvent<MetaGameTrackingContext>(eventName, std::move(parameters));
  }
};

// None leaves the panel alone. Hide gives false on opening and true on closing, so the panel
// returns when the window goes; Force gives true both times.
void RequestMainMenuVisibility(PanelVisibilityOverride wish, Panel panel, bool isOpenRequest) {
  if (wish == PanelVisibilityOverride::None) return;
  MainMenuExtensions::SetVisibility(panel, wish == PanelVisibilityOverride::Force || !isOpenRequest, /*animated=*/true);
}

void ApplyPanelOverrides(const BaseWindow& window, bool isOpenRequest) {
  RequestMainMenuVisibility(window.MainMenuVisibilityOverride(), Panel::MainMenu, isOpenRequest);
  RequestMainMenuVisibility(window.ResourceVisibilityOverride(), Panel::Resources, isOpenRequest);
}

}  // namespace

void MetaGameWindowsService::OnOpenWindowRequest(WindowRequest windowData) {
  // The lookup precedes any closing, so a request for an unknown id is logged and leaves the open
  // windows as they were.
  BaseWindow* window = GetOrInstantiateWindow(windowData->WindowId);
  if (!window) {
    Logger::LogError(this,
                     fmt::format("Window: {} requested but window was not found.", EnumName(windowData->WindowId)));
    return;
  }
  if (windowData->RequestType == RequestType::Push) return PushWindow({window, std::move(windowData)});

  CloseAllWindows();
  OpenWindow({window, std::move(windowData)});
}

// With no current window this does nothing at all: the fallback to the Map tab sits in
// CloseWindow, which is then not reached.
void MetaGameWindowsService::CloseCurrentWindow(bool isChange) {
  if (_currentWindowStackElement) CloseWindow(*_currentWindowStackElement->Window, isChange);
}

WindowID MetaGameWindowsService::ActiveWindowId() const {
  const bool isInMetaGame = SceneService::ActiveSceneName() == IdContainer::SceneNames::MetagameScene;
  return isInMetaGame && _currentWindowStackElement ? _currentWindowStackElement->Window->WindowId() : WindowID::None;
}

BaseWindow* MetaGameWindowsService::GetOrInstantiateWindow(WindowID windowId) {
  if (const auto made = _instantiatedWindows.find(windowId); made != _instantiatedWindows.end()) return made->second;

  const auto found = std::ranges::find(allWindows, windowId, &BaseWindow::WindowId);
  if (found == allWindows.end()) return nullptr;
  if (!_metaGameWindowParent) _metaGameWindowParent = Scenes::FindComponent<MetaGameWindowParent>();
  // The right side of the assignment runs first, so an entry appears in the map only once the
  // window has been made.
  return _instantiatedWindows[windowId] = &Instantiate(**found, &_metaGameWindowParent->GetTransform());
}

std::vector<std::string> MetaGameWindowsService::MissingFilesOf(const std::vector<std::string>& missing,
                                                                const std::string& folder) const {
  // Each window's file is named by the words of its id, less a last word such as "Window" or "Screen" that tells its
  // kind: rate-us.json for RateUsWindow. Told only while every window below the folder is named so.
  std::set<std::string> kinds;
  for (const BaseWindow* window : allWindows) {
    std::string file = Assets::WhereWritten(window->GetGameObject());
    file = file.substr(0, file.find(':'));
    if (!file.starts_with(folder + '/') || !file.ends_with(".json")) return {};
    // The 6 is the slash after the folder plus the five characters of ".json":
    // "templates/windows/rate-us.json" has 30 characters and its folder 17, which leaves the 7 of
    // "rate-us".
    const std::vector<std::string> ofFile = WordsOf(file.substr(folder.size() + 1, file.size() - folder.size() - 6));
    const std::vector<std::string> ofId = WordsOf(EnumName(window->WindowId()));
    // An id may have the words of its file and at most one more at the end. A single window that
    // breaks this makes the whole guess void, and the caller then names no files.
    if (ofFile.size() > ofId.size() || ofId.size() > ofFile.size() + 1 ||
        !std::ranges::equal(ofFile, ofId | std::views::take(ofFile.size())))
      return {};
    if (ofId.size() > ofFile.size()) kinds.insert(ofId.back());
  }
  std::vector<std::string> files;
  for (const std::string& id : missing) {
    std::vector<std::string> words = WordsOf(id);
    // Only a last word already seen as a kind on another window is dropped, and an id of one word
    // keeps it, so that the file name is never empty.
    if (words.size() > 1 && kinds.contains(words.back())) words.pop_back();
    std::string file = fmt::format("{}/{}.json", folder, fmt::join(words, "-"));
    if (!std::ranges::count(Assets::ListFiles(folder), file)) files.push_back(std::move(file));
  }
  // A guessed file that does exist was skipped above, which makes the counts differ. The naming
  // rule has then failed for that id, so no file is named rather than an incomplete list.
  return files.size() == missing.size() ? files : std::vector<std::string>();
}

void MetaGameWindowsService::Check() const {
  std::set<WindowID> ids;
  for (const BaseWindow* window : allWindows) {
    // The insertion fails at the second window with an id, so what follows runs only for a
    // duplicate.
    if (ids.insert(window->WindowId()).second) continue;
    // One of the two that took the other's window through an "extends" of another kind is told at that "extends".
    const WindowID id = window->WindowId();
    // Both holders of the id are tried, since either may be the one that took it over. If neither
    // call throws, the general error below is thrown.
    for (const BaseWindow* either : allWindows) {
      if (either->WindowId() != id) continue;
      TreeLoader::ThrowIfMadeOfAnotherKind(
          either->GetGameObject(),
          [&](GameObject& restored) {
            const auto* own = restored.GetComponent<BaseWindow>();
            return own && own->WindowId() != id;
          },
          fmt::format("{} is the window {}, which another template is", either->GetGameObject().Name(), EnumName(id)));
    }
    throw ContentError("Two templates are the window " + EnumName(id));
  }
  // The code asks for every window by its id.
  std::vector<std::string> missing;
  for (const Enumerator& window : Enumerators<WindowID>()) {
    if (window.value != static_cast<std::int64_t>(WindowID::None) && !ids.contains(static_cast<WindowID>(window.value)))
      missing.push_back(window.name);
  }
  if (missing.empty()) return;
  // A window's file that has gone is told as the folder of the windows missing it, before the rules that would find
  // what it gave missing too (the buttons that a tutorial asks for in it).
  std::string folder =
      allWindows.empty() || !allWindows.front() ? "" : Assets::WhereWritten(allWindows.front()->GetGameObject());
  // Cuts a place such as "templates/windows/shop.json: Shop" to its file and then to its folder,
  // "templates/windows". With no windows the string stays empty, and the fault names the field
  // instead.
  folder = folder.substr(0, folder.find(':'));
  folder = folder.substr(0, folder.rfind('/'));
  const std::vector<std::string> files = folder.empty() ? std::vector<std::string>() : MissingFilesOf(missing, folder);
  ContentError fault(fmt::format("allWindows: no template is the window {}{}", fmt::join(missing, ", "),
                                 files.empty() ? ""
                                               : fmt::format("; there is no file {}, as the files of the other "
                                                             "windows are named by their ids",
                                                             fmt::join(files, ", "))));
  fault.missingFile = folder.empty() ? "allWindows" : folder;
  throw fault;
}

void MetaGameWindowsService::Dispose() {
  _currentWindowStackElement.reset();
  _windowStack.clear();
  _metaGameWindowParent = nullptr;

  // The open windows release their handlers and timers, but nobody is told of a close.
  for (const auto& [id, window] : std::exchange(_instantiatedWindows, {})) {
    if (window && window->IsOpen()) Log::Guard("a window's close", [target = window] { target->Close(); });
  }
}

void MetaGameWindowsService::PushWindow(WindowRequestStackElement element) {
  Trace("PushWindow", *element.Window);
  if (_currentWindowStackElement) {
    // Pushing the window that is already current only hands it the new request: the stack does not
    // grow, and no opened event or tracking follows. Its state is still Open, which is how OnOpen
    // can tell this case.
    if (_currentWindowStackElement->Window == element.Window) return element.Window->Open(*element.data);
    MoveCurrentWindowBack();
  }
  OpenWindow(std::move(element));
}

void MetaGameWindowsService::MoveCurrentWindowBack() {
  if (!_currentWindowStackElement) return;
  BaseWindow& window = *_currentWindowStackElement->Window;
  Trace("MoveCurrentWindowBack", window);
  // The element is copied, not moved, because the window remains the current one during
  // OnMovedToBack, until OpenWindow replaces it.
  _windowStack.push_back(*_currentWindowStackElement);
  window.OnMovedToBack();
}

// Serves both a new window and one that PopWindow brings back. The element is taken by value, so
// its request outlives any change of the current element made by a callback.
void MetaGameWindowsService::OpenWindow(WindowRequestStackElement element) {
  BaseWindow& window = *element.Window;
  Trace("ShowWindow", window);
  _currentWindowStackElement = element;
  window.OrderingCanvas().SetOverrideSorting(true);
  // The stack holds only what lies beneath, so its size is the depth: 0 for a lone window, 2 for
  // one above two others. Callers must push or pop before coming here, or the order and the shade
  // would be wrong.
  window.OrderingCanvas().SetSortingOrder(static_cast<int>(_windowStack.size()));
  // What lies beneath waits its turn: a pop-up over another one hides it behind a deeper shade.
  window.DeepenDimmer(!_windowStack.empty() && _windowStack.back().Window->IsPopup());
  ApplyPanelOverrides(window, /*isOpenRequest=*/true);
  // A window back from the stack is normally still open and keeps its contents, with no second
  // event or tracking. One hidden meanwhile is opened afresh with its original request.
  if (window.IsOpen()) return;

  window.Open(*element.data);
  EventBus<WindowOpenedEvent>::Raise({window.WindowId()});
  MetaGameWindowTracking::TrackMetaGameWindowOpen(window.WindowId());
}

void MetaGameWindowsService::CloseWindow(BaseWindow& window, bool isChange) {
  if (window.IsOpen()) {
    // This window's wishes are released before PopWindow applies those of the one beneath. In the
    // reverse order, a panel that the window beneath hides would be shown again.
    ApplyPanelOverrides(window, /*isOpenRequest=*/false);
    window.Close();
    // Popping before the event lets listeners see the next window as current, or none if this was
    // the last.
    PopWindow();
    EventBus<WindowClosedEvent>::Raise({window.WindowId()});
    MetaGameWindowTracking::TrackMetaGameWindowClose(window.WindowId());
  }
  if (!isChange && !_currentWindowStackElement && _windowStack.empty()) {
    MainMenuExtensions::SelectMainMenuAndOpenWindow(MainMenuButton::Map);
  }
}

void MetaGameWindowsService::CloseAllWindows() {
  // Taking the stack away first makes PopWindow clear the current element instead of bringing each
  // window beneath to the front for a moment. With A and B beneath C, they close in the order C,
  // B, A.
  const auto beneath = std::exchange(_windowStack, {});

  // A listener may answer a close with a push, and that window must not be left open behind the new one.
  const auto closeCurrentWindows = [&] {
    while (_currentWindowStackElement && _currentWindowStackElement->Window->IsOpen()) CloseCurrentWindow(true);
  };
  closeCurrentWindows();
  for (const auto& element : beneath | std::views::reverse) {
    CloseWindow(*element.Window, /*isChange=*/true);
    closeCurrentWindows();
  }
}

void MetaGameWindowsService::PopWindow() {
  if (_windowStack.empty()) return _currentWindowStackElement.reset();

  const WindowRequestStackElement element = std::move(_windowStack.back());
  // The element leaves the stack before it is opened, so it gets back its former sorting order:
  // with two on the stack, the upper one returns with order 1.
  _windowStack.pop_back();
  OpenWindow(element);
  element.Window->OnMovedToFront();
}

void MetaGameWindowsService::Trace(std::string_view step, const BaseWindow& window) const {
  Logger::ConditionalLog(this, enableDebugMode, fmt::format("{} {}", step, window.Name()));
}

}  // namespace metagame
