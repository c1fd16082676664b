#pragma once

#include "app/services/ServiceField.h"
#include "app/windows/WindowData.h"

namespace metagame {

class BaseWindow;

/// Marks the object under which the windows are made.
class MetaGameWindowParent final : public Component {};

/// Keeps the current window and the stack of those beneath it, which stay open and active. Ask for a window through
/// WindowExtensions.
class MetaGameWindowsService final : public BaseService, public IMetaGameService {
 public:
  void OnOpenWindowRequest(WindowRequest windowData);

  /// Outside a change, closing the last window selects the Map tab.
  void CloseCurrentWindow(bool isChange);

  /// None while no window is current or the meta game's scene is not the active one.
  WindowID ActiveWindowId() const;
  bool ActiveWindowMatches(WindowID windowId) const { return ActiveWindowId() == windowId; }

  /// Null when no template has the id.
  BaseWindow* GetOrInstantiateWindow(WindowID windowId);

  void Check() const override;

  /// The templates of the windows, each of which is the window of its id.
  const std::vector<Ref<BaseWindow>>& AllWindows() const { return allWindows; }

 private:
  /// The files, below the folder of the windows, of the windows that no template is, by the names of their ids.
  std::vector<std::string> MissingFilesOf(const std::vector<std::string>& missing, const std::string& folder) const;

  struct WindowRequestStackElement {
    Ref<BaseWindow> Window;
    WindowRequest data;
  };

  void Dispose() override;
  void PushWindow(WindowRequestStackElement element);
  void MoveCurrentWindowBack();
  void OpenWindow(WindowRequestStackElement element);
  void CloseWindow(BaseWindow& window, bool isChange);
  void CloseAllWindows();
  void PopWindow();
  void Trace(std::string_view step, const BaseWindow& window) const;

  std::vector<Ref<BaseWindow>> allWindows;
  bool enableDebugMode = false;

  std::map<WindowID, Ref<BaseWindow>> _instantiatedWindows;
  std::optional<WindowRequestStackElement> _currentWindowStackElement;
  std::vector<WindowRequestStackElement> _windowStack;
  Ref<MetaGameWindowParent> _metaGameWindowParent;

  FIELDS_WITH(BaseService, Distinct(allWindows), enableDebugMode)
};

}  // namespace metagame
