// How the library reads the window settings of a program built against
// another 1.x header: a later release's fields are read as far as the
// program's size covers them, and never a byte past it. An earlier and
// shorter structure is simulated by the release sizes of a library whose
// first release ended before the language.

#include "glosahelp/caller_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace glosahelp {
namespace {

constexpr std::size_t WithoutLanguage = offsetof(glosa_help_window, language);
constexpr std::array<std::size_t, 2> Releases = {WithoutLanguage, sizeof(glosa_help_window)};

// A program's window of that size, every field it has set, in bytes of
// its own on the heap, so that the sanitizers catch a read past them.
std::unique_ptr<unsigned char[]> ProgramsWindow(std::size_t size) {
  glosa_help_window window{};
  FillDefaultWindow(&window, sizeof window);
  window.column = 10;
  window.columns = 40;
  window.status_text = "F2 closes help";
  window.language = "en";
  auto bytes = std::make_unique<unsigned char[]>(size);
  std::memcpy(bytes.get(), &window, std::min(size, sizeof window));
  std::memcpy(bytes.get(), &size, sizeof size);
  return bytes;
}

TEST(CallersWindowTest, AnEarlierShorterWindowGetsTheDefaultsOfTheLaterFields) {
  const auto earlier = ProgramsWindow(WithoutLanguage);
  const std::optional<glosa_help_window> read = CallersWindow(earlier.get(), Releases);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size, sizeof(glosa_help_window));
  EXPECT_EQ(read->column, 10);
  EXPECT_EQ(read->row, 1);
  EXPECT_EQ(read->close_keys, nullptr);
  EXPECT_EQ(read->columns, 40);
  EXPECT_STREQ(read->status_text, "F2 closes help");
  EXPECT_EQ(read->language, nullptr);
}

struct SizeCase {
  const char* What;
  std::size_t Size;
  bool Read;
  bool LanguageRead;
};

TEST(CallersWindowTest, ReadsTheFieldsOfTheLatestReleaseTheSizeCovers) {
  const std::vector<SizeCase> cases = {
      {"none", 0, false, false},
      {"the size alone", sizeof(std::size_t), false, false},
      {"short of the first release", WithoutLanguage - 1, false, false},
      {"the first release", WithoutLanguage, true, false},
      {"between two releases", sizeof(glosa_help_window) - 1, true, false},
      {"this library's", sizeof(glosa_help_window), true, true},
      {"a later release's", sizeof(glosa_help_window) + 16, true, true},
  };
  for (const SizeCase& test : cases) {
    SCOPED_TRACE(test.What);
    const auto bytes = ProgramsWindow(std::max(test.Size, sizeof(std::size_t)));
    std::memcpy(bytes.get(), &test.Size, sizeof test.Size);
    const std::optional<glosa_help_window> read = CallersWindow(bytes.get(), Releases);
    ASSERT_EQ(read.has_value(), test.Read);
    if (!read) continue;
    EXPECT_EQ(read->columns, 40);
    EXPECT_EQ(read->language != nullptr, test.LanguageRead);
  }
}

TEST(CallersWindowTest, ThisLibraryRefusesAnySizeBelowItsFirstRelease) {
  for (std::size_t size : {std::size_t{0}, WithoutLanguage, sizeof(glosa_help_window) - 1}) {
    const auto bytes = ProgramsWindow(std::max(size, sizeof size));
    std::memcpy(bytes.get(), &size, sizeof size);
    EXPECT_FALSE(CallersWindow(bytes.get()).has_value()) << size;
  }
  const auto whole = ProgramsWindow(sizeof(glosa_help_window));
  ASSERT_TRUE(CallersWindow(whole.get()).has_value());
  EXPECT_STREQ(CallersWindow(whole.get())->language, "en");
}

// The default fills what the program has, and no byte more: an earlier
// program's fields, a later one's zeroed.
TEST(FillDefaultWindowTest, WritesTheProgramsSizeAndNoMore) {
  glosa_help_window earlier{};
  earlier.language = "kept";
  ASSERT_TRUE(FillDefaultWindow(&earlier, WithoutLanguage, Releases));
  EXPECT_EQ(earlier.size, WithoutLanguage);
  EXPECT_EQ(earlier.column, 2);
  EXPECT_STREQ(earlier.language, "kept");

  std::array<unsigned char, sizeof(glosa_help_window) + 16> later{};
  later.fill(0x5A);
  ASSERT_TRUE(FillDefaultWindow(later.data(), later.size()));
  std::size_t size = 0;
  std::memcpy(&size, later.data(), sizeof size);
  EXPECT_EQ(size, later.size());
  for (std::size_t at = sizeof(glosa_help_window); at < later.size(); ++at) {
    EXPECT_EQ(later[at], 0) << at;
  }

  glosa_help_window refused{};
  refused.column = 7;
  EXPECT_FALSE(FillDefaultWindow(&refused, WithoutLanguage));
  EXPECT_FALSE(FillDefaultWindow(nullptr, sizeof refused));
  EXPECT_EQ(refused.column, 7);
}

}  // namespace
}  // namespace glosahelp
