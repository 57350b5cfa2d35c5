#ifndef PINWHEEL_MACHINE_SYSTEM_CONTROL_PORT_H
#define PINWHEEL_MACHINE_SYSTEM_CONTROL_PORT_H

#include <cstdint>
#include <vector>

namespace pinwheel {

// Port 61h, system control port B. Bit 0 gates timer channel 2, bit 1 feeds
// the speaker. Every value written is kept so that its use can be checked.
class SystemControlPort {
 public:
  static constexpr std::uint16_t Port = 0x61;
  static constexpr std::uint8_t TimerGateBit = 0x01;

  explicit SystemControlPort(std::uint8_t value) : Value(value) {}

  std::uint8_t Read() const { return Value; }
  void Write(std::uint8_t value) {
    Value = value;
    Written.push_back(value);
  }
  const std::vector<std::uint8_t>& Writes() const { return Written; }

 private:
  std::uint8_t Value;
  std::vector<std::uint8_t> Written;
};

}  // namespace pinwheel

#endif
