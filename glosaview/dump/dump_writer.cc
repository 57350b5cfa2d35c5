/*
 * Turns a parsed HelpFile into the lines of a text dump. WriteDump writes the head of the dump,
 * hands each topic to WriteTopic, which goes on to its paragraphs and references, and ends with
 * the index. The wording comes from dump_texts, so the code here settles order and numbering. No
 * state outlives a call: the file and the stream are passed down.
 */
#include "glosaview/dump/dump_writer.h"

#include <string>
#include <string_view>

#include "glosa/helpfile/help_format.h"
#include "glosaview/dump/dump_texts.h"
#include "glosaview/reader/shown_text.h"

namespace glosaview {

namespace {

// The file by its name alone, whatever folder it lies in: git's textconv
// reads the old side of a diff from a temporary folder.
std::string_view BaseName(std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept:
  // "DEMO.HLP" stays as it is and "/tmp/a/DEMO.HLP" becomes "DEMO.HLP".
  return path.substr(path.rfind('/') + 1);
}

// "contexte 3 (Intro)", or the number alone without names.
std::string ContextLabel(const HelpFile& file, uint16_t context) {
  std::string label = dump_texts::Context(context);
  const std::string names = ShownNames(file, context);
  if (!names.empty()) label += " (" + names + ")";
  return label;
}

std::string ContextsLabel(const HelpFile& file, const Topic& topic) {
  if (topic.Contexts.empty()) return dump_texts::NoContext();
  std::string label;
  for (uint16_t context : topic.Contexts) {
    label += label.empty() ? "" : ", ";
    label += ContextLabel(file, context);
  }
  return label;
}

std::string TargetLabel(const HelpFile& file, uint16_t target) {
  // Tested before the lookups, since this value marks a missing target and is no context to look
  // up.
  if (target == UnresolvedContext) return dump_texts::UnresolvedTarget();
  std::string label = ContextLabel(file, target);
  if (!TopicOfContext(file, target)) label += dump_texts::WithoutTopic();
  return label;
}

// Each CR of the text ends a shown line.
void WriteParagraph(const Paragraph& paragraph, int number, std::ostream& out) {
  out << dump_texts::ParagraphLine(number, paragraph.Wraps, paragraph.Text.size()) << "\n";
  std::string_view text = paragraph.Text;
  while (!text.empty()) {
    const std::size_t end = text.find(glosa::TextLineEnd);
    const std::string shown = ShownText(text.substr(0, end));
    out << "    |" << (shown.empty() ? "" : " ") << shown << "\n";
    // The last piece may have no CR; npos + 1 would be 0, and the loop would never end. A CR at
    // the very end leaves nothing over, so "y\r" gives one line and not two.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

void WriteReferences(const HelpFile& file, const Topic& topic, std::ostream& out) {
  // Reference offsets count from 1 through the text of the whole topic, not of one paragraph. An
  // offset of 7 with length 7 takes the bytes at 6 to 12; one that starts beyond the text makes
  // substr throw.
  const std::string text = TopicText(topic);
  int number = 0;
  for (const Reference& reference : topic.References) {
    out << dump_texts::ReferenceLine(
               ++number, TargetLabel(file, reference.Target), reference.Offset,
               int{reference.Length},
               ShownText(std::string_view(text).substr(reference.Offset - 1, reference.Length)))
        << "\n";
  }
}

void WriteTopic(const HelpFile& file, const Topic& topic, int number, std::ostream& out) {
  out << "\n" << dump_texts::TopicStart(number, topic.Offset) << ContextsLabel(file, topic) << "\n";
  int paragraph = 0;
  for (const Paragraph& each : topic.Paragraphs) WriteParagraph(each, ++paragraph, out);
  WriteReferences(file, topic, out);
}

// Every entry, and after them the unit's names that lie beyond the index.
void WriteIndex(const HelpFile& file, std::ostream& out) {
  out << "\n" << dump_texts::IndexLine(file.IndexOffset, file.Index.size()) << "\n";
  for (std::size_t context = 0; context < file.Index.size(); ++context) {
    const auto number = static_cast<uint16_t>(context);
    out << "  " << ContextLabel(file, number) << ": ";
    // The optional is tested, not its value, as topic 0 is the first one. Adding 1 gives the
    // number that WriteDump printed for the topic.
    if (const std::optional<std::size_t> topic = TopicOfContext(file, number)) {
      out << dump_texts::EntryTopic(*topic + 1, file.Index[context]) << "\n";
    } else {
      out << dump_texts::EntryWithoutTopic() << "\n";
    }
  }
  if (!file.Names) return;
  for (const UnitConstant& constant : file.Names->Constants()) {
    // Names within the index already stand beside their entries, through ContextLabel; with four
    // entries, 3 is skipped here and 90 is written.
    if (constant.Value >= file.Index.size()) {
      out << "  " << dump_texts::Context(constant.Value) << " (" << ShownText(constant.Name)
          << "): " << dump_texts::OutsideIndex() << "\n";
    }
  }
}

}  // namespace

void WriteDump(const HelpFile& file, std::ostream& out) {
  out << dump_texts::FileLine(BaseName(file.FileName), file.FileSize) << "\n"
      << dump_texts::HeaderLine(file.FileSize - 8, file.IndexOffset) << "\n";
  if (file.Names) {
    out << dump_texts::NamesLine(file.Names->FileName(), ShownText(file.Names->UnitName()),
                                 file.Names->Constants().size())
        << "\n";
  } else {
    out << dump_texts::NoNamesLine() << "\n";
  }
  int number = 0;
  for (const Topic& topic : file.Topics) WriteTopic(file, topic, ++number, out);
  WriteIndex(file, out);
}

}  // namespace glosaview
