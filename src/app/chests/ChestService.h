#pragma once

#include "app/ids/Names.h"
#include "app/services/BaseService.h"
#include "engine/text/Localization.h"

namespace app {

/// A kind of chest, which decides what one of them holds.
class ChestConfig : public Object {
 public:
  const std::string& Id() const { return chestId; }
  const LocalizedString& LocalizedName() const { return localizedName; }
  const std::string* IdField() const { return &chestId; }
  /// Opens one.
  virtual void GainContents() const = 0;

 private:
  LocalizedString localizedName;
  GivenIdOf<ChestKind> chestId;

  FIELDS(Required(localizedName), chestId)
};

using IChestConfig = ChestConfig;

/// Lists the kinds of chest.
class ChestService final : public BaseService, public IMetaGameService {
 public:
  const std::vector<std::shared_ptr<IChestConfig>>& ChestConfigs() const { return chestConfigs; }
  const LocalizedString& FallBackChestName() const { return fallBackChestName; }
  std::vector<std::string> AllChestIds() const;
  void Check() const override;

 private:
  std::vector<std::shared_ptr<IChestConfig>> chestConfigs;
  LocalizedString fallBackChestName;

  FIELDS_WITH(BaseService, Required(chestConfigs), Required(fallBackChestName))
};

namespace ChestExtension {
/// The first of that id, or null.
const IChestConfig* GetChestConfig(std::string_view chestId);
const LocalizedString& GetFallBack();
}  // namespace ChestExtension

}  // namespace app
