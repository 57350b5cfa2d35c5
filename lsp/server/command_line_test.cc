/*
 * Runs the whole server in memory, from arguments and input to exit code and output, and holds the
 * manual page against the program. Launch gives each run fresh channels, so no state passes from
 * one to the next.
 */
#include "lsp/server/command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "lsp/host/memory_channel.h"
#include "lsp/protocol/json_rpc.h"
#include "testing/manual_page.h"

namespace lsp {
namespace {

struct Outcome {
  int ExitCode;
  std::string Output;
  std::string Errors;
};

Outcome Launch(const std::vector<std::string>& arguments, const std::string& input = "") {
  MemoryChannel channel(input);
  MemoryChannel errors("");
  const int exitCode = RunServer(channel, errors, arguments);
  return {exitCode, channel.Output(), errors.Output()};
}

TEST(CommandLineTest, AnswersHelpAndVersionAndRefusesWhatMeansNothing) {
  const Outcome help = Launch({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_TRUE(help.Output.starts_with("Syntaxe: glosa-lsp")) << help.Output;
  EXPECT_TRUE(Launch({"--lang=en", "--help"}).Output.starts_with("Usage: glosa-lsp"));
  EXPECT_EQ(Launch({"--version"}).Output, "glosa-lsp " GLOSA_LSP_VERSION "\n");
  const Outcome unknown = Launch({"--lang=de"});
  EXPECT_EQ(unknown.ExitCode, 2);
  // Only the beginning is compared, as the usage text follows. The message is French because
  // "--lang=de" does not change the default.
  EXPECT_TRUE(unknown.Errors.starts_with("glosa-lsp: option inconnue --lang=de\n"));
  EXPECT_EQ(unknown.Output, "");
  // A client that goes away without shutdown.
  EXPECT_EQ(Launch({"--stdio"}, "").ExitCode, 1);
}

TEST(CommandLineTest, SpeaksTheLanguageAskedFor) {
  // A complete session, since exit after shutdown is what makes the exit code 0. The source
  // defines only topic A, so {X} stays unresolved.
  const std::string session =
      Framed(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}})") +
      Framed(
          R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":)"
          R"({"uri":"file:///a.txt","languageId":"glosa","version":1,"text":".topic A\n{X}\n"}}})") +
      Framed(R"({"jsonrpc":"2.0","id":2,"method":"textDocument/documentSymbol","params":)"
             R"({"textDocument":{"uri":"file:///a.txt"}}})") +
      Framed(R"({"jsonrpc":"2.0","id":3,"method":"shutdown"})") +
      Framed(R"({"jsonrpc":"2.0","method":"exit"})");
  const Outcome english = Launch({"--lang=en"}, session);
  EXPECT_EQ(english.ExitCode, 0);
  // The output is raw JSON, where the quotes around X are escaped; the backslashes are therefore
  // part of the text looked for.
  EXPECT_NE(english.Output.find("Unresolved forward reference \\\"X\\\""), std::string::npos)
      << english.Output;
}

TEST(CommandLineTest, TheManualPageDocumentsEveryOptionAndExitStatus) {
  const std::string page = testing_support::ManualPageSource(GLOSA_LSP_MAN_PAGE);
  for (const std::string& words :
       {Launch({"--help"}).Output, Launch({"--lang=en", "--help"}).Output}) {
    for (const char* option :
         {"\\-\\-lang=en", "\\-\\-lang=fr", "\\-\\-stdio", "\\-\\-help", "\\-\\-version"}) {
      // Matches a whole line of the page's source, where hyphens are written "\-", so an option
      // merely mentioned in running text does not count.
      EXPECT_NE(page.find(std::string("\n.B ") + option + "\n"), std::string::npos) << option;
    }
    EXPECT_NE(words.find("glosa-lsp(1)"), std::string::npos);
  }
  // The same three codes that RunServer is declared to return.
  for (const char* status : {".B 0\n", ".B 1\n", ".B 2\n"}) {
    EXPECT_NE(page.find(status), std::string::npos) << status;
  }
  testing_support::ExpectManualPageRendersCleanly(GLOSA_LSP_MAN_PAGE);
}

}  // namespace
}  // namespace lsp
