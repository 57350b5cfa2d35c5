#include "glosaview/reader/compiled_help_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "glosa/driver/run.h"
#include "glosa/helpfile/compiled_topic.h"
#include "glosa/helpfile/help_container.h"
#include "language/file_name.h"

namespace glosaview::testing_support {

CompiledHelp CompileWithGlosa(std::string_view source, std::string_view base) {
  glosa::MemoryHost host;
  const std::string name(base);
  host.AddFile(name + ".TXT", source);
  CompiledHelp compiled;
  compiled.ExitCode = glosa::RunGlosa(host, {"--no-wait", name});
  compiled.HelpFile = host.FileContents(name + ".HLP");
  compiled.Unit = host.FileContents(name + ".PAS");
  compiled.Console = host.Output();
  return compiled;
}

std::string ExampleSource() {
  std::ifstream file(std::string(GLOSA_EXAMPLES_DIR) + "/tinyed.txt", std::ios::binary);
  EXPECT_TRUE(file) << "the bundled example is missing";
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void AddCompiled(glosa::MemoryHost& host, const CompiledHelp& compiled, std::string_view base,
                 bool withUnit) {
  host.AddFile(glosa::DefaultExtension(base, glosa::HelpFileExtension, false), compiled.HelpFile);
  if (withUnit)
    host.AddFile(glosa::DefaultExtension(base, glosa::UnitExtension, false), compiled.Unit);
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes += static_cast<char>(value);
  return bytes;
}

namespace {

void AppendUint16(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

std::string RecordOf(const Topic& topic) {
  std::string record;
  AppendUint16(record, glosa::CompiledTopicTypeId);
  AppendUint16(record, static_cast<int>(topic.Paragraphs.size()));
  for (const Paragraph& paragraph : topic.Paragraphs) {
    AppendUint16(record, static_cast<int>(paragraph.Text.size()));
    record += static_cast<char>(paragraph.Wraps ? 1 : 0);
    record += paragraph.Text;
  }
  AppendUint16(record, static_cast<int>(topic.References.size()));
  for (const Reference& reference : topic.References) {
    AppendUint16(record, reference.Target);
    AppendUint16(record, reference.Offset);
    record += static_cast<char>(reference.Length);
  }
  return record;
}

}  // namespace

TopicRecords RecordsOf(const std::vector<Topic>& topics) {
  std::vector<std::string> records;
  bool placed = true;
  std::size_t end = glosa::HelpHeaderSize;
  for (const Topic& topic : topics) {
    records.push_back(RecordOf(topic));
    placed = placed && topic.Offset >= 0 && static_cast<std::size_t>(topic.Offset) >= end;
    end = (placed ? static_cast<std::size_t>(topic.Offset) : end) + records.back().size();
  }
  std::string bytes(glosa::HelpHeaderSize, '\0');
  std::vector<int32_t> offsets;
  std::vector<TopicContext> contexts;
  for (std::size_t topic = 0; topic < topics.size(); ++topic) {
    if (placed) bytes.resize(static_cast<std::size_t>(topics[topic].Offset), '\0');
    offsets.push_back(static_cast<int32_t>(bytes.size()));
    bytes += records[topic];
    for (uint16_t context : topics[topic].Contexts) {
      contexts.push_back({static_cast<uint32_t>(topic), context});
    }
  }
  const auto size = static_cast<int32_t>(bytes.size());
  return TopicRecords(std::move(bytes), size, std::move(offsets), contexts);
}

std::vector<Topic> AllTopics(const HelpFile& file) {
  return std::vector<Topic>(file.Topics.begin(), file.Topics.end());
}

void SetTopics(HelpFile& file, const std::vector<Topic>& topics) {
  file.Topics = RecordsOf(topics);
  std::fill(file.Index.begin(), file.Index.end(), NoTopic);
  for (std::size_t topic = 0; topic < topics.size(); ++topic) {
    for (uint16_t context : topics[topic].Contexts) {
      if (context >= file.Index.size()) file.Index.resize(context + 1u, NoTopic);
      file.Index[context] = file.Topics.OffsetOf(topic);
    }
  }
}

}  // namespace glosaview::testing_support
