/*
 * Checks which addresses reach the URL opener, where user data goes and how message text is
 * wrapped, with a recording opener and changed environment variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/platform/Desktop.h"

namespace engine {
namespace {

TEST(Desktop, OpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  // The opener itself succeeds, so a false result means that OpenUrl refused before calling it.
  Desktop::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  for (const char* url : {"", "file:///etc/passwd", "--help", "mailto:a@example.org", "https://example.org/\n"}) {
    EXPECT_FALSE(Desktop::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(Desktop::OpenUrl("https://example.org/a?b=c"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a?b=c"});
}

TEST(Desktop, IgnoresADataHomeThatIsNotAbsolute) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Desktop::UserDataFolder("game"), "/data/game");
  setenv("XDG_DATA_HOME", "data", 1);
  EXPECT_EQ(Desktop::UserDataFolder("game"), "/home/player/.local/share/game");
}

TEST(Desktop, BreaksAMessageForItsBoxAtBlanks) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"it fits", "it fits"},
      {"one two three four", "one two\nthree four"},
      {"a /very/long/path/to/the/save-damaged-1.db kept", "a\n/very/long/path/to/the/save-damaged-1.db\nkept"},
      {"kept\n\nlines", "kept\n\nlines"},
  };
  // With 10 to a line, "three four" just fits while "one two three" would be 13; a word that is
  // too long keeps a line to itself, uncut.
  for (const auto& [message, shown] : cases) EXPECT_EQ(Desktop::MessageBoxText(message, 10), shown) << message;
}

}  // namespace
}  // namespace engine
