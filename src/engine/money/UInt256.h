#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace Engine {

__extension__ typedef unsigned __int128 UInt128;

// A 256-bit unsigned integer for the exact intermediate results of Money that
// outgrow 128 bits: 96-bit by 96-bit products, sums of far-apart scales and
// long decimal text. Operations wrap modulo 2^256; callers stay far below it.
class UInt256 {
 public:
  constexpr UInt256() noexcept = default;
  explicit constexpr UInt256(UInt128 value) noexcept
      : _limbs{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64), 0, 0} {}

  static UInt256 Product(UInt128 a, UInt128 b) noexcept;

  void MultiplyBy(std::uint64_t factor) noexcept;
  void Add(const UInt256& other) noexcept;
  // Requires other <= *this.
  void Subtract(const UInt256& other) noexcept;
  // Returns the remainder.
  std::uint64_t DivideBy(std::uint64_t divisor) noexcept;

  bool FitsIn128() const noexcept { return _limbs[2] == 0 && _limbs[3] == 0; }
  UInt128 Low128() const noexcept { return (static_cast<UInt128>(_limbs[1]) << 64) | _limbs[0]; }

  friend std::strong_ordering operator<=>(const UInt256& a, const UInt256& b) noexcept;
  friend bool operator==(const UInt256& a, const UInt256& b) noexcept = default;

 private:
  std::array<std::uint64_t, 4> _limbs{};  // least significant first
};

}  // namespace Engine
