// Draws the developer console over the game. F1 opens and closes it.

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "sdk/console/DeveloperConsole.h"

namespace sdk {
namespace {

constexpr Key ToggleKey = Key::F1;

// Flipped by the toggle key and also by the window's own close box, which writes to it through
// ImGui::Begin.
bool isOpen = false;
// True while an overlay exists. Its destructor resets this, so the next opening makes a new one.
bool hasOverlay = false;

/// Buttons that were pressed while drawing. They run at the start of the next frame, like any other input.
std::vector<Callback<>> pressedButtons;

/// Draws one option's control under its label, and notes a pressed button for after the frame.
struct ControlPainter {
  void operator()(const Callback<>& action) const {
    if (ImGui::Button(label)) pressedButtons.push_back(action);
  }

  // Edits go straight through the pointer into the field of whoever offered the option, with no
  // step to apply them.
  void operator()(bool* value) const { ImGui::Checkbox(label, value); }
  void operator()(int* value) const { ImGui::InputInt(label, value); }
  void operator()(float* value) const { ImGui::InputFloat(label, value); }
  void operator()(std::string* value) const { ImGui::InputText(label, value); }

  void operator()(const ConsoleOption::Choice& choice) const {
    // ImGui wants an array of C strings. The pointers borrow from choice.names and are needed only
    // during this call.
    std::vector<const char*> names;
    for (const std::string& name : choice.names) names.push_back(name.c_str());
    ImGui::Combo(label, choice.index, names.data(), static_cast<int>(names.size()));
  }

  const char* label;
};

/// The developer's console, drawn over the game and hearing its events first.
class ConsoleOverlay final : public WindowOverlay {
 public:
  explicit ConsoleOverlay(const Window& window) {
    ImGui::CreateContext();
    // Keeps ImGui from writing its layout to a file, so the first-use position and size below
    // apply on each run.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.GlContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
  }

  ~ConsoleOverlay() override {
    // The backends are shut down first, as they still need the context that is destroyed last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    hasOverlay = false;
  }

  bool HandleEvent(const SDL_Event& event) override {
    if (!isOpen) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type != SDL_KEYDOWN) return ImGui::GetIO().WantCaptureMouse;
    // Returning true keeps the event for the console. The toggle key is let through even while a
    // text field has the keyboard, or F1 could not close the console. Events other than a key
    // press go by the mouse flag above.
    return ImGui::GetIO().WantCaptureKeyboard && static_cast<Key>(event.key.keysym.scancode) != ToggleKey;
  }

  void Draw() override {
    if (!isOpen) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0.f, 0.f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({screen.x, screen.y * 0.5f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Developer console (F1)", &isOpen)) DrawOptions();
    // ImGui needs End after each Begin, even when Begin returns false for a collapsed window.
    ImGui::End();

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }

 private:
  static void DrawOptions() {
    ImGui::PushItemWidth(ImGui::GetWindowWidth() * 0.5f);
    // Holds no value at first, so the first option always opens a header, whatever its category is
    // called.
    std::optional<std::string> category;
    bool isExpanded = false;
    for (const ConsoleOption& option : DeveloperConsole::Options()) {
      // Options arrive sorted by category, so a change of name marks a new group. Unsorted options
      // would draw the same header several times.
      if (option.category != category) isExpanded = ImGui::CollapsingHeader(option.category.c_str());
      category = option.category;
      if (!isExpanded) continue;

      // ImGui tells controls apart by label and ID stack; the category keeps equal names under
      // different headers separate.
      ImGui::PushID(option.category.c_str());
      std::visit(ControlPainter{option.name.c_str()}, option.control);
      ImGui::PopID();
    }
    ImGui::PopItemWidth();
  }
};

void UpdateConsole() {
  if (!DeveloperConsole::IsRunning()) return;
  if (Input::WasPressed(ToggleKey)) isOpen = !isOpen;

  Window* window = Window::Current();
  // The exchange comes last in the condition, so the flag is raised only when the console is open
  // and there is a window to carry the overlay.
  if (isOpen && window && !std::exchange(hasOverlay, true))
    window->SetOverlay(std::make_unique<ConsoleOverlay>(*window));
  // The list is emptied before the actions run, and each is guarded by itself, so one failing
  // option does not hold up the others.
  for (const Callback<>& action : std::exchange(pressedButtons, {})) Log::Guard("a console option", action);
}

}  // namespace

RUN_IN_PHASE(Phase::Input, UpdateConsole, /*order=*/100);

}  // namespace sdk
