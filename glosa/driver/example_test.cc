// The bundled example as its readers see it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glosa/driver/demo_files_testing.h"
#include "glosa/driver/run.h"
#include "glosa/helpfile/compiled_topic.h"
#include "glosa/helpfile/help_container.h"
#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"
#include "glosa/streams/little_endian.h"

namespace glosa {
namespace {

// The lines of every fixed paragraph of a help file, as a viewer shows them.
std::vector<std::vector<std::string>> FixedParagraphs(MemoryHost& host, const std::string& name) {
  StreamRegistry registry;
  RegisterHelpTypes(registry);
  BufferedFileStream help(host, name, ReadMode, 1024);
  help.Seek(8);
  const auto indexPosition = ReadLittleEndian<int32_t>(help);
  std::vector<std::vector<std::string>> paragraphs;
  help.Seek(HelpHeaderSize);
  while (help.GetPosition() < indexPosition) {
    const auto object = help.GetObject(registry);
    const auto* topic = dynamic_cast<const CompiledTopic*>(object.get());
    if (topic == nullptr) break;
    for (std::size_t i = 0; i < topic->ParagraphCount(); ++i) {
      const TopicParagraph paragraph = topic->Paragraph(i);
      if (paragraph.Wrap) continue;
      std::vector<std::string>& lines = paragraphs.emplace_back();
      std::string line;
      for (char byte : paragraph.Text) {
        if (byte == '\r') {
          lines.push_back(line);
          line.clear();
        } else {
          line += byte == '\xFF' ? ' ' : byte;
        }
      }
    }
  }
  return paragraphs;
}

// Where a line's second column begins: after the first run of two blanks
// or more that follows its first word; npos for a line of one column.
std::size_t SecondColumn(const std::string& line) {
  const std::size_t text = line.find_first_not_of(' ');
  if (text == std::string::npos) return std::string::npos;
  const std::size_t gap = line.find("  ", text);
  if (gap == std::string::npos) return std::string::npos;
  return line.find_first_not_of(' ', gap);
}

// The braces of a reference are not shown: a table must be written as it
// will show, its columns in line once they are gone.
TEST(ExampleTest, ColumnsOfItsTablesLineUpAsShown) {
  MemoryHost host;
  host.AddFile("tinyed.txt", demo::ExampleSource());
  ASSERT_EQ(RunGlosa(host, {"--no-wait", "tinyed"}), 0) << host.Output();
  const auto paragraphs = FixedParagraphs(host, "tinyed.hlp");
  ASSERT_GE(paragraphs.size(), 5u);
  for (const auto& lines : paragraphs) {
    std::size_t column = std::string::npos;
    for (const std::string& line : lines) {
      const std::size_t second = SecondColumn(line);
      if (second == std::string::npos) continue;
      if (column == std::string::npos) column = second;
      EXPECT_EQ(second, column) << "'" << line << "'";
    }
  }
}

}  // namespace
}  // namespace glosa
