/*
 * Runs a conversation from a request event to a completed event. Each line goes to the controller
 * of its side, whose callback either starts the next line or ends the conversation. The active
 * config doubles as the busy flag: while it is set, further requests are turned away. Separately,
 * loading a DialogueConfig records which animation state each line needs, and CollectLineStates
 * passes these records on for checking.
 */
#include "engine/animation/Animator.h"
#include "ingame/dialogue/DialogueController.h"
#include "ingame/dialogue/Events.h"
#include "ingame/units/view/CharacterModel.h"
#include "sdk/events/EventBus.h"
#include "sdk/logger/Logger.h"

namespace ingame {

/// Plays the requested dialogue line by line, each on its own side of the screen. The game goes on meanwhile.
class DialogueSystemManager final : public Component {
  void OnEnable() override {
    EventBus<DialogueRequestEvent>::Register({this, &DialogueSystemManager::HandleDialogueRequest});
  }

  void OnDisable() override {
    EventBus<DialogueRequestEvent>::Deregister({this, &DialogueSystemManager::HandleDialogueRequest});
    Dispose();
  }

  void Dispose() {
    _activeDialogueController = nullptr;
    _activeDialogueConfig = nullptr;
  }

  void HandleDialogueRequest(const DialogueRequestEvent& event) {
    const DialogueConfig* config = event.DialogueConfig;
    // An empty request is still answered with a completed event, even while another dialogue runs,
    // so a listener waiting for the end is not left hanging. The config in that event may be null.
    // A request refused below gets no event.
    if (!config || config->dialogues.empty()) {
      Logger::LogError(this, "A dialogue without lines was requested.");
      return EventBus<DialogueCompletedEvent>::Raise({config});
    }
    if (_activeDialogueConfig) {
      return Logger::LogWarning(this, config->Name() + " dialogue is trying to start while " +
                                          _activeDialogueConfig->Name() +
                                          " dialogue is active. This is not supported and will be ignored.");
    }

    _activeDialogueConfig = config;
    ShowDialogue(0);
    EventBus<DialogueStartedEvent>::Raise({config});
  }

  void ShowDialogue(int index) {
    _index = index;
    const Dialogue& line = _activeDialogueConfig->dialogues[index];
    EventBus<DialogueStepStartedEvent>::Raise({_activeDialogueConfig, index});
    SelectDialogueController(line.dialogueSide);
    _activeDialogueController->ShowDialogue(line, {this, &DialogueSystemManager::OnDialogueComplete});
  }

  void SelectDialogueController(DialogueSide side) {
    DialogueController* selected =
        side == DialogueSide::Left ? leftSideDialogueController : rightSideDialogueController;
    // Only a change of side closes the old box. Consecutive lines on one side keep it open,
    // together with its portrait.
    if (_activeDialogueController && _activeDialogueController != selected) _activeDialogueController->Hide();
    _activeDialogueController = selected;
  }

  void OnDialogueComplete() {
    // A box may report its line after OnDisable has cleared the conversation; such a report is
    // dropped.
    if (!_activeDialogueConfig) return;
    EventBus<DialogueStepCompleteEvent>::Raise({_activeDialogueConfig, _index});
    // With three lines, indices 0 and 1 move on, while at index 2 the test 3 < 3 fails and the
    // conversation ends.
    if (_index + 1 < std::ssize(_activeDialogueConfig->dialogues)) return ShowDialogue(_index + 1);

    _activeDialogueController->Hide();
    EventBus<DialogueCompletedEvent>::Raise({_activeDialogueConfig});
    Dispose();
  }

  Ref<DialogueController> leftSideDialogueController;
  Ref<DialogueController> rightSideDialogueController;

  const DialogueConfig* _activeDialogueConfig = nullptr;
  Ref<DialogueController> _activeDialogueController;
  int _index = 0;

  FIELDS(leftSideDialogueController, rightSideDialogueController)
};

namespace {

std::vector<StateAsk>& LineAsks() {
  // A local static is built on first use, so it is ready whatever the order in which other static
  // objects are initialised.
  static std::vector<StateAsk> asks;
  return asks;
}

void CollectLineStates(std::vector<StateAsk>& asks) { std::ranges::copy(LineAsks(), std::back_inserter(asks)); }

}  // namespace

ANIMATOR_ASKS(CollectLineStates);

const Animator* DialogueCharacterConfig::PlayedAnimator() const {
  return characterTemplate ? characterTemplate->PlayedAnimator() : nullptr;
}

// The speaker falls back to its idle state after each line.
void DialogueCharacterConfig::Check() const {
  if (const Animator* animator = PlayedAnimator()) {
    Animator::RefuseMissingState(*animator, DialogueController::DefaultAnimationParameter, "a speaker between lines");
  }
}

void DialogueConfig::OnLoaded() {
  for (const Dialogue& dialogue : dialogues) {
    const Animator* animator =
        dialogue.dialogueCharacterConfig ? dialogue.dialogueCharacterConfig->PlayedAnimator() : nullptr;
    // Lines whose speaker has no animator or no animations have nothing to be checked against.
    if (!animator || !animator->Animations()) continue;
    // The entry takes the address of the string inside `dialogues`, so that vector must not be
    // resized while the entries are in use.
    LineAsks().push_back({animator->Animations(), &dialogue.animationParameter, "animationParameter", "the line",
                          fmt::format("the animator of {}", dialogue.dialogueCharacterConfig->Path()),
                          "the dialogues' lines"});
  }
}

REGISTER_TYPE(DialogueSystemManager, DialogueConfig, DialogueCharacterConfig);

}  // namespace ingame
