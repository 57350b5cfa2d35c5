// Every mode on a file of a hundred thousand empty topic records, counted
// on the program's heap: none may take more than a few times the file's
// bytes, however many records they count. A site has a page for each
// record, as many as it allows: those take what their names take.

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "glosaview/browser/browser.h"
#include "glosaview/check/help_checker.h"
#include "glosaview/decompile/source_writer.h"
#include "glosaview/dump/dump_writer.h"
#include "glosaview/export/export_site.h"
#include "glosaview/export/site_pages.h"
#include "glosaview/json/json_writer.h"
#include "glosaview/reader/help_file_reader.h"
#include "testing/test_heap.h"

namespace glosaview {
namespace {

constexpr int Records = 100000;
constexpr std::size_t Factor = 4;
// A small part of the 64 MB that every mode may take besides.
constexpr std::size_t SiteAllowance = 4 * 1024 * 1024;

std::string EmptyRecords(int records = Records) {
  std::string bytes = "ZKQW";
  const int size = 12 + 6 * records + 4;
  const int32_t fields[] = {size - 8, size - 4};
  for (int32_t field : fields) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(field >> shift);
  }
  for (int record = 0; record < records; ++record) bytes += std::string("\x10\x27\0\0\0\0", 6);
  return bytes + std::string("\x11\x27\0\0", 4);
}

// Output that goes nowhere, so that only the modes' own memory counts.
class Nowhere final : public std::streambuf, public SiteSink {
 public:
  void Append(std::string_view) override {}

 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

template <typename Mode>
std::size_t PeakOf(Mode mode) {
  const testing_support::AllocationProbe probe;
  mode();
  return probe.PeakBytes();
}

TEST(MemoryBoundTest, EveryModeTakesAFewTimesTheFilesBytes) {
  const std::string bytes = EmptyRecords();
  const std::size_t bound = Factor * bytes.size();
  EXPECT_LT(PeakOf([&] { ParseHelpFile("EMPTY.HLP", bytes); }), bound);
  const HelpFile file = ParseHelpFile("EMPTY.HLP", bytes);
  ASSERT_EQ(file.Topics.size(), static_cast<std::size_t>(Records));
  Nowhere nowhere;
  std::ostream out(&nowhere);
  EXPECT_LT(PeakOf([&] { WriteDump(file, out); }), bound);
  EXPECT_LT(PeakOf([&] { WriteJson(file, out); }), bound);
  EXPECT_LT(PeakOf([&] { CheckHelpFile(file, out, &out); }), bound);
  EXPECT_LT(PeakOf([&] { DecompileHelpFile(file, out, out); }), bound);
  std::ostringstream refusal;
  EXPECT_LT(PeakOf([&] { EXPECT_EQ(ExportHtml(file, "/nonexistent/site", {}, refusal), 1); }),
            bound);
  EXPECT_NE(refusal.str().find("le site aurait 100001 pages"), std::string::npos);
  const HelpFile most = ParseHelpFile("MOST.HLP", EmptyRecords(DefaultMaxPages - 1));
  EXPECT_LT(PeakOf([&] {
              const HelpSite site(most);
              for (std::size_t each = 0; each < site.Count(); ++each) site.Write(each, nowhere);
            }),
            SiteAllowance);
  EXPECT_LT(
      PeakOf([&] {
        Browser browser(file, 0, {80, 24});
        for (const Key& key : {CharacterKey(U'/'), CharacterKey(U'x'), NamedKey(KeyName::Enter),
                               CharacterKey(U'i'), NamedKey(KeyName::End)}) {
          browser.Handle(key);
          browser.Draw();
        }
      }),
      bound);
}

}  // namespace
}  // namespace glosaview
