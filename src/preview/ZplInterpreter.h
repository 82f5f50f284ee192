#pragma once

// Reads label formats into what they draw. Settings a printer keeps from one
// format to the next (label home, size, default font, bar code defaults,
// character set) carry over between the formats read by one interpreter.

#include "preview/FieldText.h"
#include "preview/ZplElements.h"
#include "preview/ZplParser.h"

#include <optional>

namespace preview {

struct PrinterState {
    int dpi = 203;
    QPointF home;
    std::optional<int> width, length;
    FontSpec font{'A', 0, 0};
    int module = 2;
    double ratio = 3.0;
    int barHeight = 10;
    Charset charset = Charset::Windows1252;
};

class ZplInterpreter {
public:
    explicit ZplInterpreter(int dpi);

    LabelLayout read(const ZplFormat& format);
    // A control command ('~') met outside any format.
    void control(const ZplCommand& cmd, QList<Warning>& warnings);

private:
    bool formatCommand(const ZplCommand& cmd, LabelLayout& layout);
    void labelSize(LabelLayout& layout) const;

    PrinterState m_state;
};

} // namespace preview
