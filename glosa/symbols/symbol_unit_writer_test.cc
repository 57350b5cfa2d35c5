/*
 * Checks the text of units written for small tables of names, byte for byte, along with the
 * undefined names handed back on the way. The fixture keeps its files in a memory host; tests fill
 * its table through DefineContext and WriteRef, then WriteUnit writes the unit, collects the
 * handed-back names in unresolved and returns the file's contents. Expected texts come from
 * UnitText, or are spelled out where the layout itself is checked. A parameterised suite on the
 * same fixture covers the unit name.
 */
#include "glosa/symbols/symbol_unit_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"

namespace glosa {
namespace {

using namespace std::string_literals;

// A name handed back as never defined, with the line of its first reference
// and how much of the unit was written when it came.
struct Unresolved {
  std::string Name;
  LineNumber FirstReferenceLine;
  // Stream position in bytes at the moment of the callback, which shows between which constants
  // the name was reported.
  int32_t UnitWritten;
  bool operator==(const Unresolved&) const = default;
  friend void PrintTo(const Unresolved& u, std::ostream* out) {
    *out << '"' << u.Name << "\" line " << u.FirstReferenceLine << " at " << u.UnitWritten;
  }
};

// The unit around the given constant lines.
std::string UnitText(std::string_view unitName, std::string_view constants) {
  // With no constants, the blank lines before and after them follow each other directly.
  return "unit " + std::string(unitName) + ";\r\n\r\ninterface\r\n\r\nconst\r\n\r\n" +
         std::string(constants) + "\r\nimplementation\r\n\r\nend.\r\n";
}

class SymbolUnitWriterTest : public ::testing::Test {
 protected:
  // The constructor's body runs once the members below exist, so line can be handed over here
  // although it is declared after diagnostics.
  SymbolUnitWriterTest() { diagnostics.FollowLineCount(line); }

  std::string WriteUnit(std::string_view fileName = "DEMO.PAS") {
    // The directory part is added before the file is created: OUT\HELPCTX.INC adds OUT, while
    // C:DEMO.PAS has no separator and adds nothing.
    const std::size_t separator = fileName.find_last_of("\\/");
    if (separator != std::string_view::npos) host.AddDirectory(fileName.substr(0, separator));
    BufferedFileStream unit(host, fileName, CreateMode, 1024);
    WriteSymbolUnit(unit, fileName, table, [&](const ContextSymbol& entry) {
      unresolved.push_back({entry.Name.Str(), entry.FirstReference.Line, unit.GetPosition()});
    });
    // The stream works through a buffer of 1024 bytes, so the file is closed before its contents
    // are read back.
    unit.Close();
    return host.FileContents(fileName);
  }

  // A reference to the name, at the source line given.
  void WriteRef(std::string_view name, LineNumber refLine) {
    table.WriteContextRef(table.LookUpContext(name), help, {refLine, 1});
  }

  // Members are built in the order declared: diagnostics takes host and sourceName, and table
  // takes diagnostics, so this order has to stay.
  MemoryHost host;
  std::string sourceName = "DEMO.TXT";
  Diagnostics diagnostics{host, sourceName};
  LineNumber line = 6;
  ContextTable table{diagnostics};
  BufferedFileStream help{host, "DEMO.HLP", CreateMode, 1024};
  std::vector<Unresolved> unresolved;
};

// The bytes of the DEMO unit before its constants.
constexpr auto HeadSize = static_cast<int32_t>(
    std::string_view("unit DEMO;\r\n\r\ninterface\r\n\r\nconst\r\n\r\n").size());

TEST_F(SymbolUnitWriterTest, DemoUnitAfterTopicsWithAForwardReference) {
  const std::string filler(60, 'x');
  // First topic: Intro is defined, then written with a reference to the later Index.
  table.DefineContext("Intro", 3, help);
  help.Write(filler.data(), 52);
  WriteRef("Index", 1);
  help.Write(filler.data(), 3);
  // Second topic: Index=10, Contents, defined from the last name; it refers back to Intro.
  table.DefineContext("Contents", 11, help);
  table.DefineContext("Index", 10, help);
  help.Write(filler.data(), 24);
  WriteRef("Intro", 1);

  const std::string unit = WriteUnit();

  EXPECT_EQ(unit,
            "unit DEMO;\r\n"
            "\r\n"
            "interface\r\n"
            "\r\n"
            "const\r\n"
            "\r\n"
            "  hcContents             = 11;\r\n"
            "  hcIndex                = 10;\r\n"
            "  hcIntro                = 3;\r\n"
            "\r\n"
            "implementation\r\n"
            "\r\n"
            "end.\r\n");
  // 36 bytes before the constants, 32 + 32 + 31 for their three lines and 26 after them make 157.
  EXPECT_EQ(unit.size(), 157u);
  EXPECT_TRUE(unresolved.empty());
  help.Close();
  // The references stand at 52 and at 52 + 2 + 3 + 24 = 81. Index had no value when its reference
  // was written, so the 10 found here, low byte first, shows that defining the name filled in the
  // earlier place.
  EXPECT_EQ(host.FileContents("DEMO.HLP").substr(52, 2), "\x0A\x00"s);
  EXPECT_EQ(host.FileContents("DEMO.HLP").substr(81, 2), "\x03\x00"s);
}

TEST_F(SymbolUnitWriterTest, WithoutAnyNameTheUnitHasNoConstants) {
  EXPECT_EQ(WriteUnit(),
            "unit DEMO;\r\n\r\ninterface\r\n\r\nconst\r\n\r\n\r\nimplementation\r\n\r\nend.\r\n");
  EXPECT_TRUE(unresolved.empty());
}

// Each name with its first reference, whatever the current line.
TEST_F(SymbolUnitWriterTest, UnresolvedNamesAreHandedBackInTableOrderWithTheirFirstReference) {
  WriteRef("Zeta", 4);
  WriteRef("alpha", 7);
  WriteRef("", 9);
  WriteRef("ALPHA", 12);
  // The current line moves on before the unit is written, so a 130 among the results would show it
  // was used in place of the stored line.
  line = 130;

  EXPECT_EQ(WriteUnit(), UnitText("DEMO", ""));
  EXPECT_EQ(unresolved, (std::vector<Unresolved>{
                            {"", 9, HeadSize}, {"alpha", 7, HeadSize}, {"Zeta", 4, HeadSize}}));
  EXPECT_EQ(host.Output(), "");
}

// A name is handed back between the constants around it, so that what is
// told of it comes before a later write can fail.
TEST_F(SymbolUnitWriterTest, OnlyResolvedNamesAreDeclaredTheOthersHandedBackBetweenThem) {
  table.DefineContext("Zero", 0, help);
  WriteRef("Missing", 4);
  table.DefineContext("Last", 32767, help);

  const std::string_view lastLine = "  hcLast                 = 32767;\r\n";
  EXPECT_EQ(WriteUnit(),
            UnitText("DEMO", std::string(lastLine) + "  hcZero                 = 0;\r\n"));
  // The table's order is Last, Missing, Zero, whatever the order of definition. The line of hcLast
  // has 35 bytes, so Missing comes at 36 + 35 = 71.
  EXPECT_EQ(
      unresolved,
      (std::vector<Unresolved>{{"Missing", 4, HeadSize + static_cast<int32_t>(lastLine.size())}}));
}

TEST_F(SymbolUnitWriterTest, NamesAreCutToTwentyCharacters) {
  table.DefineContext("ABCDEFGHIJKLMNOPQRST", 1, help);
  table.DefineContext("ABCDEFGHIJKLMNOPQRSTU", 2, help);
  table.DefineContext("ABCDEFGHIJKLMNOPQRSTV", 3, help);

  // The two longer names give the same identifier, as in the source.
  EXPECT_EQ(WriteUnit(), UnitText("DEMO",
                                  "  hcABCDEFGHIJKLMNOPQRST = 1;\r\n"
                                  "  hcABCDEFGHIJKLMNOPQRST = 2;\r\n"
                                  "  hcABCDEFGHIJKLMNOPQRST = 3;\r\n"));
}

TEST_F(SymbolUnitWriterTest, NamesOfOtherCaseAreOneConstantInTheFirstSpelling) {
  WriteRef("index", 1);
  table.DefineContext("Index", 10, help);
  WriteRef("INDEX", 1);
  // Only a to z lose their case, so the bytes 0x82 and 0x90 keep these two names apart; 0x82 sorts
  // first.
  table.DefineContext("caf\x82", 1, help);
  table.DefineContext("CAF\x90", 2, help);

  EXPECT_EQ(WriteUnit(), UnitText("DEMO",
                                  "  hccaf\x82                 = 1;\r\n"
                                  "  hcCAF\x90                 = 2;\r\n"
                                  "  hcindex                = 10;\r\n"));
}

struct UnitNameCase {
  std::string FileName;
  std::string Expected;
  friend void PrintTo(const UnitNameCase& c, std::ostream* out) { *out << c.FileName; }
};

class UnitNameTest : public SymbolUnitWriterTest,
                     public ::testing::WithParamInterface<UnitNameCase> {};

// The name is checked twice, from the function alone and in the heading of a unit written for an
// empty table.
TEST_P(UnitNameTest, IsTheWholeBaseName) {
  EXPECT_EQ(UnitName(GetParam().FileName), GetParam().Expected);
  EXPECT_EQ(WriteUnit(GetParam().FileName), UnitText(GetParam().Expected, ""));
}

// Only the last extension goes, so MY.HELP.PAS gives MY.HELP, and the dot in the directory V1.2 is
// not taken for one. Long names stay whole, and .PAS leaves an empty name.
INSTANTIATE_TEST_SUITE_P(
    FileNames, UnitNameTest,
    ::testing::Values(UnitNameCase{"DEMO.PAS", "DEMO"}, UnitNameCase{"Demo.pas", "Demo"},
                      UnitNameCase{"OUT\\HELPCTX.INC", "HELPCTX"},
                      UnitNameCase{"HELPCONTEXTS.PAS", "HELPCONTEXTS"},
                      UnitNameCase{"LONGNAME.PAS", "LONGNAME"},
                      UnitNameCase{"MY.HELP.PAS", "MY.HELP"},
                      UnitNameCase{"MY-HELP.PAS", "MY-HELP"},
                      UnitNameCase{"out/sub/ctx.pas", "ctx"}, UnitNameCase{"C:DEMO.PAS", "DEMO"},
                      UnitNameCase{"D:\\V1.2\\HELP", "HELP"},
                      UnitNameCase{"documentation_editeur.pas", "documentation_editeur"},
                      UnitNameCase{"SYMBOLS", "SYMBOLS"}, UnitNameCase{"OUT\\.PAS", ""}));

}  // namespace
}  // namespace glosa
