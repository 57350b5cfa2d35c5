#ifndef GLOSA_HELPFILE_HELPFILE_TESTING_H
#define GLOSA_HELPFILE_HELPFILE_TESTING_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "glosa/helpfile/compiled_topic.h"
#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"

namespace glosa {

inline constexpr std::string_view StoreFileName = "STORED.BIN";
inline constexpr uint16_t TestBufferSize = 1024;

// The bytes that the object's Store writes into a fresh file.
template <typename Stored>
std::string StoredForm(MemoryHost& host, const Stored& object) {
  BufferedFileStream stream(host, StoreFileName, CreateMode, TestBufferSize);
  object.Store(stream);
  stream.Close();
  return host.FileContents(StoreFileName);
}

// The object that Load builds from bytes, which it must read without failure.
template <typename Stored>
std::unique_ptr<Stored> LoadedFrom(MemoryHost& host, std::string_view bytes) {
  host.AddFile(StoreFileName, bytes);
  BufferedFileStream stream(host, StoreFileName, ReadMode, TestBufferSize);
  std::unique_ptr<Streamable> object = Stored::Load(stream);
  EXPECT_EQ(stream.Status, StatusOk);
  return std::unique_ptr<Stored>(static_cast<Stored*>(object.release()));
}

// One wrapped paragraph, Hello, and no reference.
inline CompiledTopic HelloTopic() {
  CompiledTopic topic;
  topic.AppendParagraph(1, "Hello");
  return topic;
}

}  // namespace glosa

#endif
