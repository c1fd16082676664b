#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// DES in CBC mode with PKCS#7 padding, written as Base64. It keeps casual hands off saved records; it is no protection
/// for a secret.
class Cipher {
 public:
  /// Throws std::invalid_argument unless both are eight bytes long.
  Cipher(std::string key, std::string initializationVector);

  std::string Encrypt(std::string_view plainText) const;

  /// Nothing when the text is not Base64, or does not decipher to whole, properly padded blocks.
  std::optional<std::string> Decrypt(std::string_view cipherText) const;

 private:
  std::string _key;
  std::string _initializationVector;
};

namespace Base64 {

std::string Encode(std::string_view bytes);
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64
}  // namespace engine
