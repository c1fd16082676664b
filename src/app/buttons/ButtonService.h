#pragma once

#include "app/services/ServiceField.h"
#include "sdk/id/HashedKey.h"

namespace engine {
class Button;
}

namespace app {

/// A button as the registry sees it. Whatever implements it is an Object.
class IButton {
 public:
  virtual ~IButton() = default;
  virtual HashedKey GetHashedKey() const = 0;
  virtual Button& GetButton() const = 0;

  /// The button's own wish, to which it returns when it is enabled or unlocked. Setting it applies it too.
  virtual bool ShouldBeInteractable() const = 0;
  virtual void SetShouldBeInteractable(bool shouldBeInteractable) = 0;

  /// Locks or unlocks it, and leaves its wish alone.
  virtual void SetInteractable(bool isInteractable) = 0;
};

/// Knows the enabled buttons by id, so that a tutorial can point at one and lock the others. A lock holds only for the
/// buttons that are there at the time, and a scene change forgets them all.
class ButtonService final : public BaseService, public IAppService {
 public:
  void UpdateButtonRegistry(IButton& button);

  /// Also removes every click listener of its engine button.
  void UnregisterButton(IButton& button);

  void LockAllButtons();
  void UnlockAllButtons();

  /// In the order of registering. Warns when there is none.
  std::vector<IButton*> TryGetButtons(const HashedKey& key) const;

  /// False, with nothing locked, when no button has that id.
  bool TryLockAllButtonsExcept(const HashedKey& key);
  bool TryLockAllButtonsExcept(std::string_view id) { return TryLockAllButtonsExcept(HashedKey(id)); }

 private:
  struct Entry {
    Ref<IButton> button;
    HashedKey key;
  };

  void Initialize() override;
  void Dispose() override;
  void ClearButtons() { _buttons.clear(); }

  std::vector<Entry> _buttons;
};

}  // namespace app
