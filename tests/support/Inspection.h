#pragma once

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"

/// What a player sees of the loaded scenes.
///
/// A name is an object's own ("Close"), or a path that may skip levels ("Shop/Close"). A step "=Play" stands for an
/// object that shows that text, and "Card#2" for the second active one of its name. Where several objects fit, the one
/// whose path skips the fewest levels counts, and then the first in the tree.
namespace playtest {

/// The active objects that fit, best first.
std::vector<engine::GameObject*> FindAll(std::string_view name);
engine::GameObject* FindVisible(std::string_view name);
/// Throws `Failure` if there is none.
engine::GameObject& GetVisible(std::string_view name);
/// Says why FindVisible finds nothing.
std::string ExplainAbsence(std::string_view name);

/// Active, neither faded out nor scaled to nothing, and, for a rect, not wholly off the screen or clipped away.
bool IsVisible(const engine::GameObject& object);
/// In tree order.
std::vector<engine::GameObject*> VisibleObjects();

/// How much of its own picture shows, from 0 to 1: its colour's alpha, faded by the groups at and above it.
float Opacity(const engine::GameObject& object);

/// In screen pixels. An object without a rect is a point.
engine::Rect ScreenBounds(const engine::GameObject& object);
/// In screen pixels, what the enabled sprite renderers at and below an object cover, a puppet as its whole picture
/// however its parts swing; empty when they draw nothing.
engine::Rect DrawnBounds(const engine::GameObject& object);
/// The visible texts at and below an object, without their markup and joined by blanks.
std::string ShownText(const engine::GameObject& object);

/// Whether a press on its centre reaches the object, or the control that it is a part of.
bool TakesPress(const engine::GameObject& object);
/// A scroll view, and the part of the screen that it shows.
struct ListView {
  const engine::ScrollView* list = nullptr;
  engine::Rect rect;
};
/// The outermost scroll view that hides more than the rim of the object, or else one with a bar over its edge that
/// lies over the object's centre.
std::optional<ListView> ViewThatHides(const engine::GameObject& object);

/// One line for each visible text at and below `root`, or of all scenes, whose letters do not fit its rectangle or
/// are cut by a clip or the screen's edge, or, in the level's world, show smaller than the HUD's smallest text. A
/// scroll view cuts a text only across its axis: along it, the player scrolls.
std::vector<std::string> MisfitTexts(const engine::GameObject* root = nullptr);

/// One line for each visible object at and below `root`, or of all scenes, with its text and its place in a screenshot.
std::string DescribeTree(const engine::GameObject* root = nullptr);

}  // namespace playtest
