#include "glosa/symbols/context_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

using namespace std::string_literals;

// Expected is the sign of the comparison: below 0 when First is visited first, above 0 when Second
// is, and 0 when both names share one entry.
struct NameOrder {
  std::string First;
  std::string Second;
  int Expected;
};

std::vector<std::string> NamesInOrder(const ContextTable& table) {
  std::vector<std::string> names;
  table.ForEach([&](const ContextSymbol& entry) { names.push_back(entry.Name.Str()); });
  return names;
}

TEST(ContextTableOrderTest, FoldsOnlyAToZAndComparesUnsignedBytes) {
  // Sorting first compares 8 bytes padded with zeros, so the last three rows reach the comparison
  // of whole keys: CONTENTS opens both keys in two of them, and A ties with A followed by a byte
  // 0.
  const NameOrder cases[] = {
      {"Intro", "INTRO", 0},
      {"intro", "Intro", 0},
      {"", "", 0},
      {"Index", "Intro", -1},
      {"contents", "INDEX", -1},
      {"b", "A", 1},
      {"", "A", -1},
      {"AB", "ABC", -1},
      {"abc", "AB", 1},
      // '_' lies between 'Z' and 'a': upper-casing comes before comparing.
      {"_", "a", 1},
      {"[", "z", 1},
      // e acute and E acute: accented letters keep their case.
      {"caf\x82", "CAF\x90", -1},
      {"caf\x82", "CAF\x82", 0},
      // Bytes above 127 compare as unsigned.
      {"\x82", "z", 1},
      {"\xFF", "\x82", 1},
      // Names alike in their first 8 bytes, and a byte 0 after the end.
      {"contents1", "CONTENTS10", -1},
      {"CONTENTS2", "contents10", 1},
      {"A", "A\0"s, -1},
  };
  for (const NameOrder& order : cases) {
    SCOPED_TRACE('"' + order.First + "\" vs \"" + order.Second + '"');
    MemoryHost host;
    Diagnostics diagnostics(host, "T.TXT");
    ContextTable table(diagnostics);
    table.LookUpContext(order.First);
    table.LookUpContext(order.Second);
    // Equal names leave one entry, spelled as First: Intro, then INTRO, gives Intro alone.
    const std::vector<std::string> expected =
        order.Expected == 0  ? std::vector<std::string>{order.First}
        : order.Expected < 0 ? std::vector<std::string>{order.First, order.Second}
                             : std::vector<std::string>{order.Second, order.First};
    EXPECT_EQ(NamesInOrder(table), expected);
  }
}

// Records every Seek, so that the order of the patches can be seen.
class SeekLoggingStream : public BufferedFileStream {
 public:
  SeekLoggingStream(Host& host, std::string_view name)
      : BufferedFileStream(host, name, CreateMode, 1024) {}

  void Seek(int32_t position) override {
    // The table seeks through a Stream reference, and the virtual call brings those seeks here
    // too.
    Seeks.push_back(position);
    BufferedFileStream::Seek(position);
  }

  std::vector<int32_t> Seeks;
};

class ContextTableTest : public ::testing::Test {
 protected:
  ContextTableTest() { diagnostics.FollowLineCount(line); }

  void WriteBytes(std::string_view bytes) {
    help.Write(bytes.data(), static_cast<uint16_t>(bytes.size()));
  }

  std::string HelpBytes() {
    // Closing writes out what is still buffered, so that the host's file is complete; a test calls
    // this after its last write.
    help.Close();
    return host.FileContents("X.HLP");
  }

  std::vector<std::string> StoredNames() const { return NamesInOrder(table); }

  // A reference to the name, at the source line given.
  void WriteRef(std::string_view name, LineNumber refLine) {
    // The lookup enters a name not met before, so a reference needs no earlier call.
    table.WriteContextRef(table.LookUpContext(name), help, {refLine, 1});
  }

  // The order of these members matters: the diagnostics take the host and the source name, the
  // table takes the diagnostics and the stream takes the host, so each is built after what it
  // uses.
  MemoryHost host;
  std::string sourceName = "T.TXT";
  Diagnostics diagnostics{host, sourceName};
  LineNumber line = 3;
  ContextTable table{diagnostics};
  SeekLoggingStream help{host, "X.HLP"};
};

TEST_F(ContextTableTest, ReferenceToADefinedNameIsWrittenAtOnce) {
  // No placeholder waits yet, so the number is only stored; both references below then write it
  // directly, low byte first, 0x0103 as 03 01.
  table.DefineContext("Intro", 0x0103, help);
  WriteBytes("ab");
  WriteRef("INTRO", 1);
  WriteRef("intro", 1);

  EXPECT_TRUE(table.LookUpContext("Intro").PendingPatches.empty());
  EXPECT_EQ(help.GetPosition(), 6);
  EXPECT_EQ(HelpBytes(), "ab\x03\x01\x03\x01");
}

TEST_F(ContextTableTest, ForwardReferencesArePatchedMostRecentFirstInPlace) {
  WriteBytes("<");
  WriteRef("Later", 1);
  WriteBytes("-");
  WriteRef("later", 1);
  WriteRef("Other", 1);
  WriteRef("LATER", 1);
  WriteBytes(">");

  const std::vector<PendingPatch>& patches = table.LookUpContext("Later").PendingPatches;
  ASSERT_EQ(patches.size(), 3u);
  // A reference takes 2 bytes: after the opening byte 0, Later fills 1 and 2, the dash is 3, later
  // fills 4 and 5, Other 6 and 7, LATER 8 and 9, and the closing byte is 10.
  EXPECT_EQ(patches[0].Position, 1);
  EXPECT_EQ(patches[1].Position, 4);
  EXPECT_EQ(patches[2].Position, 8);

  table.DefineContext("Later", 0x1234, help);

  // Newest placeholder first, then back to 11, the end of what was written.
  EXPECT_EQ(help.Seeks, (std::vector<int32_t>{8, 4, 1, 11}));
  EXPECT_EQ(help.GetPosition(), 11);
  const ContextSymbol& entry = table.LookUpContext("Later");
  EXPECT_TRUE(entry.Resolved);
  EXPECT_EQ(entry.Value, 0x1234);
  EXPECT_TRUE(entry.PendingPatches.empty());

  // What follows goes to the end, not over a patched place.
  WriteBytes("!");
  // Other is still undefined, so its FF FF stays between the patched places.
  EXPECT_EQ(HelpBytes(), "<\x34\x12-\x34\x12\xFF\xFF\x34\x12>!");
}

TEST_F(ContextTableTest, DefinitionWithoutReferencesStillLeavesThePositionAlone) {
  WriteBytes("abcde");
  table.DefineContext("Alone", 7, help);

  // The position is restored even when the patch list is empty, which leaves a single seek to 5.
  EXPECT_EQ(help.Seeks, std::vector<int32_t>{5});
  EXPECT_EQ(help.GetPosition(), 5);
  WriteBytes("f");
  EXPECT_EQ(HelpBytes(), "abcdef");
}

TEST_F(ContextTableTest, ValueZeroIsPatchedLikeAnyOther) {
  WriteRef("Zero", 1);
  // Resolved marks a name as defined, not a nonzero Value, so 0 is a number like the rest.
  table.DefineContext("Zero", 0, help);

  // The s suffix keeps both zero bytes; a plain literal would convert to an empty string.
  EXPECT_EQ(HelpBytes(), "\0\0"s);
}

TEST_F(ContextTableTest, NameNeverDefinedKeepsItsPlaceholders) {
  WriteRef("Missing", 1);
  WriteRef("Defined", 1);
  WriteRef("MISSING", 1);
  table.DefineContext("Defined", 2, help);

  const ContextSymbol& missing = table.LookUpContext("missing");
  EXPECT_FALSE(missing.Resolved);
  EXPECT_EQ(missing.PendingPatches.size(), 2u);
  // The references stand at 0, 2 and 4, and only the one at 2 belongs to the defined name.
  EXPECT_EQ(HelpBytes(), "\xFF\xFF\x02\x00\xFF\xFF"s);
}

TEST_F(ContextTableTest, EntryKeepsTheSpellingOfItsFirstOccurrence) {
  WriteRef("index", 1);
  // The definition finds the entry by its key, INDEX, and leaves the stored spelling alone.
  table.DefineContext("Index", 10, help);
  WriteRef("INDEX", 1);

  EXPECT_EQ(StoredNames(), std::vector<std::string>{"index"});
  EXPECT_EQ(table.LookUpContext("Index").Name.View(), "index");
  EXPECT_EQ(HelpBytes(), "\x0A\x00\x0A\x00"s);
}

TEST_F(ContextTableTest, AccentedLettersOfOtherCaseAreOtherNames) {
  table.DefineContext("caf\x82", 1, help);
  table.DefineContext("CAF\x90", 2, help);
  // Only the letters a to z fold, so this name gets the key of the first entry, ending in byte 82,
  // and the next one that of the second, ending in byte 90.
  WriteRef("Caf\x82", 1);
  WriteRef("caf\x90", 1);

  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"caf\x82", "CAF\x90"}));
  EXPECT_EQ(HelpBytes(), "\x01\x00\x02\x00"s);
}

TEST_F(ContextTableTest, EntriesStandInNameOrderPastTheFirstCapacity) {
  // Eight lookups make seven entries, as ALPHA finds alpha. Z comes before zebra because its key
  // is the start of the longer one.
  for (const char* name : {"Intro", "Index", "zebra", "Contents", "alpha", "Beta", "ALPHA", "Z"}) {
    table.LookUpContext(name);
  }

  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"alpha", "Beta", "Contents", "Index", "Intro",
                                                     "Z", "zebra"}));
}

TEST_F(ContextTableTest, EmptyNameSortsFirstAndStaysUnresolved) {
  WriteRef("A", 1);
  WriteRef("", 1);
  table.DefineContext("A", 1, help);

  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"", "A"}));
  const ContextSymbol& empty = table.LookUpContext("");
  EXPECT_FALSE(empty.Resolved);
  ASSERT_EQ(empty.PendingPatches.size(), 1u);
  EXPECT_EQ(empty.PendingPatches[0].Position, 2);
  EXPECT_EQ(HelpBytes(), "\x01\x00\xFF\xFF"s);
}

TEST_F(ContextTableTest, RedefinitionNamesTheStoredForm) {
  WriteRef("intro", 1);
  table.DefineContext("Intro", 3, help);
  // The report comes before anything is patched or stored, so the first value, 3, is still there
  // below.
  testing_support::ExpectFatalError([&] { table.DefineContext("INTRO", 4, help); });
  // The literals break after byte 82 where the next letter, f or e, is a hexadecimal digit that
  // would be read as part of the escape.
  EXPECT_EQ(host.Output(),
            "Erreur: T.TXT(3): Red\x82"
            "finition de intro\r\n\r\nAppuyer sur Entr\x82"
            "e...\r\n");
  EXPECT_EQ(table.LookUpContext("Intro").Value, 3);
}

TEST_F(ContextTableTest, TableExistsFromTheFirstName) {
  EXPECT_FALSE(table.Exists());
  EXPECT_TRUE(StoredNames().empty());

  table.LookUpContext("First");
  EXPECT_TRUE(table.Exists());
}

// Names of every length up to three words: one in other letter case is the
// same entry, one that differs in any single byte another, wherever the
// byte falls among the words a name is folded by.
TEST_F(ContextTableTest, EveryByteOfANameCountsAndOnlyItsLetterCaseDoesNot) {
  // Below 4 bytes a name is folded byte by byte, from 4 to 7 as two halves and from 8 on as words:
  // 5 bytes give halves at 0 and 1, 13 bytes give words at 0 and 5.
  for (std::size_t size = 1; size <= 24; ++size) {
    std::string name;
    for (std::size_t i = 0; i < size; ++i) name += static_cast<char>("aZ_q\x82m9Y"[i % 8]);
    ContextSymbol& entry = table.LookUpContext(name);
    std::string otherCase = name;
    for (char& c : otherCase)
      c = std::isalpha(static_cast<unsigned char>(c)) ? static_cast<char>(c ^ 0x20) : c;
    // Comparing addresses is enough, as an entry does not move while others are added.
    EXPECT_EQ(&table.LookUpContext(otherCase), &entry) << name;
    for (std::size_t i = 0; i < size; ++i) {
      std::string other = name;
      // The pattern holds no #, so each replacement makes a different name.
      other[i] = '#';
      EXPECT_NE(&table.LookUpContext(other), &entry) << other;
    }
  }
}

TEST_F(ContextTableTest, NameBeyondTheLimitEndsTheRunAtItsLine) {
  auto nameOf = [](std::size_t i) {
    std::string digits = std::to_string(i);
    // Zeros pad the number to five digits: 7 gives N00007. A sixth digit would make the count of
    // zeros wrap around.
    return "N" + std::string(5 - digits.size(), '0') + digits;
  };
  // Enters N00000 to N16379. The index doubles on the way from 1024 to 32768 places, the first of
  // its sizes at which 16380 entries take no more than half.
  for (std::size_t i = 0; i < MaxContextNames; ++i) table.LookUpContext(nameOf(i));
  // Names already entered are still found without growing the table.
  table.LookUpContext("n00000");

  // Told as the system's own report, at the line, with the collection's exit
  // code.
  testing_support::ExpectRunEnds(CollectionOverflowCode, testing_support::EndReport::Given,
                                 [&] { table.LookUpContext(nameOf(MaxContextNames)); });
  EXPECT_EQ(host.Output(),
            "Erreur: T.TXT(3): Plus de 16380 noms distincts (d\x82"
            "finis ou cit\x82s).\r\n\r\nAppuyer sur Entr\x82"
            "e...\r\n");
}

}  // namespace
}  // namespace glosa
