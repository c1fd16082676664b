/*
 * Shows gained items with an optional flourish and pops them out when they are collected. OnOpen
 * builds the intro and sends taps on the button, the background and the tiles to GetThenClose,
 * which completes the intro, starts the pop-out and closes the window. AfterClose clears up. It is
 * called by the end of the pop-out, by OnClose if none is running, or by FinishPopOut when the
 * window opens again.
 */
#include "metagame/gained/GainedWindow.h"

#include "app/ids/Names.h"
#include "app/sound/SoundService.h"
#include "engine/assets/Documents.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

namespace metagame {

REGISTER_TYPE(FlourishController, GainedWindowFlourishConfig, FlourishPanelController, GainedWindow);

namespace {
constexpr char SequenceId[] = "GainedWindowSequence";
}

Sequence FlourishController::Init(const std::string& configName) {
  // The callback joins an empty sequence, so the sound comes at its very start.
  const Sequence sequence = Tweens::Sequence().JoinCallback({this, &FlourishController::PlaySound});
  sequence.SetId(configName);
  for (TweenAnimation* animation : GetComponentsInChildren<TweenAnimation>(/*includeInactive=*/true)) {
    sequence.InsertCallback(animation->Rebuild().FullDuration(), {animation, &TweenAnimation::Play});
  }
  return sequence;
}

void FlourishController::PlaySound() {
  if (playSound) AppServiceField<SoundService>()->PlaySound(openChestSound);
}

// A flourish is found by its config's name, so a second config of one name is a slip, told where that name is
// written; its path says which flourish it is.
void FlourishPanelController::OnAssembled() {
  for (const GainedWindowFlourishConfig* config : flourishConfigs) {
    if (!config) continue;
    Names::Give(FlourishKind::What, config->Name(), Assets::OriginOf(*config));
    const JsonPlace* named = Assets::PlaceOfName(*config);
    Names::GiveOnce(FlourishKind::What, config->Name(), named ? Documents::Describe(*named) : Assets::OriginOf(*config),
                    config->Path());
  }
}

std::optional<FlourishPanelController::Flourish> FlourishPanelController::Init(const std::string& flourishId) {
  // Hiding comes before the lookup, so an unknown id leaves no earlier flourish on view.
  for (const auto& [id, flourish] : _flourishControllers) flourish->SetActive(false);

  const auto config = std::ranges::find(flourishConfigs, flourishId, &Asset::Name);
  // The caller takes an empty result as no flourish: the intro stays empty and the button sits at
  // height 0.
  if (config == flourishConfigs.end()) return std::nullopt;

  // The first use of an id makes an empty entry, which the next line fills; later openings reuse
  // that instance. As the lookup has already succeeded, unknown ids add no entries.
  Ref<FlourishController>& flourish = _flourishControllers[flourishId];
  if (!flourish) flourish = &Instantiate(*(*config)->flourishTemplate, &GetTransform());
  flourish->SetActive(true);
  return Flourish{flourish->Init(flourishId), (*config)->buttonOffset};
}

void GainedWindow::OnOpen(const IWindowData& windowData) {
  // Has to come before new tiles are shown: a pop-out still running from the last closing would
  // end in AfterClose and destroy them.
  FinishPopOut();
  _inSequence.Kill();
  _inSequence = Tweens::Sequence();
  _inSequence.SetId(SequenceId);
  getButton->SetOnClick({this, &GainedWindow::GetThenClose});
  backGround->SetOnClick({this, &GainedWindow::GetThenClose});
  if (tiles) tiles->SetOnClick({this, &GainedWindow::GetThenClose});

  const auto* request = windowData.As<GainedWindowData>();
  const bool hasTiles = request && !request->GainTileData.empty();
  const auto flourish = flourishController->Init(hasTiles ? request->FlourishId : "");
  // The flourish is followed by a pause of half a second, which a tap skips, as GetThenClose
  // completes the sequence.
  if (flourish) _inSequence.Append(flourish->sequence).AppendInterval(0.5f);
  getButton->GetTransform().SetLocalPosition({0.f, flourish ? flourish->getButtonOffset : 0.f});
  if (hasTiles) gainedTilesPanel->ShowAllTiles(request->GainTileData);
}

void GainedWindow::OnClose() {
  // A running pop-out still needs its tiles after the window has closed, and its last callback
  // does the clearing. Closing in another way, with no pop-out, clears at once.
  const bool isCollecting = _outSequence.IsActive();
  if (!isCollecting) AfterClose();
}

// The pop-out is built first, so that the tiles which fly to a tab have left the window when it closes.
void GainedWindow::GetThenClose() {
  // Jumps to the end of the intro, so that the pop-out does not run against a half-played
  // flourish.
  _inSequence.Kill(/*complete=*/true);
  _outSequence = Tweens::Sequence().Append(gainedTilesPanel->PopOutSequence());
  _outSequence.AppendCallback({this, &GainedWindow::AfterClose}).SetId(SequenceId);
  CloseCurrentWindow();
}

void GainedWindow::FinishPopOut() {
  if (!_outSequence) return;
  // Killed without completing, the sequence no longer reaches its AfterClose callback, so that is
  // called by hand below, after the release event.
  _outSequence.Kill();
  gainedTilesPanel->SendReleaseEvent();
  AfterClose();
}

void GainedWindow::AfterClose() {
  gainedTilesPanel->DestroyAllTiles();
  _inSequence.Kill();
}

}  // namespace metagame
