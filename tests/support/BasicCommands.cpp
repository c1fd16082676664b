// The commands that know no feature of the game.

#include <fstream>
#include <regex>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Store.h"
#include "support/Command.h"
#include "support/Inspection.h"
#include "support/Testing.h"

namespace playtest {
namespace {

// Compares with the enumerators' own names, so a new key works without a change here. Case counts:
// "escape" is refused where "Escape" is found.
Key ParseKey(const std::string& name) {
  for (const Key key : EnumValues<Key>()) {
    if (EnumName(key) == name) return key;
  }
  throw Failure("\"{}\" is not a key such as W, Left, Escape or F1", name);
}

// An object that is not visible gives false rather than a failure, since `until-text` asks again
// and again while the object may still be on its way.
bool Shows(std::string_view name, std::string_view text) {
  const GameObject* object = FindVisible(name);
  return object && ShownText(*object).find(text) != std::string::npos;
}

/// Puts a rect on a canvas over everything else, and any other template in the middle of the camera's view.
void Show(const std::string& path) {
  // Kept from one command to the next, so that a later `show` can take away what an earlier one
  // put up.
  static Ref<GameObject> shown;
  // Comes before the search for a camera below. If the last holder carried the only camera, that
  // camera is gone by then and the new holder gets its own.
  DestroyNow(shown);

  const GameObject& original = Assets::Load<GameObject>(path);
  const bool isRect = original.GetTransform().AsRect() != nullptr;
  // The holder is spawned to suit the template: a rect needs a canvas above it to be drawn,
  // anything else just a place in the world.
  shown = &test::Spawn(isRect ? R"({"rect": true, "Canvas": {"sortingOrder": 30000}})" : "{}");
  shown->SetName("Shown");
  // A scene without a camera would show nothing, and the next line needs one to find the middle of
  // the view.
  if (!Camera::Main()) shown->AddComponent<Camera>().SetOrthographicSize(5.f);
  if (!isRect) shown->GetTransform().SetPosition(Camera::Main()->WorldRect().Center());
  // A template may be stored inactive, so the copy is switched on explicitly.
  Instantiate(original, &shown->GetTransform()).SetActive(true);
}

/// A window wider than the game shows the game's own backdrop beside it on every frame, from the boot's first one on,
/// and never bare bars.
void CheckThatTheSidesAreFilled() {
  // Equal sizes leave no room beside the game, so there is nothing to fill.
  if (Screen::Size() == Screen::WindowSize() || Camera::Sides().backdrop) return;
  const Camera* camera = Camera::Main();
  throw Failure("the window shows bare bars beside the game: {}",
                camera ? "the camera " + camera->GetGameObject().Name() + " has no side backdrop"
                       : "no camera is drawn through, nor was one before");
}

// Registered as the program starts, so the check covers the boot and no script has to ask for it.
RUN_AT_START(FrameChecks::Add(&CheckThatTheSidesAreFilled));

/// Reads what `store` prints.
std::map<std::string, std::string> ReadStoreDump(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw Failure("can't read {}", path);
  std::map<std::string, std::string> records;
  for (std::string line; std::getline(file, line);) {
    // Splits at the first separator, so a value may contain " = " but a key may not: "a = b = c"
    // gives the key "a" and the value "b = c". Lines without a separator are passed over, so a
    // record has to fit on one line.
    const std::size_t separator = line.find(" = ");
    if (separator != std::string::npos) records[line.substr(0, separator)] = line.substr(separator + 3);
  }
  return records;
}

}  // namespace

// Time

PLAY_COMMAND("wait SECONDS", "lets frames pass") { game.Wait(arguments.Number()); }

PLAY_COMMAND("advance-clock DURATION", "moves the wall clock (90, 15m, 2h, -1d), then runs a frame") {
  Clock::Simulate(Clock::UtcNow() + arguments.Duration());
  // The frame lets the game act on the new time before the next command looks at it.
  game.Step();
}

// Looking

PLAY_COMMAND("until NAME [SECONDS]", "waits for the object to be visible") {
  // The name is read in a statement of its own because reading moves on through the arguments, and
  // C++ does not fix the order in which the arguments of one call are evaluated. Inlined below,
  // the number might be read first. Other commands here with several arguments do the same.
  const std::string name = arguments.Word();
  game.Until(name, arguments.NumberOr(Harness::DefaultPatience));
}

PLAY_COMMAND("gone NAME [SECONDS]", "waits until no such object is visible") {
  const std::string name = arguments.Word();
  game.UntilGone(name, arguments.NumberOr(Harness::DefaultPatience));
}

PLAY_COMMAND("absent NAME", "fails if such an object is visible") {
  if (const GameObject* object = FindVisible(arguments.Word())) throw Failure("{} is visible", object->Path());
}

PLAY_COMMAND("expect-text NAME TEXT", "fails unless the object, with those below it, shows exactly this") {
  const GameObject& object = GetVisible(arguments.Word());
  // The whole text has to match, unlike in `until-text`, where a part is enough.
  if (ShownText(object) != arguments.Word()) throw Failure("{} shows \"{}\"", object.Path(), ShownText(object));
}

PLAY_COMMAND("until-text NAME TEXT [SECONDS]", "waits until what the object shows contains this") {
  const std::string name = arguments.Word();
  const std::string text = arguments.Word();
  if (!game.WaitFor([&] { return Shows(name, text); }, arguments.NumberOr(Harness::DefaultPatience))) {
    // Reached when the time is up. If the object itself is missing, `GetVisible` fails first, with
    // its own message.
    throw Failure("{} shows \"{}\"", name, ShownText(GetVisible(name)));
  }
}

PLAY_COMMAND("texts-fit [NAME]", "fails if a visible text at or below the object overflows its box or is cut off") {
  // Without a name the null pointer stands for the whole screen. All misfits are collected before
  // failing, so that one run lists them together.
  const std::vector<std::string> misfits = MisfitTexts(arguments.HasMore() ? &GetVisible(arguments.Word()) : nullptr);
  if (!misfits.empty()) throw Failure("these texts do not fit:\n  {}", fmt::join(misfits, "\n  "));
}

PLAY_COMMAND("shot FILE", "writes the screen as PNG") { game.Shot(arguments.Word()); }

PLAY_COMMAND("tree [NAME]", "prints the visible objects with their texts and screen rectangles") {
  fmt::print("{}", DescribeTree(arguments.HasMore() ? &GetVisible(arguments.Word()) : nullptr));
}

PLAY_COMMAND("store [PREFIX]", "prints the saved keys and values") {
  const std::string prefix = arguments.HasMore() ? arguments.Word() : "";
  for (const std::string& key : Store::Keys()) {
    // `ReadStoreDump` parses this format, so the two have to change together.
    if (key.starts_with(prefix)) fmt::print("{} = {}\n", key, *Store::Get(key));
  }
}

PLAY_COMMAND("load-store FILE", "replaces every saved record with those that `store` printed; follow it with kill") {
  // Read before anything is deleted, so a file that cannot be opened leaves the saved records as
  // they were.
  const std::map<std::string, std::string> records = ReadStoreDump(arguments.Word());
  Store::DeleteAll();
  for (const auto& [key, value] : records) Store::Set(key, value);
  // Written out at once, so that the records outlast the kill that is to follow.
  Store::Flush();
  game.Step();
}

PLAY_COMMAND("expect-store FILE [PATTERN]",
             "fails unless the saved records are as `store` printed them, but for those whose keys match") {
  const std::map<std::string, std::string> expected = ReadStoreDump(arguments.Word());
  // Without a pattern, "$^" matches no key that has any characters, so every such record is
  // compared. A pattern has to match the whole key: "ads" exempts the key "ads" but not
  // "ads-seen", which takes "ads.*".
  const std::regex exempt(arguments.HasMore() ? arguments.Word() : "$^");
  std::vector<std::string> differing;
  for (const auto& [key, value] : expected) {
    // A record that is no longer saved differs from any expected value, so lost keys are caught
    // here too.
    if (!std::regex_match(key, exempt) && Store::Get(key) != value) differing.push_back(key);
  }
  // The second pass finds the keys that were added since the dump, which the first cannot see.
  for (const std::string& key : Store::Keys()) {
    if (!std::regex_match(key, exempt) && !expected.contains(key)) differing.push_back(key);
  }
  if (!differing.empty()) throw Failure("these records differ: {}", fmt::join(differing, ", "));
}

PLAY_COMMAND("delete-file PATH", "removes a file, as a player who makes room on the disk") {
  const std::string path = arguments.Word();
  std::error_code error;
  // Given an error code, `remove` reports through it instead of throwing, so the failure can name
  // the path. It also returns false for a file that does not exist, so that fails as well.
  if (!std::filesystem::remove(path, error)) throw Failure("can't remove {}: {}", path, error.message());
}

// Events

PLAY_COMMAND("expect-event NAME...", "fails unless these were raised in this order, after the last one expected") {
  do {
    // With no patience the event has to have been raised already. Each one found moves the
    // starting point on, which is what makes the order count.
    game.UntilEvent(arguments.Word(), 0.f);
  } while (arguments.HasMore());
}

PLAY_COMMAND("until-event NAME [SECONDS]", "the same for one event, but waits for it") {
  const std::string name = arguments.Word();
  game.UntilEvent(name, arguments.NumberOr(Harness::DefaultPatience));
}

PLAY_COMMAND("no-event NAME", "fails if it was raised after the last one expected") {
  const std::string name = arguments.Word();
  if (game.EventCount(name) > 0) throw Failure("{} was raised", name);
}

PLAY_COMMAND("forget-events", "leaves all events so far out of later checks") { game.ForgetEvents(); }

PLAY_COMMAND("expect-url URL", "fails unless this is what the game last opened in the browser") {
  // Checked first because `back` may not be called on an empty list.
  if (game.OpenedUrls().empty()) throw Failure("the game has opened no address");
  if (game.OpenedUrls().back() != arguments.Word()) throw Failure("the game opened {}", game.OpenedUrls().back());
}

// Fingers and keys

PLAY_COMMAND("tap NAME [SECONDS]", "presses the object's centre; fails if (that much later) something else takes it") {
  const std::string name = arguments.Word();
  game.Tap(name, arguments.NumberOr(0.f));
}

PLAY_COMMAND("tap-at POINT", "presses there, whatever takes it") { game.TapAt(arguments.Point()); }

PLAY_COMMAND("press POINT", "puts the finger down") { game.Press(arguments.Point()); }

PLAY_COMMAND("move POINT [SECONDS]", "moves the finger") {
  const Vec2 point = arguments.Point();
  game.MoveTo(point, arguments.NumberOr(0.f));
}

PLAY_COMMAND("release", "lifts the finger") { game.Release(); }

PLAY_COMMAND("drag POINT POINT [SECONDS]", "presses, moves and lifts") {
  const Vec2 from = arguments.Point();
  const Vec2 to = arguments.Point();
  game.Drag(from, to, arguments.NumberOr(0.3f));
}

PLAY_COMMAND("scroll-to NAME", "drags the lists round the object until it is in view") {
  game.ScrollTo(arguments.Word());
}

PLAY_COMMAND("key KEY [SECONDS]", "presses a key (W, Left, Escape, F1), or holds it") {
  const Key key = ParseKey(arguments.Word());
  game.HoldKey(key, arguments.NumberOr(0.f));
}

// The window and the scenes

PLAY_COMMAND("focus on|off", "gives the window the focus, or takes it") { game.SetFocus(arguments.Switch()); }

PLAY_COMMAND("size WxH", "resizes the window") {
  const glm::ivec2 size = ParseSize(arguments.Word());
  game.Resize(size.x, size.y);
  // Lets a frame pass at the new size, so that the next command does not see the old layout.
  game.Step();
}

PLAY_COMMAND("scene NAME", "loads a scene in place of all others") {
  Scenes::LoadNow(arguments.Word());
  game.Step();
}

PLAY_COMMAND("show TEMPLATE", "puts a copy on top of the screen, in place of the last one shown") {
  Show(arguments.Word());
  game.Step();
}

}  // namespace playtest
