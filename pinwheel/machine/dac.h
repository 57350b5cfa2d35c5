#pragma once

#include <array>
#include <cstdint>

namespace pinwheel {

// One colour of the DAC: three 6-bit components.
struct DacEntry {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const DacEntry&, const DacEntry&) = default;
};

using DacTable = std::array<DacEntry, 256>;

// The VGA colour table as written through the write-index port (3C8h) and
// the data port (3C9h): every third component written moves the index on.
class Dac {
 public:
  static constexpr std::uint16_t WriteIndexPort = 0x3C8;
  static constexpr std::uint16_t DataPort = 0x3C9;

  void WriteIndex(std::uint8_t index);
  void WriteData(std::uint8_t component);
  void Load(const DacTable& table) { Entries_ = table; }
  const DacEntry& Entry(std::uint8_t index) const { return Entries_[index]; }
  const DacTable& Entries() const { return Entries_; }
  std::uint8_t NextWriteIndex() const { return Index_; }

 private:
  DacTable Entries_{};
  std::uint8_t Index_ = 0;
  int Component_ = 0;
};

}  // namespace pinwheel
