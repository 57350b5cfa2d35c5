#ifndef GLOSA_SOURCE_TOPIC_OBSERVER_H
#define GLOSA_SOURCE_TOPIC_OBSERVER_H

#include <span>

#include "glosa/diagnostics/source_place.h"
#include "glosa/helpfile/compiled_topic.h"
#include "glosa/host/halt.h"
#include "glosa/source/parsed_ref.h"
#include "glosa/source/topic_def.h"
#include "glosa/symbols/context_symbol.h"

namespace glosa {

// What a program that reads a source for more than its help file, such as
// an editor's language server, learns of it as the compiler goes. The
// compiler writes the same files with or without one.
class TopicObserver {
 public:
  virtual ~TopicObserver() = default;

  // The topic's last paragraph has just been collected; its lines are
  // firstLine (the empty lines before it counted) to lastLine.
  virtual void ParagraphCollected(const CompiledTopic& topic, LineNumber firstLine,
                                  LineNumber lastLine) = 0;
  // The topic has been written: its header's line (the line lost in its
  // place when it has none), its names newest first, and its references
  // with the table's entry of each.
  virtual void TopicCompiled(LineNumber headerLine, const TopicDefList& defs, const TopicRefs& refs,
                             std::span<ContextSymbol* const> entries) = 0;
  // A topic ended the run: true to go on with the next, once the source and
  // the line reader stand at the beginning of a later line; false to let
  // the run end.
  virtual bool GoOnAfter(const RunTermination& end) = 0;
};

}  // namespace glosa

#endif
