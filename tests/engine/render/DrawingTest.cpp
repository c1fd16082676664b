/*
 * Renders small scenes and checks the result at two levels: the quads and batches that
 * Graphics::BuildFrame lays out, and the pixels that Window::Capture returns from an offscreen
 * window. Overlay callbacks draw in screen pixels with y upwards, while captured rows run
 * downwards. The twin tests put the same content left and right of the middle, one side held in a
 * picture, and compare the two with TwinsDifference and PicturedQuads. Sprite, puppet, tile map
 * and camera tests mostly ask the objects themselves, running frames where the camera must react.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GroundPicture.h"
#include "engine/render/Picture.h"
#include "engine/render/Puppet.h"
#include "engine/render/Screen.h"
#include "engine/render/TileMap.h"
#include "support/Testing.h"

namespace engine {
namespace {

/// How many pixels and channels of a window differ by more than 2 between its left twin, 6 units left of its middle,
/// and its right one, as far again to the right; the camera shows 20 units from the bottom to the top.
int TwinsDifference(Window& window) {
  const Bitmap picture = window.Capture();
  // In a window 160 pixels high, 6 units of 20 are 48 pixels: each of the 48 columns left of the
  // middle is compared with the one 48 to its right.
  const int apart = RoundToInt(6 * Screen::Height() / 20);
  int differing = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = picture.width / 2 - apart; x < picture.width / 2; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        const auto at = [&](int column) { return picture.pixels[(y * picture.width + column) * 4 + channel]; };
        differing += std::abs(at(x) - at(x + apart)) > 2;
      }
    }
  }
  return differing;
}

int PicturedQuads() {
  int quads = 0;
  for (const DrawList::Batch& batch : Graphics::BuildFrame().Batches()) {
    // Pages from FirstPage on are pictures; quads on lower pages are left out of the count.
    quads += batch.page >= Picture::FirstPage ? batch.quadCount : 0;
  }
  return quads;
}

/// The whole x of each quad of a frame, in painting order.
std::vector<int> PaintedColumns() {
  const std::span<const DrawList::Vertex> vertices = Graphics::BuildFrame().Vertices();
  std::vector<int> columns;
  for (std::size_t first = 0; first < vertices.size(); first += 4) {
    const Vec2 centre = (vertices[first].position + vertices[first + 2].position) / 2.f;
    columns.push_back(RoundToInt(Camera::Main()->ScreenToWorldPoint(centre).x));
  }
  return columns;
}

TEST(Drawing, SortsByLayerOrderAndDepthAndKeepsGroupsTogether) {
  Assets::Define("templates/dot", R"({"SpriteRenderer": {"sprite": "art/fx/disc"}})");
  // Each painted dot's x tells its place in the expected order. The greater depth is painted
  // first, so Far with 2 comes before Near with -1; a sortingOrder of 1 outweighs Order's depth of
  // 9, and the Effects layer outweighs both. Top's 50 and Bottom's 50 count just within their
  // group, which takes its place as one, and a second SortingGroup on the same object changes
  // nothing.
  test::Spawn(R"({"Camera": {}, "children": {
    "Layer": {"extends": "templates/dot", "position": [3, 0], "depth": 9, "SpriteRenderer": {"sortingLayer": "Effects"}},
    "Order": {"extends": "templates/dot", "position": [2, 0], "depth": 9, "SpriteRenderer": {"sortingOrder": 1}},
    "Near": {"extends": "templates/dot", "position": [1, 0], "depth": -1},
    "Group": {"SortingGroup": {}, "SortingGroup#2": {}, "children": {
      "Top": {"extends": "templates/dot", "SpriteRenderer": {"sortingOrder": 50}},
      "Bottom": {"extends": "templates/dot", "position": [-1, 0], "depth": 50}}},
    "Far": {"extends": "templates/dot", "position": [-3, 0], "depth": 2},
    "Tree": {"TileMap": {"origin": [-2, 1], "rows": ["T"],
                         "legend": {"T": {"layers": [{"sprites": ["art/fx/disc"], "standing": true}]}}}},
    "Inactive": {"extends": "templates/dot", "active": false},
    "Disabled": {"extends": "templates/dot", "SpriteRenderer": {"enabled": false}},
    "OffScreen": {"extends": "templates/dot", "position": [40, 0]}}})");

  EXPECT_EQ(PaintedColumns(), (std::vector{-3, -2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(Graphics::DrawCallCount(), 1);
}

TEST(Drawing, BlendsTintsAndClipsBetweenTheBars) {
  Window window({.width = 100, .height = 80, .offscreen = true});
  test::Spawn(R"({"Camera": {"backgroundColor": "#000080"}})");
  // The screen is 60 of the window's 100 pixels wide, so list x 0 is picture x 20, and list y 70
  // to 80 is rows 0 to 9. The first rectangle reaches past the screen, yet the bar at (10, 5) must
  // keep its own colour.
  Graphics::DrawingOverlay().Add([](DrawList& list) {
    list.AddRect({{-50, 70}, {200, 80}}, {.color = {1, 0, 0, 0.5f}});
    list.AddRect({{0, 60}, {60, 70}}, {.color = {1, 0, 0, 1}, .additive = true});
    list.AddRect({{0, 50}, {60, 60}}, {.color = {1, 0, 0, 1}, .tint = {0, 1, 0, 0.5f}});
    list.PushClip({{0, 0}, {10, 80}});
    list.AddRect({{0, 40}, {60, 50}}, {});
    list.PopClip();
  });
  const Bitmap picture = window.Capture();
  const auto expectPixel = [&](int x, int y, std::array<int, 3> color) {
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_NEAR(picture.pixels[(y * picture.width + x) * 4 + channel], color[channel], 2) << x << ", " << y;
    }
  };

  EXPECT_EQ(Screen::Size(), Vec2(60, 80));
  // Half red over (0, 0, 128) gives (128, 0, 64); added at full strength it gives (255, 0, 128);
  // red tinted halfway to green gives (128, 128, 0). The clip ends at list x 10, so picture x 25
  // is white and 35 still background.
  expectPixel(50, 5, {128, 0, 64});
  expectPixel(50, 15, {255, 0, 128});
  expectPixel(50, 25, {128, 128, 0});
  expectPixel(25, 35, {255, 255, 255});
  expectPixel(35, 35, {0, 0, 128});
  expectPixel(10, 5, {23, 14, 28});
}

TEST(Drawing, ASideBackdropFillsTheBarsBesideTheScreenTintedAlsoBetweenScenes) {
  Window window({.width = 100, .height = 80, .offscreen = true});
  GameObject& camera = test::Spawn(
      R"({"Camera": {"backgroundColor": "#000080", "sideBackdrop": "art/ui/white", "sideTint": "#804000"}})");
  const auto expectSides = [&](const Bitmap& picture) {
    // One point in each bar. The backdrop is white, so the tint #804000 shows unchanged as (128,
    // 64, 0).
    for (const auto& [x, y] : {std::pair{5, 5}, {95, 75}}) {
      const std::uint8_t* at = &picture.pixels[(y * picture.width + x) * 4];
      EXPECT_NEAR(at[0], 128, 2) << x;
      EXPECT_NEAR(at[1], 64, 2) << x;
      EXPECT_NEAR(at[2], 0, 2) << x;
    }
  };
  const Bitmap picture = window.Capture();
  expectSides(picture);
  const std::uint8_t* middle = &picture.pixels[(40 * picture.width + 50) * 4];
  EXPECT_EQ((std::array<int, 3>{middle[0], middle[1], middle[2]}), (std::array<int, 3>{0, 0, 128}));

  // Once the scene's camera has gone and before the next one comes, its backdrop stays beside the game.
  DestroyNow(&camera);
  expectSides(window.Capture());
}

TEST(Drawing, APictureTexelForPixelIsCopiedAndAStretchedOneBlendsItsTexels) {
  Window window({.width = 60, .height = 80, .offscreen = true});
  window.Capture();  // The first frame empties the atlas, which a picture must come after.
  static Picture picture;
  DrawList& held = picture.Begin({4, 1});
  held.AddRect({{0, 0}, {2, 1}}, {.color = {0, 0, 0, 1}});
  held.AddRect({{2, 0}, {4, 1}}, {});
  Graphics::DrawingOverlay().Add([](DrawList& list) {
    list.AddRegion(picture.Region(), {{10, 10}, {14, 11}}, {});
    // Each texel now spans 10 pixels, with black meeting white at x 30. The middle of pixel 29
    // lies at 1.95 texels, 0.45 of the way from the centre of the second texel to that of the
    // third, so it is a grey of about 115; an unblended copy would give 0.
    list.AddRegion(picture.Region(), {{10, 30}, {50, 31}}, {});
  });
  const Bitmap shot = window.Capture();
  const auto red = [&](int x, int y) { return shot.pixels[((shot.height - 1 - y) * shot.width + x) * 4]; };

  EXPECT_EQ(std::vector({red(11, 10), red(12, 10), red(13, 10)}), std::vector<std::uint8_t>({0, 255, 255}));
  EXPECT_EQ(red(10, 30), 0);
  EXPECT_GT(red(29, 30), 60);
  EXPECT_LT(red(29, 30), 200);
}

TEST(Drawing, PaintsEveryQuadOfABatchLongerThanOneDrawCall) {
  Window window({.width = 100, .height = 80, .offscreen = true});
  test::Spawn(R"({"Camera": {"backgroundColor": "#000000"}})");
  // A pixel each, 1,600 in one batch: more than the painter hands the driver in two calls.
  constexpr int Side = 40;
  Graphics::DrawingOverlay().Add([](DrawList& list) {
    for (int y = 0; y < Side; ++y) {
      for (int x = 0; x < Side; ++x) list.AddRect({Vec2(x, y), Vec2(x + 1, y + 1)}, {});
    }
  });
  const Bitmap picture = window.Capture();
  int white = 0;
  for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) white += picture.pixels[pixel] == 255;
  // The count is of batches, so it stays 1 although the painter splits this one; the white pixels
  // show that no part was lost.
  EXPECT_EQ(Graphics::DrawCallCount(), 1);
  EXPECT_EQ(white, Side * Side);
}

TEST(Picture, OnlyAQuadThatShiftsItByWholePixelsLandsTexelForPixel) {
  using Corners = DrawList::Corners<Vec2>;
  const Corners upright = DrawList::CornersOf({{10, 20}, {14, 22}});
  const Corners whole = DrawList::CornersOf({{0, 0}, {1, 1}});
  // A quad lands when its corners sit on whole pixels and position less uv times picture size is
  // one shift for all. For the part, 11 - 0.25 * 4 and 13 - 0.75 * 4 both give 10. Stretched, 10 -
  // 0 and 18 - 4 differ. From 10.5 with uv 0.125 the shift is 10 too, but the quad begins inside a
  // pixel and is refused.
  const struct {
    const char* quad;
    Corners positions;
    Corners uvs;
    bool lands;
  } cases[] = {
      {"the whole picture", upright, whole, true},
      {"a part of it from a whole pixel", DrawList::CornersOf({{11, 20}, {13, 21}}),
       DrawList::CornersOf({{0.25f, 0}, {0.75f, 0.5f}}), true},
      {"mirrored on the screen and in the picture, which shows it as it is", DrawList::CornersOf({{14, 20}, {10, 22}}),
       DrawList::CornersOf({{1, 0}, {0, 1}}), true},
      {"between pixels", DrawList::CornersOf({{10.5f, 20}, {14.5f, 22}}), whole, false},
      {"from half a pixel of the picture", DrawList::CornersOf({{10, 20}, {12, 22}}),
       DrawList::CornersOf({{0.125f, 0}, {0.625f, 1}}), false},
      {"from half a pixel of the picture on half a pixel", DrawList::CornersOf({{10.5f, 20}, {12.5f, 22}}),
       DrawList::CornersOf({{0.125f, 0}, {0.625f, 1}}), false},
      {"stretched", DrawList::CornersOf({{10, 20}, {18, 22}}), whole, false},
      {"mirrored", upright, DrawList::CornersOf({{1, 0}, {0, 1}}), false},
      {"upside down", upright, DrawList::CornersOf({{0, 1}, {1, 0}}), false},
      {"transposed", upright, {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}, false},
      {"sheared", upright, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0.25f, 1)}, false},
      {"turned a quarter", {Vec2(10, 20), Vec2(10, 24), Vec2(8, 24), Vec2(8, 20)}, whole, false},
  };
  for (const auto& test : cases) {
    std::array<DrawList::Vertex, 4> quad;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
      quad[corner] = {.position = test.positions[corner], .uv = test.uvs[corner]};
    }
    EXPECT_EQ(Picture::LandsTexelForPixel(quad, {4, 2}), test.lands) << test.quad;
  }
}

TEST(Drawing, DotsSpreadEvenlyAndTooFineASpacingDrawsNone) {
  // 3 / 0.7 is about 4.3, which gives 4 dots. The tiny spacings would ask for 3e30 dots and for a
  // number beyond float's range, which becomes infinity; neither may be turned into a count.
  const struct {
    float spacing;
    std::size_t dots;
  } cases[] = {{0.5f, 6}, {0.7f, 4}, {1e-30f, 0}, {1e-44f, 0}};
  test::Spawn(R"({"Camera": {}})");
  for (const auto& [spacing, dots] : cases) {
    GameObject& line = test::Spawn(fmt::format(
        R"({{"LineRenderer": {{"points": [[0, 0], [3, 0]], "sprite": "art/fx/disc", "dotSpacing": {}}}}})", spacing));
    EXPECT_EQ(Graphics::BuildFrame().Vertices().size() / 4, dots) << spacing;
    DestroyNow(&line);
  }
}

TEST(Sprite, IsRasterisedAsFinelyAsItIsDrawnButNotForEverySize) {
  const Sprite& sprite = Assets::Load<Sprite>("art/fx/disc");
  for (float density = 0.1f; density < 1.7f; density += 0.01f) {
    const Sprite::Raster& raster = sprite.RasterFor(density);
    const float pixels = raster.region.uv.Width() * Atlas::PageSize / raster.covers.Width();
    EXPECT_GT(pixels, sprite.Size().x * density);
    EXPECT_LT(pixels, sprite.Size().x * density * 1.8f);
  }
  // Some 160 densities share at most 10 rasters, which the allowed excess of up to 1.8 times makes
  // possible.
  EXPECT_LE(Atlas::TakeUploads().size(), 10u);

  // Clearing the atlas drops the rasters too, so a density served before must be rasterised and
  // uploaded again.
  Atlas::Clear();
  sprite.RasterFor(1);
  EXPECT_EQ(Atlas::TakeUploads().size(), 1u);
}

TEST(Sprite, DanglingReferencesAreContentErrors) {
  for (const char* path : {"art/nothing", "art/monsters/goblin@nothing", "art/monsters/goblin#nothing"}) {
    EXPECT_THROW(Assets::Load<Sprite>(path), ContentError) << path;
  }
}

TEST(Puppet, HasItsPartsWhileInactiveAndACopyKeepsThePose) {
  // The "head" given here joins the part of that name from the art instead of adding a second one,
  // so Hat ends up beneath it.
  GameObject& original = test::Spawn(R"({"active": false, "Puppet": {"art": "art/monsters/goblin"},
                                         "children": {"head": {"children": {"Hat": {}}}}})");
  Transform& head = original.GetComponent<Puppet>()->FindPart("head")->GetTransform();
  EXPECT_GT(head.LocalPosition().y, 0);
  EXPECT_NE(head.Find("Hat"), nullptr);
  head.SetLocalPosition({1, 2});

  const Puppet& copy = *Instantiate(original).GetComponent<Puppet>();
  // The copy takes over the parts it was cloned with; building them again from the art would
  // double the children and lose the moved head.
  EXPECT_EQ(copy.GetTransform().Children().size(), copy.Art()->Source().Parts().size());
  EXPECT_EQ(copy.Renderers().front()->Name(), "shadow");
  EXPECT_EQ(copy.FindPart("head")->GetTransform().Parent(), &copy.GetTransform());
  EXPECT_EQ(copy.FindPart("head")->GetTransform().LocalPosition(), Vec2(1, 2));
}

TEST(TileMap, PicksEdgePiecesByNeighboursAndFollowsChanges) {
  // Rows are given from the top, so "# #" is y 0. The rule looks at a tile's eight neighbours, and
  // the "." in its lower middle asks for no such tile below.
  TileMap& map = *test::Spawn(R"({"Camera": {}, "TileMap": {"flatPicture": false, "rows": ["###", "# #"],
    "legend": {"#": {"solid": true,
    "layers": [{"rules": [{"neighbours": ["???", "???", "?.?"], "sprites": ["art/fx/disc"]}]}]}}}})")
                      .GetComponent<TileMap>();
  EXPECT_TRUE(map.IsSolid({1, 1}));
  EXPECT_FALSE(map.IsSolid({1, 0}));
  EXPECT_EQ(map.WorldToCell({0.5f, 1.5f}), Vec2i(0, 2));
  // The top middle tile has the gap beneath it and the lower two have the map's edge, which counts
  // as empty. Filling the gap leaves the three tiles of the bottom row.
  EXPECT_EQ(PaintedColumns(), (std::vector{1, 0, 2}));

  map.SetTile({1, 0}, map.GetTile({0, 0}));
  EXPECT_EQ(PaintedColumns(), (std::vector{0, 1, 2}));
  EXPECT_THROW(test::Spawn(R"({"TileMap": {"rows": ["?"]}})"), ContentError);
}

TEST(TileMap, MeasuresItsRowsInCharactersAndRefusesALongerKey) {
  // "é" takes two bytes in UTF-8; counted in bytes, "#" would land in cell 2 instead of 1.
  const TileMap& map = *test::Spawn(R"({"TileMap": {"rows": ["é#"], "legend": {"é": {"solid": true}, "#": {}}}})")
                            .GetComponent<TileMap>();
  EXPECT_TRUE(map.IsSolid({0, 0}));
  EXPECT_FALSE(map.IsSolid({1, 0}));
  EXPECT_NE(map.GetTile({1, 0}), nullptr);
  EXPECT_EQ(map.GetTile({2, 0}), nullptr);
  EXPECT_THAT([] { test::Spawn(R"({"TileMap": {"rows": ["#"], "legend": {"#": {}, "##": {}}}})"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("legend.##: a key of the legend is one")));
}

TEST(TileMap, DrawsItsFlatLayersAsOnePictureThatLooksLikeTheStamps) {
  // Overlapping half-transparent stamps would show a wrong order or blend. Jitter and flips must
  // fall alike in both twins, so they cannot depend on where the map stands.
  Assets::Define("templates/twin", R"({"TileMap": {"rows": ["=.=", "===", "T.="], "origin": [-1, -1], "legend": {
    "=": {"group": "lane", "layers": [
      {"sprites": ["art/fx/disc"], "flowing": true, "size": [1.9, 1.9], "color": "#c4914f", "order": 1},
      {"sprites": ["art/fx/disc"], "flowing": true, "size": [0.9, 0.9], "color": "#f5d89c80", "order": 2}]},
    ".": {"layers": [{"sprites": ["art/fx/drop"], "size": [0.6, 0.8], "jitter": [0.3, 0.3], "randomFlip": true,
                      "color": "#2d1b2e60"}]},
    "T": {"layers": [{"sprites": ["art/fx/disc"], "standing": true}]}}}})");
  const auto expectTwinsAlike = [](Window& window, const std::string& when) {
    EXPECT_EQ(TwinsDifference(window), 0) << when;
    EXPECT_EQ(PicturedQuads(), 1) << when;
  };

  // The maps outlive the first window, so their picture has to be painted again for the second, at
  // 6 pixels to a unit instead of 8.
  std::vector<TileMap*> maps;
  {
    Window window({.width = 120, .height = 160, .offscreen = true});
    test::Spawn(R"({"Camera": {"backgroundColor": "#86cc4f"}})");
    for (const auto& [position, isPictured] : {std::pair{-3, false}, {3, true}}) {
      maps.push_back(test::Spawn(fmt::format(R"({{"extends": "templates/twin", "position": [{}, 0],
        "TileMap": {{"flatPicture": {}}}}})",
                                             position, isPictured))
                         .GetComponent<TileMap>());
    }
    expectTwinsAlike(window, "at first");
    for (TileMap* map : maps) map->SetTile({0, 1}, map->GetTile({0, 0}));
    expectTwinsAlike(window, "after a change");
  }
  // A new window paints with a new painter at another density.
  Window window({.width = 90, .height = 120, .offscreen = true});
  expectTwinsAlike(window, "in another window");
}

// The right twin's ground is one picture; its tree, on another layer, is drawn over it as the left twin's is.
TEST(GroundPicture, LooksLikeWhatItHoldsAndFollowsItsChanges) {
  Window window({.width = 120, .height = 160, .offscreen = true});
  test::Spawn(R"({"Camera": {"backgroundColor": "#86cc4f"}})");
  std::vector<GameObject*> twins;
  for (const auto& [position, components] : {std::pair{-3, ""}, {3, R"("GroundPicture": {},)"}}) {
    twins.push_back(&test::Spawn(fmt::format(R"({{"position": [{}, 0], {} "children": {{
      "Sea": {{"SpriteRenderer": {{"sprite": "art/fx/disc", "drawMode": "Tiled", "size": [4, 3], "sortingLayer": "Ground",
                                "color": "#2060c0c0"}}}},
      "Rock": {{"position": [0.3, 0.7], "SpriteRenderer": {{"sprite": "art/fx/drop", "sortingLayer": "Ground",
                                                          "sortingOrder": 1, "color": "#ffffff80"}}}},
      "Tree": {{"position": [-0.5, -0.5], "SpriteRenderer": {{"sprite": "art/fx/disc", "color": "#205020"}}}}}}}})",
                                             position, components)));
  }
  EXPECT_EQ(TwinsDifference(window), 0);
  // Sea and Rock share the Ground layer and one picture; Tree is not on it and keeps its own quad.
  EXPECT_EQ(PicturedQuads(), 1);

  for (GameObject* twin : twins) twin->GetTransform().Find("Rock")->SetLocalPosition({-0.9f, 0.2f});
  EXPECT_EQ(TwinsDifference(window), 0) << "after a move";
}

TEST(Camera, JumpsToANewTargetThenTrailsItWithinBounds) {
  Camera& camera =
      *test::Spawn(R"({"Camera": {"orthographicSize": 5, "bounds": [-1, -20, 1, 20]}})").GetComponent<Camera>();
  Transform& hero = test::Spawn(R"({"position": [3, 4]})").GetTransform();
  camera.SetFollowTarget(&hero);
  test::RunFrames(1);
  // The view reaches 5 up and 5 down from the centre and is wider than the bounds' 2 units, so x
  // stays at their middle, 0, while y 4 fits. The top edge is then at 9.
  EXPECT_EQ(camera.GetTransform().Position(), Vec2(0, 4));
  EXPECT_NEAR(camera.WorldToViewportPoint({0, 9}).y, 1, 1e-5f);

  hero.SetPosition({0, 100});
  test::RunFrames(1);
  // The view's top was at 9 and ends at 20; staying below 15 after one frame shows that it trails
  // instead of jumping.
  EXPECT_LT(camera.WorldRect().max.y, 15);
  test::RunSeconds(2);
  EXPECT_NEAR(camera.WorldRect().max.y, 20, 0.01f);
}

TEST(Camera, KeepsItsFrameWholeBetweenTheInsetsAndGrowsAsFarAsThatNeeds) {
  Camera& camera = *test::Spawn(R"({"Camera": {}})").GetComponent<Camera>();
  Transform& hero = test::Spawn("{}").GetTransform();
  const Rect frame{{-1, 0}, {1, 6}};
  for (const auto& [top, bottom] : {std::pair{0.25f, 0.f}, {0.f, 0.25f}, {0.1f, 0.15f}}) {
    // The insets add up to 0.25 in each case, so 6 units must fill 0.75 of the view: a half height
    // of 2 grows to 4, which makes 8 units in all.
    camera.SetFrame(frame, top, bottom);
    // A view too small for the frame grows until the frame just fits; a larger one scrolls until it meets an inset.
    for (const float size : {2.f, 20.f}) {
      camera.SetOrthographicSize(size);
      for (const float heroY : {-100.f, 100.f}) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", top, bottom, size, heroY));
        camera.SetFollowTarget(&hero);
        hero.SetPosition({0, heroY});
        test::RunFrames(1);
        // With size 2 the frame fills the room exactly and both edges meet their insets. With 20
        // there is room to scroll, and one edge stops the camera: the frame's top on the way down,
        // its bottom on the way up.
        if (size < 3 || heroY < 0) EXPECT_NEAR(camera.WorldToViewportPoint(frame.max).y, 1 - top, 1e-5f);
        if (size < 3 || heroY > 0) EXPECT_NEAR(camera.WorldToViewportPoint(frame.min).y, bottom, 1e-5f);
      }
    }
  }
}

/// Writes down the stages it is called after, and may switch itself off at the first.
struct StageWitness final : CameraExtension {
  void PostPipelineStageCallback(Camera&, CameraStage stage) override {
    stages.push_back(stage);
    if (leaves) SetEnabled(false);
  }

  std::vector<CameraStage> stages;
  bool leaves = false;
};

TEST(Camera, RunsEveryExtensionAfterEachStageAlsoWhenOneLeavesMeanwhile) {
  GameObject& object = test::Spawn(R"({"Camera": {}})");
  // The leaving one comes first, so if its removal shifted the list under the running loop,
  // `staying` would miss a stage.
  StageWitness& leaving = object.AddComponent<StageWitness>();
  StageWitness& staying = object.AddComponent<StageWitness>();
  leaving.leaves = true;
  test::RunFrames(2);
  EXPECT_EQ(leaving.stages, std::vector{CameraStage::Body});
  EXPECT_EQ(staying.stages,
            (std::vector{CameraStage::Body, CameraStage::Noise, CameraStage::Body, CameraStage::Noise}));
}

}  // namespace
}  // namespace engine
