/*
 * Turns text into enciphered Base64 and back. Encrypt pads, enciphers and encodes; Decrypt undoes
 * these steps in reverse and gives nothing once one fails. Both build the key schedule anew and
 * work on copies, so no call affects the next.
 */
#include "engine/storage/Cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <stdexcept>

namespace engine {
namespace {

uint8_t* Bytes(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

des_ctx Schedule(std::string_view key) {
  des_ctx context;
  des_set_key(&context, Bytes(key));
  return context;
}

// Gives the typed DES call the untyped context that the library's CBC functions pass to their
// block cipher.
void EncryptBlocks(const void* context, size_t length, uint8_t* target, const uint8_t* source) {
  des_encrypt(static_cast<const des_ctx*>(context), length, target, source);
}

void DecryptBlocks(const void* context, size_t length, uint8_t* target, const uint8_t* source) {
  des_decrypt(static_cast<const des_ctx*>(context), length, target, source);
}

}  // namespace

Cipher::Cipher(std::string key, std::string initializationVector)
    : _key(std::move(key)), _initializationVector(std::move(initializationVector)) {
  if (_key.size() != DES_KEY_SIZE || _initializationVector.size() != DES_BLOCK_SIZE) {
    throw std::invalid_argument("The cipher's key and initialization vector must be 8 bytes each.");
  }
}

std::string Cipher::Encrypt(std::string_view plainText) const {
  // From 1 to 8, never 0: five bytes gain three of value 3, eight gain eight of value 8, so the
  // last byte always tells the padding's length.
  const size_t padding = DES_BLOCK_SIZE - plainText.size() % DES_BLOCK_SIZE;
  std::string data(plainText);
  data.append(padding, static_cast<char>(padding));

  const des_ctx context = Schedule(_key);
  // CBC overwrites the vector with the last cipher block, so it gets a copy.
  std::string chain = _initializationVector;
  cbc_encrypt(&context, EncryptBlocks, DES_BLOCK_SIZE, Bytes(chain), data.size(), Bytes(data), Bytes(data));
  return Base64::Encode(data);
}

std::optional<std::string> Cipher::Decrypt(std::string_view cipherText) const {
  // Failed decoding joins the empty case: even empty text enciphers to one block.
  std::string data = Base64::Decode(cipherText).value_or("");
  if (data.empty() || data.size() % DES_BLOCK_SIZE != 0) {
    return std::nullopt;
  }

  const des_ctx context = Schedule(_key);
  std::string chain = _initializationVector;
  cbc_decrypt(&context, DecryptBlocks, DES_BLOCK_SIZE, Bytes(chain), data.size(), Bytes(data), Bytes(data));

  const size_t padding = static_cast<uint8_t>(data.back());
  // The range is checked first, so the padding compared is never longer than the data, which has
  // at least one block.
  if (padding == 0 || padding > DES_BLOCK_SIZE || !data.ends_with(std::string(padding, data.back()))) {
    return std::nullopt;
  }
  data.resize(data.size() - padding);
  return data;
}

std::string Base64::Encode(std::string_view bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
  return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  base64_decode_ctx context;
  base64_decode_init(&context);
  // An upper bound: 12 characters reserve 9 bytes, though with one "=" they hold 8, hence the
  // resize below.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  size_t length = 0;
  if (!base64_decode_update(&context, &length, Bytes(bytes), text.size(), text.data()) ||
      !base64_decode_final(&context)) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace engine
