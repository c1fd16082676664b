#include "ingame/debug/InGameDebugViewService.h"

#include "app/build_config/BuildTool.h"
#include "app/level/Waves.h"
#include "app/services/ServiceField.h"
#include "engine/text/Text.h"
#include "ingame/waves/Events.h"

namespace ingame {

void InGameDebugViewService::SetViewParent(Transform& viewParent) {
  _viewParent = &viewParent;
  EnableDebugView(debugViewEnabled);
}

void InGameDebugViewService::EnableDebugView(bool value) {
  debugViewEnabled = value;
  if (_viewParent) _viewParent->SetActive(value);
}

/// Put it after the labels in the tree, so that they are created, and count, before it hides them.
class DebugViewManager final : public Component {
  void OnCreate() override { InGameServiceField<InGameDebugViewService>()->SetViewParent(*viewParent); }

  Ref<Transform> viewParent;

  FIELDS(Required(viewParent))
};

/// A label that follows an event for as long as it exists, also while it is hidden.
template <IEvent Event>
class DebugNumberView : public Component {
  virtual std::string_view Caption() const = 0;
  virtual int NumberIn(const Event& event) const = 0;

  void OnCreate() final {
    Write(0);
    EventBus<Event>::Register({this, &DebugNumberView::HandleEvent});
  }

  void OnDestroy() final { EventBus<Event>::Deregister({this, &DebugNumberView::HandleEvent}); }
  void HandleEvent(const Event& event) { Write(NumberIn(event)); }

  void Write(int number) {
    if (Text* text = GetComponent<Text>()) text->SetText(fmt::format("{}: {}", Caption(), number));
  }
};

/// The running wave's number.
class DebugCurrentWaveView final : public DebugNumberView<WaveStartedEvent> {
  std::string_view Caption() const override { return "Wave"; }
  int NumberIn(const WaveStartedEvent& event) const override { return event.CurrentWave->waveNr; }
};

/// The seconds left of the build time.
class DebugLeftCountDownView final : public DebugNumberView<WaveCountDownEvent> {
  std::string_view Caption() const override { return "Left Time"; }
  int NumberIn(const WaveCountDownEvent& event) const override { return event.Second; }
};

/// Shows the build's version.
class VersionDebugView final : public Component {
  void OnCreate() override {
    if (versionText) versionText->SetText(buildTool->buildVersion.ApplicationVersion());
  }

  Ref<Text> versionText;
  const BuildTool* buildTool = nullptr;

  FIELDS(versionText, Required(buildTool))
};

REGISTER_TYPE(InGameDebugViewService, DebugViewManager, DebugCurrentWaveView, DebugLeftCountDownView, VersionDebugView);

}  // namespace ingame
