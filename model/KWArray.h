// Fixed-bound arrays that keep the model's own index ranges (layers 1..32, zones 0..2, slots 0..8,
// elements by enumeration), so that every formula indexes exactly as it is written.
#pragma once

#include <array>
#include <cassert>
#include <type_traits>

namespace verda {

template <typename T, int Lo, int Hi>
struct TBoundArray {
  static_assert(Hi >= Lo, "empty index range");
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  static constexpr int Count = Hi - Lo + 1;

  std::array<T, Count> v{};

  template <typename I>
    requires(std::is_integral_v<I> || std::is_enum_v<I>)
  constexpr T& operator[](I i) {
    const int k = static_cast<int>(i);
    assert(k >= Lo && k <= Hi);
    return v[static_cast<std::size_t>(k - Lo)];
  }
  template <typename I>
    requires(std::is_integral_v<I> || std::is_enum_v<I>)
  constexpr const T& operator[](I i) const {
    const int k = static_cast<int>(i);
    assert(k >= Lo && k <= Hi);
    return v[static_cast<std::size_t>(k - Lo)];
  }

  // Sets every element, nested arrays included, to the given scalar or element value.
  template <typename V>
  constexpr void Fill(const V& value) {
    for (auto& e : v) {
      if constexpr (std::is_same_v<std::decay_t<V>, T> || !requires { e.Fill(value); }) {
        e = value;
      } else {
        e.Fill(value);
      }
    }
  }

  constexpr auto begin() { return v.begin(); }
  constexpr auto end() { return v.end(); }
  constexpr auto begin() const { return v.begin(); }
  constexpr auto end() const { return v.end(); }

  friend constexpr bool operator==(const TBoundArray&, const TBoundArray&) = default;
};

}  // namespace verda
