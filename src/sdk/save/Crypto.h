#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of enciphered records, with the settings of config/sdk/crypto-config.
namespace sdk::Crypto {

std::string Encrypt(std::string_view textToEncrypt);

/// Blanks are taken for the "+" signs they may have been on their way here.
std::optional<std::string> TryDecrypt(std::string textToDecrypt);

}  // namespace sdk::Crypto
