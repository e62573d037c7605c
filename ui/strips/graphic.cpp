// SPDX-License-Identifier: MIT
#include "ui/strips/graphic.h"

#include <QtEndian>
#include <string>

#include "ui/strips/graphic_errors.h"

namespace tessaline {

QByteArrayView RecordReader::readBytes(qsizetype count) {
    // Checked before anything is taken, so a refused read leaves the position unchanged. A count
    // of zero is valid and gives an empty view.
    if (count < 0 || count > m_rest.size()) {
        throw EInvalidGraphic("picture record ends early: " + std::to_string(count) +
                              " more bytes needed, " + std::to_string(m_rest.size()) + " left");
    }
    // A view into the record, not a copy: the record's bytes must outlive it.
    const QByteArrayView bytes = m_rest.first(count);
    m_rest = m_rest.sliced(count);
    return bytes;
}

std::uint8_t RecordReader::readByte() {
    return static_cast<std::uint8_t>(readBytes(1)[0]);
}

// Bytes 10 27 00 00 give 0x2710, which is 10000, whatever the machine's byte order.
std::uint32_t RecordReader::readUInt32() {
    return qFromLittleEndian<quint32>(readBytes(4).data());
}

}  // namespace tessaline
