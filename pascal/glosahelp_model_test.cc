// The Pascal unit's reading of help files held against glosaview's: the
// same topics, texts, references, titles, context numbers and names, the
// same layout, and the same verdict, at the same byte, on every file the
// reader refuses; built with and without run-time checks, with no
// run-time error and no block of memory left at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "glosa/host/memory_host.h"
#include "glosaview/browser/topic_layout.h"
#include "glosaview/cli/run.h"
#include "glosaview/decompile/random_source_testing.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/damaged_help_files_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/whole_file.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"
#include "text/code_page_850.h"

namespace glosaview {
namespace {

using nlohmann::json;
using testing_support::CompileWithGlosa;
using ::testing_support::TemporaryDirectory;

constexpr std::string_view UnitSeparator("\n\0UNIT\0\n", 8);
constexpr int RandomSources = 300;
constexpr int Mutations = 300;

// One help file as both readers are given it: its bytes, and its unit's
// text when it has one.
struct Case {
  std::string Name;
  std::string HelpFile;
  std::string Unit;
};

bool SameName(const std::string& first, const std::string& second) {
  return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                    [](char a, char b) { return std::toupper(a) == std::toupper(b); });
}

// The unit's name of the topic's first context number that has one.
std::string ExpectedTitle(const json& topic, const json& constants) {
  for (const json& context : topic["contexts"]) {
    for (const json& constant : constants) {
      if (constant["context"] == context) return constant["name"];
    }
  }
  if (!topic["contexts"].empty()) return "Contexte " + topic["contexts"][0].dump();
  return "Topic sans numéro (octet " + topic["offset"].dump() + ")";
}

json ExpectedNames(const json& constants) {
  json names = json::array();
  for (const json& constant : constants) {
    auto first = std::find_if(constants.begin(), constants.end(), [&](const json& other) {
      return SameName(other["name"], constant["name"]);
    });
    names.push_back({constant["name"], constant["context"], (*first)["context"]});
  }
  return names;
}

// What glosaview --json says of the file, in the form the Pascal program
// prints: no offsets of records, titles as the help window shows them.
json ExpectedModel(const std::string& document, bool warned) {
  const json file = json::parse(document);
  const json constants = file["names"].is_null() ? json::array() : file["names"]["constants"];
  json model = {{"topics", json::array()}, {"contexts", json::array()}};
  for (const json& topic : file["topics"]) {
    json references = json::array();
    for (const json& reference : topic["references"]) {
      references.push_back({{"target", reference["target"]},
                            {"offset", reference["offset"]},
                            {"length", reference["length"]}});
    }
    model["topics"].push_back({{"title", ExpectedTitle(topic, constants)},
                               {"paragraphs", topic["paragraphs"]},
                               {"references", references}});
  }
  for (std::size_t context = 0; context < file["index"].size(); ++context) {
    const json& offset = file["index"][context];
    if (offset.is_null()) continue;
    for (std::size_t topic = 0; topic < file["topics"].size(); ++topic) {
      if (file["topics"][topic]["offset"] == offset) model["contexts"].push_back({context, topic});
    }
  }
  model["names"] = ExpectedNames(constants);
  model["warned"] = warned;
  return model;
}

// glosaview's verdict, in process over the in-memory host: the model, or
// the byte offset its message names.
json GlosaviewVerdict(const Case& help) {
  glosa::MemoryHost host;
  host.AddFile("CASE.HLP", help.HelpFile);
  std::vector<std::string> arguments = {"--json", "CASE.HLP"};
  if (!help.Unit.empty()) {
    host.AddFile("CASE.PAS", help.Unit);
    arguments.insert(arguments.begin() + 1, {"--names", "CASE.PAS"});
  }
  std::ostringstream out;
  std::ostringstream err;
  if (RunViewer(host, arguments, out, err) == 0) {
    return ExpectedModel(out.str(), err.str().find("Attention: ") != std::string::npos);
  }
  const std::string message = err.str();
  const std::string at = "Erreur: CASE.HLP, octet ";
  EXPECT_EQ(message.rfind(at, 0), 0u) << message;
  return {{"offset", std::stoll(message.substr(at.size()))}};
}

// The Pascal program's line for one file, in the same form.
json PascalVerdict(const json& printed) {
  if (printed.contains("error")) {
    const std::string message = printed.at("error");
    EXPECT_NE(message.find(", octet " + printed.at("offset").dump() + ": "), std::string::npos)
        << message;
    return {{"offset", printed.at("offset")}};
  }
  json verdict = printed;
  verdict.erase("warning");
  verdict["warned"] = !printed.at("warning").get<std::string>().empty();
  return verdict;
}

// The cases written out as the fuzz corpus holds files: the help file,
// then the unit after a line "\0UNIT\0".
std::vector<std::string> WriteCorpus(const TemporaryDirectory& folder,
                                     const std::vector<Case>& cases) {
  std::vector<std::string> paths;
  for (const Case& help : cases) {
    std::string bytes = help.HelpFile;
    if (!help.Unit.empty()) bytes += std::string(UnitSeparator) + help.Unit;
    folder.Write(help.Name, bytes);
    paths.push_back(folder.At(help.Name));
  }
  return paths;
}

struct PascalRun {
  std::vector<json> Lines;
  std::string Errors;
};

PascalRun RunPascal(const std::string& program, std::vector<std::string> arguments,
                    std::vector<std::string> environment = {}) {
  arguments.insert(arguments.begin(), program);
  const ::testing_support::ChildEnd end = ::testing_support::RunProgram(
      arguments, ::testing_support::ChildOptions()
                     .WithErrors(::testing_support::ChildErrors::Captured)
                     .WithEnvironment(std::move(environment)));
  EXPECT_EQ(end.ExitCode, 0) << "a run-time error:\n" << end.Errors;
  PascalRun run;
  std::istringstream lines(end.Output);
  for (std::string line; std::getline(lines, line);) run.Lines.push_back(json::parse(line));
  run.Errors = end.Errors;
  return run;
}

std::string FileContents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

// Both Pascal programs read every case as the corpus holds it and agree
// with glosaview on each; the one with every check on leaves no block of
// memory behind.
void ExpectSameVerdicts(const std::vector<Case>& cases) {
  TemporaryDirectory folder;
  std::vector<std::string> arguments = WriteCorpus(folder, cases);
  arguments.insert(arguments.begin(), "--corpus");
  std::vector<json> expected;
  for (const Case& help : cases) expected.push_back(GlosaviewVerdict(help));
  // The heap trace goes to a file of its own: on standard error the run
  // time may leave its last lines unwritten.
  const std::string heapTrace = folder.At("heap-trace");
  for (const std::string program : {GLOSAHELP_DUMP, GLOSAHELP_DUMP_CHECKED}) {
    SCOPED_TRACE(program);
    const PascalRun run = RunPascal(program, arguments, {"HEAPTRC=log=" + heapTrace});
    ASSERT_EQ(run.Lines.size(), cases.size()) << run.Errors;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      ASSERT_EQ(PascalVerdict(run.Lines[i]), expected[i]) << cases[i].Name;
    }
    if (program == GLOSAHELP_DUMP_CHECKED) {
      const std::string trace = FileContents(heapTrace);
      EXPECT_NE(trace.find("\n0 unfreed memory blocks : 0\n"), std::string::npos) << trace;
    }
  }
}

Case Compiled(const std::string& name, const std::string& source) {
  const testing_support::CompiledHelp compiled = CompileWithGlosa(source, "CASE");
  EXPECT_EQ(compiled.ExitCode, 0) << compiled.Console;
  return {name, compiled.HelpFile, compiled.Unit};
}

// Sources of the tests and the examples, and every byte in one paragraph.
std::vector<Case> KnownSources() {
  std::string everyByte = ".topic AllBytes\r\n ";
  for (int byte = 0x20; byte < 0x100; ++byte) everyByte += static_cast<char>(byte);
  everyByte += "\r\n";
  std::string controls = testing_support::Bytes({0x10, 0x27, 1, 0, 32, 0, 0});
  for (int byte = 0; byte < 32; ++byte) controls += static_cast<char>(byte);
  Case brokenUnit = Compiled("unit-not-in-glosas-layout", testing_support::DemoSource);
  brokenUnit.Unit += "\r\n";
  return {
      Compiled("demo", testing_support::DemoSource),
      Compiled("tinyed", testing_support::ExampleSource()),
      Compiled("tinypad",
               FileContents(std::filesystem::path(GLOSAHELP_EXAMPLE_DIR) / "tinypadhelp.txt")),
      Compiled("before-any-header", "lost\r\nkept\r\n\r\n.topic A\r\nSee {Nowhere}.\r\n"),
      Compiled("shared-numbers", ".topic A=5, B\r\nx\r\n.topic C=5\r\n{B} {b}\r\n"),
      Compiled("all-bytes", everyByte),
      brokenUnit,
      // Control bytes in a text: a record GLOSA never writes, made by hand.
      {"controls",
       "ZKQW" + testing_support::Bytes({0x35, 0, 0, 0, 0x35, 0, 0, 0}) + controls +
           testing_support::Bytes({0, 0, 0x11, 0x27, 1, 0, 12, 0, 0, 0}),
       ""},
  };
}

TEST(GlosahelpModelTest, ReadsTheExamplesAndTheTestsSourcesAsGlosaviewDoes) {
  ExpectSameVerdicts(KnownSources());
}

TEST(GlosahelpModelTest, ReadsRandomSourcesAsGlosaviewDoes) {
  std::vector<Case> cases;
  for (uint32_t seed = 1; seed <= RandomSources; ++seed) {
    cases.push_back(
        Compiled("random-" + std::to_string(seed), testing_support::RandomSource(seed)));
  }
  ExpectSameVerdicts(cases);
}

TEST(GlosahelpModelTest, RefusesEveryDamagedFileAtTheReadersOffset) {
  std::vector<Case> cases;
  for (const testing_support::Damage& damage : testing_support::Damages()) {
    cases.push_back({damage.What, damage.Bytes, ""});
  }
  ExpectSameVerdicts(cases);
}

TEST(GlosahelpModelTest, AgreesOnEveryFileOfTheFuzzCorpus) {
  std::vector<Case> cases;
  for (const auto& entry : std::filesystem::directory_iterator(GLOSAHELP_FUZZ_CORPUS)) {
    const std::string bytes = FileContents(entry.path());
    const std::size_t separator = bytes.find(UnitSeparator);
    Case help{entry.path().filename().string(), bytes.substr(0, separator), ""};
    if (separator != std::string::npos) help.Unit = bytes.substr(separator + UnitSeparator.size());
    cases.push_back(help);
  }
  ASSERT_FALSE(cases.empty());
  ExpectSameVerdicts(cases);
}

// A few bytes of the example changed, mostly where the numbers are: the
// header, the counts at the start of records, the index.
TEST(GlosahelpModelTest, AgreesOnMutatedFiles) {
  const Case example = Compiled("tinyed", testing_support::ExampleSource());
  std::mt19937 random(19);
  std::vector<Case> cases;
  for (int mutation = 0; mutation < Mutations; ++mutation) {
    Case mutated{"mutated-" + std::to_string(mutation), example.HelpFile,
                 mutation % 3 == 0 ? example.Unit : ""};
    const std::size_t size = mutated.HelpFile.size();
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int change = 0; change < changes; ++change) {
      const std::size_t region = random() % 3;
      const std::size_t at = region == 0   ? random() % 24
                             : region == 1 ? size - 1 - random() % 200
                                           : random() % size;
      mutated.HelpFile[at] = static_cast<char>(random() % 256);
    }
    if (mutation % 10 == 0) mutated.HelpFile.resize(random() % size);
    cases.push_back(mutated);
  }
  ExpectSameVerdicts(cases);
}

// The lines of every topic as glosaview's browser lays them out.
json ExpectedLayout(const HelpFile& file, int width) {
  json topics = json::array();
  for (const Topic& topic : file.Topics) {
    const TopicLayout layout = LayOutTopic(topic, width);
    json lines = json::array();
    for (const LayoutLine& line : layout.Lines) {
      std::string bytes;
      for (const LayoutCell& cell : line.Cells) bytes += static_cast<char>(cell.Byte);
      lines.push_back(
          {{"start", line.Start}, {"cut", line.Cut}, {"text", glosa::Cp850ToUtf8(bytes)}});
    }
    json pieces = json::array();
    for (const std::vector<ReferencePiece>& reference : layout.References) {
      json shown = json::array();
      for (const ReferencePiece& piece : reference) {
        shown.push_back({piece.Line, piece.Column, piece.Length});
      }
      pieces.push_back(shown);
    }
    topics.push_back({{"lines", lines}, {"pieces", pieces}});
  }
  return topics;
}

TEST(GlosahelpModelTest, LaysTopicsOutAsTheBrowserDoes) {
  std::vector<Case> cases = KnownSources();
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    cases.push_back(
        Compiled("random-" + std::to_string(seed), testing_support::RandomSource(seed)));
  }
  TemporaryDirectory folder;
  const std::vector<std::string> files = WriteCorpus(folder, cases);
  for (int width : {1, 9, 40, 76}) {
    SCOPED_TRACE("width " + std::to_string(width));
    std::vector<std::string> arguments = {"--layout", std::to_string(width), "--corpus"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const PascalRun run = RunPascal(GLOSAHELP_DUMP_CHECKED, arguments);
    ASSERT_EQ(run.Lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
      json laidOut = json::array();
      for (const json& topic : run.Lines[i].at("topics")) {
        laidOut.push_back({{"lines", topic.at("lines")}, {"pieces", topic.at("pieces")}});
      }
      ASSERT_EQ(laidOut, ExpectedLayout(ParseHelpFile("CASE.HLP", cases[i].HelpFile), width))
          << cases[i].Name;
    }
  }
}

// A file is refused before it is read when it is larger than glosaview
// reads.
TEST(GlosahelpModelTest, ReadsFilesAsLargeAsGlosaviewReads) {
  const PascalRun run = RunPascal(GLOSAHELP_DUMP, {"--limits"});
  ASSERT_EQ(run.Lines.size(), 1u);
  EXPECT_EQ(run.Lines[0].at("helpFile"), MaxFileSize);
}

// Beside the help file as glosaview finds it: the same base name, .pas or
// .PAS as GLOSA names it, without regard to the case of the letters.
TEST(GlosahelpModelTest, FindsTheUnitBesideTheHelpFile) {
  const Case demo = Compiled("demo", testing_support::DemoSource);
  TemporaryDirectory folder;
  std::filesystem::create_directory(folder.Path() / "Help");
  folder.Write("Help/demo.hlp", demo.HelpFile);
  folder.Write("Help/Demo.Pas", demo.Unit);
  folder.Write("bare.hlp", demo.HelpFile);
  folder.Write("odd.hlp", demo.HelpFile);
  folder.Write("odd.pas", "program odd;\r\n");
  folder.Write("gap.hlp", demo.HelpFile);
  folder.Write("gap.pas", "unit gap;\r\ninterface\r\n");
  const PascalRun run = RunPascal(
      GLOSAHELP_DUMP, {folder.At("HELP\\DEMO.HLP"), folder.At("bare.hlp"), folder.At("odd.hlp"),
                       folder.At("none.hlp"), folder.At("gap.hlp")});
  ASSERT_EQ(run.Lines.size(), 5u);
  EXPECT_EQ(run.Lines[0].at("topics").at(1).at("title"), "Index");
  EXPECT_EQ(run.Lines[0].at("names").at(0), json({"Contents", 11, 11}));
  EXPECT_EQ(run.Lines[0].at("warning"), "");
  EXPECT_EQ(run.Lines[1].at("topics").at(1).at("title"), "Contexte 10");
  EXPECT_EQ(run.Lines[1].at("warning"), "");
  EXPECT_EQ(run.Lines[2].at("topics").at(1).at("title"), "Contexte 10");
  EXPECT_EQ(run.Lines[2].at("warning"),
            folder.At("odd.pas") +
                ": ligne 1: pas une unité écrite par GLOSA («unit NOM;» attendu); les contextes "
                "sont montrés par leur numéro");
  EXPECT_EQ(run.Lines[3],
            json({{"error", folder.At("none.hlp") + ": fichier introuvable"}, {"offset", -1}}));
  EXPECT_EQ(run.Lines[4].at("warning"),
            folder.At("gap.pas") +
                ": ligne 2: pas une unité écrite par GLOSA (une ligne vide attendue); les "
                "contextes sont montrés par leur numéro");
}

}  // namespace
}  // namespace glosaview
