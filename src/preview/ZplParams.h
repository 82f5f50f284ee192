#pragma once

// Reads a command's parameters the way a printer does: an empty parameter
// takes its default; a value out of range is brought into it. Every value the
// printer would not take as written is reported as a warning.

#include "preview/PreviewTypes.h"
#include "preview/ZplElements.h"
#include "preview/ZplParser.h"

namespace preview {

// Largest coordinate or size a format may give, in dots.
constexpr int kMaxDots = 32000;

class ParamReader {
public:
    ParamReader(const ZplCommand& cmd, QList<Warning>& warnings) : m_cmd(cmd), m_warnings(warnings) {}

    // index counts from 0.
    int integer(int index, int fallback, int min, int max) const;
    double real(int index, double fallback, double min, double max) const;
    // One letter of allowed (upper case); anything else gives fallback.
    char letter(int index, char fallback, const char* allowed) const;
    bool yesNo(int index, bool fallback) const { return letter(index, fallback ? 'Y' : 'N', "YN") == 'Y'; }
    Orientation orientation(int index, Orientation fallback) const;
    bool has(int index) const { return !m_cmd.param(index).isEmpty(); }

private:
    void report(WarningKind kind, int index, const QString& text) const;

    const ZplCommand& m_cmd;
    QList<Warning>& m_warnings;
};

} // namespace preview
