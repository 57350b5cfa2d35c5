#ifndef GLOSA_SOURCE_TOPIC_HEADER_PARSER_H
#define GLOSA_SOURCE_TOPIC_HEADER_PARSER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/source/topic_def.h"
#include "language/context_numbering.h"
#include "language/header_tokens.h"

namespace glosa {

// Parses ".topic" lines. Holds the run's automatic context numbering.
class TopicHeaderParser {
 public:
  explicit TopicHeaderParser(Diagnostics& diagnostics) : Report(diagnostics) {}

  // The header's names, newest first; empty when the line's first token is
  // not ".". Errors end the run; what the unit or the line would lose is
  // warned of, in the order of the line.
  TopicDefList ParseTopicHeader(std::string_view line);

  TopicDef ParseTopicDefinition(std::string_view line, std::size_t& position);
  TopicDefList ParseTopicDefinitionList(std::string_view line, std::size_t& position);

  // The last context number given out; never above what the index holds.
  int16_t ContextCounter = FirstAutomaticContext - 1;

 private:
  // The value of the number token after "=", which begins at place.
  int64_t ExplicitContextNumber(std::string_view token, SourcePlace place);
  void WarnOfIgnoredRest(std::string_view line, std::size_t position);
  // A name whose constant a Pascal compiler refuses.
  void WarnOfName(std::string_view name, SourcePlace place);

  Diagnostics& Report;
};

}  // namespace glosa

#endif
