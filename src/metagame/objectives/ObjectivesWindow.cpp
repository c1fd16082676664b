#include "app/gainables/Gainables.h"
#include "app/notifications/NotificationVisualizer.h"
#include "app/objectives/AppObjectiveService.h"
#include "app/ui/ButtonController.h"
#include "app/ui/TextController.h"
#include "engine/assets/Documents.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "metagame/objectives/ObjectiveViews.h"
#include "metagame/objectives/TimerTextController.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/events/EventListener.h"
#include "sdk/time/TimeService.h"

namespace metagame {

enum class ObjectiveTabType { Login, Timed, Achievements };

struct ObjectiveTabData {
  int Index = 0;
  ObjectiveTabType TabType = ObjectiveTabType::Login;
  std::string ObjectiveGroupId;
  std::string RewardGroupId;
  LocalizedString ObjectiveTitle;
};

/// The button of a tab. It names the two groups that the tab shows, and its badge watches both.
class TabSelector final : public Component {
 public:
  void Initialize(bool isSelected, Callback<const ObjectiveTabData&> onSelect, int index) {
    const ObjectiveTabData data{index, objectiveTabType, objectiveGroupId, rewardGroupId, tabTitle->Localized()};
    ActivateObjects(isSelected);
    buttonController->SetOnClick({this, [onSelect, data] { onSelect(data); }});
    notificationVisualizer->SetIds({objectiveGroupId, rewardGroupId});
    if (isSelected) onSelect(data);
  }

  void ActivateObjects(bool isSelected) {
    selectedVisuals->SetActive(isSelected);
    notSelectedVisuals->SetActive(!isSelected);
  }
  void Select() { ActivateObjects(true); }
  void Deselect() { ActivateObjects(false); }
  const ObjectiveGroupName& ObjectiveGroupId() const { return objectiveGroupId; }
  const ObjectiveGroupName& RewardGroupId() const { return rewardGroupId; }
  ObjectiveTabType TabType() const { return objectiveTabType; }

  /// The points that the tab's chests count, each where it is written or left to its default, with the requirement
  /// that counts them, and the rewards in points of its quests; none where a group is missing, or where a chest writes
  /// points that nothing gives, the chests' own slip, which is told at their requirement.
  struct Points {
    const BaseObjectiveGroupConfig* quests = nullptr;
    const BaseObjectiveGroupConfig* chests = nullptr;
    std::vector<const std::string*> counted;
    std::vector<const IRequirement*> counters;
    std::vector<const ObjectivePoints*> paid;

    bool IsCounted(const std::string& points) const {
      return std::ranges::any_of(counted, [&](const std::string* each) { return *each == points; });
    }
    /// The points that the chests count, as a message names them: "Daily", or "no" for a default that counts none.
    std::string CountedNames() const {
      std::vector<std::string> names;
      for (const std::string* each : counted) {
        if (!each->empty() && std::ranges::find(names, *each) == names.end()) names.push_back(*each);
      }
      return names.empty() ? "no" : fmt::format("{}", fmt::join(names, " and "));
    }
    /// Whether points that the quests pay are counted by nothing anywhere, where the chests count only others, which
    /// no quest of the tab pays: the chests were made to count those in place of the quests' own (copied from another
    /// tab's), and are the slip. One quest's respelt points, beside others that the chests count, are that quest's.
    bool AreMiscounted(const std::string& points) const {
      return !IsCounted(points) && !Names::IsAskedFor(ObjectivePointsKind::What, points) &&
             std::ranges::none_of(paid, [&](const ObjectivePoints* each) { return IsCounted(each->IdName()); });
    }
  };

  Points PointsOf() const {
    Points points{AppObjectiveService::ConfiguredGroup(objectiveGroupId),
                  AppObjectiveService::ConfiguredGroup(rewardGroupId)};
    if (!points.quests || !points.chests || points.quests == points.chests) return {};
    for (const auto& chest : points.chests->Objectives()) {
      const std::string* counted = chest->Requirement() ? CountedObjectivePoints(*chest->Requirement()) : nullptr;
      if (!counted) continue;
      points.counted.push_back(counted);
      points.counters.push_back(chest->Requirement());
    }
    const std::vector<std::string> given = ObjectivePointsKind::Known();
    // Points left to the default, which count none, are the chests' slip where the quests pay some: told below.
    const auto isGiven = [&](const std::string* counted) {
      return std::ranges::count(given, *counted) > 0 || !PlaceOfValue(counted);
    };
    if (points.counted.empty() || !std::ranges::all_of(points.counted, isGiven)) return {};
    for (const auto& quest : points.quests->Objectives()) {
      for (const RequirementData& step : quest->GetRequirementDatas()) {
        for (const auto& reward : step.rewards) {
          if (const auto* paid = dynamic_cast<const ObjectivePoints*>(reward.get())) points.paid.push_back(paid);
        }
      }
    }
    return points;
  }

  /// The tab's quests pay the points that its chests count: points of another kind fill another tab's chests, or
  /// none, and this tab's never. Where nothing counts the quests' points, the chests are told, at what they count: at
  /// a chest that leaves them to the default, where one does, as it lost what it was written to count.
  void CheckPointsFillTheChests() const {
    const Points points = PointsOf();
    for (const ObjectivePoints* paid : points.paid) {
      if (points.IsCounted(paid->IdName())) continue;
      if (points.AreMiscounted(paid->IdName())) {
        const auto unwritten =
            std::ranges::find_if(points.counted, [](const std::string* each) { return !PlaceOfValue(each); });
        const std::size_t chest = unwritten == points.counted.end() ? 0 : unwritten - points.counted.begin();
        Assets::RefuseValue(
            points.counted[chest], *points.counters[chest], "objectivePointsId",
            fmt::format("the chests of the group \"{}\" count {} points, but the quests of their tab, "
                        "the group \"{}\", pay \"{}\" points, which nothing counts",
                        points.chests->Id(), points.CountedNames(), points.quests->Id(), paid->IdName()));
      }
      Assets::RefuseValue(&paid->IdName(), "idName",
                          fmt::format("a quest of the group \"{}\" pays \"{}\" points, but the chests of its tab, "
                                      "the group \"{}\", fill with {} points",
                                      points.quests->Id(), paid->IdName(), points.chests->Id(), points.CountedNames()));
    }
  }

 private:
  Ref<Text> tabTitle;
  Ref<GameObject> selectedVisuals;
  Ref<GameObject> notSelectedVisuals;
  Ref<GeneralNotificationVisualizer> notificationVisualizer;
  Ref<ButtonController> buttonController;
  ObjectiveTabType objectiveTabType = ObjectiveTabType::Login;
  ObjectiveGroupName rewardGroupId;
  ObjectiveGroupName objectiveGroupId;

  FIELDS(Required(tabTitle), Required(selectedVisuals), Apart(Required(notSelectedVisuals), selectedVisuals),
         Required(notificationVisualizer), Required(buttonController), objectiveTabType, rewardGroupId,
         objectiveGroupId)
};

/// The view for one kind of tab. A section whose group is missing stays empty.
class TabControllerBase : public Component {
 public:
  virtual ObjectiveTabType TabType() const = 0;
  virtual void Open(const std::string& objectiveGroupId, const std::string& rewardGroupId) = 0;

 protected:
  template <class Group>
  static const Group* FindGroup(const std::string& id) {
    return AppServiceField<AppObjectiveService>()->GetObjectiveGroup<Group>(id);
  }

  static std::vector<ObjectiveData> ObjectivesOf(const IObjectiveGroup* group) {
    return group ? group->GetObjectiveData() : std::vector<ObjectiveData>{};
  }
};

/// A tab with a chain of chests and a countdown.
class RewardChainTabController : public TabControllerBase {
 protected:
  void OnDisable() override { _countdown.Deconstruct(); }

  void ShowRewards(const IObjectiveGroup* rewardGroup) {
    const auto chain = ObjectiveExtensions::TryGetFirstObjectiveData(rewardGroup);
    rewardChainController->GetGameObject().SetActive(chain.has_value());
    if (chain) rewardChainController->Initialize(*chain, /*animateGain=*/false);
  }

  Ref<Text> timerText;
  Ref<ObjectiveChestController> rewardChainController;

  TimerTextController _countdown;

  FIELDS(Required(timerText), Required(rewardChainController))
};

class LoginObjectiveTabController final : public RewardChainTabController {
  static constexpr float RefreshInterval = 0.45f;

 public:
  using Quests = DelayedActivationObjectiveGroup;
  using Rewards = IObjectiveGroup;

 private:
  ObjectiveTabType TabType() const override { return ObjectiveTabType::Login; }

  void Open(const std::string& objectiveGroupId, const std::string& rewardGroupId) override {
    const DateTime tomorrow = TimeService::GetUtcTime().Date() + std::chrono::days(1);
    _countdown.Start(timerText, tomorrow, "TimedObjective" + EnumName(TabType()), RefreshInterval);
    ShowRewards(FindGroup<Rewards>(rewardGroupId));

    const auto days = ObjectivesOf(FindGroup<Quests>(objectiveGroupId));
    for (std::size_t i = 0; i < loginObjectiveControllers.size(); ++i) {
      loginObjectiveControllers[i]->GetGameObject().SetActive(i < days.size());
      if (i < days.size()) loginObjectiveControllers[i]->Initialize(days[i], static_cast<int>(i) + 1);
    }
  }

  std::vector<Ref<LoginObjectiveController>> loginObjectiveControllers;

  FIELDS_WITH(RewardChainTabController,
              Distinct(Counted(Required(loginObjectiveControllers), DelayedActivationObjectiveGroup::ChainLength,
                               "the days of a login chain")))
};

/// Serves the daily and the weekly selector in turn.
class TimedObjectiveGroupTabController final : public RewardChainTabController {
 public:
  using Quests = TimedObjectiveGroup;
  using Rewards = TimedObjectiveGroup;

 private:
  ObjectiveTabType TabType() const override { return ObjectiveTabType::Timed; }

  void Open(const std::string& objectiveGroupId, const std::string& rewardGroupId) override {
    ShowRewards(FindGroup<Rewards>(rewardGroupId));

    const auto* group = FindGroup<Quests>(objectiveGroupId);
    objectiveListController->Initialize(ObjectivesOf(group));
    timerText->GetGameObject().SetActive(group != nullptr);
    _countdown.Deconstruct();
    if (group) _countdown.Start(timerText, group->ExpirationDate());
  }

  Ref<ObjectiveListController> objectiveListController;

  FIELDS_WITH(RewardChainTabController, Required(objectiveListController))
};

class AchievmentTabController final : public TabControllerBase {
 public:
  using Quests = ObjectiveGroup;
  /// The trophies have no chests: the tab leaves its reward group alone.
  using Rewards = void;

 private:
  ObjectiveTabType TabType() const override { return ObjectiveTabType::Achievements; }

  void Open(const std::string& objectiveGroupId, const std::string&) override {
    objectiveListController->Initialize(ObjectivesOf(FindGroup<Quests>(objectiveGroupId)));
  }

  Ref<ObjectiveListController> objectiveListController;

  FIELDS(Required(objectiveListController))
};

/// Where objectives are seen and claimed. It opens on its first tab, and returns there when the day changes.
class ObjectivesWindow final : public BaseWindow {
  static constexpr int NoTab = -1;

  WindowID WindowId() const override { return WindowID::Objectives; }

  /// Two tabs of one group would show it twice, and leave the group that the second was meant for out of reach.
  void OnAssembled() override {
    for (std::size_t i = 0; i < tabSelectors.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        const std::string& groupId = tabSelectors[i]->ObjectiveGroupId();
        const std::string& earlier = tabSelectors[j]->ObjectiveGroupId();
        if (groupId.empty() || groupId != earlier) continue;
        const JsonPlace* place = PlaceOfValue(&earlier);
        Assets::RefuseValue(&groupId,
                            fmt::format("the group \"{}\" has a tab already, at {}", groupId,
                                        place ? Documents::Describe(*place) : "tabSelectors." + std::to_string(j)));
      }
    }
  }

  void OnOpen(const IWindowData&) override {
    InitializeTabs();
    _newDay.Listen({this, &ObjectivesWindow::Refresh});
  }

  void OnClose() override {
    if (_currentTabIndex != NoTab) tabSelectors[_currentTabIndex]->Deselect();
    _newDay.Stop();
  }

  void SetTabTitle(const LocalizedString& title) { titleTextController->Show(title); }

  /// A new day rebuilds every tab from the first, whichever was open.
  void Refresh() {
    for (const auto& tab : tabControllers) tab->GetGameObject().SetActive(false);
    InitializeTabs();
  }

  void InitializeTabs() {
    _currentTabIndex = NoTab;
    for (int i = 0; i < std::ssize(tabSelectors); ++i) {
      tabSelectors[i]->Initialize(/*isSelected=*/i == 0, {this, &ObjectivesWindow::OnSelect}, i);
    }
  }

  void OnSelect(const ObjectiveTabData& data) {
    if (data.Index == _currentTabIndex) return;

    if (_currentTabIndex != NoTab) tabSelectors[_currentTabIndex]->Deselect();
    for (const auto& tab : tabControllers) {
      const bool isChosen = tab->TabType() == data.TabType;
      if (isChosen) tab->Open(data.ObjectiveGroupId, data.RewardGroupId);
      tab->GetGameObject().SetActive(isChosen);
    }
    SetTabTitle(data.ObjectiveTitle);
    tabSelectors[data.Index]->Select();
    _currentTabIndex = data.Index;
  }

  std::vector<Ref<TabControllerBase>> tabControllers;
  std::vector<Ref<TabSelector>> tabSelectors;
  Ref<TextController> titleTextController;

  int _currentTabIndex = NoTab;
  EventListener<NewDayEvent> _newDay;

  FIELDS_WITH(BaseWindow, Distinct(Required(tabControllers)), Distinct(Required(tabSelectors)),
              Required(titleTextController))
};

class ObjectivesWindowButton final : public Component {
  void OnStart() override { button->SetOnClick(&OpenWindow); }
  static void OpenWindow() { WindowExtensions::Open(WindowData(WindowID::Objectives, RequestType::Push)); }

  Ref<ButtonController> button;

  FIELDS(Required(button))
};

namespace {

void CheckTabsPointsFillTheirChests() {
  for (const TabSelector* tab : Scenes::FindWrittenComponents<TabSelector>()) tab->CheckPointsFillTheChests();
}

/// Points that nothing counts, which a tab's quests pay where its chests count others, are told at the chests.
bool TellsMiscountedPoints(const std::string& points) {
  return std::ranges::any_of(Scenes::FindWrittenComponents<TabSelector>(), [&](const TabSelector* tab) {
    const auto ofTab = tab->PointsOf();
    return ofTab.AreMiscounted(points) &&
           std::ranges::any_of(ofTab.paid, [&](const ObjectivePoints* paid) { return paid->IdName() == points; });
  });
}

/// A tab's view asks the service for its groups as the kinds that it shows, and one of another kind is not found: the
/// login tab shows no days, a trophies tab no trophies. The tab's field that names the group is told, as it chose the
/// group for its type; nothing says whether the group's own "type" or the tab's is the slip, so both are named.
template <class View>
void CheckGroupKinds(const TabSelector& tab) {
  const auto check = [&]<class Group>(const ObjectiveGroupName& id, std::string_view field) {
    if constexpr (!std::is_void_v<Group>) {
      const BaseObjectiveGroupConfig* group = AppObjectiveService::ConfiguredGroup(id);
      if (!group || dynamic_cast<const Group*>(group)) return;
      Assets::RefuseValue(
          &id, field,
          fmt::format("the group \"{}\" is of the type {}, which {} gives it; the {} tab shows one of the type {}", id,
                      TypeName(typeid(*group)), Assets::OriginOf(*group), EnumName(tab.TabType()), TypeName<Group>()));
    }
  };
  check.template operator()<typename View::Quests>(tab.ObjectiveGroupId(), "TabSelector.objectiveGroupId");
  check.template operator()<typename View::Rewards>(tab.RewardGroupId(), "TabSelector.rewardGroupId");
}

/// A timed tab counts down to the day that its quests start over, and its chests count the points that they pay, so
/// the two groups start over together: a chest chain that starts over on other days than its quests, as a daily tab's
/// quests made to last a week, loses the points or keeps them past the countdown. A group that leaves the field to its
/// default where the other writes it lost it, and is told there; else nothing says which of the two was changed, and
/// the quests' field, whose countdown shows the slip, is told, naming the chests' file.
void CheckTimedTabsStartOverTogether() {
  for (const TabSelector* tab : Scenes::FindWrittenComponents<TabSelector>()) {
    if (tab->TabType() != ObjectiveTabType::Timed) continue;
    const auto* quests =
        dynamic_cast<const TimedObjectiveGroup*>(AppObjectiveService::ConfiguredGroup(tab->ObjectiveGroupId()));
    const auto* chests =
        dynamic_cast<const TimedObjectiveGroup*>(AppObjectiveService::ConfiguredGroup(tab->RewardGroupId()));
    if (!quests || !chests || quests == chests) continue;
    const auto apart = quests->PeriodFieldApartFrom(*chests);
    if (!apart) continue;
    const auto startsOver = [](const TimedObjectiveGroup& group, std::string_view others,
                               const TimedObjectiveGroup& other) {
      return fmt::format("the group \"{}\" starts over {}, and must start over with its tab's {} ({}), {}", group.Id(),
                         group.Period(), others, Assets::OriginOf(other), other.Period());
    };
    if (PlaceOfValue(apart->own) && !PlaceOfValue(apart->others)) {
      Assets::RefuseValueOf(*chests, apart->others, apart->name, apart->othersSpelt,
                            startsOver(*chests, "quests", *quests));
    }
    Assets::RefuseValueOf(*quests, apart->own, apart->name, apart->ownSpelt, startsOver(*quests, "chests", *chests));
  }
}

void CheckTabsShowGroupsOfTheirKinds() {
  for (const TabSelector* tab : Scenes::FindWrittenComponents<TabSelector>()) {
    switch (tab->TabType()) {
      case ObjectiveTabType::Login: CheckGroupKinds<LoginObjectiveTabController>(*tab); break;
      case ObjectiveTabType::Timed: CheckGroupKinds<TimedObjectiveGroupTabController>(*tab); break;
      case ObjectiveTabType::Achievements: CheckGroupKinds<AchievmentTabController>(*tab); break;
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckTabsPointsFillTheirChests);
RUN_AT_START(Names::NoteToldElsewhere(ObjectivePointsKind::What, &TellsMiscountedPoints));
REGISTER_CONTENT_CHECK(CheckTabsShowGroupsOfTheirKinds);
REGISTER_CONTENT_CHECK(CheckTimedTabsStartOverTogether);

// The window initializes only the tabs and views that it lists, and a day tile is shown only by its login tab.
LISTED_BY(TabSelector, ObjectivesWindow, tabSelectors);
LISTED_BY(TabControllerBase, ObjectivesWindow, tabControllers);
LISTED_BY(LoginObjectiveController, LoginObjectiveTabController, loginObjectiveControllers);
// Nothing else opens the window.
REQUIRE_IN_SCENE("scenes/metagame", "Canvas/Safe Area/Map Buttons/Left/Quests", ObjectivesWindowButton);

REGISTER_TYPE(TabSelector, LoginObjectiveTabController, TimedObjectiveGroupTabController, AchievmentTabController,
              ObjectivesWindow, ObjectivesWindowButton);
// The login tab counts down to tomorrow; the timed tab to the end of a daily or a weekly group.
TIME_TEXT_OF(LoginObjectiveTabController, timerText, TimeUnit::Hours);
TIME_TEXT_OF(TimedObjectiveGroupTabController, timerText, TimeUnit::Days);

}  // namespace metagame
