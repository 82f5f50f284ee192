#pragma once

// Splits a fuzzer's bytes into the pieces a target needs: the first byte
// picks options, the rest is cut at 0x01 bytes into texts (read as UTF-8, so
// invalid sequences, NUL and control characters all reach the code).

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzinput {

struct Pieces {
    uint8_t options = 0;
    QList<QString> texts;
    QString text(qsizetype i) const { return i < texts.size() ? texts.at(i) : QString(); }
};

inline Pieces split(const uint8_t* data, size_t size, qsizetype maxPieces = 8) {
    Pieces p;
    if (size == 0)
        return p;
    p.options = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QList<QByteArray> parts = rest.split('\x01');
    for (qsizetype i = 0; i < parts.size() && i < maxPieces; ++i)
        p.texts.append(QString::fromUtf8(parts.at(i)));
    return p;
}

} // namespace fuzzinput
