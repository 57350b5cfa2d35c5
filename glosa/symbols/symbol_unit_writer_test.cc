#include "glosa/symbols/symbol_unit_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"

namespace glosa {
namespace {

using namespace std::string_literals;

constexpr std::string_view Unresolved =
    "R\x82"
    "f\x82rence aval non r\x82solue ";

// The unit around the given constant lines.
std::string UnitText(std::string_view unitName, std::string_view constants) {
  return "unit " + std::string(unitName) + ";\r\n\r\ninterface\r\n\r\nconst\r\n\r\n" +
         std::string(constants) + "\r\nimplementation\r\n\r\nend.\r\n";
}

class SymbolUnitWriterTest : public ::testing::Test {
 protected:
  SymbolUnitWriterTest() { diagnostics.FollowLineCount(line); }

  std::string WriteUnit(std::string_view fileName = "DEMO.PAS") {
    const std::size_t separator = fileName.find_last_of("\\/");
    if (separator != std::string_view::npos) host.AddDirectory(fileName.substr(0, separator));
    BufferedFileStream unit(host, fileName, CreateMode, 1024);
    WriteSymbolUnit(unit, fileName, table, diagnostics);
    unit.Close();
    return host.FileContents(fileName);
  }

  // A reference to the name, at the source line given.
  void WriteRef(std::string_view name, LineNumber refLine) {
    table.WriteContextRef(table.LookUpContext(name), help, refLine);
  }

  MemoryHost host;
  std::string sourceName = "DEMO.TXT";
  Diagnostics diagnostics{host, sourceName};
  LineNumber line = 6;
  ContextTable table{diagnostics};
  BufferedFileStream help{host, "DEMO.HLP", CreateMode, 1024};
};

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
  EXPECT_EQ(unit.size(), 157u);
  EXPECT_EQ(host.Output(), "");
  help.Close();
  EXPECT_EQ(host.FileContents("DEMO.HLP").substr(52, 2), "\x0A\x00"s);
  EXPECT_EQ(host.FileContents("DEMO.HLP").substr(81, 2), "\x03\x00"s);
}

TEST_F(SymbolUnitWriterTest, WithoutAnyNameTheUnitHasNoConstants) {
  EXPECT_EQ(WriteUnit(),
            "unit DEMO;\r\n\r\ninterface\r\n\r\nconst\r\n\r\n\r\nimplementation\r\n\r\nend.\r\n");
  EXPECT_EQ(host.Output(), "");
}

// Each name is reported at its first reference, whatever the current line.
TEST_F(SymbolUnitWriterTest, UnresolvedNamesWarnInTableOrderAtTheirFirstReference) {
  WriteRef("Zeta", 4);
  WriteRef("alpha", 7);
  WriteRef("", 9);
  WriteRef("ALPHA", 12);
  line = 130;

  EXPECT_EQ(WriteUnit(), UnitText("DEMO", ""));
  EXPECT_EQ(host.Output(),
            "Attention: DEMO.TXT(9): " + std::string(Unresolved) + "\"\"\r\n" +
                "Attention: DEMO.TXT(7): " + std::string(Unresolved) + "\"alpha\"\r\n" +
                "Attention: DEMO.TXT(4): " + std::string(Unresolved) + "\"Zeta\"\r\n");
}

TEST_F(SymbolUnitWriterTest, OnlyResolvedNamesAreDeclaredZeroIncluded) {
  table.DefineContext("Zero", 0, help);
  WriteRef("Missing", 4);
  table.DefineContext("Last", 32767, help);

  EXPECT_EQ(WriteUnit(), UnitText("DEMO",
                                  "  hcLast                 = 32767;\r\n"
                                  "  hcZero                 = 0;\r\n"));
  EXPECT_EQ(host.Output(),
            "Attention: DEMO.TXT(4): " + std::string(Unresolved) + "\"Missing\"\r\n");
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

TEST_P(UnitNameTest, IsTheWholeBaseName) {
  EXPECT_EQ(UnitName(GetParam().FileName), GetParam().Expected);
  EXPECT_EQ(WriteUnit(GetParam().FileName), UnitText(GetParam().Expected, ""));
}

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
