/*
 * Turns authored entries into values on a board. Each entry registers its text key with the board,
 * then writes the sprite or the text that its type selects. Entries are written in list order, and
 * a later write to a key replaces the earlier one.
 */
#include "app/asset_board/AssetBoard.h"

#include "engine/render/Sprite.h"

namespace app {

REGISTER_TYPE(AssetBoardData);

// The type stays at its default, Sprite.
AssetBoardEntryData::AssetBoardEntryData(std::string key, const Sprite* sprite)
    : keyName(std::move(key)), value{.spriteValue = sprite} {}

AssetBoardEntryData::AssetBoardEntryData(std::string key, LocalizedString text)
    : keyName(std::move(key)),
      valueType(AnyValue::ValueType::LocalizationString),
      value{.localizationStringValue = std::move(text)} {}

void AssetBoardEntryData::SetValueAssetBoard(AssetBoard& board) const {
  const AssetBoardKey& key = board.GetOrRegisterKey(keyName);
  if (valueType == AnyValue::ValueType::Sprite) {
    board.SetValue(key, value.spriteValue);
  } else {
    board.SetValue(key, value.localizationStringValue);
  }
}

void AssetBoardData::AddEntry(AssetBoardEntryData entry) {
  // Here the first entry of a key wins, unlike on the board.
  if (std::ranges::find(entries, entry.keyName, &AssetBoardEntryData::keyName) != entries.end()) return;
  entries.push_back(std::move(entry));
}

void AssetBoardData::OrderByKeyName() { std::ranges::stable_sort(entries, {}, &AssetBoardEntryData::keyName); }

void AssetBoardData::SetValuesOnAssetBoard(AssetBoard& board) const {
  for (const AssetBoardEntryData& entry : entries) entry.SetValueAssetBoard(board);
}

}  // namespace app
