// Draws sprites and world templates side by side into a PNG, as they are authored: no hook runs.

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// main fills this in and hands a copy to the draw callback. A column count of zero means that none
// was asked for; main replaces it before anything is drawn, since DrawSheet divides by it.
struct Sheet {
  std::vector<std::string> paths;
  int columns = 0;
  float largestScale = 1;
  Color background;
};

/// A folder stands for all that is below it.
std::vector<std::string> Expand(const std::string& name) {
  // Only the first three letters choose the listing. An empty listing means that the name is
  // itself a subject, so the result always holds at least one path.
  const std::vector<std::string> below = name.starts_with("art") ? Sprite::List(name) : Assets::List(name);
  return below.empty() ? std::vector{name} : below;
}

void DrawSubject(DrawList& list, const std::string& path) {
  // The pointer form of the cast gives null for anything but a sprite, which is then loaded as a
  // GameObject.
  if (const auto* sprite = dynamic_cast<const Sprite*>(&Assets::LoadAny(path))) {
    list.AddSprite(*sprite, sprite->Bounds(), {});
    return;
  }
  RenderQueue queue;
  queue.Collect(Assets::Load<GameObject>(path));
  queue.Draw(list);
}

/// The world rectangle that a subject paints.
Rect Measure(const std::string& path) {
  // The trial view puts the world's origin in the middle of an 8000 pixel square at 16 pixels to a
  // unit, which leaves room for 250 units each way. World point (1, 2) lands on (4016, 4032), and
  // the inverse view brings it back.
  constexpr float Reach = 4000;
  const Affine view = Affine::Compose(Vec2(Reach), 0, Vec2(16));
  DrawList list;
  list.Begin(Vec2(2 * Reach));
  list.SetView(view);
  DrawSubject(list, path);

  // Starts inside out, so that the first vertex replaces both corners. If nothing is painted it
  // stays so, and a unit square stands in, which keeps DrawSheet from dividing by a meaningless
  // size.
  Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
  for (const DrawList::Vertex& vertex : list.Vertices()) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds.IsEmpty() ? Rect::Around(Vec2(0), Vec2(1)) : view.Inverse().Bounds(bounds);
}

void DrawSheet(DrawList& list, const Sheet& sheet) {
  list.AddRect({Vec2(0), Screen::Size()}, {.color = sheet.background});
  const int count = static_cast<int>(sheet.paths.size());
  // Rounds up, so that a last row that is only partly filled still counts: 7 subjects in 3 columns
  // give (7 + 2) / 3 = 3 rows.
  const int rows = (count + sheet.columns - 1) / sheet.columns;
  const Vec2 cell = Screen::Size() / Vec2(sheet.columns, rows);
  for (int index = 0; index < count; ++index) {
    const Rect bounds = Measure(sheet.paths[index]);
    const Vec2 fit = cell * 0.94f / bounds.Size();
    // The smaller of the two fits keeps the proportions and a margin within the cell; the third
    // value stops small subjects from being blown up beyond the chosen scale.
    const float pixelsPerUnit = std::min({fit.x, fit.y, sheet.largestScale * Sprite::PixelsPerUnit});
    // Rows are counted down from the highest y. With 3 columns and 3 rows, index 4 gives column 1
    // and row 3 - 1 - 1 = 1, so its centre is at 1.5 cells both ways.
    const Vec2 centre = cell * (Vec2(index % sheet.columns, rows - 1 - index / sheet.columns) + 0.5f);
    // Scaling moves the subject's middle away from the origin, so that scaled offset is taken off
    // to bring it to the cell's centre.
    list.SetView(Affine::Compose(centre - bounds.Center() * pixelsPerUnit, 0, Vec2(pixelsPerUnit)));
    DrawSubject(list, sheet.paths[index]);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  Sheet sheet;
  std::filesystem::path file;
  std::vector<std::string> names;
  std::string background = "#86cc4f";
  int width = 1080;

  CLI::App options("Draws sprites and world templates into a PNG, and prints their names row by row");
  options.add_option("FILE", file, "The PNG to write")->required();
  options.add_option("NAMES", names, "Sprites, templates or folders: art/monsters, templates/units/hero")->required();
  options.add_option("--width", width, "Of the picture, in pixels")->check(CLI::Range(64, 3000));
  options.add_option("--columns", sheet.columns, "How many in a row")->check(CLI::PositiveNumber);
  options.add_option("--scale", sheet.largestScale, "Pixels to a reference pixel, where there is room");
  options.add_option("--background", background, "A colour, as #rrggbb");
  CLI11_PARSE(options, argc, argv);

  const std::optional<Color> color = Color::Parse(background);
  if (!color) throw std::runtime_error(background + " is not a colour");
  sheet.background = *color;

  Assets::MountDefault();
  for (const std::string& name : names) std::ranges::copy(Expand(name), std::back_inserter(sheet.paths));
  // Has to wait until folders are expanded, as it needs the final count. Columns grow with the
  // aspect so that cells come out roughly square: 8 subjects at an aspect of 2 would give 4
  // columns and 2 rows.
  if (sheet.columns == 0) sheet.columns = CeilToInt(std::sqrt(sheet.paths.size() * Screen::WidestAspect));
  for (std::size_t index = 0; index < sheet.paths.size(); ++index) {
    Assets::LoadAny(sheet.paths[index]);
    const bool endsRow = (index + 1) % sheet.columns == 0 || index + 1 == sheet.paths.size();
    fmt::print("{}{}", sheet.paths[index], endsRow ? "\n" : "  ");
  }

  Window window({.width = width, .height = CeilToInt(width / Screen::WidestAspect), .offscreen = true});
  // The callback keeps its own copy of the sheet, and has to be added before the screenshot is
  // taken to appear in it.
  Graphics::DrawingOverlay().Add(Callback<DrawList&>::Unowned([sheet](DrawList& list) { DrawSheet(list, sheet); }));
  window.SaveScreenshot(file);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
