// What a handle keeps of a file it held before it read the file anew.

#include "glosahelp/help_handle.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/driver/demo_files_testing.h"
#include "glosahelp/glosahelp.h"
#include "glosaview/reader/help_file_reader.h"

namespace glosahelp {
namespace {

// The new file answers; what was handed out of the old one is still there.
TEST(HelpHandleTest, AFileReadAnewKeepsWhatWasHandedOutOfTheOld) {
  const std::string& old = glosa::demo::HelpFile;
  glosa_help* help =
      glosa_help_open_memory(old.data(), old.size(), glosa::demo::SymbolUnit.c_str(), nullptr, 0);
  ASSERT_NE(help, nullptr);
  const char* title = glosa_help_topic_title(help, 1);
  const char* name = glosa_help_name(help, 0, nullptr);
  const char* text = nullptr;
  size_t size = 0;
  ASSERT_EQ(glosa_help_paragraph(help, 1, 0, &text, &size, nullptr), 0);

  Adopt(*help, glosaview::ParseHelpFile("DEMO.HLP", glosa::demo::EmptyHelpFile));

  EXPECT_EQ(std::string(title), "Index");
  EXPECT_EQ(std::string(name), "Contents");
  EXPECT_EQ(std::string(text, size), "Back to Intro. ");
  EXPECT_EQ(glosa_help_topic_count(help), 1);
  EXPECT_EQ(glosa_help_name_count(help), 0);
  EXPECT_EQ(glosa_help_topic_title(help, 1), nullptr);
  glosa_help_close(help);
}

}  // namespace
}  // namespace glosahelp
