#include "glosa/source/topic_header_parser.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "glosa/diagnostics/messages.h"
#include "glosa/helpfile/help_format.h"
#include "text/upper_case.h"

namespace glosa {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsNumberToken(std::string_view token) {
  return !token.empty() && std::all_of(token.begin(), token.end(), IsDigit);
}

// The column where the next token begins.
int32_t NextTokenColumn(std::string_view line, std::size_t position) {
  SkipBlanks(line, position);
  return static_cast<int32_t>(position + 1);
}

// Takes the next token only when it is the expected one.
bool ConsumeToken(std::string_view line, std::size_t& position, std::string_view expected) {
  std::size_t next = position;
  if (NextToken(line, next) != expected) return false;
  position = next;
  return true;
}

}  // namespace

// header -> '.' TOPIC deflist    (TOPIC in any letter case; a line whose
// first token is not '.' is no header)
TopicDefList TopicHeaderParser::ParseTopicHeader(std::string_view line) {
  std::size_t position = 0;
  if (NextToken(line, position) != std::string_view(&HeaderStart, 1)) return {};
  const int32_t keywordColumn = NextTokenColumn(line, position);
  std::string keyword(NextToken(line, position));
  UpperCase(keyword);
  if (keyword != "TOPIC")
    Report.FatalErrorAt(Report.AtColumn(keywordColumn), messages::TopicExpected);
  return ParseTopicDefinitionList(line, position);
}

// deflist -> def { ',' def }
TopicDefList TopicHeaderParser::ParseTopicDefinitionList(std::string_view line,
                                                         std::size_t& position) {
  TopicDefList defs;
  do {
    defs.insert(defs.begin(), ParseTopicDefinition(line, position));
  } while (ConsumeToken(line, position, ","));
  return defs;
}

// def -> token [ '=' number ]    (the name is any token)
TopicDef TopicHeaderParser::ParseTopicDefinition(std::string_view line, std::size_t& position) {
  const int32_t nameColumn = NextTokenColumn(line, position);
  const std::string_view name = NextToken(line, position);
  if (name.empty()) {
    Report.FatalErrorAt(Report.AtColumn(nameColumn), messages::TopicDefinitionExpected);
  }
  int32_t valueColumn = nameColumn;
  int64_t value = ContextCounter + 1;
  if (ConsumeToken(line, position, "=")) {
    valueColumn = NextTokenColumn(line, position);
    value = ExplicitContextNumber(NextToken(line, position), valueColumn);
  }
  // The index holds no more: stop here, at the header, rather than when the
  // topic is recorded.
  if (value > MaxIndexContext) {
    // Read as a signed 32-bit number, so the cast loses nothing.
    Report.FatalErrorAt(Report.AtColumn(valueColumn), messages::ContextTooLarge,
                        static_cast<int32_t>(value));
  }
  ContextCounter = static_cast<int16_t>(value);
  return TopicDef(name, static_cast<uint16_t>(ContextCounter), nameColumn);
}

// number -> digit { digit }
int64_t TopicHeaderParser::ExplicitContextNumber(std::string_view token, int32_t column) {
  if (!IsNumberToken(token)) Report.FatalErrorAt(Report.AtColumn(column), messages::NumberExpected);
  int64_t value = 0;
  for (char digit : token) {
    value = value * 10 + (digit - '0');
    // The number is read as a signed 32-bit one: beyond that it is no number.
    if (value > std::numeric_limits<int32_t>::max()) {
      Report.FatalErrorAt(Report.AtColumn(column), messages::NumberExpected);
    }
  }
  return value;
}

}  // namespace glosa
