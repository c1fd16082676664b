/*
 * Enciphers and deciphers text with two keys taken from an asset. Both directions ask for that
 * asset on each call, and its keys are checked when it loads, so no cipher is made from keys of
 * another length.
 */
#include "sdk/save/Crypto.h"

#include "engine/storage/Cipher.h"
#include "sdk/Prelude.h"

namespace sdk {
namespace {

/// The two keys with which enciphered records are stored.
class CryptoConfig final : public Asset {
 public:
  Cipher MakeCipher() const { return {publicKey, secretKey}; }

 private:
  void OnLoaded() override {
    if (publicKey.size() != 8 || secretKey.size() != 8) throw ContentError("publicKey and secretKey are 8 bytes each");
  }

  std::string publicKey;
  std::string secretKey;

  FIELDS(publicKey, secretKey)
};

REGISTER_TYPE(CryptoConfig);

constexpr char CryptoConfigPath[] = "config/sdk/crypto-config";
OPENS_BY_PATH(CryptoConfigPath, CryptoConfig);

Cipher ConfiguredCipher() { return Assets::Load<CryptoConfig>(CryptoConfigPath).MakeCipher(); }

}  // namespace

std::string Crypto::Encrypt(std::string_view textToEncrypt) { return ConfiguredCipher().Encrypt(textToEncrypt); }

std::optional<std::string> Crypto::TryDecrypt(std::string textToDecrypt) {
  // The text is taken by value, to be changed here: "ab cd" is deciphered as "ab+cd".
  std::ranges::replace(textToDecrypt, ' ', '+');
  return ConfiguredCipher().Decrypt(textToDecrypt);
}

}  // namespace sdk
