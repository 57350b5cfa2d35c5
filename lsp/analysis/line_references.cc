/*
 * Finds the cross references in one line of text by running the compiler's own ParagraphCollector
 * on it, then turns its columns into 0-based ranges. The collector needs a reporting chain, so one
 * is built on a memory host for each scan. A listener on that chain keeps the column of the error
 * that ends the scan.
 */
#include "lsp/analysis/line_references.h"

#include "common/utf8.h"
#include "glosa/diagnostics/diagnostics.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "glosa/source/line_reader.h"
#include "glosa/source/paragraph_collector.h"
#include "glosa/source/parsed_ref.h"
#include "text/code_page_850.h"

namespace lsp {

namespace {

// Keeps the place of the report that stops the scan.
class ScanListener : public glosa::ReportListener {
 public:
  void Take(const glosa::MessageKind&, glosa::SourcePlace place, std::string_view) override {
    Column = place.Column;
  }
  int32_t Column = 0;
};

}  // namespace

// Gives one byte for each character, so indexes into the result count characters; an ill-formed
// byte becomes one '?'.
std::string Cp850Characters(std::string_view utf8) {
  std::string cp850;
  while (!utf8.empty()) {
    const common::Utf8Character character = common::DecodeUtf8(utf8);
    const std::optional<char> byte =
        character.Length == 0 ? std::nullopt : glosa::Cp850FromCodePoint(character.CodePoint);
    cp850 += byte.value_or('?');
    // An ill-formed sequence has length 0; stepping over one byte keeps the loop moving.
    utf8.remove_prefix(character.Length == 0 ? 1 : character.Length);
  }
  return cp850;
}

LineReferences ScanLineReferences(std::string_view text) {
  glosa::MemoryHost host;
  const std::string name;
  glosa::Diagnostics report(host, name);
  ScanListener listener;
  report.ListenWith(listener);
  glosa::LineReader lines(report);
  report.FollowLineCount(lines.LineCount());
  glosa::ParagraphCollector collector(lines, report);
  glosa::TopicRefs refs;
  LineReferences found;
  try {
    collector.ScanCrossRefs(text, refs, 0);
  } catch (const glosa::RunTermination&) {
    // Columns are 1-based, and 0 means no place was reported. References collected before the stop
    // are still returned.
    if (listener.Column > 0) found.Unclosed = static_cast<uint32_t>(listener.Column - 1);
  }
  for (const glosa::ParsedRef& ref : refs) {
    const auto brace = static_cast<uint32_t>(ref.Column - 1);
    const uint32_t shownEnd = brace + 1 + ref.Length;
    // With the brace at 2, a shown length of 2 and a name of 5 characters, shownEnd is 5. If a ':'
    // stands there, the target is 6 to 11 and the reference ends at 12.
    const bool named = shownEnd < text.size() && text[shownEnd] == ':';
    const uint32_t targetStart = named ? shownEnd + 1 : brace + 1;
    const uint32_t targetEnd = targetStart + static_cast<uint32_t>(refs.NameOf(ref).size());
    found.References.push_back({brace, targetEnd + 1, targetStart, targetEnd});
  }
  return found;
}

}  // namespace lsp
