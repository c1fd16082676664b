/*
 * Follows records from SaveService through the cipher and the Store down to the bytes of save.db,
 * and checks what is left when a record, a key or the process is broken. The two parts of a name
 * are joined into one store key, such as Wallet_Coins. Tests that look at the file open the Store
 * in a folder of their own, run a frame or close the Store so that writes reach the disk, and
 * remove the folder at the end.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/storage/Store.h"
#include "sdk/id/HashedKey.h"
#include "sdk/save/Crypto.h"
#include "sdk/settings/Settings.h"
#include "support/Testing.h"

namespace sdk {
namespace {

// The base class is the marker: records of types derived from it are stored enciphered, whereas
// settings are stored as plain JSON.
struct Purse : IEncryptedSaveData {
  int coins = 0;

  FIELDS(coins)
};

struct Note : IEncryptedSaveData {
  std::string text;

  FIELDS(text)
};

struct Volume final : FloatSetting {
  bool IsSettingActive() const override { return true; }
  std::string SettingKey() const override { return "Volume"; }
  void OnValueChanged(float value) override { applied = value; }

  // Starts at a value that no test sets, so a change shows that OnValueChanged was called.
  float applied = -1.f;
};

TEST(SaveService, EnciphersByMarkerAndKeepsTheKeyIndex) {
  SaveService::Save("Wallet", "Coins", Purse{.coins = 5});
  SaveService::Save("Wallet", "Coins", Purse{.coins = 7});
  SettingsService::SetValue("x", "Name");
  // The index lists itself first and then each key once, in the order of first saving; saving
  // Coins a second time adds nothing.
  EXPECT_EQ(Store::Get("PlayerPrefsKeys"), "PlayerPrefsKeys,Wallet_Coins,Settings_Name");
  EXPECT_EQ(Store::Get("Settings_Name"), R"({"value":"x"})");
  EXPECT_EQ(Crypto::TryDecrypt(*Store::Get("Wallet_Coins")), R"({"coins":7})");
  EXPECT_EQ(SaveService::LoadOrCreate<Purse>("Wallet", "Coins").coins, 7);

  SaveService::Delete("Wallet", "Coins");
  EXPECT_FALSE(SaveService::TryLoad<Purse>("Wallet", "Coins"));
  EXPECT_EQ(Store::Get("PlayerPrefsKeys"), "PlayerPrefsKeys,Settings_Name");
}

TEST(SaveService, DamagedRecordsCountAsAbsent) {
  // In turn: nothing at all, sound JSON that isn't enciphered, JSON cut short, a field of the
  // wrong type, and an array where an object belongs. Each must read as absent rather than throw.
  for (const std::string& text : {std::string(), std::string(R"({"coins":7})"), Crypto::Encrypt("{\"coins\":"),
                                  Crypto::Encrypt(R"({"coins":"many"})"), Crypto::Encrypt("[]")}) {
    Store::Set("Wallet_Coins", text);
    EXPECT_FALSE(SaveService::TryLoad<Purse>("Wallet", "Coins")) << text;
  }
  SettingsService::SetValue("loud", "Volume");
  // "loud" is no number, so the setting falls back to its default of 1.
  EXPECT_EQ(Volume().GetValue(), 1.f);

  DateTimeSaveData date;
  date.dateTimeString = "yesterday";
  EXPECT_EQ(date.ParsedDateTime(), DateTime());
}

TEST(SaveService, ADeletedRecordStaysAwayAfterAKill) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("save-test-{}", getpid());
  // Runs in the child process of the death test. _exit skips destructors and exit handlers, so the
  // file holds only what the frames have written, as after a kill.
  const auto playAndDie = [&] {
    const bool opened = Store::Open(folder).opened;
    SaveService::Save("Wallet", "Coins", Purse{});
    SaveService::Save("Wallet", "Diamonds", Purse{});
    // This frame puts both records on disk before the deletion, which then has to take one out of
    // the file and not just drop a pending write.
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

// Reads in binary so that the bytes can be compared exactly. A missing file gives an empty string.
std::string ContentsOf(const std::filesystem::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

TEST(SaveService, ASaveWithADamagedRecordIsKeptAsItWasBeforeTheRecordIsWrittenOver) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / fmt::format("save-test-{}", getpid());
  const fs::path file = folder / "save.db";
  ASSERT_TRUE(Store::Open(folder).opened);
  // The first record written stands at the end of the file, where a file cut short loses some of it.
  SaveService::Save("Notes", "Long", Note{.text = std::string(200, 'n')});
  // A frame between the two saves has the note written first, by itself.
  test::RunFrames(1);
  SaveService::Save("Wallet", "Coins", Purse{.coins = 5});
  Store::Close();
  const std::string sound = ContentsOf(file);
  const std::string coins = Crypto::Encrypt(R"({"coins":5})");
  // The cases below find the record by its cipher text, which works only if Encrypt gives the same
  // text each time and the database stores it in one piece.
  ASSERT_NE(sound.find(coins), std::string::npos);

  // The same save spoilt as a player's tools or disk may spoil it, each of which leaves the database sound.
  const auto spoilt = [&](int how) {
    // For 0 the record is overwritten with stars, for 1 a single bit in its middle is flipped, and
    // any other number is how many bytes are cut from the end.
    std::string contents = sound;
    if (how == 0) {
      contents.replace(contents.find(coins), coins.size(), std::string(coins.size(), '*'));
    } else if (how == 1) {
      contents[contents.find(coins) + coins.size() / 2] ^= 0x01;
    } else {
      contents.resize(contents.size() - how);
    }
    return contents;
  };
  for (const int how : {0, 1, 2, 50}) {
    const std::string found = spoilt(how);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the Store opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << found;
    const Store::OpenResult result = Store::Open(folder);
    ASSERT_TRUE(result.opened) << how;
    EXPECT_EQ(result.notice, "") << how;
    std::vector<std::string> reset;
    if (!SaveService::TryLoad<Note>("Notes", "Long")) reset.push_back("Notes_Long");
    if (!SaveService::TryLoad<Purse>("Wallet", "Coins")) reset.push_back("Wallet_Coins");
    // Each kind of damage must cost exactly one record and leave the other readable.
    ASSERT_EQ(reset.size(), 1) << how;
    test::RunFrames(1);
    // Finding the damage doesn't make the copy yet; the first write over a damaged record does.
    EXPECT_FALSE(fs::exists(folder / "save-damaged-1.db")) << "nothing was written over yet";

    testing::internal::CaptureStderr();
    for (const std::string& key : reset) SaveService::Save(key, Crypto::Encrypt(R"({"coins":1})"));
    test::RunFrames(1);
    const std::string told = testing::internal::GetCapturedStderr();
    const std::string kept = (folder / "save-damaged-1.db").string();
    // Compared inside EXPECT_TRUE so that a failure doesn't print the whole binary file.
    EXPECT_TRUE(ContentsOf(kept) == found) << how;
    EXPECT_NE(told.find(fmt::format("{}. The save as it was is kept as {}.", fmt::join(reset, ", "), kept)),
              std::string::npos)
        << told;
    Store::Close();

    ASSERT_TRUE(Store::Open(folder).opened);
    // Where the note was reset it now holds only coins and no text, and it still has to load.
    EXPECT_TRUE(SaveService::TryLoad<Note>("Notes", "Long") && SaveService::TryLoad<Purse>("Wallet", "Coins"));
    SaveService::Save("Wallet", "Coins", Purse{.coins = 2});
    Store::Close();
    EXPECT_TRUE(ContentsOf(kept) == found) << "a kept save is never written over";
    EXPECT_FALSE(fs::exists(folder / "save-damaged-2.db"));
    // Frees the name, so that the next case gets number 1 again.
    fs::remove(kept);
  }
  fs::remove_all(folder);
}

TEST(SaveService, ACipherSettingOfTheWrongLengthWritesNothing) {
  Assets::Define("config/sdk/crypto-config",
                 R"({"type": "CryptoConfig", "publicKey": "12345678", "secretKey": "123"})");
  // The secretKey has 3 characters where the publicKey has 8. The error must come before the store
  // is touched, or a record nobody can read would be left.
  EXPECT_THROW(SaveService::Save("Wallet", "Coins", Purse{}), ContentError);
  EXPECT_FALSE(SaveService::DoesKeyExist("Wallet", "Coins"));
}

TEST(Settings, ASliderAppliesEachValueAndSavesTheLast) {
  Volume volume;
  volume.SetIsChangingSetting(true);
  volume.SetValue(0.5f);
  EXPECT_EQ(volume.applied, 0.5f);
  // While the slider moves, the value is applied but not stored, so reading it still gives the
  // default of 1. Ending the change stores the last value.
  EXPECT_EQ(volume.GetValue(), 1.f);
  volume.SetIsChangingSetting(false);
  EXPECT_EQ(SettingsService::GetValue("Volume", ""), "0.5");
}

TEST(HashedKey, HashesUtf16Units) {
  // Without input the hash stays at its starting value 2166136261, which is -2128831035 as a
  // signed 32-bit number.
  EXPECT_EQ(ComputeFNV1aHash(""), -2128831035);
  EXPECT_EQ(ComputeFNV1aHash("abc"), 440920331);
  // This character lies beyond 16 bits and so is the pair d83e ddf9 in UTF-16. Each unit is mixed
  // in whole, in one step, and not byte by byte.
  EXPECT_EQ(ComputeFNV1aHash("\U0001F9F9"),
            static_cast<int>((((2166136261u ^ 0xd83e) * 16777619u) ^ 0xddf9) * 16777619u));
}

}  // namespace
}  // namespace sdk
