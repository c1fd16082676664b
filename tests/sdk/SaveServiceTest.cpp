#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/storage/Store.h"
#include "sdk/id/HashedKey.h"
#include "sdk/save/Crypto.h"
#include "sdk/settings/Settings.h"
#include "support/Testing.h"

namespace sdk {
namespace {

struct Purse : IEncryptedSaveData {
  int coins = 0;

  FIELDS(coins)
};

struct Volume final : FloatSetting {
  bool IsSettingActive() const override { return true; }
  std::string SettingKey() const override { return "Volume"; }
  void OnValueChanged(float value) override { applied = value; }

  float applied = -1.f;
};

TEST(SaveService, EnciphersByMarkerAndKeepsTheKeyIndex) {
  SaveService::Save("Wallet", "Coins", Purse{.coins = 5});
  SaveService::Save("Wallet", "Coins", Purse{.coins = 7});
  SettingsService::SetValue("x", "Name");
  EXPECT_EQ(Store::Get("PlayerPrefsKeys"), "PlayerPrefsKeys,Wallet_Coins,Settings_Name");
  EXPECT_EQ(Store::Get("Settings_Name"), R"({"value":"x"})");
  EXPECT_EQ(Crypto::TryDecrypt(*Store::Get("Wallet_Coins")), R"({"coins":7})");
  EXPECT_EQ(SaveService::LoadOrCreate<Purse>("Wallet", "Coins").coins, 7);

  SaveService::Delete("Wallet", "Coins");
  EXPECT_FALSE(SaveService::TryLoad<Purse>("Wallet", "Coins"));
  EXPECT_EQ(Store::Get("PlayerPrefsKeys"), "PlayerPrefsKeys,Settings_Name");
}

TEST(SaveService, DamagedRecordsCountAsAbsent) {
  for (const std::string& text : {std::string(), std::string(R"({"coins":7})"), Crypto::Encrypt("{\"coins\":"),
                                  Crypto::Encrypt(R"({"coins":"many"})"), Crypto::Encrypt("[]")}) {
    Store::Set("Wallet_Coins", text);
    EXPECT_FALSE(SaveService::TryLoad<Purse>("Wallet", "Coins")) << text;
  }
  SettingsService::SetValue("loud", "Volume");
  EXPECT_EQ(Volume().GetValue(), 1.f);

  DateTimeSaveData date;
  date.dateTimeString = "yesterday";
  EXPECT_EQ(date.ParsedDateTime(), DateTime());
}

TEST(SaveService, ADeletedRecordStaysAwayAfterAKill) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("save-test-{}", getpid());
  const auto playAndDie = [&] {
    const bool opened = Store::Open(folder).opened;
    SaveService::Save("Wallet", "Coins", Purse{});
    SaveService::Save("Wallet", "Diamonds", Purse{});
    test::RunFrames(1);
    SaveService::Delete("Wallet", "Coins");
    test::RunFrames(1);
    _exit(opened ? EXIT_SUCCESS : EXIT_FAILURE);
  };
  ASSERT_EXIT(playAndDie(), testing::ExitedWithCode(EXIT_SUCCESS), "");

  ASSERT_TRUE(Store::Open(folder).opened);
  EXPECT_THAT(Store::Keys(), testing::ElementsAre("PlayerPrefsKeys", "Wallet_Diamonds"));
  Store::Close();
  std::filesystem::remove_all(folder);
}

TEST(SaveService, ACipherSettingOfTheWrongLengthWritesNothing) {
  Assets::Define("config/sdk/crypto-config",
                 R"({"type": "CryptoConfig", "publicKey": "12345678", "secretKey": "123"})");
  EXPECT_THROW(SaveService::Save("Wallet", "Coins", Purse{}), ContentError);
  EXPECT_FALSE(SaveService::DoesKeyExist("Wallet", "Coins"));
}

TEST(Settings, ASliderAppliesEachValueAndSavesTheLast) {
  Volume volume;
  volume.SetIsChangingSetting(true);
  volume.SetValue(0.5f);
  EXPECT_EQ(volume.applied, 0.5f);
  EXPECT_EQ(volume.GetValue(), 1.f);
  volume.SetIsChangingSetting(false);
  EXPECT_EQ(SettingsService::GetValue("Volume", ""), "0.5");
}

TEST(HashedKey, HashesUtf16Units) {
  EXPECT_EQ(ComputeFNV1aHash(""), -2128831035);
  EXPECT_EQ(ComputeFNV1aHash("abc"), 440920331);
  EXPECT_EQ(ComputeFNV1aHash("\U0001F9F9"),
            static_cast<int>((((2166136261u ^ 0xd83e) * 16777619u) ^ 0xddf9) * 16777619u));
}

}  // namespace
}  // namespace sdk
