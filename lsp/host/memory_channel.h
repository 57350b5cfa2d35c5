#ifndef LSP_HOST_MEMORY_CHANNEL_H
#define LSP_HOST_MEMORY_CHANNEL_H

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "lsp/host/channel.h"

namespace lsp {

// A channel in memory, for the tests: the input given in advance, read in
// pieces of at most a chosen size, and the output collected. Any read or
// write from the nth on can be made to fail.
class MemoryChannel : public Channel {
 public:
  explicit MemoryChannel(std::string input, std::size_t piece = 4096)
      : Input(std::move(input)), Piece(piece) {}

  std::size_t Read(char* buffer, std::size_t size) override;
  bool Write(std::string_view bytes) override;

  // Counted from 1; 0 fails none.
  void FailReadsFrom(int nth) { FirstFailedRead = nth; }
  void FailWritesFrom(int nth) { FirstFailedWrite = nth; }
  std::string Output() const;

 private:
  std::string Input;
  std::size_t Piece;
  std::size_t Consumed = 0;
  int Reads = 0;
  int FirstFailedRead = 0;
  mutable std::mutex OutputLock;
  std::string Written;
  int Writes = 0;
  int FirstFailedWrite = 0;
};

}  // namespace lsp

#endif
