// SPDX-License-Identifier: MIT
#include "picker/dialog_placement.h"

namespace tessaline {

DialogOrigin PlaceDialog(const MonitorRect& monitor, int width, int height) {
    // C++ integer division truncates toward zero, which is what a negative
    // free space needs: -5 / 2 is -2, not -3.
    return {monitor.left + (monitor.width - width) / 2,
            monitor.top + (monitor.height - height) / 3};
}

}  // namespace tessaline
