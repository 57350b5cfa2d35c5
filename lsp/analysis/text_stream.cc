/*
 * Gives the compiler two streams that touch no file: one reads a text in memory, the other only
 * counts what is written to it. TextStream keeps Position within the text and, while its status is
 * an error, answers -1 for position and size and ignores moves.
 */
#include "lsp/analysis/text_stream.h"

#include <algorithm>
#include <cstring>

namespace lsp {

int32_t TextStream::GetPosition() {
  return Status == glosa::StatusOk ? static_cast<int32_t>(Position) : -1;
}

int32_t TextStream::GetSize() {
  return Status == glosa::StatusOk ? static_cast<int32_t>(Text.size()) : -1;
}

void TextStream::Read(void* buffer, uint16_t count) {
  // Position never passes the size, so the subtraction can't wrap. A read that asks for more than
  // is left takes nothing: the buffer is zeroed and Position stays.
  if (Status != glosa::StatusOk || count > Text.size() - Position) {
    std::memset(buffer, 0, count);
    if (Status == glosa::StatusOk) Error(glosa::StatusEndReached, 0);
    return;
  }
  std::memcpy(buffer, Text.data() + Position, count);
  Position += count;
}

void TextStream::Seek(int32_t position) {
  if (Status != glosa::StatusOk) return;
  Position = std::min(static_cast<std::size_t>(std::max(position, 0)), Text.size());
}

void TextStream::Truncate() {}

std::string_view TextStream::Peek() {
  if (Status != glosa::StatusOk) return {};
  return Text.substr(Position);
}

void TextStream::Skip(std::size_t count) {
  if (Status != glosa::StatusOk) return;
  Position = std::min(Position + count, Text.size());
}

void TextStream::WriteBytes(const void*, uint16_t) {
  Error(glosa::StatusIoFailed, 0);
}

DiscardingStream::DiscardingStream() {
  RoomNext = Room;
  RoomEnd = Room + sizeof Room;
}

void DiscardingStream::TakeRoom() {
  Position += static_cast<int32_t>(RoomNext - Room);
  Size = std::max(Size, Position);
  RoomNext = Room;
}

int32_t DiscardingStream::GetPosition() {
  // Bytes still in the room count as written before TakeRoom adds them up.
  return Position + static_cast<int32_t>(RoomNext - Room);
}

int32_t DiscardingStream::GetSize() {
  return std::max(Size, GetPosition());
}

void DiscardingStream::Read(void* buffer, uint16_t count) {
  // Nothing written can be read back: what a compile reads of its help file
  // is the header of one that does not exist yet.
  std::memset(buffer, 0, count);
  Error(glosa::StatusEndReached, 0);
}

void DiscardingStream::Seek(int32_t position) {
  // The room is counted first, at the old position; afterwards its bytes would be added to the new
  // one.
  TakeRoom();
  Position = position;
}

void DiscardingStream::Truncate() {
  TakeRoom();
  Size = Position;
}

void DiscardingStream::WriteBytes(const void*, uint16_t count) {
  TakeRoom();
  Position += count;
  Size = std::max(Size, Position);
}

}  // namespace lsp
