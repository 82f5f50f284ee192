/*
 * Cuts the bytes into commands in a single pass. parseZpl looks for the next prefix, readCommand
 * takes the code and arguments from there and moves the position on, and ^XA and ^XZ decide which
 * format, list or warning the result goes to. Offsets count in the input as received, while
 * arguments have lost their line breaks, so a position within args cannot simply be added to an
 * offset.
 */
#include "preview/ZplParser.h"

namespace preview {

namespace {

bool isPrefix(char c) {
    return c == '^' || c == '~';
}
bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

QByteArray withoutLineBreaks(const QByteArray& bytes) {
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        if (!isLineBreak(c))
            out.append(c);
    return out;
}

bool isBlank(const QByteArray& bytes) {
    return bytes.trimmed().isEmpty();
}

// Reads one command starting at the prefix at pos; pos moves past it.
// False when the input ends before the command's code does.
bool readCommand(const QByteArray& in, qsizetype& pos, ZplCommand& cmd) {
    // pos must stand on a prefix. Both outcomes move it forward, which is what keeps the loop in
    // parseZpl from hanging.
    cmd.prefix = in[pos];
    cmd.offset = pos;
    qsizetype p = pos + 1;
    QByteArray code;
    // Line breaks may fall anywhere; the printer drops them.
    auto nextCodeChar = [&]() -> int {
        while (p < in.size() && isLineBreak(in[p]))
            ++p;
        // The cast to unsigned char keeps a byte 0xFF apart from -1, the mark for the end of
        // input.
        return p < in.size() ? static_cast<unsigned char>(in[p++]) : -1;
    };
    const int first = nextCodeChar();
    if (first < 0 || isPrefix(static_cast<char>(first))) {
        // A prefix where the code should be is given back, as it starts a command of its own: in
        // "^^XA" the first '^' is reported and ^XA is still read.
        pos = first < 0 ? p : p - 1;
        return false;
    }
    code.append(static_cast<char>(first));
    // ^A is the one command of a single letter: the font name follows it.
    const bool fontCommand = cmd.prefix == '^' && (first == 'A' || first == 'a');
    // "^A@N" gives code "A@" and args "N"; "^A0N,30" gives code "A" and args "0N,30".
    if (fontCommand && p < in.size() && in[p] == '@')
        code.append(in[p++]);
    if (!fontCommand) {
        const int second = nextCodeChar();
        if (second < 0 || isPrefix(static_cast<char>(second))) {
            pos = second < 0 ? p : p - 1;
            return false;
        }
        code.append(static_cast<char>(second));
    }
    // Has to come before takesFieldData, which compares with upper case codes.
    cmd.code = code.toUpper();
    const bool fieldData = cmd.prefix == '^' && takesFieldData(cmd.code);
    qsizetype end = p;
    // In field data a '~' is text: "^FDa~b" keeps "a~b" as its argument, while after any other
    // code it would start a new command.
    while (end < in.size() && !(in[end] == '^' || (!fieldData && in[end] == '~')))
        ++end;
    cmd.args = withoutLineBreaks(in.mid(p, end - p));
    pos = end;
    return true;
}

Warning truncatedCommand(qsizetype offset) {
    return warning(WarningKind::Malformed, QString(), offset,
                   PreviewText::tr("Comando incompleto no byte %1.").arg(offset));
}

Warning bytesOutside(qsizetype offset) {
    return warning(WarningKind::OutsideFormat, QString(), offset,
                   PreviewText::tr("Dados fora de um formato ^XA...^XZ a partir do byte %1; a "
                                   "impressora os ignora.")
                       .arg(offset));
}

Warning strayText(qsizetype offset) {
    return warning(WarningKind::Malformed, QStringLiteral("^XA"), offset,
                   PreviewText::tr("Texto sem comando no byte %1; a impressora o ignora.").arg(offset));
}

} // namespace

// index must not be negative. In "100,,5" index 1 is empty just like index 7, so callers cannot
// tell an empty parameter from an absent one.
QByteArray ZplCommand::param(int index) const {
    const QList<QByteArray> parts = args.split(',');
    return index < parts.size() ? parts[index].trimmed() : QByteArray();
}

// Counts commas, so empty parameters count as well: "28" is 1 and "28," is 2.
int ZplCommand::paramCount() const {
    return args.isEmpty() ? 0 : static_cast<int>(args.count(',')) + 1;
}

bool takesFieldData(const QByteArray& code) {
    return code == "FD" || code == "FX" || code == "FV";
}

ZplDocument parseZpl(const QByteArray& bytes) {
    ZplDocument doc;
    ZplFormat current;
    bool inFormat = false;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype next = pos;
        while (next < bytes.size() && !isPrefix(bytes[next]))
            ++next;
        // readCommand stops at a prefix or at the end of the input, so only bytes before the first
        // command can be found here.
        if (!inFormat && !isBlank(bytes.mid(pos, next - pos)))
            doc.warnings << bytesOutside(pos);
        if (next >= bytes.size())
            break;
        ZplCommand cmd;
        pos = next;
        if (!readCommand(bytes, pos, cmd)) {
            doc.warnings << truncatedCommand(next);
            continue;
        }
        if (cmd.prefix == '^' && cmd.code == "XA") {
            // The earlier format keeps closed false, which ZplInterpreter::read reports as a
            // missing ^XZ.
            if (inFormat)
                doc.formats << current; // a format left open: kept, not closed
            current = ZplFormat{};
            current.offset = cmd.offset;
            inFormat = true;
            if (!isBlank(cmd.args))
                doc.warnings << strayText(cmd.offset + 3);
            continue;
        }
        if (cmd.prefix == '^' && cmd.code == "XZ") {
            if (inFormat) {
                current.closed = true;
                doc.formats << current;
                inFormat = false;
            } else {
                doc.warnings << bytesOutside(cmd.offset);
            }
            if (!isBlank(cmd.args))
                doc.warnings << bytesOutside(cmd.offset + 3);
            continue;
        }
        // Inside a format '~' commands stay in sequence with the others; only those outside go to
        // controlCommands.
        if (inFormat)
            current.commands << cmd;
        else if (cmd.prefix == '~')
            doc.controlCommands << cmd;
        else
            doc.warnings << bytesOutside(cmd.offset);
    }
    // The input ended before ^XZ; what was read is kept, with closed still false.
    if (inFormat)
        doc.formats << current;
    return doc;
}

} // namespace preview
