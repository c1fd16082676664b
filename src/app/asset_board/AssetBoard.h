#pragma once

#include <variant>

#include "app/ids/Names.h"
#include "engine/text/Localization.h"
#include "sdk/id/HashedKey.h"

namespace engine {
class Sprite;
}

namespace app {

using AssetBoardKey = HashedKey;

/// Sprites and localized strings under text keys. T is `const Sprite*` or LocalizedString.
class AssetBoard {
 public:
  const AssetBoardKey& GetOrRegisterKey(const std::string& keyName) {
    return _keysRegistry.try_emplace(keyName, keyName).first->second;
  }

  /// Replaces an entry of either type.
  template <class T>
  void SetValue(const AssetBoardKey& key, T value) {
    _entries[key] = std::move(value);
  }

  /// Nothing when the key is missing or holds the other type.
  template <class T>
  std::optional<T> TryGetValue(const AssetBoardKey& key) const {
    const auto entry = _entries.find(key);
    const T* value = entry != _entries.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value ? std::optional<T>(*value) : std::nullopt;
  }

  bool ContainsKey(const AssetBoardKey& key) const { return _entries.contains(key); }
  void RemoveKey(const AssetBoardKey& key) { _entries.erase(key); }

 private:
  std::unordered_map<AssetBoardKey, std::variant<const Sprite*, LocalizedString>> _entries;
  std::unordered_map<std::string, AssetBoardKey> _keysRegistry;
};

/// An authored value of either type; its entry says which one counts.
struct AnyValue {
  enum class ValueType { Sprite, LocalizationString };

  const Sprite* spriteValue = nullptr;
  LocalizedString localizationStringValue;

  FIELDS(spriteValue, localizationStringValue)
};

/// An authored entry of an asset board: a key and a sprite or a text.
struct AssetBoardEntryData {
  AssetBoardEntryData() = default;
  AssetBoardEntryData(std::string key, const Sprite* sprite);
  AssetBoardEntryData(std::string key, LocalizedString text);

  void SetValueAssetBoard(AssetBoard& board) const;

  GivenBoardKey keyName;
  AnyValue::ValueType valueType = AnyValue::ValueType::Sprite;
  AnyValue value;

  FIELDS(keyName, valueType, value)
};

/// Entries for the board: authored ones, and those added while the game runs.
class AssetBoardData final : public Asset {
 public:
  const std::vector<AssetBoardEntryData>& Entries() const { return entries; }

  /// Does nothing when it has an entry of that key.
  void AddEntry(AssetBoardEntryData entry);
  void ClearEntries() { entries.clear(); }
  void OrderByKeyName();
  void SetValuesOnAssetBoard(AssetBoard& board) const;

 private:
  std::vector<AssetBoardEntryData> entries;

  FIELDS(Distinct(entries, "keyName"))
};

}  // namespace app
