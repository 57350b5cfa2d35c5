#pragma once

#include <cstdint>
#include <vector>

namespace pinwheel {

// Port 61h, system control port B. Bit 0 gates timer channel 2, bit 1 feeds
// the speaker. Every value written is kept so that its use can be checked.
class SystemControlPort {
 public:
  static constexpr std::uint16_t Port = 0x61;

  explicit SystemControlPort(std::uint8_t value) : Value_(value) {}

  std::uint8_t Read() const { return Value_; }
  void Write(std::uint8_t value) {
    Value_ = value;
    Writes_.push_back(value);
  }
  const std::vector<std::uint8_t>& Writes() const { return Writes_; }

 private:
  std::uint8_t Value_;
  std::vector<std::uint8_t> Writes_;
};

}  // namespace pinwheel
