#include <set>

#include "app/level/LevelConfig.h"
#include "app/level/LevelExtensions.h"
#include "app/pool/KeyedComponentPool.h"
#include "app/ui/ButtonController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "ingame/interactables/Interactable.h"
#include "ingame/interactables/InteractableService.h"
#include "ingame/offers/OfferConfig.h"
#include "ingame/wood/WoodService.h"
#include "sdk/ads/AdsService.h"

namespace ingame {

/// Wood that falls round the offer and is collected a moment later.
class EarnWood final : public IOfferResult {
  void Execute(Vec2 position) const override {
    const DropList pieces = std::make_shared<DropList::element_type>();
    _woodService->Drop(amount, position, pieces)
        .AppendInterval(collectDelay)
        .OnComplete({this, [this, pieces] { _woodService->CollectWoodsFromGround(pieces); }});
  }

  LocalizedString Description() const override {
    return localizedString.With(amount, Localization::Get<"Currency", "WOOD">());
  }

  int amount = 0;
  float collectDelay = 0.f;
  /// Takes the amount and the currency's name.
  PositionalText<2> localizedString;

  InGameServiceField<WoodService> _woodService;

  FIELDS(Within(amount, 0, app::MaxWood), Within(collectDelay, 0, 60), localizedString)
};

/// The small panel that opens over an offer.
class OfferCanvasController final : public Component {
 public:
  void Initialize(const OfferConfig& config) {
    _initOfferCanvasScale = offerCanvas->LocalScale();
    offerCanvas->SetLocalScale(0.f);
    offerDescriptionTextMesh->SetText(config.offerResult->Description());
  }

  void Show() { SetOfferCanvasScale(_initOfferCanvasScale, showDuration, showEase); }
  void Hide() { SetOfferCanvasScale(Vec2(0.f), hideDuration, hideEase); }

 private:
  void OnDisable() override { _offerCanvasTween.Kill(); }

  void SetOfferCanvasScale(Vec2 scale, float duration, const Curve& ease) {
    _offerCanvasTween.Kill();
    _offerCanvasTween = Tweens::Scale(*offerCanvas, scale, duration).SetEase(ease);
  }

  Ref<Transform> offerCanvas;
  Ref<Text> offerDescriptionTextMesh;
  float showDuration = 0.2f;
  float hideDuration = 0.2f;
  Curve showEase;
  Curve hideEase;

  Vec2 _initOfferCanvasScale{1.f};
  Tween _offerCanvasTween;

  FIELDS(Required(offerCanvas), Required(offerDescriptionTextMesh), Within(showDuration, 0, 60),
         Within(hideDuration, 0, 60), showEase, hideEase)
};

/// An offer on the map. Its panel is open while the hero stands by it.
class OfferInteractableController final : public InteractableComponent {
 public:
  void Initialize(const OfferConfig& config) {
    _offerConfig = &config;
    acceptOfferButton->SetOnClick({this, &OfferInteractableController::OnOfferAccepted});
    offerCanvasController->Initialize(config);
  }

  const OfferConfig& Config() const { return *_offerConfig; }

 private:
  int InteractionPriority() const override { return std::numeric_limits<int>::max(); }
  std::string AnimParam() const override { return "idle"; }

  bool IsInteractable(UnitController& interactor) const override {
    return !IsMovementBlockingInteraction(interactor) && !IsActive();
  }

  void StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) override {
    InteractableComponent::StartInteraction(interactor, std::move(onSuccess), std::move(onFail));
    offerCanvasController->Show();
  }

  void CancelInteraction() override {
    InteractableComponent::CancelInteraction();
    offerCanvasController->Hide();
  }

  void OnOfferAccepted() {
    AdsService::RequestRewardedAd(_offerConfig->Name() + "_in_game_offer",
                                  {this, &OfferInteractableController::OnOfferAdSuccess});
  }

  void OnOfferAdSuccess();

  Ref<ButtonController> acceptOfferButton;
  Ref<OfferCanvasController> offerCanvasController;

  const OfferConfig* _offerConfig = nullptr;

  FIELDS_WITH(InteractableComponent, Required(acceptOfferButton), Required(offerCanvasController))
};

/// Places the level's offers when it starts.
class OfferService final : public BaseService, public IInGameService {
 public:
  /// After the level's end the pools are gone, and with them the offer.
  void Despawn(OfferInteractableController& offer) {
    if (_offerInteractableDictionary) _offerInteractableDictionary->ReturnItemBackToPool(offer.Config(), offer);
  }

 private:
  void Initialize() override {
    _offerInteractableDictionary.emplace();
    for (const auto& [config, position] : LevelExtensions::LastStartedLevelConfig()->offersInLevel) {
      _offerInteractableDictionary->AddPool(1, config->offerInteractableControllerTemplate, *config);
      if (auto* offer = _offerInteractableDictionary->GetItem(*config)) offer->GetTransform().SetPosition(position);
    }
  }

  void Dispose() override { _offerInteractableDictionary.reset(); }

  std::optional<OfferInteractablePoolDictionary<OfferInteractableController, const OfferConfig>>
      _offerInteractableDictionary;
};

void OfferInteractableController::OnOfferAdSuccess() {
  if (!IsLive()) return;
  _offerConfig->offerResult->Execute(Position());
  InGameServiceField<OfferService>()->Despawn(*this);
}

namespace {

// The level makes each of its offers from the offer's template, and gives it the offer that it shows. An offer's stand
// that content puts into a tree by itself, as a level's decoration, has none, and shows an empty panel that gives
// nothing.
void CheckOffersAreMadeByTheLevel() {
  std::vector<std::string> faults;
  std::set<std::string> blamed;  // the "extends" told, each once for all the objects made from its template
  const auto check = [&](const GameObject& root) {
    for (const OfferInteractableController* offer :
         root.GetComponentsInChildren<OfferInteractableController>(/*includeInactive=*/true)) {
      const GameObject& object = offer->GetGameObject();
      if (&object == &root) continue;  // an offer's own template
      const std::string need =
          "an offer's stand shows an offer only where a level's offersInLevel places it; "
          "here it would show an empty one";
      // A stand that a template brought through an "extends" of another kind is told there, once.
      if (auto slipped = Scenes::AtExtendsThatBrought(*offer, fmt::format("{}: {}", object.Path(), need))) {
        if (blamed.insert(slipped->first).second) faults.push_back(std::move(slipped->second));
        continue;
      }
      const std::string where = Assets::WhereWritten(object);
      faults.push_back(fmt::format("{}: {}", where.empty() ? object.Path() : where, need));
    }
  };
  // Templates, and the trees written in place, as a level's decoration.
  for (const auto& [path, root] : Scenes::AllWritten()) check(*root);
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckOffersAreMadeByTheLevel);
REGISTER_TYPE(EarnWood, OfferConfig, OfferCanvasController, OfferInteractableController, OfferService);
// The offers that it places as it starts join the interactables.
ASKS_AT_START(OfferService, InteractableService);

}  // namespace ingame
