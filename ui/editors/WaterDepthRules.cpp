/*
 * Keeps horizon depth indexes in order by clamping the changed index between its neighbours'
 * indexes (minus and plus one) and the range 0..lastItem.
 */
#include "ui/editors/WaterDepthRules.h"

#include <algorithm>

namespace verda::ui {

std::array<int, 3> KeepDepthsInOrder(std::array<int, 3> items, int changed, int lastItem) {
  const int low = changed == 0 ? 0 : items[static_cast<std::size_t>(changed - 1)] + 1;
  const int high = changed == 2 ? lastItem : items[static_cast<std::size_t>(changed + 1)] - 1;
  int& v = items[static_cast<std::size_t>(changed)];
  // For example, items {2, 9, 7} with changed 1 give low 3 and high 6, so B1 becomes 6.
  v = std::max(low, std::min(v, high));
  return items;
}

}  // namespace verda::ui
