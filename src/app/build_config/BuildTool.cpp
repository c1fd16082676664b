/*
 * Formats the version texts and picks the build that counts as current.
 */
#include "app/build_config/BuildTool.h"

namespace app {

REGISTER_TYPE(BuildTool, SingleBuildConfig, AndroidBuildConfig, IOSBuildConfig, WindowsBuildConfig, MultiBuildConfig);

std::string BuildVersion::ApplicationVersion() const { return fmt::format("{}.{}.{}", major, minor, buildNumber); }

std::string BuildVersion::BuildName() const { return ApplicationVersion() + "-" + descriptor; }

const SingleBuildConfig& BuildTool::CurrentBuild() const {
  // The config's own type decides, not `multiBuild`. A null config fails both casts and, like an
  // empty list of builds, ends in the throw.
  const auto* build = dynamic_cast<const SingleBuildConfig*>(buildConfig);
  const auto* several = dynamic_cast<const MultiBuildConfig*>(buildConfig);
  if (several && !several->buildConfigs.empty()) build = several->buildConfigs.front();
  if (!build) throw ContentError("bad build config");
  return *build;
}

}  // namespace app
