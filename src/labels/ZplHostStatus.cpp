#include "labels/ZplHostStatus.h"

#include "labels/Mensagens.h"

#include <QList>

namespace labels {

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';

// The strings between STX and ETX, in order.
QList<QByteArray> frames(const QByteArray& answer) {
    QList<QByteArray> out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = answer.indexOf(kStx, from);
        if (start < 0)
            break;
        const qsizetype end = answer.indexOf(kEtx, start + 1);
        if (end < 0)
            break;
        out << answer.mid(start + 1, end - start - 1);
        from = end + 1;
    }
    return out;
}

// The flag at index of fields: 0 or 1 (any other number counts as set).
std::optional<bool> flag(const QList<QByteArray>& fields, qsizetype index) {
    if (index >= fields.size())
        return std::nullopt;
    bool ok = false;
    const int value = fields.at(index).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value != 0;
}

} // namespace

QStringList ZplHostStatus::problems() const {
    QStringList out;
    if (paperOut)
        out << Mensagens::semPapel();
    if (ribbonOut)
        out << Mensagens::semRibbon();
    if (headOpen)
        out << Mensagens::cabecaAberta();
    if (paused)
        out << Mensagens::emPausa();
    return out;
}

bool zplHostStatusComplete(const QByteArray& answer) {
    return frames(answer).size() >= 3;
}

std::optional<ZplHostStatus> parseZplHostStatus(const QByteArray& answer) {
    const QList<QByteArray> strings = frames(answer);
    if (strings.size() < 3)
        return std::nullopt;
    const QList<QByteArray> first = strings.at(0).split(',');
    const QList<QByteArray> second = strings.at(1).split(',');
    const auto paperOut = flag(first, 1);
    const auto paused = flag(first, 2);
    const auto headUp = flag(second, 2);
    const auto ribbonOut = flag(second, 3);
    const auto thermalTransfer = flag(second, 4);
    if (!paperOut || !paused || !headUp || !ribbonOut || !thermalTransfer)
        return std::nullopt;
    ZplHostStatus status;
    status.paperOut = *paperOut;
    status.paused = *paused;
    status.headOpen = *headUp;
    // Without a ribbon in use (direct thermal) the flag says nothing.
    status.ribbonOut = *ribbonOut && *thermalTransfer;
    return status;
}

} // namespace labels
