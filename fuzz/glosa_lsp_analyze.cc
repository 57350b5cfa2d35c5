// Takes its input as an editor's text (bytes that are no UTF-8 read as code
// page 850, lone CRs as line ends, as editors keep them) and stops where a
// promise of the language server breaks: what it finds before the
// compiler's first error is what glosa itself reports of the same text
// saved as UTF-8, at the same places; every request about every name and
// reference of the text is answered, and a rename that is not refused
// gives a text that compiles to the same help file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"
#include "language/source_encoding.h"
#include "lsp/analysis/source_analysis.h"
#include "lsp/server/features.h"
#include "text/code_page_850.h"

namespace {

// Names the document in each request, and is the key under which a rename's changes are looked up.
constexpr const char* Uri = "file:///fuzz/help.txt";

[[noreturn]] void Broken(const char* promise, const std::string& detail) {
  std::fprintf(stderr, "broken: %s\n%s\n", promise, detail.c_str());
  std::abort();
}

// Plain ASCII is let through by a test of its own, as it has no multi-byte character for the
// scanner to report. The cast matters where char is signed: a byte such as 0xE9 would be negative
// and pass as below 0x80.
bool IsUtf8(std::string_view bytes) {
  glosa::Utf8Scanner scanner;
  scanner.Scan(bytes);
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return !scanner.IllFormed() && (ascii || scanner.WellFormedWithMultiByte());
}

std::string EditorText(std::string_view bytes) {
  std::string text = IsUtf8(bytes) ? std::string(bytes) : glosa::Cp850ToUtf8(bytes);
  // Only a CR without an LF after it is replaced, so "a\rb\r\n" becomes "a\nb\r\n". One byte takes
  // the place of one byte, and the length stays the same.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) text[i] = '\n';
  }
  return text;
}

// The help file's bytes, and each report as "id line text", the form Findings gives the server's
// side so that the two lists can be compared directly.
struct Compiled {
  std::string Help;
  std::vector<std::string> Reports;
};

// Each call has a host of its own, so no run sees the output of another. Output that is not JSON
// makes parse throw, which nothing here catches, and so stops the fuzzer.
Compiled Glosa(const std::string& text) {
  glosa::MemoryHost host;
  host.AddFile("help.txt", text);
  glosa::RunGlosa(host, {"--no-wait", "--messages=json", "help.txt"});
  Compiled compiled{host.FileContents("help.hlp"), {}};
  const nlohmann::json document = nlohmann::json::parse(host.Output());
  for (const auto& report : document["reports"]) {
    if (report["id"] == "runtime-error") continue;
    compiled.Reports.push_back(report["id"].get<std::string>() + " " + report["line"].dump() + " " +
                               report["text"].get<std::string>());
  }
  return compiled;
}

std::vector<std::string> Findings(const lsp::SourceModel& model) {
  std::vector<std::string> findings;
  for (const lsp::Finding& found : model.Findings) {
    if (found.AfterError || found.Id == "fixed-line-too-wide" || found.Id == "runtime-error") {
      continue;
    }
    findings.push_back(found.Id + " " +
                       (found.Place.Line == 0 && found.Id == "unit-name-not-identifier"
                            ? std::string("null")
                            : std::to_string(found.Place.Line + 1)) +
                       " " + found.Text);
  }
  return findings;
}

// Converts a place of the model into the client's units, so the same place may get another
// character number in UTF-16 than in UTF-8.
nlohmann::json At(uint32_t line, uint32_t character, const lsp::ProtocolPositions& positions) {
  const lsp::Position position = positions.ToProtocol(line, character);
  return {{"textDocument", {{"uri", Uri}}},
          {"position", {{"line", position.Line}, {"character", position.Character}}}};
}

// Most answers are dropped: those requests only have to return without a crash or an exception.
// Only the rename has its result checked, by applying its edits and compiling again.
void AskEverything(const lsp::DocumentView& view, const Compiled& before) {
  std::vector<lsp::LineSpan> places;
  for (const lsp::Reference& ref : view.Model.References) places.push_back(ref.Whole);
  for (const lsp::Definition& def : view.Model.Definitions) places.push_back(def.Place);
  lsp::PublishedDiagnostics(view);
  lsp::DocumentSymbols(view);
  lsp::FoldingRanges(view);
  lsp::SemanticTokens(view);
  for (const lsp::LineSpan& place : places) {
    const nlohmann::json params = At(place.Line, place.Start + 1, view.Positions);
    lsp::GoToDefinition(view, params);
    lsp::FindReferences(view, params);
    lsp::Hover(view, params);
    lsp::Completion(view, params);
    nlohmann::json rename = params;
    rename["newName"] = "Renamed_1";
    try {
      const nlohmann::json edit = lsp::Rename(view, rename);
      std::string text = view.Document.Text.Text();
      std::vector<nlohmann::json> changes = edit["changes"][Uri];
      // From the last place back, so that each edit finds its place in the
      // text as it was.
      const auto placeOf = [](const nlohmann::json& e) {
        // Pairs compare by line first and then by character, so (3, 2) sorts before (2, 9) in the
        // descending order used here.
        return std::pair(e["range"]["start"]["line"].get<std::size_t>(),
                         e["range"]["start"]["character"].get<std::size_t>());
      };
      std::sort(changes.begin(), changes.end(),
                [&](const nlohmann::json& a, const nlohmann::json& b) {
                  return placeOf(a) > placeOf(b);
                });
      for (auto change = changes.begin(); change != changes.end(); ++change) {
        const auto offset = [&](const nlohmann::json& p) {
          // Offsets are looked up in the document's unchanged text, not in the copy being edited.
          // They stay right for the copy because each edit made so far lies further on: replacing
          // at 40 does not move what is at 10.
          return *view.Document.Text.OffsetOf(
              {p["line"].get<std::size_t>(), p["character"].get<std::size_t>()},
              view.Positions.Units());
        };
        const std::size_t start = offset((*change)["range"]["start"]);
        text.replace(start, offset((*change)["range"]["end"]) - start,
                     (*change)["newText"].get<std::string>());
      }
      // before.Help comes from the text before the rename; only the help files are compared, not
      // the reports, whose wording may contain the new name.
      if (Glosa(text).Help != before.Help) Broken("a rename gives the same help file", text);
    } catch (const lsp::ResponseError&) {
      // Refused, with its reason.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // A rename at each place compiles the whole text again, in both encodings, so the cost grows
  // quickly with size. Returning -1 tells libFuzzer to keep the input out of its corpus.
  if (size > 20000) return -1;
  const std::string text = EditorText({reinterpret_cast<const char*>(data), size});
  const lsp::OpenDocument document{
      Uri, lsp::TextDocument(text, 1), {glosa::Language::French, "help.pas"}, std::nullopt, false};
  lsp::OpenDocument analyzed = document;
  // The model has to be filled in before Findings and the views below read it.
  analyzed.Model = lsp::AnalyzeSource(analyzed.Text, analyzed.Options);
  const Compiled compiled = Glosa(text);
  // Compares the lists whole, so a missing finding, an extra one or a different order counts as a
  // break.
  if (Findings(*analyzed.Model) != compiled.Reports) {
    std::string detail;
    for (const std::string& report : compiled.Reports) detail += "glosa:  " + report + "\n";
    for (const std::string& found : Findings(*analyzed.Model)) detail += "server: " + found + "\n";
    Broken("the server finds what glosa reports", detail);
  }
  // Columns differ between the two after a character such as é, which is one unit in UTF-16 and
  // two in UTF-8, so the requests and the rename's edits are tried in both.
  for (const lsp::PositionEncoding units :
       {lsp::PositionEncoding::Utf16, lsp::PositionEncoding::Utf8}) {
    AskEverything(lsp::DocumentView(analyzed, units, glosa::Language::French), compiled);
  }
  return 0;
}
