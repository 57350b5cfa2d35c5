#include "glosa/source/paragraph_collector.h"

#include <algorithm>
#include <cstring>

#include "glosa/diagnostics/messages.h"
#include "glosa/helpfile/compiled_topic.h"
#include "glosa/streams/range_check.h"

namespace glosa {

namespace {

constexpr char NonBreakingSpace = '\xFF';
constexpr uint8_t WrappingSeparator = ' ';
constexpr uint8_t FixedSeparator = '\r';

bool StartsWithSpace(std::string_view line) {
  return !line.empty() && line.front() == ' ';
}

}  // namespace

// end -> emptyline | '.' { byte } | end of source
//      | in a wrapping paragraph, an indented line
//      | in a fixed paragraph, a textline
bool IsEndOfParagraph(std::string_view line, ParagraphMode mode) {
  if (line.empty() || line.front() == '.' || line == EndOfSourceLine) return true;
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

void ProtectBlanks(std::string& line, std::size_t start, std::size_t count) {
  const auto first = line.begin() + static_cast<std::ptrdiff_t>(start);
  std::replace(first, first + static_cast<std::ptrdiff_t>(count), ' ', NonBreakingSpace);
}

// paragraph -> { emptyline } ( wrapping | fixed )    (each up to an end)
// wrapping  -> textline { textline }    textline: begins with no ' '
// fixed     -> indented { indented }    indented: begins with ' '
std::unique_ptr<TopicParagraph> ParagraphCollector::CollectParagraph(Stream& source,
                                                                     TopicRefs& refs,
                                                                     uint16_t& textOffset) {
  BufferLength = 0;
  TopicTextBefore = textOffset;
  std::string line = Lines.ReadLine(source);
  // The empty lines before a paragraph become its leading CRs; they are
  // only stored once a paragraph follows, so that empty lines before a
  // header never count against the paragraph limit.
  std::size_t emptyLines = 0;
  for (; line.empty(); line = Lines.ReadLine(source)) ++emptyLines;
  if (IsEndOfParagraph(line, ParagraphMode::Undecided)) {
    Lines.UnreadLine(line);
    return nullptr;
  }
  for (; emptyLines > 0; --emptyLines) AppendLine({}, false);

  const ParagraphMode mode = StartsWithSpace(line) ? ParagraphMode::Fixed : ParagraphMode::Wrapping;
  const bool wrapping = mode == ParagraphMode::Wrapping;
  for (; !IsEndOfParagraph(line, mode); line = Lines.ReadLine(source)) {
    ScanCrossRefs(line, refs, textOffset);
    AppendLine(line, wrapping);
  }
  Lines.UnreadLine(line);

  auto paragraph = std::make_unique<TopicParagraph>();
  paragraph->Wrap = wrapping ? 1 : 0;
  paragraph->Text.assign(ParagraphBuffer.begin(),
                         ParagraphBuffer.begin() + static_cast<std::ptrdiff_t>(BufferLength));
  textOffset = CheckedNarrow<uint16_t>(textOffset + BufferLength, "CollectParagraph");
  return paragraph;
}

// text -> { byte | '{{' | ref }    ('{{' is one literal '{')
void ParagraphCollector::ScanCrossRefs(std::string& line, TopicRefs& refs, uint16_t textOffset) {
  std::size_t scan = 0;
  std::size_t open;
  while ((open = line.find('{', scan)) != std::string::npos) {
    if (open + 1 < line.size() && line[open + 1] == '{') {
      // "{{" is one literal brace.
      line.erase(open, 1);
      scan = open + 1;
    } else {
      scan = TakeCrossRef(line, open, refs, textOffset);
    }
  }
}

// ref -> '{' shown [ ':' name ] '}'    (shown holds no ':' and no '}', name
// no '}'; without a name, the shown text names the topic)
std::size_t ParagraphCollector::TakeCrossRef(std::string& line, std::size_t open, TopicRefs& refs,
                                             uint16_t textOffset) {
  std::size_t close = line.find('}', open + 1);
  if (close == std::string::npos) Report.FatalError(messages::UnfinishedReference);
  const std::size_t displayStart = open + 1;
  const std::size_t colon = line.find(':', displayStart);
  std::string name;
  if (colon < close) {
    name = line.substr(colon + 1, close - colon - 1);
    line.erase(colon, close - colon);
    close = colon;
  } else {
    name = line.substr(displayStart, close - displayStart);
  }
  const std::size_t displayLength = close - displayStart;
  // The brace's 1-based position is where the display text will stand.
  AddParsedRef(refs, name, textOffset + BufferLength + displayStart, displayLength);
  ProtectBlanks(line, displayStart, displayLength);
  line.erase(close, 1);
  line.erase(open, 1);
  return open + displayLength;
}

void ParagraphCollector::AppendLine(std::string_view line, bool wrapping) {
  const std::size_t newLength = BufferLength + line.size() + 1;
  if (newLength > MaxParagraphText) Report.FatalError(messages::ParagraphTooLong);
  if (TopicTextBefore + newLength > MaxTopicText) Report.FatalError(messages::TopicTextTooLong);
  if (newLength > ParagraphBuffer.size()) {
    ParagraphBuffer.resize(
        std::min(std::max(newLength, 2 * ParagraphBuffer.size()), MaxParagraphText));
  }
  if (!line.empty()) std::memcpy(ParagraphBuffer.data() + BufferLength, line.data(), line.size());
  ParagraphBuffer[newLength - 1] = wrapping ? WrappingSeparator : FixedSeparator;
  BufferLength = newLength;
}

void ParagraphCollector::AddParsedRef(TopicRefs& refs, std::string_view name, std::size_t offset,
                                      std::size_t length) {
  if (refs.size() >= static_cast<std::size_t>(MaxTopicRefs)) {
    Report.FatalError(messages::TooManyReferences);
  }
  // Its text is part of the topic's: past the limit, so is the topic.
  if (offset > MaxTopicText) Report.FatalError(messages::TopicTextTooLong);
  ParsedRef ref;
  ref.Name = NewHeapString(name);
  ref.Offset = CheckedNarrow<uint16_t>(offset, "AddParsedRef");
  ref.Length = CheckedNarrow<uint8_t>(length, "AddParsedRef");
  ref.Line = Lines.LineCount();
  refs.push_back(std::move(ref));
}

}  // namespace glosa
