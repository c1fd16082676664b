/*
 * Turns a configuration's class name into its asset path; each capital starts a new word, so
 * "IAPConfig" gives "i-a-p-config".
 */
#include "sdk/core/ConfigLoader.h"

#include <cctype>

namespace sdk {

std::string ConfigLoader::PathOf(std::string_view address) {
  std::string name;
  for (const unsigned char letter : address) {
    if (std::isupper(letter) && !name.empty()) name += '-';
    name += static_cast<char>(std::tolower(letter));
  }
  return "config/sdk/" + name;
}

}  // namespace sdk
