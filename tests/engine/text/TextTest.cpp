/*
 * Covers text from its source string to the drawn quads: placeholder filling, markup parsing, line
 * layout, shrinking to a box, styles and localisation. The pure functions are tested with tables
 * of input and expected result, while the component tests spawn objects from JSON. Broken content
 * is expected to raise an error that quotes the faulty piece, whereas plain parsing tolerates it
 * and shows it as text.
 */
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/text/Text.h"
#include "support/Testing.h"

namespace engine {
namespace {

// The fields are pasted between the braces of the Text component, so they must be a valid list of
// JSON members without the outer braces.
Text& MakeText(const std::string& fields, const std::string& size = "[1000, 200]") {
  return *test::Spawn(R"({"size": )" + size + R"(, "Text": {)" + fields + "}}").GetComponent<Text>();
}

/// The text with a bar wherever a new line begins.
std::string Wrapped(const std::string& text, const std::string& widestLine, bool balanced = false) {
  // The limit is measured from a sample line instead of given in pixels, so the expected breaks
  // don't depend on the font's exact widths.
  const float width = LayOutText(ParseMarkup(widestLine), {}, Infinity, 0.f).size.x;
  const std::vector<TextSymbol> symbols = ParseMarkup(text);
  const TextLayout layout = LayOutText(symbols, {}, width, 0.f, balanced);
  std::string result;
  for (std::size_t index = 0; index < symbols.size(); ++index) {
    // A change of pen height marks a new line. The space or newline at a break still belongs to
    // the line before it, which is why expected strings read "one two |one two" and "one\n|two".
    if (index > 0 && layout.pens[index].y != layout.pens[index - 1].y) result += '|';
    // The cast keeps one byte, so this helper suits ASCII text only.
    result += static_cast<char>(symbols[index].character);
  }
  return result;
}

TEST(TextFormatTest, FillsPlaceholdersByTheirPatterns) {
  // Some rows pin down edge cases: -0.01 rounded to one digit loses its minus sign, and a value
  // that itself reads "{n}" is inserted without being filled again. Doubled braces give single
  // ones, and an unknown name or a lone brace stays as written.
  const std::tuple<const char*, FormatValue, const char*> cases[] = {
      {"{n}", 0.1f * 3.f, "0.3"},
      {"{n}", 2.f, "2"},
      {"{n:00}", 5, "05"},
      {"{n: 0.0}", 41.26f, " 41.3"},
      {"{n:0.##}", 1.5f, "1.5"},
      {"{n:+0%}", 0.35f, "+35%"},
      {"{n:N0}", -1234567, "-1,234,567"},
      {"{n:F1}", -0.01f, "0.0"},
      {"{n} {n:plural:key|keys}", 1, "1 key"},
      {"{n} {n:plural:key|keys}", 0, "0 keys"},
      {"{{n}} {other} {n} {", "{n}", "{n} {other} {n} {"},
  };
  for (const auto& [format, value, expected] : cases) {
    const auto lookup = [&](std::string_view name) { return name == "n" ? std::optional(value) : std::nullopt; };
    EXPECT_EQ(FormatText(format, lookup), expected);
  }
}

TEST(TextFormatTest, ABrokenPlaceholderIsFoundAsTheTextIsRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"Win {count} {count:plural:level|levels", R"(the placeholder "{count:plural:level|levels" has no "}")"},
      {"Win {count {count:plural:level|levels}", R"(the placeholder "{count {count:plural:level|levels}" has no "}")"},
      {"Win count} levels", R"(a "}" has no "{" before it, in "Win count} levels")"},
      {"Win {} levels", R"(the placeholder "{}" has no name)"},
      {"Win {:0} levels", R"(the placeholder "{:0}" has no name)"},
      {"{count:plural:level}", R"(the placeholder "{count:plural:level}" needs its two forms)"},
      {"{count:plural:a|b|c}", "needs its two forms"},
      {"{count:plurl:level|levels}", R"(has the pattern "plurl:level|levels", which is neither)"},
      {"{count:X2}", R"(has the pattern "X2")"},
  };
  for (const auto& [format, fault] : cases) {
    // The parser returns the fault as text, and an empty optional when there is none.
    EXPECT_THAT(ParsePlaceholders(format), testing::Optional(testing::HasSubstr(fault))) << format;
  }

  std::vector<std::string> names;
  // The doubled braces around "a" make it literal, so it is not reported, but a placeholder inside
  // an icon tag is.
  EXPECT_EQ(ParsePlaceholders("{{a}} {b:0.#} <icon={c}> {d:plural:x|y} {0}",
                              [&](const Placeholder& placeholder) { names.emplace_back(placeholder.name); }),
            std::nullopt);
  EXPECT_THAT(names, testing::ElementsAre("b", "c", "d", "0"));
}

TEST(MarkupTest, TagsNestAndAnythingElseIsText) {
  const auto symbols =
      ParseMarkup("<color=#ff0000>a<color=#00ff00><size=50%>é</size></color><icon=coin></color></color>1<2>\xff");
  // The eight are a, é, the icon, 1, <, 2, > and a question mark for the invalid byte \xff. The
  // surplus closing colour tag is dropped without a symbol.
  ASSERT_EQ(symbols.size(), 8u);
  EXPECT_EQ(symbols[1].character, U'é');
  EXPECT_EQ(symbols[1].color, (Color{0, 1, 0}));
  EXPECT_EQ(symbols[1].scale, 0.5f);
  EXPECT_TRUE(symbols[2].IsIcon());
  EXPECT_EQ(symbols[2].color, (Color{1, 0, 0}));
  EXPECT_FALSE(symbols[3].color);
  EXPECT_EQ(symbols[7].character, U'?');
}

TEST(MarkupTest, ATagThatWouldShowAsWrittenIsRefused) {
  // An unfinished tag is quoted only up to the next "<", as the <brthis row shows, so the message
  // doesn't run on into a healthy tag.
  const std::pair<const char*, const char*> cases[] = {
      {"Next <icon=energy in 5", "the tag <icon=energy in 5 has no '>'"},
      {"<icon=coin<br>", "the tag <icon=coin has no '>'"},
      {"a<br", "the tag <br has no '>'"},
      {"hands:<br this is free.", "the tag <br has no '>': it reads <br this is free."},
      {"hands:<brthis is <icon=coin>", "the tag <br has no '>': it reads <brthis is "},
      {"a</color b>", "the tag </color has no '>': it reads </color b"},
      {"<icon=coins>", "the icon tag <icon=coins> names no picture"},
      {"<color=#ffzz00>a</color>", "the tag <color=#ffzz00> names no colour"},
      {"<size=70>a</size>", "the tag <size=70> gives no size"},
      {"<colour=#2f8f2a>a</colour>", "the tag <colour=#2f8f2a> is none that the game knows"},
      {"<b>a", "the tag <b> is none that the game knows"},
      {"<color=#2f8f2a>a", "the tag <color=...> is not closed by </color>"},
      {"<size=70%>a</color>", "the tag </color> closes a <color=...> where <size=...> is open"},
      {"a</size>", "the tag </size> closes no <size=...>"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([&] { CheckMarkup(text); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault))) << text;
  }
  // A "<" before a digit or a space is ordinary text, and an icon name may still be a placeholder
  // to be filled later.
  for (const char* text : {"1<2> a < b <3", "<color=#2f8f2a>a</color><size=70%>b</size><br><icon=coin>", "<icon={0}>",
                           "<size=70%><color=#ffffff>a</color>b</size>"}) {
    EXPECT_NO_THROW(CheckMarkup(text)) << text;
  }
}

TEST(TextLayoutTest, BreaksAtSpacesAndHyphensAndSplitsOnlyWhatCannotFit) {
  EXPECT_EQ(Wrapped("one two one two", "one two"), "one two |one two");
  EXPECT_EQ(Wrapped("one<br>two", "one two"), "one\n|two");
  EXPECT_EQ(Wrapped("well-made", "well-ma"), "well-|made");
  // A hyphen that starts a number is no place to break, or the minus sign would be parted from its
  // 20.
  EXPECT_EQ(Wrapped("speed -20", "speed -2"), "speed |-20");
  EXPECT_EQ(Wrapped("mmmmm", "mm"), "mm|mm|m");
  // An empty sample gives no width at all; each line must still take one character, or the layout
  // could never finish.
  EXPECT_EQ(Wrapped("ab", ""), "a|b");
}

TEST(TextLayoutTest, ABalancedTextLeavesNoWordAloneOnItsLastLine) {
  const char* steady = "steady, brave and good at everything.";
  EXPECT_EQ(Wrapped(steady, "steady, brave and good at"), "steady, brave and good at |everything.");
  // The last line gains "good at" from the line above, and the count of lines stays at two.
  EXPECT_EQ(Wrapped(steady, "steady, brave and good at", true), "steady, brave and |good at everything.");
  // It takes no more lines, splits no word and keeps the hard breaks.
  EXPECT_EQ(Wrapped("one two three four five", "one two three four", true), "one two three |four five");
  EXPECT_EQ(Wrapped("one<br>two three four", "two three", true), "one\n|two three |four");
  // Each stretch between hard breaks is balanced by itself: both halves become two words over two.
  EXPECT_EQ(Wrapped("one two three four<br>one two three four", "one two three", true),
            "one two |three four\n|one two |three four");
  EXPECT_EQ(Wrapped("mmmmm", "mm", true), "mm|mm|m");
  // With unlimited width there is one line, and balancing must not change its measured size.
  const TextLayout layout = LayOutText(ParseMarkup("one two three"), {}, Infinity, 0.f, true);
  EXPECT_EQ(layout.size.x, LayOutText(ParseMarkup("one two three"), {}, Infinity, 0.f).size.x);
}

TEST(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
  EXPECT_EQ(MakeText(R"("text": "Play", "size": 60)", "[300, 60]").Layout().fontSize, 60.f);
  const TextLayout& shrunk = MakeText(R"("text": "Legendary", "size": 60)", "[200, 300]").Layout();
  EXPECT_FALSE(shrunk.splitsWord);
  // The accepted range is 188 to 200, so the text must fit the box's width of 200 and yet not
  // shrink much further than needed.
  EXPECT_NEAR(shrunk.size.x, 194.f, 6.f);
  // The box is far too small, but minScale stops the shrinking at 60 * 0.9 = 54.
  EXPECT_EQ(MakeText(R"("text": "Legendary", "size": 60, "minScale": 0.9)", "[20, 20]").Layout().fontSize, 54.f);
}

TEST(TextTest, AWorldTextDrawsItsVisibleCharactersWithoutACanvas) {
  test::Spawn(R"({"Camera": {}})");
  Text& text = *test::Spawn(R"({"Text": {"text": "<color=#ff0000>12</color>34"}})").GetComponent<Text>();
  // Each quad has four vertices. The count with no characters shown is taken off below, so
  // whatever else the frame holds doesn't matter.
  const auto quadsShowing = [&](int characters) {
    text.SetVisibleCharacters(characters);
    return Graphics::BuildFrame().Vertices().size() / 4;
  };
  const std::size_t none = quadsShowing(0);
  // Each character takes two quads here, so three give 6; -1 lifts the limit and all four give 8.
  // Tags don't count as characters.
  EXPECT_EQ(quadsShowing(3) - none, 6u);
  EXPECT_EQ(quadsShowing(-1) - none, 8u);
}

TEST(TextTest, StylesAreFoundByLooseNames) {
  Text& text = MakeText(R"("text": "5", "color": "#00000080")");
  EXPECT_FALSE(text.SetStyle("no such style"));
  EXPECT_TRUE(text.SetStyle("Coin Icon"));
  // The style supplies the colour, but the text's own alpha survives: hexadecimal 80 is 128 of
  // 255.
  EXPECT_EQ(text.GetColor(), text.Style().color.WithAlpha(128 / 255.f));
  // The text itself is the single character 5, so the rest of the count comes from the style.
  EXPECT_GT(text.CharacterCount(), 1);
}

TEST(LocalizationTest, ATextFollowsItsVariablesAndTheLanguageUntilItIsPlain) {
  Assets::Define("text/en/Test/a", R"({"COST": "{0} of {1}, {purse.gold} {unit}"})");
  Assets::Define("text/en/Test/b", R"({"UNIT": "coins"})");
  Assets::Define("text/xx/Test/a", R"({"UNIT": "munten"})");
  // The variable is created before the text that names it and starts at 0, hence "0 coins" in the
  // first result.
  const auto gold = Localization::Globals().FindOrAdd<VariableGroup>("purse")->FindOrAdd<IntVariable>("gold");

  Text& text = MakeText(R"("localized": "Test/COST")");
  // The arguments are numbered from 0, so 1 fills {0} and "two" fills {1}.
  text.SetText(text.Localized().With(1, "two"));
  text.Localized().SetVariable("unit", std::make_shared<LocalizedVariable>(LocalizedString("Test", "UNIT")));
  EXPECT_EQ(text.Value(), "1 of two, 0 coins");

  const auto first = std::make_shared<FloatVariable>(0.5f);
  // A variable named "0" takes precedence over the argument at that position, so 0.5 replaces the
  // 1.
  text.Localized().SetVariable("0", first);
  gold->SetValue(7);
  EXPECT_EQ(text.Value(), "0.5 of two, 7 coins");
  first->SetValue(3.f);
  // The language xx has UNIT but no COST, so the sentence still comes from en while the unit turns
  // into "munten".
  Localization::SetLanguage("xx");
  EXPECT_EQ(text.Value(), "3 of two, 7 munten");

  // Plain text cuts the tie to the variables: the later change of gold must not bring the old
  // sentence back.
  text.SetText("plain");
  gold->SetValue(8);
  EXPECT_EQ(text.Value(), "plain");
}

TEST(LocalizationTest, BrokenReferencesAreRefused) {
  Assets::Define("text/en/Test/a", R"({"KEY": "one"})");
  Assets::Define("text/en/Clash/a", R"({"KEY": "one"})");
  Assets::Define("text/en/Clash/b", R"({"KEY": "two"})");
  // In turn: a key that is absent, a reference without a table, a key that two files of one table
  // define differently, an unknown style and an unknown picture.
  for (const char* fields : {R"("localized": "Test/MISSING")", R"("localized": "KEY")", R"("localized": "Clash/KEY")",
                             R"("style": "missing")", R"("text": "<icon=missing>")"}) {
    EXPECT_THROW(MakeText(fields), ContentError) << fields;
  }
  // Resolving a missing key directly doesn't throw: it yields the key itself as visible text and
  // reports one error.
  EXPECT_EQ(LocalizedString("Test", "MISSING").Resolve(), "MISSING");
  EXPECT_EQ(test::TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
