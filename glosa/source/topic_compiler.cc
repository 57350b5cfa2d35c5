#include "glosa/source/topic_compiler.h"

#include <utility>

#include "glosa/diagnostics/messages.h"
#include "glosa/helpfile/compiled_topic.h"
#include "glosa/helpfile/ref_writer.h"
#include "glosa/host/halt.h"
#include "glosa/streams/range_check.h"
#include "glosa/symbols/symbol_unit_writer.h"
#include "language/pascal_identifier.h"
#include "language/source_line.h"
#include "language/unit_layout.h"

namespace glosa {

TopicCompiler::TopicCompiler(Diagnostics& diagnostics, LineReader& lines,
                             const StreamRegistry& registry)
    : Report(diagnostics),
      Lines(lines),
      Registry(registry),
      Headers(diagnostics),
      Paragraphs(lines, diagnostics),
      Table(diagnostics) {}

// help -> topic { topic }    (until the source ends)
void TopicCompiler::CompileHelp(Stream& source, std::unique_ptr<Stream> helpStream,
                                Stream& symbolStream, std::string_view symbolName) {
  const RefWriterScope hookScope;
  InstallRefWriter(
      [this](Stream& stream, uint16_t refValue) { CompilerRefWriter(stream, refValue); });
  WarnOfUnitName(symbolName);
  HelpContainer help(std::move(helpStream), Registry);
  // Tested before each topic, so an empty source still gives one topic.
  while (source.Status == StatusOk) {
    if (Observer == nullptr) {
      CompileTopic(source, help);
      continue;
    }
    try {
      CompileTopic(source, help);
    } catch (const RunTermination& end) {
      if (!Observer->GoOnAfter(end)) throw;
    }
  }
  // Each warning goes out when the walk meets its name, before the writes
  // of the names after it, and all before the help file is closed.
  WriteSymbolUnit(symbolStream, symbolName, Table, [this](const ContextSymbol& entry) {
    Report.WarningAt(entry.FirstReference, messages::UnresolvedReference, entry.Name.View());
  });
  help.Close();
}

// topic -> { emptyline } ( header | line ) { paragraph } { emptyline }
// A line that is not a header still begins a topic: the line is lost and
// the topic is written, but no name leads to it.
void TopicCompiler::CompileTopic(Stream& source, HelpContainer& help) {
  Lines.SkipEmptyLines(source);
  const std::string_view header = Lines.ReadLine(source);
  const LineNumber headerLine = Lines.LineCount();
  const TopicDefList defs = Headers.ParseTopicHeader(header);
  // The lone byte 26 is the end of the source, or what ends a topic on
  // purpose to begin one without a name.
  if (defs.empty() && header != EndOfSourceLine) {
    Report.WarningAt({headerLine, 1}, messages::TextBeforeFirstHeader);
  }
  ++TopicCount;
  Topic.Clear();
  CurrentRefs.Clear();
  for (LineNumber before = Lines.LineCount();
       Paragraphs.CollectParagraph(source, CurrentRefs, Topic); before = Lines.LineCount()) {
    if (Observer != nullptr) Observer->ParagraphCollected(Topic, before + 1, Lines.LineCount());
  }
  const auto refCount = CheckedNarrow<int16_t>(CurrentRefs.Count(), "CompileTopic");
  Topic.SetRefCount(refCount);
  for (int16_t i = 1; i <= refCount; ++i) {
    const ParsedRef& ref = CurrentRefs[i - 1];
    Topic.SetRef(i, CrossRefEntry{static_cast<uint16_t>(i), ref.Offset, ref.Length});
  }
  // Names are defined before the topic is written, so references to this
  // topic and to earlier ones get their numbers at once; and before its
  // references are looked up, so that a name keeps the letter case of its
  // header rather than that of a reference to it.
  DefineTopicNames(defs, help);
  WarnOfSharedNumbersAndIdentifiers(defs);
  LookUpRefEntries();
  help.WriteTopic(Topic);
  if (Observer != nullptr) Observer->TopicCompiled(headerLine, defs, CurrentRefs, RefEntries);
  Lines.SkipEmptyLines(source);
}

// On the console the report names the source, before any line of it.
void TopicCompiler::WarnOfUnitName(std::string_view symbolName) {
  const std::string name = UnitName(symbolName);
  if (!IsUnitName(name)) Report.FileWarning(messages::UnitNameNotIdentifier, symbolName, name);
}

void TopicCompiler::DefineTopicNames(const TopicDefList& defs, HelpContainer& help) {
  for (const TopicDef& def : defs) {
    Table.DefineContext(def.Name.View(), def.Value, help.HelpStream(), def.Place);
    help.RecordContext(CheckedNarrow<int16_t>(def.Value, "DefineTopicNames"));
  }
}

// Each name once, in source order: the topic's writer then finds its entries
// with no search.
void TopicCompiler::LookUpRefEntries() {
  RefEntries.clear();
  for (const ParsedRef& ref : CurrentRefs) {
    RefEntries.push_back(&Table.LookUpContext(CurrentRefs.NameOf(ref), TopicRefs::PlaceOf(ref)));
  }
}

void TopicCompiler::WarnOfSharedNumbersAndIdentifiers(const TopicDefList& defs) {
  // In the order of the header, newest last.
  for (auto def = defs.rbegin(); def != defs.rend(); ++def) {
    const std::string_view name = def->Name.View();
    const SourcePlace place = def->Place;
    if (const auto earlier = NumberOwners.Claim(def->Value, name, TopicCount)) {
      Report.WarningAt(place, messages::SharedContextNumber, def->Value, name, *earlier);
    }
    if (const auto earlier = Identifiers.Claim(name)) {
      Report.WarningAt(place, messages::SharedIdentifier,
                       std::string_view(*earlier).substr(0, ConstantNameWidth), *earlier, name);
    }
  }
}

void TopicCompiler::CompilerRefWriter(Stream& stream, uint16_t refValue) {
  Table.WriteContextRef(*RefEntries[refValue - 1], stream,
                        TopicRefs::PlaceOf(CurrentRefs[refValue - 1]));
}

}  // namespace glosa
