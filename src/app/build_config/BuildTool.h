#pragma once

#include "sdk/Prelude.h"

namespace app {

/// The version that the game shows, and the name of its build.
struct BuildVersion {
  /// "1.2.30"
  std::string ApplicationVersion() const;

  /// "1.2.30-beta"
  std::string BuildName() const;

  bool autoGenerateBuildNumber = false;
  int major = 0;
  int minor = 0;
  int buildNumber = 0;
  std::string descriptor;

  FIELDS(autoGenerateBuildNumber, Within(major, 0, 999), Within(minor, 0, 999), Within(buildNumber, 0, 2100000000),
         descriptor)
};

/// How the game is packaged. The running game reads none of it.
struct BuildConfig : Asset {};

/// The settings of a build for one platform.
struct SingleBuildConfig : BuildConfig {
  bool showBuildFolder = false;
  bool developmentBuild = false;
  bool cheatsEnabled = false;
  bool tutorialsEnabled = true;

  FIELDS(showBuildFolder, developmentBuild, cheatsEnabled, tutorialsEnabled)
};

/// Content ships with the game, so the key store's password has no field here: it stays on the build machine.
struct AndroidBuildConfig final : SingleBuildConfig {
  bool googlePlayVersion = false;
  bool autoRun = false;
  std::string storePath;

  FIELDS_WITH(SingleBuildConfig, googlePlayVersion, autoRun, storePath)
};

/// An iPhone build.
struct IOSBuildConfig final : SingleBuildConfig {
  std::string appleTeamId;

  FIELDS_WITH(SingleBuildConfig, appleTeamId)
};

/// A Windows build.
struct WindowsBuildConfig final : SingleBuildConfig {};

/// Several builds made one after another.
struct MultiBuildConfig final : BuildConfig {
  std::vector<SingleBuildConfig*> buildConfigs;

  FIELDS(Required(buildConfigs))
};

/// The game's version, and the build or builds to make of it.
struct BuildTool final : Asset {
  /// The single build, or the first of several. Throws when there is none.
  const SingleBuildConfig& CurrentBuild() const;

  BuildVersion buildVersion;
  bool multiBuild = false;
  BuildConfig* buildConfig = nullptr;

  FIELDS(buildVersion, multiBuild, buildConfig)
};

}  // namespace app
