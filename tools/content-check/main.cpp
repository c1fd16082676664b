// Loads every asset with the game's own loader and reports each fault.

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/assets/BuiltFiles.h"

using namespace engine;

// The exit status is 0 only when no fault was found; faults and exceptions both give 1.
int main(int argc, char** argv) try {
  CLI::App options("Checks the game's content");
  std::filesystem::path folder;
  bool listsUnusedTypes = false;
  options.add_option("DIR", folder, "A content folder to check in place of the game's")->check(CLI::ExistingDirectory);
  options.add_flag("--unused-types", listsUnusedTypes, "Also list the registered types that no content uses");
  CLI11_PARSE(options, argc, argv);

  if (folder.empty()) {
    Assets::MountDefault();
  } else {
    // The link leads to the running program, so the built files are found beside it whatever the
    // current directory is.
    Assets::MountBuilt(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    Assets::Mount(folder);
  }

  std::vector<std::string> faults;
  // Has to listen before CheckAll runs, or errors logged during the check would be lost. It writes
  // to the local list by reference, hence the Clear once the check is over.
  Log::Written().Add(Callback<LogLevel, const std::string&>::Unowned([&](LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) faults.push_back(text);
  }));
  for (std::string& fault : Assets::CheckAll()) faults.push_back(std::move(fault));
  Log::Written().Clear();

  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  // Unused types are only listed: they do not add to the faults or change the exit status.
  for (const TypeInfo* type : Types::All()) {
    if (listsUnusedTypes && !type->isAuthored) fmt::print("unused type: {}\n", QualifiedTypeName(*type->type));
  }
  fmt::print("{} assets, {} faults\n", Assets::Loaded().size(), faults.size());
  return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
