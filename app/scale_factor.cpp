// SPDX-License-Identifier: MIT
#include "app/scale_factor.h"

#include <QByteArray>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <string>

#include "picker/ascii_text.h"

namespace tessaline {

namespace {

constexpr const char* kScaleFactorVariable = "QT_SCALE_FACTOR";

}  // namespace

void ignoreUnusableScaleFactor() {
    if (!qEnvironmentVariableIsSet(kScaleFactorVariable)) return;
    const QByteArray given = qgetenv(kScaleFactorVariable);
    // Read as Qt reads it.
    bool isNumber = false;
    const double factor = given.toDouble(&isNumber);
    // Text that is no number, the empty value included, is left for Qt to deal with. "1.5" is
    // kept; "0", "-2", "inf" and "nan" all parse as numbers but fail the second test, so they go
    // on to be unset.
    if (!isNumber || (std::isfinite(factor) && factor > 0)) return;
    // The value was copied into given above, so the line below can still show it.
    qunsetenv(kScaleFactorVariable);
    const std::string shown = printableAscii(given.toStdString());
    std::fprintf(stderr,
                 "tessaline-color-picker: %s \"%s\" is not a positive number; it is ignored\n",
                 kScaleFactorVariable, shown.c_str());
}

}  // namespace tessaline
