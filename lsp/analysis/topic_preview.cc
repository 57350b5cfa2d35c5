/*
 * Recompiles the lines below a topic's header in memory and lays them out again at a given width.
 * TopicPreview cuts that span from the document and CollectTopic runs the compiler's paragraph
 * collector over it. ViewedTopic turns the result into the viewer's model, whose layout becomes
 * UTF-8 lines. An error that ends the compile shortens the preview instead of failing it.
 */
#include "lsp/analysis/topic_preview.h"

#include "common/utf8.h"
#include "glosa/diagnostics/diagnostics.h"
#include "glosa/helpfile/compiled_topic.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "glosa/source/line_reader.h"
#include "glosa/source/paragraph_collector.h"
#include "glosa/source/parsed_ref.h"
#include "glosaview/browser/topic_layout.h"
#include "lsp/analysis/text_stream.h"

namespace lsp {

namespace {

// The topic's paragraphs as the viewer's model holds them; their references
// show no differently wherever they lead.
glosaview::Topic ViewedTopic(const glosa::CompiledTopic& compiled, const glosa::TopicRefs& refs) {
  glosaview::Topic topic;
  for (std::size_t i = 0; i < compiled.ParagraphCount(); ++i) {
    const glosa::TopicParagraph paragraph = compiled.Paragraph(i);
    // The text is copied into a string because the topic outlives the compiled one, which is local
    // to CollectTopic.
    topic.Paragraphs.push_back({paragraph.Wrap != 0, std::string(paragraph.Text)});
  }
  for (const glosa::ParsedRef& ref : refs) {
    topic.References.push_back({0, ref.Offset, ref.Length});
  }
  return topic;
}

// The paragraphs of the text after a header, as the compiler collects them.
glosaview::Topic CollectTopic(std::string_view text) {
  glosa::MemoryHost host;
  const std::string name;
  glosa::Diagnostics report(host, name);
  report.ChooseLayout(glosa::MessageLayout::Gnu);
  glosa::LineReader lines(report);
  report.FollowLineCount(lines.LineCount());
  glosa::ParagraphCollector paragraphs(lines, report);
  TextStream source(text);
  // Declared outside the try, so that the paragraphs and references gathered before a termination
  // are still there to return.
  glosa::CompiledTopic compiled;
  glosa::TopicRefs refs;
  try {
    while (paragraphs.CollectParagraph(source, refs, compiled)) continue;
  } catch (const glosa::RunTermination&) {
    // What the compile took of a topic that ends in an error.
  }
  return ViewedTopic(compiled, refs);
}

}  // namespace

std::vector<std::string> TopicPreview(const TextDocument& document, const Topic& topic, int width) {
  const std::size_t first = topic.HeaderLine + 1;
  // Nothing follows the header. Returning here also keeps LineStart within its table and end -
  // start from wrapping below zero.
  if (first >= document.LineCount() || topic.LastLine < first) return {};
  const std::size_t start = document.LineStart(first);
  const std::size_t end = topic.LastLine + 1 < document.LineCount()
                              ? document.LineStart(topic.LastLine + 1)
                              : document.Text().size();
  const glosaview::TopicLayout layout = glosaview::LayOutTopic(
      CollectTopic(std::string_view(document.Text()).substr(start, end - start)), width);
  std::vector<std::string> lines;
  for (const glosaview::LayoutLine& line : layout.Lines) {
    std::string shown;
    for (const glosaview::LayoutCell& cell : line.Cells) {
      common::AppendUtf8(shown, glosaview::CellGlyph(cell.Byte));
    }
    if (line.Cut) {
      // Blanks push the mark to the last column: at width 60, a line of 50 cells gets 9 blanks and
      // the mark in column 60. The subtraction is signed, so a line already that long gets none.
      shown.append(
          static_cast<std::size_t>(std::max(0, width - 1 - static_cast<int>(line.Cells.size()))),
          ' ');
      common::AppendUtf8(shown, glosaview::CutMark);
    }
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    lines.push_back(std::move(shown));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace lsp
