#ifndef GLOSA_SOURCE_TOPIC_HEADER_PARSER_H
#define GLOSA_SOURCE_TOPIC_HEADER_PARSER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/source/topic_def.h"

namespace glosa {

// Positions are 0-based indexes into the line; line.size() is its end.
void SkipBlanks(std::string_view line, std::size_t& position);
void ScanIdentifier(std::string_view line, std::size_t& position);
// The next token (empty at the end of the line), position moved past it.
std::string_view NextToken(std::string_view line, std::size_t& position);

// Parses ".topic" lines. Holds the run's automatic context numbering.
class TopicHeaderParser {
 public:
  explicit TopicHeaderParser(Diagnostics& diagnostics) : Report(diagnostics) {}

  // The header's names, newest first; empty when the line's first token is
  // not ".". Errors end the run.
  TopicDefList ParseTopicHeader(std::string_view line);

  TopicDef ParseTopicDefinition(std::string_view line, std::size_t& position);
  TopicDefList ParseTopicDefinitionList(std::string_view line, std::size_t& position);

  // The last context number given out; never above what the index holds.
  int16_t ContextCounter = 2;

 private:
  // The value of the number token after "=", which begins at column.
  int64_t ExplicitContextNumber(std::string_view token, int32_t column);

  Diagnostics& Report;
};

}  // namespace glosa

#endif
