/*
 * Stores records as text under full keys, beside an index that lists those keys. Save writes the
 * value, then the index, then flushes. Reading goes from the store through deciphering and parsing
 * into the caller's record, and a damaged text becomes a warning and false.
 */
#include "sdk/save/SaveService.h"

#include "engine/storage/Store.h"
#include "sdk/extensions/Collections.h"
#include "sdk/extensions/Helpers.h"
#include "sdk/logger/Logger.h"
#include "sdk/save/Crypto.h"

namespace sdk {
namespace {

const std::string IndexKey = "PlayerPrefsKeys";

// A key must not contain a comma, since GetKeys would read it back as two.
void SaveKeys(const std::vector<std::string>& keys) { Store::Set(IndexKey, fmt::to_string(fmt::join(keys, ","))); }

void TryAddIndexSelfKey(std::vector<std::string>& keys) {
  // An index that lists itself more than once is brought back to one entry.
  if (std::ranges::count(keys, IndexKey) < 2) return;
  std::erase(keys, IndexKey);
  keys.push_back(IndexKey);
}

// Commas at both ends make the search match whole keys: "a_b" is not found in "a_bc". On an empty
// store the first key "a_b" gives the index "PlayerPrefsKeys,a_b".
void AddKey(const std::string& fullKey) {
  // Most saves are of a listed key, which is found without taking the index apart.
  if ((',' + Store::Get(IndexKey).value_or("") + ',').find(',' + fullKey + ',') != std::string::npos) return;

  std::vector<std::string> keys = SaveService::GetKeys();
  TryAddIndexSelfKey(keys);
  keys.push_back(fullKey);
  SaveKeys(keys);
}

void RemoveKey(const std::string& fullKey) {
  std::vector<std::string> keys = SaveService::GetKeys();
  if (RemoveFirst(keys, fullKey)) SaveKeys(keys);
}

}  // namespace

DateTime DateTimeSaveData::ParsedDateTime() const { return FromRoundTripString(dateTimeString); }

std::string SaveService::CreateContextKey(std::string_view context, std::string_view key) {
  return fmt::format("{}_{}", context, key);
}

std::string SaveService::ConvertToJson(const Json& record, bool encrypt) {
  return encrypt ? Crypto::Encrypt(record.Dump()) : record.Dump();
}

void SaveService::Save(const std::string& fullKey, const std::string& value) {
  Store::Set(fullKey, value);
  AddKey(fullKey);
  Store::Flush();
}

bool SaveService::TryRead(std::string_view context, std::string_view key, bool isEncrypted, const ErasedCodec& codec,
                          void* record) {
  std::optional<std::string> text = TryLoadRawJson(context, key);
  if (!text) return false;
  if (isEncrypted) text = Crypto::TryDecrypt(std::move(*text));
  try {
    // Thrown so that a text which does not decipher ends in the same warning as broken JSON.
    if (!text) throw ContentError("it does not decipher");
    Reader reader{.isRecord = true};
    // Fills the caller's record in place, so a failure partway may leave some fields changed;
    // TryLoad drops its record then.
    codec.read(record, Json::Parse(*text), reader);
    return true;
  } catch (const std::runtime_error& error) {
    Logger::LogWarning("SaveService", "The record " + CreateContextKey(context, key) + " is damaged", error.what());
    Store::ReportUnreadable(CreateContextKey(context, key));
    return false;
  }
}

std::optional<std::string> SaveService::TryLoadRawJson(std::string_view context, std::string_view key) {
  return Store::Get(CreateContextKey(context, key));
}

bool SaveService::DoesKeyExist(std::string_view context, std::string_view key) {
  return Store::Has(CreateContextKey(context, key));
}

void SaveService::Delete(std::string_view context, std::string_view key) {
  const std::string fullKey = CreateContextKey(context, key);
  RemoveKey(fullKey);
  Store::Delete(fullKey);
  Store::Flush();
}

std::vector<std::string> SaveService::GetKeys() {
  const std::string index = Store::Get(IndexKey).value_or("");
  std::vector<std::string> keys;
  for (const auto key : std::views::split(index, ',')) {
    // An empty index, or two commas in a row, gives no empty key.
    if (!key.empty()) keys.emplace_back(key.begin(), key.end());
  }
  if (!Contains(keys, IndexKey)) keys.push_back(IndexKey);
  return keys;
}

}  // namespace sdk
