#include "glosa/source/paragraph_collector.h"

#include <cstring>

#include "glosa/diagnostics/messages.h"
#include "glosa/streams/range_check.h"
#include "language/header_tokens.h"
#include "text/byte_search.h"

namespace glosa {

namespace {

bool StartsWithSpace(std::string_view line) {
  return !line.empty() && line.front() == ' ';
}

}  // namespace

// end -> emptyline | '.' { byte } | end of source
//      | in a wrapping paragraph, an indented line
//      | in a fixed paragraph, a textline
bool IsEndOfParagraph(std::string_view line, ParagraphMode mode) {
  if (line.empty() || line.front() == HeaderStart || line == EndOfSourceLine) return true;
  switch (mode) {
    case ParagraphMode::Wrapping:
      return StartsWithSpace(line);
    case ParagraphMode::Fixed:
      return !StartsWithSpace(line);
    case ParagraphMode::Undecided:
      break;
  }
  return false;
}

// Eight bytes at a time, the last eight ending with the stretch even where
// they go over bytes done already, which are blanks no longer; a shorter
// stretch byte by byte, each byte chosen without a branch.
void ProtectBlanks(std::string& line, std::size_t start, std::size_t count) {
  char* bytes = line.data() + start;
  if (count < sizeof(uint64_t)) {
    for (std::size_t i = 0; i < count; ++i) {
      bytes[i] = bytes[i] == ' ' ? HardBlank : bytes[i];
    }
    return;
  }
  const auto protect = [](char* at) {
    constexpr uint64_t Ones = 0x0101010101010101u;
    constexpr uint64_t LowBits = Ones * 0x7F;
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    // The high bit of each byte that is a blank, exactly: no carry crosses
    // from one byte into the next.
    const uint64_t differs = word ^ (Ones * ' ');
    const uint64_t blanks = ~(((differs & LowBits) + LowBits) | differs | LowBits);
    // Every bit of a blank's byte set gives the hard blank.
    static_assert(static_cast<unsigned char>(HardBlank) == 0xFF);
    word |= (blanks >> 7) * 0xFF;
    std::memcpy(at, &word, sizeof word);
  };
  for (std::size_t i = 0; i + sizeof(uint64_t) < count; i += sizeof(uint64_t)) protect(bytes + i);
  protect(bytes + count - sizeof(uint64_t));
}

ParagraphCollector::ParagraphCollector(LineReader& lines, Diagnostics& diagnostics)
    : Lines(lines), Report(diagnostics) {
  // Room for the longest line and its separator, so that scanning allocates
  // nothing.
  LineText.reserve(MaxSourceLine + 1);
}

// paragraph -> { emptyline } ( wrapping | fixed )    (each up to an end)
// wrapping  -> textline { textline }    textline: begins with no ' '
// fixed     -> indented { indented }    indented: begins with ' '
bool ParagraphCollector::CollectParagraph(Stream& source, TopicRefs& refs, CompiledTopic& topic) {
  std::string_view line = Lines.ReadLine(source);
  // The empty lines before a paragraph become its leading CRs; they are
  // only stored once a paragraph follows, so that empty lines before a
  // header never count against the paragraph limit.
  std::size_t emptyLines = 0;
  for (; line.empty(); line = Lines.ReadLine(source)) ++emptyLines;
  if (IsEndOfParagraph(line, ParagraphMode::Undecided)) {
    Lines.UnreadLine(line);
    return false;
  }
  const ParagraphMode mode = StartsWithSpace(line) ? ParagraphMode::Fixed : ParagraphMode::Wrapping;
  const bool wrapping = mode == ParagraphMode::Wrapping;
  topic.StartParagraph(wrapping ? 1 : 0);
  ParagraphStart = topic.TextSize();
  for (; emptyLines > 0; --emptyLines) AppendLine(topic, {}, TextLineEnd);
  const char separator = wrapping ? WrappingLineEnd : TextLineEnd;
  for (; !IsEndOfParagraph(line, mode); line = Lines.ReadLine(source)) {
    AppendLine(topic, ScanCrossRefs(line, refs, topic.TextSize()), separator);
  }
  Lines.UnreadLine(line);
  return true;
}

// text -> { byte | '{{' | ref }    ('{{' is one literal '{')
std::string_view ParagraphCollector::ScanCrossRefs(std::string_view line, TopicRefs& refs,
                                                   std::size_t textOffset) {
  std::size_t open = FirstOf<'{'>(line);
  if (open == line.size()) return line;
  LineText.clear();
  std::size_t scan = 0;
  for (; open != std::string_view::npos; open = line.find('{', scan)) {
    LineText.append(line.substr(scan, open - scan));
    if (open + 1 < line.size() && line[open + 1] == '{') {
      // "{{" is one literal brace.
      LineText += '{';
      scan = open + 2;
    } else {
      scan = TakeCrossRef(line, open, refs, textOffset);
    }
  }
  LineText.append(line.substr(scan));
  return LineText;
}

// ref -> '{' shown [ ':' name ] '}'    (shown holds no ':' and no '}', name
// no '}'; without a name, the shown text names the topic)
std::size_t ParagraphCollector::TakeCrossRef(std::string_view line, std::size_t open,
                                             TopicRefs& refs, std::size_t textOffset) {
  const std::size_t close = line.find('}', open + 1);
  const SourcePlace place = Report.AtColumn(line, static_cast<int32_t>(open + 1));
  if (close == std::string_view::npos) Report.FatalErrorAt(place, messages::UnfinishedReference);
  const std::string_view inside = line.substr(open + 1, close - open - 1);
  const std::size_t colon = inside.find(':');
  const std::string_view name = colon == std::string_view::npos ? inside : inside.substr(colon + 1);
  const std::string_view display = inside.substr(0, colon);
  // The brace's 1-based position is where the display text will stand.
  AddParsedRef(refs, name, textOffset + LineText.size() + 1, display.size(), place);
  LineText.append(display);
  ProtectBlanks(LineText, LineText.size() - display.size(), display.size());
  return close + 1;
}

void ParagraphCollector::RefuseLine(std::size_t end) {
  const SourcePlace place = Report.AtLine();
  if (end - ParagraphStart > MaxParagraphText) {
    Report.FatalErrorAt(place, messages::ParagraphTooLong);
  }
  Report.FatalErrorAt(place, messages::TopicTextTooLong);
}

void ParagraphCollector::AddParsedRef(TopicRefs& refs, std::string_view name, std::size_t offset,
                                      std::size_t length, SourcePlace place) {
  if (refs.Count() >= static_cast<std::size_t>(MaxTopicRefs)) {
    Report.FatalErrorAt(place, messages::TooManyReferences);
  }
  // Its text is part of the topic's: past the limit, so is the topic.
  if (offset > MaxTopicText) Report.FatalErrorAt(place, messages::TopicTextTooLong);
  refs.Add(name, CheckedNarrow<uint16_t>(offset, "AddParsedRef"),
           CheckedNarrow<uint8_t>(length, "AddParsedRef"), place);
}

}  // namespace glosa
