/*
 * Shows the reward offers as cards and hands the player's choice to the reward service. Initialize
 * makes the cards once, and they are refilled at each deal. Show hides and disables them; when the
 * window has finished opening, ShowWaveRewards deals the offers in a timed sequence whose end
 * enables the buttons. A click goes to the service first, then the window hides, and once it is
 * gone the units of the picked reward's category play their upgrade effect. A reroll has new
 * offers chosen and deals again in the open window.
 */
#include "app/sound/SoundService.h"
#include "app/ui/ButtonController.h"
#include "app/ui/ImageController.h"
#include "app/wallet/SpendCurrencyButton.h"
#include "engine/scene/TreeLoader.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ingame/ui/BaseInGameUiWindow.h"
#include "ingame/ui/InGameUiService.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/view/BaseUnitView.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "ingame/waves/WaveService.h"

namespace ingame {

/// The card of one offer.
class WaveRewardView final : public Component {
 public:
  void Show(const WaveRewardConfig& config, Callback<> onClick) {
    titleBackgroundImage->Show(config.titleBackground);
    descriptionBackgroundImage->Show(config.descriptionBackground);
    outlineImage->Show(config.outlineSprite);
    typeIcon->Show(config.typeIcon);
    icon->Show(config.icon);
    title->Show(config.title);
    description->Show(config.description);
    description->SetStyle(config.descriptionTextStyle);
    ActivateStarsWithLevels(config);
    button->SetOnClick(std::move(onClick));
  }

  // The running tween has to be stopped first, or it would go on enlarging the card after the
  // scale is set to 0.
  void ScaleDown() {
    _scaleUp.Kill();
    animationTransform->SetLocalScale(0.f);
  }

  // Unscaled, so the card still grows while game time is slowed or stopped.
  void PlayScaleUpAnimation(float duration, Ease ease) {
    _scaleUp = Tweens::Scale(*animationTransform, 1.f, duration).SetEase(ease).Unscaled();
  }

  void SetButtonActive(bool isActive) { button->SetShouldBeInteractable(isActive); }

 private:
  void ActivateStarsWithLevels(const WaveRewardConfig& config) {
    // Capped at the number of star images: with 3 images, level 5 lights 3 and level 2 lights 2,
    // leaving the third grey. A reward without levels lights none.
    const int litStars = config.hasLevels ? std::min(config.level, static_cast<int>(levelStarImages.size())) : 0;
    levelStarsParent->SetActive(config.hasLevels);
    // The frame needs all 3 stars lit, so it appears from level 3 upwards.
    goldenFrame->SetActive(litStars > 2);
    for (int star = 0; star < std::ssize(levelStarImages); ++star) {
      levelStarImages[star]->SetSprite(star < litStars ? startGoldColorSprite : startGreyColorSprite);
      // Unlit stars take their transparency from the reward's config, so it can differ from card
      // to card.
      levelStarImages[star]->SetAlpha(star < litStars ? 1.f : config.inactiveStarAlphaValue);
    }
  }

  Ref<ImageController> typeIcon;
  Ref<TextController> title;
  Ref<ImageController> icon;
  Ref<TextController> description;
  Ref<ButtonController> button;
  Ref<ImageController> titleBackgroundImage;
  Ref<ImageController> descriptionBackgroundImage;
  Ref<Transform> animationTransform;
  Ref<GameObject> levelStarsParent;
  // Ordered from the first star to light to the last; the fields check asks for 3 different
  // images.
  std::vector<Ref<Image>> levelStarImages;
  Ref<GameObject> goldenFrame;
  Ref<ImageController> outlineImage;
  const Sprite* startGoldColorSprite = nullptr;
  const Sprite* startGreyColorSprite = nullptr;

  Tween _scaleUp;

  FIELDS(Required(typeIcon), Required(title), Required(icon), Required(description), Required(button),
         Required(titleBackgroundImage), Required(descriptionBackgroundImage), Required(animationTransform),
         Required(levelStarsParent), Distinct(Counted(Required(levelStarImages), 3, "the stars of a reward's levels")),
         Required(goldenFrame), Required(outlineImage), startGoldColorSprite, startGreyColorSprite)
};

/// Deals the offers one by one, and takes a pick once they are all there.
class WaveRewardWindow final : public BaseInGameUiWindow {
  IngameWindowId Id() const override { return IngameWindowId::WaveRewardWindow; }

  void Initialize() override {
    BaseInGameUiWindow::Initialize();
    rerollButton->SetOnSuccess({this, &WaveRewardWindow::Reroll});
    // The number of cards is fixed here, so the service must already know how many rewards it
    // offers when the window starts.
    for (int i = 0; i < _waveRewardService->RewardCountToOffer(); ++i) {
      _cards.emplace_back(&Instantiate(*baseWaveRewardView, waveUpgradeParent));
    }
  }

  void Show() override {
    waveText->SetText(InGameServiceField<WaveService>()->GetWaveText(true));
    BaseInGameUiWindow::Show();
    // Clears what the last showing left on the cards, so that no old offer is visible or clickable
    // while the window opens.
    TakeCardsBack();
  }

  void OnDisable() override {
    BaseInGameUiWindow::OnDisable();
    // Killed without completing, unlike in ShowWaveRewards, so a closed window does not deal its
    // remaining cards or enable their buttons.
    _showSequence.Kill();
  }

  void OnShowComplete() override { ShowWaveRewards(); }

  void Reroll() {
    // The service has to choose again before the deal, which reads the offers from it.
    _waveRewardService->Reroll();
    TakeCardsBack();
    ShowWaveRewards();
  }

  void TakeCardsBack() {
    SetCardsActive(false);
    for (WaveRewardView* card : _cards) card->ScaleDown();
  }

  void SetCardsActive(bool isActive) {
    for (WaveRewardView* card : _cards) card->SetButtonActive(isActive);
  }

  void ShowWaveRewards() {
    // A deal still under way is completed before it is dropped, so that its end enables the cards.
    _showSequence.Kill(true);
    _showSequence = Tweens::Sequence().AppendCallback(
        {this, [this] { AppServiceField<SoundService>()->PlayUniqueSound(waveRewardShowSoundId); }});

    const WaveRewards& offers = _waveRewardService->OffersToShow();
    // Stops at the shorter of the two lists: 2 offers on 3 cards leave the third at scale 0, and
    // offers beyond the cards are not shown.
    for (std::size_t i = 0; i < std::min(offers.size(), _cards.size()); ++i) {
      // The offer is captured by value, so a later change to the service's list does not alter
      // what this step deals. The interval equals the growing time, so a card is full size when
      // the next begins: at 0.3 seconds, three cards start at 0, 0.3 and 0.6, and the buttons come
      // on at 0.9.
      _showSequence.AppendCallback({this, [this, i, offer = offers[i]] { ShowWaveRewardConfig(*_cards[i], *offer); }})
          .AppendInterval(waveRewardShowAnimationInterval);
    }
    _showSequence.Unscaled().OnComplete({this, [this] { SetCardsActive(true); }});
  }

  void ShowWaveRewardConfig(WaveRewardView& card, const WaveRewardConfig& reward) {
    _selectedWaveRewardConfig = &reward;
    card.Show(reward, {this, [this, &reward] { HandleSelectWaveReward(reward); }});
    card.PlayScaleUpAnimation(waveRewardShowAnimationInterval, waveRewardShowAnimationEase);
  }

  void HandleSelectWaveReward(const WaveRewardConfig& reward) {
    // Disabled before anything else, so a second click cannot pick another reward while the window
    // fades.
    SetCardsActive(false);
    _waveRewardService->OnPlayerSelectedOffer(reward);
    // Dealing has left the last dealt reward in this field. The pick must replace it before the
    // window is hidden, because OnHideComplete reads it.
    _selectedWaveRewardConfig = &reward;
    Hide();
  }

  void OnHideComplete() override {
    // Empty when the window closes before a card was ever dealt.
    if (!_selectedWaveRewardConfig) return;
    UnitList units;
    InGameServiceField<UnitService>()->GetActiveUnitsWithCategoryId(_selectedWaveRewardConfig->unitCategoryId, units);
    // Runs after the window has gone, so the effect is not covered by it.
    for (const UnitController* unit : units) unit->UnitView().PlayUpgradeEffect();
  }

  Ref<Transform> waveUpgradeParent;
  Ref<WaveRewardView> baseWaveRewardView;
  Ref<Text> waveText;
  Ref<SpendCurrencyButton> rerollButton;
  SoundId waveRewardShowSoundId;
  float waveRewardShowAnimationInterval = 0.f;
  Ease waveRewardShowAnimationEase = Ease::OutQuad;

  std::vector<Ref<WaveRewardView>> _cards;
  const WaveRewardConfig* _selectedWaveRewardConfig = nullptr;
  Sequence _showSequence;
  InGameServiceField<WaveRewardService> _waveRewardService;

  FIELDS_WITH(BaseInGameUiWindow, waveUpgradeParent, Required(baseWaveRewardView), Required(waveText),
              Required(rerollButton), waveRewardShowSoundId, Within(waveRewardShowAnimationInterval, 0, 60),
              waveRewardShowAnimationEase)
};

REGISTER_TYPE(WaveRewardView, WaveRewardWindow);
MAKES_FROM(WaveRewardWindow, baseWaveRewardView);
REQUIRE_IN_SCENE("scenes/ingame", "Level UI/Reward Window", WaveRewardWindow);  // the level opens it by its id
// The in-game ui service starts the windows, and this one makes a card for each offer.
ASKS_AT_START(InGameUiService, WaveRewardService);

}  // namespace ingame
