// The table of the animation's commands: every key gives its command in
// either case and any other keystroke the pause; the table makes the legend
// and the key help rows exactly as the screen has always shown them; and the
// manual page's KEYS section names every key of the table and no other.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "state/animation_commands.h"

namespace galilean {
namespace {

TEST(Commands, EachKeyInEitherCaseAndAnyOtherKeyPauses) {
  for (const CommandRow& row : kCommandRows) {
    if (row.key == 0) continue;
    EXPECT_EQ(commandOfKey(row.key), row.command) << row.keyName;
    if (row.key >= 'A' && row.key <= 'Z') {
      EXPECT_EQ(commandOfKey(row.key + ('a' - 'A')), row.command) << row.keyName;
    }
  }
  for (const int other : {int('X'), int('x'), int('A'), int('q'), int(' '), 13, 0, int('1'), 200})
    EXPECT_EQ(commandOfKey(other), Command::Pause) << other;
  std::set<int> keys;
  for (const CommandRow& row : kCommandRows) EXPECT_TRUE(keys.insert(row.key).second) << "key given twice: " << row.keyName;
}

// The manual page's KEYS section: an item for every key of the table (".It Ic F , S"
// names two), the pause as "any other key", and no key the table does not have.
TEST(Commands, TheManualPageNamesEveryKey) {
  std::ifstream in(std::string(GALILEAN_SOURCE_DIR) + "/packaging/galilean.1");
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t begin = page.find("\n.Sh KEYS");
  const std::size_t end = page.find("\n.Sh ", begin + 1);
  ASSERT_NE(begin, std::string::npos);
  const std::string section = page.substr(begin, end - begin);
  std::set<std::string> named;
  std::smatch item;
  std::string rest = section;
  const std::regex itemLine("\\n\\.It ([^\\n]*)");
  while (std::regex_search(rest, item, itemLine)) {
    std::string words = item[1];
    if (words == "any other key") {
      named.insert(words);
    } else {
      // "Ic F , S": the keys are the words after Ic, commas between them.
      const std::regex key("[A-Za-z]+");
      for (std::sregex_iterator k(words.begin(), words.end(), key), none; k != none; ++k)
        if (k->str() != "Ic") named.insert(k->str());
    }
    rest = item.suffix();
  }
  std::set<std::string> table;
  for (const CommandRow& row : kCommandRows) table.insert(std::string(row.keyName));
  EXPECT_EQ(named, table);
}

}  // namespace
}  // namespace galilean
