#pragma once

#include "sdk/Prelude.h"

namespace app {

/// An asset of which every user works on a private run-time copy, held by a ConfigInstance.
class ConfigAssetInstance : public Asset {
 public:
  /// Runs on a copy right after it is made.
  virtual void OnCreate() {}

  /// Runs on a copy when its holder lets go of it.
  virtual void OnDispose() {}
};

/// Holds an authored asset and makes its owner's private copy of it on first use. A released copy's memory lasts until
/// the frame's end, so a call that is running on it may finish. Authored as the asset itself.
template <class T>
class ConfigInstance {
 public:
  ConfigInstance() = default;
  explicit ConfigInstance(const T* config) : baseConfig(config) {}

  /// Null without an authored asset.
  T* Instance() const { return Shared().get(); }
  operator T*() const { return Instance(); }

  /// The copy, for whoever goes on using it after this holder has let go.
  const std::shared_ptr<T>& Shared() const {
    if (!_cachedInstance && baseConfig) MakeCopy();
    return _cachedInstance;
  }

  const T* BaseConfig() const { return baseConfig; }

  /// Switches to another asset. Given the one it has, it keeps its copy.
  void OverrideBaseConfig(const T* config) {
    if (config == baseConfig) return;
    baseConfig = config;
    ClearCache();
  }

  void ClearCache() {
    if (const std::shared_ptr<T> released = std::move(_cachedInstance)) released->OnDispose();
  }

 private:
  friend struct engine::Codec<ConfigInstance>;

  void MakeCopy() const {
    _cachedInstance = Clone(*baseConfig);
    _cachedInstance->SetName(fmt::format("{} {}", baseConfig->Name(), ++_copyCount));
    _cachedInstance->OnCreate();
  }

  const T* baseConfig = nullptr;
  mutable std::shared_ptr<T> _cachedInstance;
  mutable int _copyCount = 0;
};

/// An asset that carries a name of its own for the people who author it.
class DelayedRenameAsset : public Asset {
 public:
  const std::string& ConfigName() const { return configName; }

 private:
  std::string configName;

  FIELDS(configName)
};

}  // namespace app

template <class T>
struct engine::Codec<app::ConfigInstance<T>> {
  static void Read(app::ConfigInstance<T>& holder, const Json& json, Reader& reader) {
    Codec<const T*>::Read(holder.baseConfig, json, reader);
  }

  static void Copy(app::ConfigInstance<T>& to, const app::ConfigInstance<T>& from, const CopyMap&) {
    to = app::ConfigInstance<T>(from.baseConfig);
  }
};
