#ifndef PINWHEEL_MACHINE_DAC_H
#define PINWHEEL_MACHINE_DAC_H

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

inline constexpr int DacEntryCount = 256;
using DacTable = std::array<DacEntry, DacEntryCount>;

inline constexpr std::uint16_t DacWriteIndexPort = 0x3C8;
inline constexpr std::uint16_t DacDataPort = 0x3C9;

// The VGA colour table as written through the write-index port and the data
// port: every third component written moves the index on.
class Dac {
 public:
  void WriteIndex(std::uint8_t index);
  void WriteData(std::uint8_t component);
  void Load(const DacTable& table) { Table = table; }
  const DacEntry& Entry(std::uint8_t index) const { return Table[index]; }
  const DacTable& Entries() const { return Table; }
  std::uint8_t NextWriteIndex() const { return Index; }

 private:
  DacTable Table{};
  std::uint8_t Index = 0;
  int Component = 0;
};

}  // namespace pinwheel

#endif
