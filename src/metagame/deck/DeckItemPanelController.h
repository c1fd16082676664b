#pragma once

#include "app/ui/ButtonController.h"
#include "app/ui/ImageController.h"
#include "app/ui/TextController.h"
#include "engine/render/Sprite.h"

namespace metagame {

class ItemPanel;

/// One thing that the player might do with items before a level.
class IItemPanelVisualization : public Object {
 public:
  const Sprite* ButtonSprite() const { return buttonSprite; }
  const LocalizedString& ButtonString() const { return buttonString; }

  virtual std::vector<std::string> GetItemIds() const = 0;

  /// Unless overridden: while it has an item to show, and its button leads to the Hero tab.
  virtual bool CanShowThis() const { return !GetItemIds().empty(); }
  virtual void ButtonAction() const;

 private:
  LocalizedString buttonString;
  const Sprite* buttonSprite = nullptr;

  FIELDS(buttonString, buttonSprite)
};

/// The deck's hint: the first of its modes that has something to say, with a few items and a button.
class DeckItemPanelController final : public Component {
 public:
  void SetUpPanel(const IItemPanelVisualization& mode);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetUp();

  Ref<ItemPanel> itemPanel;
  Ref<ButtonController> button;
  Ref<ImageController> image;
  Ref<TextController> text;
  std::vector<std::shared_ptr<IItemPanelVisualization>> visualModes;
  int maxItems = 3;

  FIELDS(Required(itemPanel), Required(button), Required(image), Required(text), visualModes, maxItems)
};

}  // namespace metagame
