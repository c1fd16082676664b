#include "app/items/ItemService.h"
#include "app/level/LevelExtensions.h"
#include "app/ui/ButtonController.h"
#include "app/units/UnitConfig.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/scene/TreeLoader.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "ingame/hero/HeroController.h"
#include "ingame/reward_drops/RewardDropService.h"
#include "ingame/ui/BaseInGameUiWindow.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardService.h"

namespace ingame {

/// A part of the pause window, filled anew each time that opens.
class PauseWindowSection : public Component {
 public:
  virtual void Show() = 0;

 protected:
  void ShowEmptyHint(bool isEmpty) {
    if (emptyHint) emptyHint->SetActive(isEmpty);
  }

 private:
  /// Optional. Stands in for a list that has nothing in it yet.
  Ref<GameObject> emptyHint;

  FIELDS(emptyHint)
};

/// One reward that the level has given so far, with its amount; the kinds differ in their pictures.
class BaseGainedRewardSlot : public Component {
 public:
  void Show(const RewardDropData& reward) {
    amountTextMesh->SetText(reward.Amount < 1 ? "" : std::to_string(reward.Amount));
    SetLook(reward);
  }

 private:
  virtual void SetLook(const RewardDropData& reward) = 0;

  Ref<Text> amountTextMesh;

  FIELDS(Required(amountTextMesh))
};

/// An item upgrade currency, on its own background.
class ItemCurrencyRewardSlot final : public BaseGainedRewardSlot {
  void SetLook(const RewardDropData& reward) override {
    const auto* currency = WalletExtensions::TryGetCurrency<UpgradeCurrency>(reward.Id);
    if (!currency) return;
    backgroundImage->SetSprite(currency->Background());
    iconImage->SetSprite(currency->Icon());
  }

  Ref<Image> backgroundImage;
  Ref<Image> iconImage;

  FIELDS_WITH(BaseGainedRewardSlot, Required(backgroundImage), Required(iconImage))
};

/// An item, on the background of its rarity.
class ItemGainedRewardSlot final : public BaseGainedRewardSlot {
  void SetLook(const RewardDropData& reward) override {
    const AppServiceField<ItemService> items;
    if (const ItemTypeConfig* type = items->TryGetItemConfigById(reward.Id)) itemImage->SetSprite(type->Icon());
    if (const RarityStyleConfig* rarity = items->TryGetRarityStyleConfig(reward.RarityValue)) {
      backgroundImage->SetSprite(rarity->SlotIcon());
    }
  }

  Ref<Image> itemImage;
  Ref<Image> backgroundImage;

  FIELDS_WITH(BaseGainedRewardSlot, Required(itemImage), Required(backgroundImage))
};

/// A tower's upgrade cards.
class TowerCurrencyRewardSlot final : public BaseGainedRewardSlot {
  void SetLook(const RewardDropData& reward) override {
    const auto* currency = WalletExtensions::TryGetCurrency<UpgradeCurrency>(reward.Id);
    if (currency) currencyImage->SetSprite(currency->CardImage());
  }

  Ref<Image> currencyImage;

  FIELDS_WITH(BaseGainedRewardSlot, Required(currencyImage))
};

/// The drops of the waves that have ended. Those whose tag has no slot are not shown.
class GainedRewards final : public PauseWindowSection {
  void Show() override {
    DestroyChildren(*slotParent);
    bool isEmpty = true;
    for (const RewardDropData& reward : InGameServiceField<RewardDropService>()->GainedRewards()) {
      const auto slotTemplate = templateContainers.find(reward.Tag);
      if (slotTemplate == templateContainers.end()) continue;
      Instantiate(*slotTemplate->second, slotParent).Show(reward);
      isEmpty = false;
    }
    ShowEmptyHint(isEmpty);
  }

  std::map<std::string, Ref<BaseGainedRewardSlot>> templateContainers;  ///< By tag.
  Ref<Transform> slotParent;

  FIELDS_WITH(PauseWindowSection, templateContainers, Required(slotParent))
};

/// One picked wave reward, with its stars if it is a step of a chain.
class PickedWaveRewardSlot final : public Component {
 public:
  void SetWaveRewardConfig(const WaveRewardConfig& config) {
    frameImage->SetSprite(config.outlineSprite);
    rewardImage->SetSprite(config.icon);
    starsParent->SetActive(config.hasLevels);
    for (int star = 0; star < std::ssize(goldStars); ++star) goldStars[star]->SetActive(config.level > star);
  }

 private:
  Ref<Image> frameImage;
  Ref<Image> rewardImage;
  Ref<GameObject> starsParent;
  std::vector<Ref<GameObject>> goldStars;

  FIELDS(Required(frameImage), Required(rewardImage), Required(starsParent),
         Distinct(Counted(Required(goldStars), 3, "the stars of a reward's levels")))
};

/// The wave rewards picked so far.
class PickedWaveRewards final : public PauseWindowSection {
  void Show() override {
    DestroyChildren(*pickedWaveRewardSlotParent);
    const auto& picked = InGameServiceField<WaveRewardService>()->PickedWaveRewardList();
    for (const WaveRewardConfig* reward : picked) {
      Instantiate(*pickedWaveRewardSlotTemplate, pickedWaveRewardSlotParent).SetWaveRewardConfig(*reward);
    }
    ShowEmptyHint(picked.empty());
  }

  Ref<Transform> pickedWaveRewardSlotParent;
  Ref<PickedWaveRewardSlot> pickedWaveRewardSlotTemplate;

  FIELDS_WITH(PauseWindowSection, Required(pickedWaveRewardSlotParent), Required(pickedWaveRewardSlotTemplate))
};

/// One of the hero's numbers; zero while he is dead.
class StatPanel : public PauseWindowSection {
  void Show() final { textMesh->SetText(Describe(InGameServiceField<UnitService>()->TryGetHero())); }
  virtual std::string Describe(const UnitController* hero) const = 0;

  Ref<Text> textMesh;

  FIELDS(Required(textMesh))
};

/// The hero's damage.
class AttackDamagePanel final : public StatPanel {
  std::string Describe(const UnitController* hero) const override {
    return std::to_string(hero ? hero->Config().CurrentDamage() : 0);
  }
};

/// The hero's health and its maximum.
class HealthStatPanel final : public StatPanel {
  std::string Describe(const UnitController* hero) const override {
    return hero ? fmt::format("{}/{}", hero->HealthController().CurrentHealth(), hero->Config().MaxHealth()) : "0/0";
  }
};

/// Shows how the run stands, and offers to go on or to give up.
class PauseWindowController final : public BaseInGameUiWindow {
  IngameWindowId Id() const override { return IngameWindowId::PauseWindow; }

  void Initialize() override {
    BaseInGameUiWindow::Initialize();
    resumeButton->SetOnClick({this, &PauseWindowController::Hide});
    quitButton->SetOnClick({this, &PauseWindowController::OnQuitGameButton});
  }

  void Show() override {
    for (PauseWindowSection* section : sections) section->Show();
    BaseInGameUiWindow::Show();
  }

  void OnQuitGameButton() {
    LevelExtensions::LastStartedGameMode()->AbortLevel();
    Hide();
  }

  Ref<ButtonController> resumeButton;
  Ref<ButtonController> quitButton;
  std::vector<Ref<PauseWindowSection>> sections;

  FIELDS_WITH(BaseInGameUiWindow, Required(resumeButton), Required(quitButton), Distinct(sections))
};

REGISTER_TYPE(PauseWindowController, GainedRewards, PickedWaveRewards, PickedWaveRewardSlot, AttackDamagePanel,
              HealthStatPanel, ItemCurrencyRewardSlot, ItemGainedRewardSlot, TowerCurrencyRewardSlot);
MAKES_FROM(GainedRewards, templateContainers);
MAKES_FROM(PickedWaveRewards, pickedWaveRewardSlotTemplate);
// The window shows only the sections that it lists.
LISTS_EACH(PauseWindowSection, PauseWindowController, sections, "section");
// The level opens each of its windows by its id, from the level UI's list.
REQUIRE_IN_SCENE("scenes/ingame", "Level UI/Pause Window", PauseWindowController);

}  // namespace ingame
