#ifndef GLOSA_SOURCE_TOPIC_COMPILER_H
#define GLOSA_SOURCE_TOPIC_COMPILER_H

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/helpfile/compiled_topic.h"
#include "glosa/helpfile/help_container.h"
#include "glosa/source/context_owners.h"
#include "glosa/source/line_reader.h"
#include "glosa/source/paragraph_collector.h"
#include "glosa/source/parsed_ref.h"
#include "glosa/source/topic_header_parser.h"
#include "glosa/source/topic_observer.h"
#include "glosa/streams/stream.h"
#include "glosa/streams/stream_registration.h"
#include "glosa/symbols/context_table.h"
#include "glosa/symbols/unit_identifiers.h"

namespace glosa {

// Compiles a whole help source, one topic at a time in one pass.
class TopicCompiler {
 public:
  TopicCompiler(Diagnostics& diagnostics, LineReader& lines, const StreamRegistry& registry);

  // The help stream passes to the help file container, which closes it
  // once the index and header are written; symbolName is the symbol
  // stream's file name, which gives the unit its name.
  void CompileHelp(Stream& source, std::unique_ptr<Stream> helpStream, Stream& symbolStream,
                   std::string_view symbolName);

  const ContextTable& Contexts() const { return Table; }
  // Told of every topic compiled, and asked whether to go on after a topic
  // that ends the run; none by default.
  void SetObserver(TopicObserver* observer) { Observer = observer; }

 private:
  // Before the source is read: a Pascal compiler would refuse the unit.
  void WarnOfUnitName(std::string_view symbolName);
  void CompileTopic(Stream& source, HelpContainer& help);
  void DefineTopicNames(const TopicDefList& defs, HelpContainer& help);
  void LookUpRefEntries();
  // Names that make another topic unreachable by its number, or that would
  // give the unit a second constant of the same identifier; the help file
  // and the unit stay as they are.
  void WarnOfSharedNumbersAndIdentifiers(const TopicDefList& defs);
  void CompilerRefWriter(Stream& stream, uint16_t refValue);

  Diagnostics& Report;
  LineReader& Lines;
  const StreamRegistry& Registry;
  TopicHeaderParser Headers;
  ParagraphCollector Paragraphs;
  ContextTable Table;
  // The topic being compiled, and its references; both keep their memory
  // for the next topic.
  CompiledTopic Topic;
  TopicRefs CurrentRefs;
  // The table's entry of each of CurrentRefs.
  std::vector<ContextSymbol*> RefEntries;
  int TopicCount = 0;
  ContextOwners NumberOwners;
  UnitIdentifiers Identifiers;
  TopicObserver* Observer = nullptr;
};

}  // namespace glosa

#endif
