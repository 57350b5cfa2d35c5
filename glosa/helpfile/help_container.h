#ifndef GLOSA_HELPFILE_HELP_CONTAINER_H
#define GLOSA_HELPFILE_HELP_CONTAINER_H

#include <cstdint>
#include <memory>

#include "glosa/helpfile/compiled_topic.h"
#include "glosa/helpfile/help_format.h"
#include "glosa/helpfile/topic_index.h"
#include "glosa/streams/stream.h"
#include "glosa/streams/stream_registration.h"

namespace glosa {

// Registers CompiledTopic (10000), then TopicIndex (10001).
void RegisterHelpTypes(StreamRegistry& registry);

// The stream of one compiled help file: header, topic records, index record.
class HelpContainer {
 public:
  // Takes the stream; reads the index of a help file it already holds, or
  // prepares an empty one at offset 12.
  HelpContainer(std::unique_ptr<Stream> stream, const StreamRegistry& registry);

  void RecordContext(int16_t context);
  void WriteTopic(const CompiledTopic& topic);
  // Writes the index and the header when changed, then closes the stream.
  // The destructor writes nothing: a run that fails leaves the file without
  // its header and index.
  void Close();

  Stream& HelpStream() { return *File; }
  int32_t IndexPosition() const { return NextRecord; }
  bool Changed() const { return IsChanged; }
  const TopicIndex& Index() const { return *ContextIndex; }

 private:
  bool StartsWithMagic();
  void OpenExisting();
  void StartNew();
  // An index record that cannot be read gives an empty index.
  std::unique_ptr<TopicIndex> ReadStoredIndex();
  void WriteIndexAndHeader();

  std::unique_ptr<Stream> File;
  const StreamRegistry& Registry;
  bool IsChanged = false;
  std::unique_ptr<TopicIndex> ContextIndex;
  int32_t NextRecord = HelpHeaderSize;
};

}  // namespace glosa

#endif
