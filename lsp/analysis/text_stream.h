#ifndef LSP_ANALYSIS_TEXT_STREAM_H
#define LSP_ANALYSIS_TEXT_STREAM_H

#include <cstdint>
#include <string_view>

#include "glosa/streams/stream.h"

namespace lsp {

// The editor's text as the compiler reads a source: from memory, all of it
// at hand at once. Reading past the end is the end of the source.
class TextStream : public glosa::Stream {
 public:
  explicit TextStream(std::string_view text) : Text(text) {}

  int32_t GetPosition() override;
  int32_t GetSize() override;
  void Read(void* buffer, uint16_t count) override;
  void Seek(int32_t position) override;
  void Truncate() override;
  std::string_view Peek() override;
  void Skip(std::size_t count) override;

 protected:
  void WriteBytes(const void* buffer, uint16_t count) override;

 private:
  std::string_view Text;
  std::size_t Position = 0;
};

// A stream that takes what is written and keeps nothing: the help file
// and the unit of a compile that is only checked.
class DiscardingStream : public glosa::Stream {
 public:
  DiscardingStream();

  int32_t GetPosition() override;
  int32_t GetSize() override;
  void Read(void* buffer, uint16_t count) override;
  void Seek(int32_t position) override;
  void Truncate() override;

 protected:
  void WriteBytes(const void* buffer, uint16_t count) override;

 private:
  // Counts what the lent room took, and lends it again.
  void TakeRoom();

  // Small writes go to this room without a call, as into a buffer.
  uint8_t Room[4096];
  int32_t Position = 0;
  int32_t Size = 0;
};

}  // namespace lsp

#endif
