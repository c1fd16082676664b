/*
 * Finds objects in the loaded scenes by name and judges what a player can see, read and press.
 * FindAll narrows the active objects one path step at a time, and FindVisible takes the first of
 * its results that passes IsVisible. Fading and clipping come from StateOf, which works them out
 * afresh from the topmost parent down, so an answer holds for the present frame alone. TakesPress
 * and ViewThatHides ask Pointer what lies at an object's centre. MisfitTexts and DescribeTree turn
 * the same measurements into messages.
 */
#include "support/Inspection.h"

#include <charconv>

#include "engine/render/Camera.h"
#include "engine/render/Puppet.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Markup.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "support/Failure.h"

namespace playtest {

using namespace engine;

namespace {

// Anything fainter counts as invisible; exactly this alpha still counts as seen.
constexpr float FaintestAlpha = 0.01f;

/// An object that fits the steps of a name so far, and how many levels those steps skipped.
struct Match {
  Transform* transform = nullptr;
  int skipped = 0;
};

/// Calls `visit(child, depth)` for the active descendants, in tree order.
template <class Visit>
void WalkBelow(const Transform& parent, const Visit& visit, int depth = 0) {
  for (Transform* child : parent.Children()) {
    // Skips the whole branch, since nothing below an inactive object is active in the hierarchy.
    if (!child->GetGameObject().IsActiveInHierarchy()) continue;
    visit(*child, depth);
    WalkBelow(*child, visit, depth + 1);
  }
}

/// Leaves out the tags that the text itself would not show; an icon leaves nothing.
std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    // Without a closing '>', find gives npos, and npos + 1 wraps round to 0. The tag is then
    // empty, and the '<' is kept as an ordinary character.
    const std::string_view tag = text.front() == '<' ? text.substr(0, text.find('>') + 1) : "";
    // A tag that parses to more than one piece is kept as text: its '<' is copied here, and the
    // rest follows one character at a time.
    if (!tag.empty() && ParseMarkup(tag).size() <= 1) {
      // Keeps words apart, so "Play<br>now" reads "Play now".
      if (tag == "<br>") plain += ' ';
      text.remove_prefix(tag.size());
    } else {
      plain += text.front() == '\n' ? ' ' : text.front();
      text.remove_prefix(1);
    }
  }
  // For a text of nothing but spaces, npos + 1 is 0 and everything is erased.
  plain.erase(plain.find_last_not_of(' ') + 1);
  return plain.erase(0, plain.find_first_not_of(' '));
}

// Empty for an object without a text, and for a text that is not live or has faded out, so callers
// can treat these alike.
std::string OwnText(const GameObject& object) {
  const Text* text = object.GetComponent<Text>();
  return text && text->IsLive() && text->Alpha() >= FaintestAlpha ? WithoutMarkup(text->Value()) : "";
}

// "=Play" asks for the text an object shows, and "Play" for the object's name.
bool Fits(const GameObject& object, std::string_view step) {
  return step.starts_with('=') ? OwnText(object) == step.substr(1) : object.Name() == step;
}

/// Takes a trailing "#2" off a step.
std::optional<std::size_t> TakeOrdinal(std::string_view& step) {
  // "Item#2" becomes "Item" and 2, while "Item#2b" stays whole as a name. A '#' with nothing after
  // it, or a number too large, leaves the ordinal at 0, for which Narrow finds nothing. A step
  // that asks for a text keeps its '#'.
  const std::size_t hash = step.rfind('#');
  if (hash == step.npos || step.starts_with('=')) return std::nullopt;
  std::size_t ordinal = 0;
  if (std::from_chars(step.begin() + hash + 1, step.end(), ordinal).ptr != step.end()) return std::nullopt;
  step = step.substr(0, hash);
  return ordinal;
}

// The ordinal counts from 1 over the matches of all parents together, in the order they are found
// and before FindAll sorts them.
std::vector<Match> Narrow(const std::vector<Match>& parents, std::string_view step, bool countsSkips) {
  const std::optional<std::size_t> ordinal = TakeOrdinal(step);
  std::vector<Match> matches;
  for (const Match& parent : parents) {
    WalkBelow(*parent.transform, [&](Transform& child, int depth) {
      // A direct child has depth 0 and so skips nothing. The depth of the first step is left out,
      // as a name may start anywhere in a scene.
      if (Fits(child.GetGameObject(), step)) matches.push_back({&child, parent.skipped + (countsSkips ? depth : 0)});
    });
  }
  if (!ordinal) return matches;
  if (*ordinal < 1 || *ordinal > matches.size()) return {};
  return {matches[*ordinal - 1]};
}

/// The fading and the clipping that an object gets from its own widgets and those above it.
CanvasState StateOf(const Transform& transform) {
  CanvasState state{.clip = {Vec2(0.f), Screen::Size()}};
  // The parent's state comes first, so the widgets here act on what they inherit. The full-screen
  // clip above remains just for a transform with no parent.
  if (transform.Parent()) state = StateOf(*transform.Parent());
  if (const Canvas* canvas = transform.GetComponent<Canvas>()) {
    // From a canvas down, positions reach the screen through the view of its root canvas.
    state.view = Canvas::RootOf(transform)->WorldToScreen();
    if (!canvas->IsEnabled()) state.opacity = 0.f;
  }
  for (const Widget* widget : transform.GetGameObject().GetComponents<Widget>()) {
    if (widget->IsLive()) widget->Affect(state);
  }
  return state;
}

/// Screen pixels that a text's letters may stick out by: the rounding of a layout, and an outline's ink.
constexpr float LetterTolerance = 1.5f;

/// The screen and the clips above an object, but none along the axis of a scroll view above it: the player scrolls
/// there. The world, and its canvases, pass the screen's edge as the camera moves.
Rect ClipAcrossScrolling(const Transform& transform) {
  const Canvas* canvas = Canvas::RootOf(transform);
  Rect clip = !canvas || canvas->Mode() == CanvasMode::World ? Rect{Vec2(-Infinity), Vec2(Infinity)}
                                                             : Rect{Vec2(0.f), Screen::Size()};
  std::vector<int> scrolled;
  // Starts at the object itself, so a clip of its own counts too.
  for (const Transform* above = &transform; above; above = above->Parent()) {
    const RectClip* clipper = above->GetComponent<RectClip>();
    if (!clipper || !clipper->IsLive()) continue;
    clip = clip.Intersection(ScreenRect(*above));
    if (const auto* view = dynamic_cast<const ScrollView*>(clipper)) {
      scrolled.push_back(view->ScrollAxis() == Axis::Horizontal ? 0 : 1);
    }
  }
  // Done after all the intersections, because a clip further up would otherwise close the axis
  // again. With a vertical list, the sides still limit the text but top and bottom don't.
  for (const int along : scrolled) {
    clip.min[along] = -Infinity;
    clip.max[along] = Infinity;
  }
  return clip;
}

std::optional<std::string> Misfit(const Text& text) {
  // A text on a plain transform has no box to overflow.
  if (!text.GetTransform().AsRect()) return std::nullopt;
  if (!text.Fits()) {
    const Vec2 room = text.GetRect().LocalRect().Size();
    const Vec2 needed = text.Layout().size;
    return fmt::format("does not fit its {:.0f}x{:.0f} at size {:.0f}: it needs {:.0f}x{:.0f}{}", room.x, room.y,
                       text.Layout().fontSize, needed.x, needed.y,
                       text.Layout().splitsWord ? " and splits a word" : "");
  }
  const Transform& transform = text.GetTransform();
  const Rect letters = (StateOf(transform).view * transform.LocalToWorld()).Bounds(text.LettersRect());
  const Rect clip = ClipAcrossScrolling(transform);
  const Rect room = clip.Expanded(LetterTolerance);
  // Both rectangles are upright, so two opposite corners inside mean the whole is inside.
  if (room.Contains(letters.min) && room.Contains(letters.max)) return std::nullopt;
  // Screen y grows upwards, but the message counts from the top: on a screen 960 high, letters
  // that reach up to 900 stand at 60. A clip without an upper limit is capped at the screen's
  // height and so starts at 0.
  return fmt::format(
      "is cut: its letters stand at [{:.0f},{:.0f} {:.0f}x{:.0f}], its clip at [{:.0f},{:.0f} {:.0f}x{:.0f}]",
      letters.min.x, Screen::Height() - letters.max.y, letters.Width(), letters.Height(), clip.min.x,
      Screen::Height() - std::min(clip.max.y, Screen::Height()), clip.Width(), clip.Height());
}

void Describe(const GameObject& object, int depth, std::string& description) {
  if (!object.IsActiveInHierarchy()) return;
  // An invisible object gets no line, but its children are still visited, one level deeper, as
  // they may be visible themselves.
  if (IsVisible(object)) {
    const Rect bounds = ScreenBounds(object);
    // The empty string padded to twice the depth makes the indent: depth 2 gives four spaces.
    description += fmt::format("{:{}}{}  [{:.0f},{:.0f}", "", 2 * depth, object.Name(), bounds.min.x,
                               Screen::Height() - bounds.max.y);
    if (object.GetTransform().AsRect()) description += fmt::format(" {:.0f}x{:.0f}", bounds.Width(), bounds.Height());
    description += ']';
    if (const Control* control = object.GetComponent<Control>()) {
      description += control->AcceptsInput() ? " (control)" : " (locked control)";
    }
    if (!OwnText(object).empty()) description += fmt::format(" \"{}\"", OwnText(object));
    description += '\n';
  }
  for (const Transform* child : object.GetTransform().Children()) {
    Describe(child->GetGameObject(), depth + 1, description);
  }
}

}  // namespace

std::vector<GameObject*> FindAll(std::string_view name) {
  std::vector<Match> matches;
  for (const Scene* scene : Scenes::All()) matches.push_back({&scene->Root()});

  // The flag lets an empty name through once, as a step that fits objects whose name is empty.
  for (bool isFirstStep = true; isFirstStep || !name.empty(); isFirstStep = false) {
    // A text may hold slashes, so it is always the last step.
    const std::string_view step = name.starts_with('=') ? name : name.substr(0, name.find('/'));
    matches = Narrow(matches, step, !isFirstStep);
    // Drops the step and the slash after it. The last step has no slash, and min keeps the cut
    // within the name.
    name.remove_prefix(std::min(name.size(), step.size() + 1));
  }

  // The closest fit comes first: for "Shop/Title", a Title directly in Shop, with 0 skipped, goes
  // before one inside a panel, with 1. Equal matches keep tree order.
  std::ranges::stable_sort(matches, {}, &Match::skipped);
  std::vector<GameObject*> objects;
  for (const Match& match : matches) objects.push_back(&match.transform->GetGameObject());
  return objects;
}

// The first visible match, which need not be the first match: a hidden one ahead of it is passed
// over.
GameObject* FindVisible(std::string_view name) {
  for (GameObject* object : FindAll(name)) {
    if (IsVisible(*object)) return object;
  }
  return nullptr;
}

GameObject& GetVisible(std::string_view name) {
  if (GameObject* object = FindVisible(name)) return *object;
  throw Failure("{}", ExplainAbsence(name));
}

std::string ExplainAbsence(std::string_view name) {
  const std::vector<GameObject*> found = FindAll(name);
  if (found.empty()) return fmt::format("no active object is called {}", name);
  // Speaks of the closest match alone, and is true only when no match is visible, so callers try
  // FindVisible first.
  return fmt::format("{} is faded out, scaled to nothing or out of view", found.front()->Path());
}

bool IsVisible(const GameObject& object) {
  const Transform& transform = object.GetTransform();
  const Vec2 scale = transform.WorldScale();
  if (!object.IsActiveInHierarchy() || scale.x == 0.f || scale.y == 0.f) return false;

  const CanvasState state = StateOf(transform);
  if (state.opacity < FaintestAlpha) return false;
  // A plain transform passes without a look at the screen's edge. For a rectangle the clip is
  // shrunk by half a pixel a side, so one that merely touches the edge doesn't count as seen.
  return !transform.AsRect() || (!state.clip.IsEmpty() && state.clip.Expanded(-0.5f).Overlaps(ScreenBounds(object)));
}

std::vector<GameObject*> VisibleObjects() {
  std::vector<GameObject*> objects;
  for (const Scene* scene : Scenes::All()) {
    // Goes on below invisible objects, so a visible child of an invisible parent is listed.
    WalkBelow(scene->Root(), [&](Transform& transform, int) {
      if (IsVisible(transform.GetGameObject())) objects.push_back(&transform.GetGameObject());
    });
  }
  return objects;
}

// An object's own alpha times what it inherits: 0.5 under a group at 0.5 gives 0.25. Without a
// live graphic it is 0.
float Opacity(const GameObject& object) {
  const Graphic* graphic = object.GetComponent<Graphic>();
  if (!graphic || !graphic->IsLive()) return 0.f;
  return graphic->Alpha() * StateOf(object.GetTransform()).opacity;
}

Rect ScreenBounds(const GameObject& object) { return ScreenRect(object.GetTransform()); }

Rect DrawnBounds(const GameObject& object) {
  // Empty until something is drawn, as uniting with a default rectangle could stretch the result
  // to the origin.
  std::optional<Rect> drawn;
  const auto add = [&](const Transform& transform, const Rect& local) {
    const Rect bounds = (Camera::Main()->WorldToScreenMatrix() * transform.LocalToWorld()).Bounds(local);
    drawn = drawn ? drawn->Union(bounds) : bounds;
  };
  const std::vector<Puppet*> puppets = object.GetComponentsInChildren<Puppet>();
  for (const Puppet* puppet : puppets) {
    if (puppet->IsLive() && puppet->Art()) add(puppet->GetTransform(), puppet->Art()->Bounds());
  }
  for (const SpriteRenderer* renderer : object.GetComponentsInChildren<SpriteRenderer>()) {
    const auto isPart = [&](const Puppet* puppet) { return renderer->GetTransform().IsWithin(puppet->GetTransform()); };
    // Sprites under a puppet are left out, since the bounds of the puppet's art stand for them.
    if (renderer->IsLive() && renderer->Sprite() && std::ranges::none_of(puppets, isPart))
      add(renderer->GetTransform(), renderer->LocalBounds());
  }
  return drawn.value_or(Rect{});
}

std::string ShownText(const GameObject& object) {
  std::string shown;
  for (const Text* text : object.GetComponentsInChildren<Text>()) {
    const std::string piece = OwnText(text->GetGameObject());
    // The text's own alpha says nothing of scale or clipping, so IsVisible is asked as well.
    if (piece.empty() || !IsVisible(text->GetGameObject())) continue;
    shown += shown.empty() ? piece : ' ' + piece;
  }
  return shown;
}

bool TakesPress(const GameObject& object) {
  const Transform& transform = object.GetTransform();
  const Vec2 center = ScreenBounds(object).Center();
  const GameObject* taker = Pointer::PressTarget(center);
  if (!taker) return false;
  if (taker == &object) return true;

  // A label stands for its button, but a button doesn't stand for the list round it, nor for another button on it.
  if (object.GetComponent<Control>()) return false;
  // A plain group counts as pressed when something inside it takes the press.
  if (taker->GetTransform().IsWithin(transform)) return true;
  // A label passes through the button round it, but only while the label's centre lies within its
  // clip. A list round it takes presses for scrolling, so that doesn't count.
  return transform.IsWithin(taker->GetTransform()) && StateOf(transform).clip.Contains(center) &&
         !taker->GetComponent<ScrollView>();
}

std::optional<ListView> ViewThatHides(const GameObject& object) {
  std::optional<ListView> outermost;
  std::optional<ListView> covered;
  const Rect bounds = ScreenBounds(object);
  const GameObject* hit = Pointer::HitTest(bounds.Center());
  for (const Transform* above = object.GetTransform().Parent(); above; above = above->Parent()) {
    const auto* list = above->GetComponent<ScrollView>();
    if (!list) continue;
    const Rect view = ScreenRect(*above).Intersection({Vec2(0.f), Screen::Size()});
    // Asks for the middle 90% of the object, but at most half the view, so that even an object
    // larger than the view can pass. One 1000 tall in a view 600 tall needs its middle 300 in
    // sight.
    const Rect middle = Rect::Around(bounds.Center(), glm::min(bounds.Size() * 0.9f, view.Size() * 0.5f));
    // The climb overwrites earlier finds, so the outermost list that cuts the object off wins, and
    // the caller scrolls nested lists from the outside in.
    if (view.Intersection(middle) != middle) outermost = ListView{list, view};
    // Scrolling brings it out from under a bar over the list's edge, but not from under a pop-up over all of it.
    const auto isOutside = [above](const GameObject* found) {
      return found && !found->GetTransform().IsWithin(*above);
    };
    if (isOutside(hit) && !isOutside(Pointer::HitTest(view.Center()))) covered = ListView{list, view};
  }
  // Being cut off goes before being covered. With neither, the object needs no scrolling, or no
  // list holds it.
  return outermost ? outermost : covered;
}

namespace {

/// How tall, in screen pixels, a text's font is drawn, after shrinking to fit. A text on a plain transform counts as a
/// pixel to a pixel of its world.
float ShownFontSize(const Text& text) {
  const RectTransform* rect = text.GetTransform().AsRect();
  // Also keeps the division below from a height of zero.
  if (!rect || rect->Size().y <= 0.f) return text.Layout().fontSize;
  // Scales by how tall the box appears: font size 40 in a box 100 high that covers 50 pixels shows
  // at 20.
  return text.Layout().fontSize * ScreenBounds(text.GetGameObject()).Height() / rect->Size().y;
}

/// The smallest font that the level's HUD shows, in screen pixels, or none outside a level.
std::optional<float> SmallestHudFont() {
  const GameObject* hud = FindVisible("Level UI/HUD");
  if (!hud) return std::nullopt;
  std::optional<float> smallest;
  for (const Text* text : hud->GetComponentsInChildren<Text>()) {
    if (!text->IsLive() || OwnText(text->GetGameObject()).empty() || !IsVisible(text->GetGameObject())) continue;
    // Infinity stands in for the first text, so a HUD that shows no text leaves the result empty.
    smallest = std::min(smallest.value_or(Infinity), ShownFontSize(*text));
  }
  return smallest;
}

/// A text in the level's world, such as a price over a building spot, must read as well as the HUD over it. One that
/// grows or shrinks on its own object, a number popping up, is judged only at rest.
std::optional<std::string> TooSmall(const Text& text, std::optional<float> hudFont) {
  const Canvas* canvas = Canvas::RootOf(text.GetTransform());
  const bool inWorld = !canvas || canvas->Mode() == CanvasMode::World;
  // No HUD means nothing to compare with, and a text on a screen canvas is not held to this rule.
  if (!hudFont || !inWorld || text.GetTransform().LocalScale() != Vec2(1.f)) return std::nullopt;
  const float shown = ShownFontSize(text);
  // Allows half a pixel: against a HUD at 20, 19.5 passes and 19.4 is reported.
  if (shown >= *hudFont - 0.5f) return std::nullopt;
  return fmt::format("shows at size {:.1f} on the screen, smaller than the HUD's smallest text at {:.1f}", shown,
                     *hudFont);
}

}  // namespace

std::vector<std::string> MisfitTexts(const GameObject* root) {
  std::vector<Text*> texts;
  if (root) texts = root->GetComponentsInChildren<Text>();
  // With a root given, the list of scenes is empty and the texts found above are the whole search.
  for (const Scene* scene : root ? std::vector<Scene*>() : Scenes::All()) {
    for (const Transform* top : scene->Root().Children()) {
      std::ranges::copy(top->GetGameObject().GetComponentsInChildren<Text>(), std::back_inserter(texts));
    }
  }
  std::vector<std::string> misfits;
  // Measured once for the whole pass, as it walks the HUD's texts.
  const std::optional<float> hudFont = SmallestHudFont();
  for (const Text* text : texts) {
    if (!text->IsLive() || OwnText(text->GetGameObject()).empty() || !IsVisible(text->GetGameObject())) continue;
    std::optional<std::string> misfit = Misfit(*text);
    // One complaint for each text: the size is judged only when the text fits and isn't cut.
    if (!misfit) misfit = TooSmall(*text, hudFont);
    if (misfit) {
      misfits.push_back(
          fmt::format("{} \"{}\" {}", text->GetGameObject().Path(), OwnText(text->GetGameObject()), *misfit));
    }
  }
  return misfits;
}

std::string DescribeTree(const GameObject* root) {
  std::string description;
  if (root) {
    Describe(*root, 0, description);
    return description;
  }
  for (const Scene* scene : Scenes::All()) {
    // A scene without objects gets no heading. Under a heading the objects start at depth 1, while
    // a root asked for by itself starts at 0.
    if (!scene->Root().Children().empty()) description += scene->Name() + ":\n";
    for (const Transform* top : scene->Root().Children()) Describe(top->GetGameObject(), 1, description);
  }
  return description;
}

}  // namespace playtest
