#include "app/level/LevelExtensions.h"
#include "app/level/MultiProgressGameMode.h"
#include "app/objectives/AppObjectiveService.h"
#include "app/objectives/Objective.h"
#include "app/objectives/ObjectiveGroups.h"
#include "app/objectives/Requirement.h"
#include "app/ui/TextController.h"
#include "engine/assets/Documents.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "metagame/events/EventLevelCards.h"
#include "metagame/objectives/ObjectiveViews.h"
#include "metagame/objectives/TimerTextController.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/events/EventListener.h"

namespace metagame {

/// Covers the cards, and says why, while there is nothing to play for.
class BlockInputOverlay final : public Component {
 public:
  void Show(bool isUnlocked, bool noMoreRewards) {
    textController->Show(isUnlocked ? noMoreRewardsMessage : notUnlockedMessage);
    overlay->SetActive(!isUnlocked || noMoreRewards);
  }

 private:
  Ref<GameObject> overlay;
  LocalizedString notUnlockedMessage;
  LocalizedString noMoreRewardsMessage;
  Ref<TextController> textController;

  FIELDS(Required(overlay), notUnlockedMessage, noMoreRewardsMessage, Required(textController))
};

/// The day's event levels under their chain of chests. After a win it opens with a short celebration.
class EventsScreen final : public BaseWindow {
 public:
  const ObjectiveGroupName& ObjectiveGroupId() const { return objectiveGroupId; }

 private:
  WindowID WindowId() const override { return WindowID::EventsScreen; }

  void OnOpen(const IWindowData& windowData) override {
    const auto* request = dynamic_cast<const EventWindowData*>(&windowData);
    if (request && request->PlayWonAnimation) _win = Win{request->SelectedLevel, request->LevelType};
    Refresh();
    _newDay.Listen({this, &EventsScreen::Refresh});
  }

  void OnOpened() override {
    if (!_win || _noMoreRewards) return;
    const Win win = *_win;
    _win.reset();
    Celebrate(win);
  }

  void OnClose() override {
    _countdown.Deconstruct();
    _win.reset();
    _newDay.Stop();
  }

  struct Win {
    int selectedLevel = 0;
    LevelType levelType = LevelType::Normal;
  };

  void Refresh() {
    auto* mode = LevelExtensions::TryGetGameMode<MultiProgressGameMode>(GameModeId::Events);
    if (!mode) return;
    const auto chain = ObjectiveExtensions::TryGetFirstObjectiveData(objectiveGroupId);
    if (!chain) return;

    _noMoreRewards = std::cmp_equal(chain->CurrentCount, chain->RequirementData.back().count);
    mode->SetNotificationSeen();
    objectiveChestController->Initialize(*chain, /*animateGain=*/_win.has_value() && !_noMoreRewards);
    blockInputOverlay->Show(mode->IsUnlocked(), _noMoreRewards);
    InitCards();
    for (const auto& description : descriptions) description->SetActive(mode->IsUnlocked());
    _countdown.Start(timerText, mode->GetExpiration());
  }

  void InitCards() {
    for (int i = 0; i < std::ssize(cardControllers); ++i) cardControllers[i]->Init(i);

    lastPlayedLevelCard->GetGameObject().SetActive(_win.has_value());
    if (!_win) return;

    lastPlayedLevelCard->Init(_win->levelType);
    Transform& wonCard = lastPlayedLevelCard->GetTransform();
    wonCard.SetParent(&cardControllers.at(_win->selectedLevel)->GetTransform(), /*keepWorldPlacement=*/false);
    wonCard.SetLocalPosition(Vec2(0.f));
    wonCard.SetLocalScale(1.f);
  }

  void Celebrate(Win win) {
    _wonSequence.Kill();
    _wonSequence =
        Tweens::Sequence().AppendInterval(animationFillbarDelay).Append(objectiveChestController->AnimateGain());
    lastPlayedLevelCard->AppendAllTweenAnimations(_wonSequence);
    cardControllers.at(win.selectedLevel)->AppendAllTweenAnimations(_wonSequence);
    _wonSequence.SetLink(this);
  }

  Ref<ObjectiveChestController> objectiveChestController;
  Ref<Text> timerText;
  std::vector<Ref<EventLevelCardController>> cardControllers;
  Ref<BlockInputOverlay> blockInputOverlay;
  std::vector<Ref<GameObject>> descriptions;
  Ref<LastPlayedLevelCard> lastPlayedLevelCard;
  ObjectiveGroupName objectiveGroupId;
  float animationFillbarDelay = 0.f;

  TimerTextController _countdown;
  EventListener<NewDayEvent> _newDay;
  std::optional<Win> _win;
  bool _noMoreRewards = false;
  Sequence _wonSequence;

  FIELDS_WITH(BaseWindow, Required(objectiveChestController), timerText, Distinct(cardControllers),
              Required(blockInputOverlay), Distinct(descriptions), Required(lastPlayedLevelCard), objectiveGroupId,
              Within(animationFillbarDelay, 0, 60))
};

/// The screen's chest fills with the wins of the day's events and starts over with them, as a timed group whose first
/// quest counts those wins does: a group of another kind, as the login chain, is met or done for good, and the screen
/// stays blocked, and the daily or the weekly chests fill with points that no event pays.
void CheckEventsScreenShowsTheEventsChest() {
  for (const EventsScreen* screen : Scenes::FindWrittenComponents<EventsScreen>()) {
    const ObjectiveGroupName& id = screen->ObjectiveGroupId();
    const BaseObjectiveGroupConfig* group = AppObjectiveService::ConfiguredGroup(id);
    if (!group) continue;
    const auto refuse = [&](const std::string& why) {
      Assets::RefuseValue(&id, "EventsScreen.objectiveGroupId", fmt::format("the group \"{}\" {}", id, why));
    };
    if (!dynamic_cast<const TimedObjectiveGroup*>(group)) {
      refuse(
          fmt::format("is of the type {}, which {} gives it; the events screen shows the chest of a {}, which "
                      "starts over as its events do",
                      TypeName(typeid(*group)), Assets::OriginOf(*group), TypeName<TimedObjectiveGroup>()));
      continue;
    }
    const auto& quests = group->Objectives();
    const IRequirement* counted = quests.empty() || !quests.front() ? nullptr : quests.front()->Requirement();
    const GameModeId* wins = counted ? CountedWinsOf(*counted) : nullptr;
    if (wins && *wins != GameModeId::Events) {
      // The group counts wins, as the screen's own does, of another mode: its quest is the slip.
      std::string screenFile = Assets::WhereWritten(screen->GetGameObject());
      screenFile = screenFile.substr(0, screenFile.find(':'));
      Assets::RefuseValue(wins, *counted, "gameMode",
                          fmt::format("the first quest of the group \"{}\" counts the won levels of {}; the events "
                                      "screen ({}) shows its chest, which the won levels of {} fill",
                                      id, EnumName(*wins), screenFile, EnumName(GameModeId::Events)));
    }
    if (counted && !wins) {
      refuse(
          fmt::format("counts {} in its first quest ({}); the events screen shows the chest that the won levels of "
                      "{} fill",
                      counted->Id(), Assets::OriginOf(*group), EnumName(GameModeId::Events)));
    }
  }
}

REGISTER_TYPE(BlockInputOverlay, EventsScreen);
REGISTER_CONTENT_CHECK(CheckEventsScreenShowsTheEventsChest);
// Each card is given its level by its place in the list; one left out would show no level.
LISTED_BY(EventLevelCardController, EventsScreen, cardControllers);
// The events of a day end with it.
TIME_TEXT_OF(EventsScreen, timerText, TimeUnit::Hours);

}  // namespace metagame
