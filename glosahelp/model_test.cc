// The model as a program reads it through the C interface (walked in C by
// testing/model_json.c) against glosaview --json on the same files: the
// bundled example, the sources of the tests and a few hundred random ones;
// every damaged file of the reader's table refused from memory and from a
// file with the reader's message; and a heap that refuses an allocation
// at any point of an opening.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "glosa/host/memory_host.h"
#include "glosahelp/glosahelp.h"
#include "glosahelp/testing/model_json.h"
#include "glosaview/cli/run.h"
#include "glosaview/decompile/random_source_testing.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/damaged_help_files_testing.h"
#include "testing/temporary_directory.h"
#include "testing/test_heap.h"

namespace glosahelp {
namespace {

using glosaview::testing_support::CompiledHelp;
using glosaview::testing_support::CompileWithGlosa;
using nlohmann::json;

constexpr int RandomSources = 300;

json ViewerJson(const CompiledHelp& compiled) {
  glosa::MemoryHost host;
  glosaview::testing_support::AddCompiled(host, compiled, "HELP", true);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(glosaview::RunViewer(host, {"--json", "HELP.HLP"}, out, err), 0) << err.str();
  return json::parse(out.str());
}

json ModelJson(const glosa_help* help) {
  char* text = model_json(help);
  EXPECT_NE(text, nullptr);
  json model = json::parse(text != nullptr ? text : "null");
  std::free(text);
  return model;
}

json LibraryJson(const CompiledHelp& compiled) {
  char error[GLOSA_HELP_ERROR_SIZE];
  glosa_help* help = glosa_help_open_memory(compiled.HelpFile.data(), compiled.HelpFile.size(),
                                            compiled.Unit.c_str(), error, sizeof error);
  EXPECT_NE(help, nullptr) << error;
  json model = ModelJson(help);
  glosa_help_close(help);
  return model;
}

// A name as a title shows it; control bytes are shown as the screen's
// symbols, which the JSON does not have.
std::optional<std::string> ExpectedTitle(const json& viewer, const json& topic) {
  for (const json& context : topic["contexts"]) {
    for (const json& constant : viewer["names"]["constants"]) {
      if (constant["context"] != context) continue;
      const std::string name = constant["name"];
      for (unsigned char byte : name) {
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;
      }
      return name;
    }
  }
  if (!topic["contexts"].empty()) return "Contexte " + topic["contexts"][0].dump();
  return "Topic sans numéro (octet " + topic["offset"].dump() + ")";
}

void ExpectSameModel(const json& viewer, const json& library) {
  ASSERT_EQ(library["topics"].size(), viewer["topics"].size());
  for (std::size_t i = 0; i < viewer["topics"].size(); ++i) {
    const json& seen = viewer["topics"][i];
    const json& read = library["topics"][i];
    EXPECT_EQ(read["contexts"], seen["contexts"]) << "topic " << i;
    EXPECT_EQ(read["paragraphs"], seen["paragraphs"]) << "topic " << i;
    EXPECT_EQ(read["references"], seen["references"]) << "topic " << i;
    if (const std::optional<std::string> title = ExpectedTitle(viewer, seen)) {
      EXPECT_EQ(read["title"], *title) << "topic " << i;
    }
  }
  json constants = json::array();
  if (!viewer["names"].is_null()) constants = viewer["names"]["constants"];
  EXPECT_EQ(library["names"], constants);
  EXPECT_TRUE(library["unitWarning"].is_null());
}

void ExpectSameModelFor(std::string_view source) {
  const CompiledHelp compiled = CompileWithGlosa(source, "HELP");
  ASSERT_EQ(compiled.ExitCode, 0) << compiled.Console;
  ExpectSameModel(ViewerJson(compiled), LibraryJson(compiled));
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

TEST(ModelTest, IsTheViewersOnTheExampleAndTheDemonstration) {
  ExpectSameModelFor(glosaview::testing_support::ExampleSource());
  ExpectSameModelFor(glosaview::testing_support::DemoSource);
}

// The sources the compiler's fuzzing starts from, each of them a test of
// one thing; those the compiler refuses give no file.
TEST(ModelTest, IsTheViewersOnTheSourcesOfTheTests) {
  int compiled = 0;
  for (const auto& entry : std::filesystem::directory_iterator(GLOSA_COMPILE_SEEDS)) {
    const CompiledHelp help = CompileWithGlosa(Contents(entry.path()), "HELP");
    if (help.ExitCode != 0) continue;
    SCOPED_TRACE(entry.path().filename().string());
    ExpectSameModel(ViewerJson(help), LibraryJson(help));
    ++compiled;
  }
  EXPECT_GE(compiled, 6);
}

TEST(ModelTest, IsTheViewersOnRandomSources) {
  for (uint32_t seed = 1; seed <= RandomSources; ++seed) {
    SCOPED_TRACE(seed);
    ExpectSameModelFor(glosaview::testing_support::RandomSource(seed));
    if (HasFailure()) return;
  }
}

// The unit beside the file is found as glosaview finds it, without regard
// to case, and one named is read instead.
TEST(ModelTest, OpensAFileWithTheUnitBesideItOrTheOneNamed) {
  const CompiledHelp compiled =
      CompileWithGlosa(glosaview::testing_support::ExampleSource(), "TINYED");
  const ::testing_support::TemporaryDirectory folder;
  folder.Write("tinyed.hlp", compiled.HelpFile);
  folder.Write("Tinyed.PAS", compiled.Unit);
  folder.Write("other.pas", "not a unit");
  const json viewer = ViewerJson(compiled);
  char error[GLOSA_HELP_ERROR_SIZE];

  glosa_help* help = glosa_help_open(folder.At("TINYED.HLP").c_str(), nullptr, error, sizeof error);
  ASSERT_NE(help, nullptr) << error;
  ExpectSameModel(viewer, ModelJson(help));
  glosa_help_close(help);

  help = glosa_help_open(folder.At("tinyed.hlp").c_str(), folder.At("other.pas").c_str(), error,
                         sizeof error);
  ASSERT_NE(help, nullptr) << error;
  EXPECT_EQ(glosa_help_name_count(help), 0);
  EXPECT_EQ(std::string(glosa_help_unit_warning(help)),
            "Attention: " + folder.At("other.pas") +
                ": ligne 1: pas une unité écrite par GLOSA («unit NOM;» attendu); les contextes "
                "sont montrés par leur numéro");
  glosa_help_close(help);

  EXPECT_EQ(glosa_help_open(folder.At("tinyed.hlp").c_str(), folder.At("none.pas").c_str(), error,
                            sizeof error),
            nullptr);
  EXPECT_EQ(std::string(error), "Erreur: " + folder.At("none.pas") + ": fichier introuvable");
}

class DamagedFileTest : public testing::TestWithParam<glosaview::testing_support::Damage> {};

TEST_P(DamagedFileTest, IsRefusedFromMemoryAndFromAFileWithTheReadersMessage) {
  const glosaview::testing_support::Damage& damage = GetParam();
  char error[GLOSA_HELP_ERROR_SIZE];
  EXPECT_EQ(glosa_help_open_memory(damage.Bytes.data(), damage.Bytes.size(), nullptr, error,
                                   sizeof error),
            nullptr);
  EXPECT_EQ(std::string(error), "Erreur: mémoire, octet " + damage.Message);

  const ::testing_support::TemporaryDirectory folder;
  folder.Write("DEMO.HLP", damage.Bytes);
  const std::string path = folder.At("DEMO.HLP");
  EXPECT_EQ(glosa_help_open(path.c_str(), nullptr, error, sizeof error), nullptr);
  EXPECT_EQ(std::string(error), "Erreur: " + path + ", octet " + damage.Message);
}

INSTANTIATE_TEST_SUITE_P(
    ReadersTable, DamagedFileTest, testing::ValuesIn(glosaview::testing_support::Damages()),
    [](const testing::TestParamInfo<glosaview::testing_support::Damage>& test) {
      return std::string(test.param.What);
    });

// Wherever the heap gives out, opening gives no help and says so, or has
// come through whole, and a title or a layout that could not be made is
// none; nothing leaks.
TEST(AllocationFailureTest, OpeningFailsWithItsMessageWhereverTheHeapGivesOut) {
  const CompiledHelp compiled =
      CompileWithGlosa(glosaview::testing_support::ExampleSource(), "TINYED");
  const json whole = LibraryJson(compiled);
  for (long nth = 1;; ++nth) {
    char error[GLOSA_HELP_ERROR_SIZE] = "";
    glosa_help* help;
    bool happened;
    {
      const ::testing_support::AllocationFailure failure(nth);
      help = glosa_help_open_memory(compiled.HelpFile.data(), compiled.HelpFile.size(),
                                    compiled.Unit.c_str(), error, sizeof error);
      if (help != nullptr) {
        glosa_help_topic_title(help, 0);
        glosa_help_layout_close(glosa_help_layout_topic(help, 0, 80));
      }
      happened = failure.Happened();
    }
    if (help == nullptr) {
      EXPECT_TRUE(happened);
      EXPECT_EQ(std::string(error), "Erreur: mémoire: mémoire insuffisante pour lire ce fichier")
          << nth;
    } else {
      // A title that could not be made is made when asked again.
      EXPECT_EQ(ModelJson(help), whole) << nth;
      glosa_help_close(help);
    }
    if (!happened) {
      // Every allocation of an opening was refused once.
      EXPECT_GT(nth, 100);
      break;
    }
  }
  EXPECT_FALSE(::testing_support::LeaksFound());
}

}  // namespace
}  // namespace glosahelp
