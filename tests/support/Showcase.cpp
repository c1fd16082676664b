// The behaviour of the scene in tests/fixtures/showcase, which shows the engine's modules working together.

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/paths/PathAgent.h"
#include "engine/paths/PathGraphHost.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "engine/storage/Store.h"
#include "engine/text/Text.h"
#include "engine/ui/Controls.h"
#include "sdk/events/EventBus.h"

namespace playtest {
namespace {

using namespace engine;

struct ShowcaseWalkerSentEvent {};
struct ShowcaseWalkerArrivedEvent {};

/// Walks round the trees to its goal when it is sent, and celebrates on entering the goal's trigger.
class ShowcaseWalker final : public Component {
  void OnStart() override {
    for (SpriteRenderer* part : GetComponentsInChildren<SpriteRenderer>()) {
      if (part->Name() != "shadow") part->SetTint(tint);
    }
    const auto costOf = [this](Vec2i tile) -> std::uint8_t { return map->IsSolid(tile) ? GridGraph::Blocked : 1; };
    PathGraphHost::Active()->SetGraph(GridGraph::FromTiles(Vec2i(field.min), Vec2i(field.max), costOf));
    sendButton->OnClick().Add({this, &ShowcaseWalker::Send});
  }

  void OnUpdate() override {
    GetTransform().SetDepth(GetTransform().Position().y);
    GetComponentInChildren<Animator>()->SetBool("move", GetComponent<PathAgent>()->Velocity() != Vec2(0.f));
  }

  void OnTriggerEnter(Collider&) override {
    goal->GetComponentInChildren<ParticleSystem>()->Play();
    banner->SetActive(true);
    sdk::EventBus<ShowcaseWalkerArrivedEvent>::Raise();
  }

  void Send() {
    GetComponent<PathAgent>()->SetDestination(goal->Position());
    sdk::EventBus<ShowcaseWalkerSentEvent>::Raise();
  }

  Color tint = Color::Clear;
  Ref<TileMap> map;
  Rect field;
  Ref<Transform> goal;
  Ref<Button> sendButton;
  Ref<GameObject> banner;

  FIELDS(tint, map, field, goal, sendButton, banner)
};

/// Adds the coins of the list's buttons to a purse, and saves it only when the game quits.
class ShowcasePurse final : public Component {
  static constexpr std::string_view Key = "ShowcaseCoins";

  void OnStart() override {
    int worth = 0;
    for (Button* button : buttons->GetComponentsInChildren<Button>()) {
      button->OnClick().Add({this, [this, coins = ++worth] { Add(coins); }});
      button->GetComponentInChildren<Text>()->SetText(fmt::format("Take <color=#fff09a>{}</color> <icon=coin>", worth));
    }
    Add(std::stoi(Store::Get(Key).value_or("0")));
  }

  void OnDisable() override { Store::Set(Key, std::to_string(_coins)); }

  void Add(int coins) {
    _coins += coins;
    GetComponent<Text>()->SetText(fmt::format("<icon=coin> {}", _coins));
  }

  Ref<GameObject> buttons;
  int _coins = 0;

  FIELDS(buttons)
};

}  // namespace

REGISTER_TYPE(ShowcaseWalker, ShowcasePurse);

}  // namespace playtest
