// The order of the three horizon depths of the soil water editor: horizon A ends at least one layer
// above B1 and B1 at least one layer above B2. Depths are the selectors' item indexes (item i: the
// bottom of layer i + 1).
#pragma once

#include <array>

namespace verda::ui {

// The indexes with the changed selector (0 A, 1 B1, 2 B2) moved back within the limits its
// neighbours and the last item (lastItem) leave it; the others are kept.
std::array<int, 3> KeepDepthsInOrder(std::array<int, 3> items, int changed, int lastItem);

}  // namespace verda::ui
