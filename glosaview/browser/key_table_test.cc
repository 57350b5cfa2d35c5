#include "glosaview/browser/key_table.h"

#include <gtest/gtest.h>

namespace glosaview {
namespace {

Key KeyOf(const KeyPattern& pattern) {
  const bool anyCharacter = pattern.Name == KeyName::Character && pattern.Character == AnyCharacter;
  return Key{pattern.Name, anyCharacter ? U'x' : pattern.Character, 0, 0};
}

// No binding of a mode hides a key from a later one, what the status line
// offers has a label, and each mode shows its way out at the right.
TEST(KeyTableTest, EveryKeyOfAModeLeadsToItsOwnBinding) {
  for (const KeyTable* table :
       {&ReadingKeys(Closing::Quit), &ReadingKeys(Closing::Close), &ListKeys()}) {
    int atRight = 0;
    for (const KeyBinding& binding : *table) {
      atRight += binding.Offered == Offer::AtRight ? 1 : 0;
      EXPECT_EQ(binding.Offered == Offer::Never, binding.KeyLabel.empty());
      EXPECT_EQ(binding.Offered == Offer::Never, binding.ActionLabel.empty());
      for (const KeyPattern& pattern : binding.Keys) {
        EXPECT_EQ(CommandOf(*table, KeyOf(pattern)), binding.Action)
            << "command " << static_cast<int>(binding.Action);
      }
    }
    EXPECT_EQ(atRight, 1);
  }
}

TEST(KeyTableTest, KeysAModeDoesNotUseDoNothing) {
  EXPECT_EQ(CommandOf(ReadingKeys(), NamedKey(KeyName::Left)), std::nullopt);
  EXPECT_EQ(CommandOf(ReadingKeys(), CharacterKey(U'z')), std::nullopt);
  // In the list every character typed seeks a name, but a control does not.
  EXPECT_EQ(CommandOf(ListKeys(), CharacterKey(U'q')), Command::TypeLetter);
  EXPECT_EQ(CommandOf(ListKeys(), CharacterKey(U'\x01')), std::nullopt);
  EXPECT_EQ(CommandOf(ListKeys(), NamedKey(KeyName::Tab)), std::nullopt);
}

}  // namespace
}  // namespace glosaview
