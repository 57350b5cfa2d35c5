#include "glosa/source/topic_header_parser.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/utf8.h"
#include "glosa/diagnostics/messages.h"
#include "glosa/helpfile/help_format.h"
#include "language/pascal_identifier.h"
#include "text/code_page_850.h"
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
    Report.FatalErrorAt(Report.AtColumn(line, keywordColumn), messages::TopicExpected);
  TopicDefList defs = ParseTopicDefinitionList(line, position);
  WarnOfIgnoredRest(line, position);
  return defs;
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
    Report.FatalErrorAt(Report.AtColumn(line, nameColumn), messages::TopicDefinitionExpected);
  }
  const SourcePlace namePlace = Report.AtColumn(line, nameColumn);
  if (!MakesConstantIdentifier(name)) WarnOfName(name, namePlace);
  SourcePlace valuePlace = namePlace;
  int64_t value = ContextCounter + 1;
  if (ConsumeToken(line, position, "=")) {
    valuePlace = Report.AtColumn(line, NextTokenColumn(line, position));
    value = ExplicitContextNumber(NextToken(line, position), valuePlace);
  }
  // The index holds no more: stop here, at the header, rather than when the
  // topic is recorded.
  if (value > MaxIndexContext) {
    // Read as a signed 32-bit number, so the cast loses nothing.
    Report.FatalErrorAt(valuePlace, messages::ContextTooLarge, static_cast<int32_t>(value));
  }
  ContextCounter = static_cast<int16_t>(value);
  return TopicDef(name, static_cast<uint16_t>(ContextCounter), namePlace);
}

// What follows the list is no part of it: blanks aside, a line that goes on
// has lost what the author meant (".topic File Menu" names File alone).
void TopicHeaderParser::WarnOfIgnoredRest(std::string_view line, std::size_t position) {
  SkipBlanks(line, position);
  std::size_t end = line.size();
  while (end > position && IsHeaderBlank(line[end - 1])) --end;
  if (end > position) {
    Report.WarningAt(Report.AtColumn(line, static_cast<int32_t>(position + 1)),
                     messages::HeaderRestIgnored, line.substr(position, end - position));
  }
}

void TopicHeaderParser::WarnOfName(std::string_view name, SourcePlace place) {
  std::string codePoints;
  for (const char c : name) {
    if (!codePoints.empty()) codePoints += ' ';
    codePoints += common::CodePointName(Cp850CodePoint(static_cast<unsigned char>(c)));
  }
  Report.WarningAt(place, messages::NameNotIdentifier, name, codePoints, name);
}

// number -> digit { digit }
int64_t TopicHeaderParser::ExplicitContextNumber(std::string_view token, SourcePlace place) {
  if (!IsNumberToken(token)) Report.FatalErrorAt(place, messages::NumberExpected);
  int64_t value = 0;
  for (char digit : token) {
    value = value * 10 + (digit - '0');
    // The number is read as a signed 32-bit one: beyond that it is no number.
    if (value > std::numeric_limits<int32_t>::max()) {
      Report.FatalErrorAt(place, messages::NumberExpected);
    }
  }
  return value;
}

}  // namespace glosa
