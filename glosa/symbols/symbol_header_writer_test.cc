/*
 * Compares a finished header byte for byte with the expected text, and checks the guards made from
 * several forms of path.
 */
#include "glosa/symbols/symbol_header_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"

namespace glosa {
namespace {

TEST(SymbolHeaderWriterTest, DeclaresTheUnitsConstantsInsideAnIncludeGuard) {
  MemoryHost host;
  const std::string sourceName = "doc/demo.txt";
  Diagnostics diagnostics{host, sourceName};
  ContextTable table{diagnostics};
  // Defining a name needs a stream to patch; with no references made, nothing is written to this
  // one.
  BufferedFileStream help{host, "DEMO.HLP", CreateMode, 1024};
  table.DefineContext("Intro", 3, help);
  table.DefineContext("Index", 10, help);
  // Its 24 letters are cut to 20 in the header; Index gets 15 blanks to reach the same width, then
  // the one that separates name and number.
  table.DefineContext("AVeryLongTopicNameIndeed", 8189, help);
  // Entered but never defined, so the header has no line for it.
  table.LookUpContext("Never");

  host.AddDirectory("out");
  BufferedFileStream header(host, "out/demo-ctx.h", CreateMode, 1024);
  WriteSymbolHeader(header, "out/demo-ctx.h", "doc/*/x.txt", table);
  header.Close();
  EXPECT_EQ(host.FileContents("out/demo-ctx.h"),
            "/* Help context numbers of doc/* /x.txt, written by glosa: change the source, not "
            "this file. */\n"
            "#ifndef GLOSA_DEMO_CTX_H\n"
            "#define GLOSA_DEMO_CTX_H\n"
            "\n"
            "#define hcAVeryLongTopicNameIn 8189\n"
            "#define hcIndex                10\n"
            "#define hcIntro                3\n"
            "\n"
            "#endif\n");
}

TEST(SymbolHeaderWriterTest, TheGuardIsTheFileNameAsACName) {
  EXPECT_EQ(IncludeGuard("plume.h"), "GLOSA_PLUME_H");
  EXPECT_EQ(IncludeGuard("C:\\INC\\Help.Ctx.H"), "GLOSA_HELP_CTX_H");
  // The blank, byte 82 and the dot each become an underscore, hence two in a row before the H.
  EXPECT_EQ(IncludeGuard("out/2nd aide\x82.h"), "GLOSA_2ND_AIDE__H");
}

}  // namespace
}  // namespace glosa
