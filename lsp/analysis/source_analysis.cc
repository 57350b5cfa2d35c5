/*
 * Runs glosa's topic compiler over a document held in memory and gathers what it finds into a
 * SourceModel. Compilation is both the compiler's observer and its report listener: paragraphs
 * collect in the Pending fields, TopicCompiled turns them into a topic with its definitions and
 * references, and reports queue up in Findings. Findings get their places only after the compile,
 * because a span is looked up among the references and definitions gathered by then. After a
 * reported error GoOnAfter moves the source and the line count together to the next header. A
 * cancel leaves the compiler as an exception, and the partial model is dropped.
 */
#include "lsp/analysis/source_analysis.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/diagnostics/messages.h"
#include "glosa/helpfile/help_container.h"
#include "glosa/helpfile/help_format.h"
#include "glosa/host/memory_host.h"
#include "glosa/source/line_reader.h"
#include "glosa/source/topic_compiler.h"
#include "glosa/source/topic_observer.h"
#include "glosa/streams/stream_registration.h"
#include "glosaview/check/check_texts.h"
#include "glosaview/check/help_checker.h"
#include "language/file_name.h"
#include "language/header_tokens.h"
#include "language/source_encoding.h"
#include "lsp/analysis/text_stream.h"
#include "text/code_page_850.h"
#include "text/upper_case.h"

namespace lsp {

namespace {

// Thrown through the compiler when a newer text makes the compile useless.
struct Cancelled {};

// What a list of topics shows of a topic's beginning.
constexpr std::size_t FirstLineWidth = 60;

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The characters of some UTF-8: its code points.
uint32_t CharactersOf(std::string_view utf8) {
  return static_cast<uint32_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char byte) { return !IsContinuationByte(byte); }));
}

// Definitions are keyed here and references by their entry's Key; both must give the same bytes,
// or one name would get two ids in NameOfKey.
std::string KeyOf(std::string_view name) {
  std::string key(name);
  glosa::UpperCase(key);
  return key;
}

// The beginning of a paragraph's text as a reader sees it, on one line.
std::string FirstShownLine(std::string_view text) {
  while (!text.empty() && text.front() == glosa::TextLineEnd) text.remove_prefix(1);
  // Cutting while the text is still one byte a character makes the width count characters and
  // keeps a UTF-8 sequence from being split. With no line end, find gives npos and the width alone
  // limits it.
  text = text.substr(0, std::min(text.find(glosa::TextLineEnd), FirstLineWidth));
  std::string shown(text);
  std::replace(shown.begin(), shown.end(), glosa::HardBlank, ' ');
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return glosa::Cp850ToUtf8(shown);
}

// The characters of one line at a time, found from the last one asked
// for: the references of a line come in order, so each line is walked
// once.
class LineCharacters {
 public:
  void Take(std::string_view line) {
    Line = line;
    Character = 0;
    Byte = 0;
  }
  // The character at index, or 0 past the end.
  char At(uint32_t index) {
    if (index < Character) Take(Line);
    for (; Character < index && Byte < Line.size(); ++Character) {
      ++Byte;
      while (Byte < Line.size() && IsContinuationByte(Line[Byte])) ++Byte;
    }
    // For a character of several bytes this is its lead byte, which can't equal an ASCII character
    // such as the ':' AddReference looks for.
    return Byte < Line.size() ? Line[Byte] : '\0';
  }

 private:
  std::string_view Line;
  uint32_t Character = 0;
  std::size_t Byte = 0;
};

// A report as the compiler gave it, placed once all the names and
// references are known.
struct PlacedFinding {
  Finding Found;
  // None for a finding placed already.
  std::optional<glosa::SourcePlace> Place;
};

class Compilation final : public glosa::TopicObserver, public glosa::ReportListener {
 public:
  // The document and the options are held by reference, and Source reads the document's own text,
  // so both must outlive this object.
  Compilation(const TextDocument& document, const AnalysisOptions& options,
              const std::atomic<bool>* cancel)
      : Document(document), Options(options), Cancel(cancel), Source(document.Text()) {
    Report.ListenWith(*this);
    Report.ChooseLanguage(options.Words);
    Report.FollowLineCount(Lines.LineCount());
    glosa::RegisterHelpTypes(Registry);
    Compiler.SetObserver(this);
    Model.ByteOrderMark = document.Text().starts_with(glosa::Utf8ByteOrderMark);
  }

  // Works once, since the model is moved out at the end. A termination already reported has
  // reached Take by then, so only an unreported one is turned into a report here.
  std::optional<SourceModel> Run() {
    try {
      DiscardingStream unit;
      Compiler.CompileHelp(Source, std::make_unique<DiscardingStream>(), unit, Options.UnitFile);
    } catch (const glosa::RunTermination& end) {
      // A runtime failure, which no topic can go on after.
      if (!end.Reported) Report.ReportRuntimeFailure(end.ExitCode, end.Place);
    } catch (const Cancelled&) {
      return std::nullopt;
    }
    KeepFirstForms();
    PlaceFindings();
    return std::move(Model);
  }

 private:
  void Take(const glosa::MessageKind& kind, glosa::SourcePlace place,
            std::string_view text) override {
    // Built before AfterError is set, so the first error itself isn't marked as coming after one.
    Finding found{kind.Level, std::string(kind.Id), std::string(text), {}, AfterError, {}};
    Findings.push_back({std::move(found), place});
    if (kind.Level == glosa::Severity::Error) {
      AfterError = true;
      LastErrorLine = place.Line;
    }
  }

  void ParagraphCollected(const glosa::CompiledTopic& topic, glosa::LineNumber firstLine,
                          glosa::LineNumber lastLine) override {
    StopIfCancelled();
    const std::size_t number = topic.ParagraphCount();
    const glosa::TopicParagraph paragraph = topic.Paragraph(number - 1);
    if (number == 1) PendingFirstLine = FirstShownLine(paragraph.Text);
    PendingLastLine = lastLine;
    if (paragraph.Wrap != 0) return;
    std::string_view text = paragraph.Text;
    // Each line of a fixed paragraph's text answers to one source line. An empty one moves the
    // line number on but leaves no span.
    for (glosa::LineNumber line = firstLine; !text.empty(); ++line) {
      const std::size_t end = std::min(text.find(glosa::TextLineEnd), text.size());
      if (end > 0) {
        const auto index = static_cast<uint32_t>(line - 1);
        const uint32_t characters = CharactersOf(DocumentLine(index));
        PendingFixed.push_back({index, 0, characters});
        // The width is that of the compiled text, the span that of the source: a line of 83
        // characters holding {A} shows 81 columns, since the braces are not shown.
        if (end > static_cast<std::size_t>(glosaview::DefaultCheckWidth)) {
          WarnOfWideLine(static_cast<int>(number), static_cast<int>(line - firstLine + 1), end,
                         {index, 0, characters});
        }
      }
      text.remove_prefix(std::min(end + 1, text.size()));
    }
  }

  void TopicCompiled(glosa::LineNumber headerLine, const glosa::TopicDefList& defs,
                     const glosa::TopicRefs& refs,
                     std::span<glosa::ContextSymbol* const> entries) override {
    StopIfCancelled();
    const bool empty = defs.empty() && PendingLastLine == 0 && refs.Count() == 0;
    if (!empty) {
      const std::size_t index = Model.Topics.size();
      Topic& topic = Model.Topics.emplace_back();
      // Lines from the compiler count from 1 and the model's from 0; a header line of 0 is taken
      // as the first line rather than wrapping round to a huge number.
      topic.HeaderLine = static_cast<uint32_t>(std::max(headerLine, 1) - 1);
      topic.LastLine =
          std::max(topic.HeaderLine, static_cast<uint32_t>(std::max(PendingLastLine, 1) - 1));
      topic.FirstLine = std::move(PendingFirstLine);
      topic.FixedLines = std::move(PendingFixed);
      // The compiler lists the names last to first. Walking them backwards restores the header's
      // order, which also keeps Model.Definitions sorted for the binary search behind
      // DefinitionAt.
      for (auto def = defs.rbegin(); def != defs.rend(); ++def)
        AddDefinition(*def, headerLine, index);
      for (std::size_t i = 0; i < refs.Count(); ++i)
        AddReference(refs, refs[i], *entries[i], index);
    }
    PendingFirstLine.clear();
    PendingFixed.clear();
    PendingLastLine = 0;
  }

  // Goes on at the next header after the line that failed, or after what
  // the failed topic read, whichever comes last.
  bool GoOnAfter(const glosa::RunTermination& end) override {
    if (!end.Reported) return false;
    PendingFirstLine.clear();
    PendingFixed.clear();
    PendingLastLine = 0;
    std::size_t line = static_cast<std::size_t>(std::max({LastErrorLine, Lines.LineCount(), 0}));
    while (line < Document.LineCount() && !Document.Line(line).starts_with(glosa::HeaderStart)) {
      ++line;
    }
    if (line < Document.LineCount()) {
      Source.Seek(static_cast<int32_t>(Document.LineStart(line)));
      Lines.ResumeAfter(static_cast<glosa::LineNumber>(line));
    } else {
      // Nothing more to read: the source ends here.
      Source.Seek(static_cast<int32_t>(Document.Text().size()));
      char byte = 0;
      // Reading past the end puts the stream in its end status, and from then on Peek gives
      // nothing.
      Source.Read(&byte, 1);
    }
    return true;
  }

  // Called from the paragraph and topic callbacks, so a cancel takes effect at the next of them.
  // Relaxed order is enough because the flag guards no other data.
  void StopIfCancelled() const {
    if (Cancel != nullptr && Cancel->load(std::memory_order_relaxed)) throw Cancelled{};
  }

  std::string_view DocumentLine(uint32_t line) const {
    if (line >= Document.LineCount()) return {};
    std::string_view text = Document.Line(line);
    // The compiler's columns don't count the mark, so leaving it in would shift places on the
    // first line by one character.
    if (line == 0 && Model.ByteOrderMark) text.remove_prefix(glosa::Utf8ByteOrderMark.size());
    return text;
  }

  uint32_t NameOfKey(std::string key) {
    const auto [found, added] =
        Model.NamesByKey.try_emplace(std::move(key), static_cast<uint32_t>(Model.Names.size()));
    // An id is an index into Names, so the table and the vector grow together. The key has been
    // moved from by now, hence found->first.
    if (added) Model.Names.push_back({found->first, {}, {}});
    return found->second;
  }

  void AddDefinition(const glosa::TopicDef& def, glosa::LineNumber headerLine, std::size_t topic) {
    const std::string_view name = def.Name.View();
    const uint32_t id = NameOfKey(KeyOf(name));
    // The name is in code page 850, so its size in bytes is also its width: "Index" at column 8
    // spans 7 to 12.
    const auto start = static_cast<uint32_t>(std::max(def.Place.Column, 1) - 1);
    const std::size_t index = Model.Definitions.size();
    Model.Definitions.push_back(
        {id,
         glosa::Cp850ToUtf8(name),
         def.Value,
         {static_cast<uint32_t>(headerLine - 1), start, start + static_cast<uint32_t>(name.size())},
         topic});
    // With a name defined twice, the first definition is the one kept here; both stay in
    // Definitions.
    if (!Model.Names[id].Definition) Model.Names[id].Definition = index;
    Model.Topics[topic].Definitions.push_back(index);
  }

  // '{' shown [ ':' target ] '}': the brace's column, the shown text's
  // length and the target's give the rest, and the character after the
  // shown text tells whether a target is written.
  void AddReference(const glosa::TopicRefs& refs, const glosa::ParsedRef& ref,
                    const glosa::ContextSymbol& entry, std::size_t topic) {
    const auto line = static_cast<uint32_t>(ref.Line - 1);
    if (line != CharactersLine) {
      Characters.Take(DocumentLine(line));
      CharactersLine = line;
    }
    const auto brace = static_cast<uint32_t>(ref.Column - 1);
    // For a brace at 14 and nine shown characters, the shown text spans 15 to 24. A ':' at 24 puts
    // a five-character target at 25 to 30, and the whole ends at 31, just past the closing brace.
    const LineSpan shown{line, brace + 1, brace + 1 + ref.Length};
    const bool named = Characters.At(shown.End) == ':';
    const auto targetLength = static_cast<uint32_t>(refs.NameOf(ref).size());
    const LineSpan target =
        named ? LineSpan{line, shown.End + 1, shown.End + 1 + targetLength} : shown;
    Model.References.push_back(
        {NameOfEntry(entry), {line, brace, target.End + 1}, shown, target, named, topic});
  }

  uint32_t NameOfEntry(const glosa::ContextSymbol& entry) {
    const auto [found, added] = EntryNames.try_emplace(&entry, 0);
    if (added) found->second = NameOfKey(entry.Key);
    return found->second;
  }

  void WarnOfWideLine(int paragraph, int line, std::size_t columns, LineSpan place) {
    Finding found{glosa::Severity::Warning,
                  "fixed-line-too-wide",
                  glosaview::check_texts::FixedLineTooWide(paragraph, line, columns,
                                                           glosaview::DefaultCheckWidth),
                  place,
                  AfterError,
                  {}};
    Findings.push_back({std::move(found), std::nullopt});
  }

  // The unit's constant keeps a name as the compile first met it.
  void KeepFirstForms() {
    Compiler.Contexts().ForEach([this](const glosa::ContextSymbol& entry) {
      // An entry whose name no kept topic uses has no id in the model and is passed over.
      const auto found = Model.NamesByKey.find(entry.Key);
      if (found != Model.NamesByKey.end()) {
        Model.Names[found->second].FirstForm = std::string(entry.Name.View());
      }
    });
  }

  void PlaceFindings() {
    for (PlacedFinding& placed : Findings) {
      Finding& found = placed.Found;
      if (placed.Place) found.Place = SpanOf(*placed.Place);
      if (found.Id == glosa::messages::UnresolvedReference.Id) {
        if (const Reference* ref = Model.ReferenceAt(found.Place.Line, found.Place.Start)) {
          found.Name = ref->Name;
        }
      }
      Model.Findings.push_back(std::move(found));
    }
  }

  // What the compiler's place points at: a reference or a name from its
  // first character, else that character, else the whole line.
  LineSpan SpanOf(glosa::SourcePlace place) const {
    const auto line = static_cast<uint32_t>(std::max(place.Line, 1) - 1);
    const uint32_t characters = CharactersOf(DocumentLine(line));
    if (place.Column <= 0) return {line, 0, characters};
    const uint32_t start = std::min(static_cast<uint32_t>(place.Column - 1), characters);
    // ReferenceAt also answers for the place right after a reference, so the start is compared to
    // accept only its first character.
    if (const Reference* ref = Model.ReferenceAt(line, start); ref && ref->Whole.Start == start) {
      return ref->Whole;
    }
    if (const Definition* def = Model.DefinitionAt(line, start); def && def->Place.Start == start) {
      return def->Place;
    }
    // A column past the longest source line marks the rest of the line; any other marks one
    // character, or an empty span at the line's end.
    const uint32_t end = place.Column > static_cast<int32_t>(glosa::MaxSourceLine)
                             ? characters
                             : std::min(start + 1, characters);
    return {line, start, end};
  }

  const TextDocument& Document;
  const AnalysisOptions& Options;
  const std::atomic<bool>* Cancel;
  // Neither files nor a console: the text is in memory and the reports go
  // to the listener.
  glosa::MemoryHost Host;
  const std::string SourceName;
  // Report, Lines and Compiler are built from members declared above them, so this order must
  // stay.
  glosa::Diagnostics Report{Host, SourceName};
  glosa::LineReader Lines{Report};
  glosa::StreamRegistry Registry;
  glosa::TopicCompiler Compiler{Report, Lines, Registry};
  TextStream Source;
  SourceModel Model;
  std::vector<PlacedFinding> Findings;
  std::unordered_map<const glosa::ContextSymbol*, uint32_t> EntryNames;
  LineCharacters Characters;
  uint32_t CharactersLine = UINT32_MAX;
  bool AfterError = false;
  glosa::LineNumber LastErrorLine = 0;
  // Of the topic being compiled.
  std::string PendingFirstLine;
  std::vector<LineSpan> PendingFixed;
  glosa::LineNumber PendingLastLine = 0;
};

}  // namespace

std::optional<SourceModel> AnalyzeSource(const TextDocument& document,
                                         const AnalysisOptions& options,
                                         const std::atomic<bool>* cancel) {
  return Compilation(document, options, cancel).Run();
}

std::string UnitFileFor(std::string_view sourceName) {
  return glosa::DefaultExtension(
      glosa::DefaultExtension(sourceName, glosa::HelpFileExtension, true), glosa::UnitExtension,
      true);
}

}  // namespace lsp
