// Plays the real game from a script; docs/playtest.md tells how.

#include <CLI/CLI.hpp>

#include "support/Command.h"
#include "support/ScriptRunner.h"

using namespace playtest;

// Parses the command line twice, because the script that it names can bring options of its own.
int main(int argc, char** argv) {
  Harness::Options options;
  std::filesystem::path scriptFile;
  const auto setSize = [&](const std::string& text) {
    options.width = ParseSize(text).x;
    options.height = ParseSize(text).y;
  };
  const auto setDate = [&](const std::string& text) { options.date = ParseDate(text); };

  CLI::App commandLine("Plays the game from a script, on simulated time");
  commandLine.footer("Commands:\n" + Commands::Help());
  // CLI11 copies these defaults into options added later, so this has to come first. Without it,
  // an option given by both the script and the command line would be an error.
  commandLine.option_defaults()->take_last();
  commandLine.add_option("SCRIPT", scriptFile, "The script, or - for standard input")->required();
  commandLine.add_option("--data-dir", options.dataFolder, "Where the save is kept; by default, a temporary folder");
  commandLine.add_option_function<std::string>("--size", setSize, "The window, as WxH");
  commandLine.add_option("--seed", options.seed, "Of the random numbers");
  commandLine.add_option_function<std::string>("--date", setDate, "When the game starts, in ISO 8601");
  commandLine.add_option("--trace", options.trace, "A file that gets the name of every event");
  commandLine.add_option("--scene", options.scene, "A scene to start in");
  // Unlike the other options, this one keeps every value, so the script's folders come first and
  // the command line's follow. Each use takes just one folder, or it would swallow a script name
  // that comes after it.
  commandLine.add_option("--content", options.content, "A folder to lay over the game's content")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false)
      ->take_all();
  commandLine.add_flag("--cheats", options.cheats, "Switch the developer's tools on");
  // The flag can only switch the checks off, so the command line cannot undo it when a script sets
  // it.
  commandLine.add_flag_function(
      "--sdk-alone", [&](std::int64_t) { options.checksContent = false; },
      "Leave out the checks of the game's scenes at boot, for content that leaves the SDK running alone");

  try {
    // This pass is needed to learn the script's name. A call for help also ends here, as CLI11
    // throws it as a ParseError.
    commandLine.parse(argc, argv);
    const Script script = Script::Load(scriptFile);

    // Once more, with the script's own options in front, so that the command line's win.
    std::vector<std::string> words = script.options;
    words.insert(words.end(), argv + 1, argv + argc);
    // CLI11 takes a vector of arguments last word first. A script's "--seed 1" before the command
    // line's "--seed 2" thus leaves 2 as the seed.
    commandLine.parse(std::vector(words.rbegin(), words.rend()));
    return RunScript(script, options);
  } catch (const CLI::ParseError& error) {
    return commandLine.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
