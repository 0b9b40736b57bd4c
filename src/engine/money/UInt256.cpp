#include "engine/money/UInt256.h"

namespace Engine {

UInt256 UInt256::Product(UInt128 a, UInt128 b) noexcept {
  const std::uint64_t left[2] = {static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(a >> 64)};
  const std::uint64_t right[2] = {static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(b >> 64)};
  UInt256 product;
  for (int i = 0; i < 2; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < 2; ++j) {
      const UInt128 partial = static_cast<UInt128>(left[i]) * right[j] + product._limbs[i + j] + carry;
      product._limbs[i + j] = static_cast<std::uint64_t>(partial);
      carry = static_cast<std::uint64_t>(partial >> 64);
    }
    product._limbs[i + 2] = carry;
  }
  return product;
}

void UInt256::MultiplyBy(std::uint64_t factor) noexcept {
  std::uint64_t carry = 0;
  for (auto& limb : _limbs) {
    const UInt128 partial = static_cast<UInt128>(limb) * factor + carry;
    limb = static_cast<std::uint64_t>(partial);
    carry = static_cast<std::uint64_t>(partial >> 64);
  }
}

void UInt256::Add(const UInt256& other) noexcept {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < _limbs.size(); ++i) {
    const UInt128 sum = static_cast<UInt128>(_limbs[i]) + other._limbs[i] + carry;
    _limbs[i] = static_cast<std::uint64_t>(sum);
    carry = static_cast<std::uint64_t>(sum >> 64);
  }
}

void UInt256::Subtract(const UInt256& other) noexcept {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < _limbs.size(); ++i) {
    const std::uint64_t subtrahend = other._limbs[i] + borrow;
    const bool wraps = subtrahend < borrow || _limbs[i] < subtrahend;
    _limbs[i] -= subtrahend;
    borrow = wraps ? 1 : 0;
  }
}

std::uint64_t UInt256::DivideBy(std::uint64_t divisor) noexcept {
  std::uint64_t remainder = 0;
  for (std::size_t i = _limbs.size(); i-- > 0;) {
    const UInt128 current = (static_cast<UInt128>(remainder) << 64) | _limbs[i];
    _limbs[i] = static_cast<std::uint64_t>(current / divisor);
    remainder = static_cast<std::uint64_t>(current % divisor);
  }
  return remainder;
}

std::strong_ordering operator<=>(const UInt256& a, const UInt256& b) noexcept {
  for (std::size_t i = a._limbs.size(); i-- > 0;) {
    if (a._limbs[i] != b._limbs[i]) return a._limbs[i] <=> b._limbs[i];
  }
  return std::strong_ordering::equal;
}

}  // namespace Engine
