#pragma once

// One field of a format, from its origin (^FO, ^FT) to its end (^FS): the
// commands that shape it, then the element it draws.

#include "preview/ZplElements.h"
#include "preview/ZplInterpreter.h"

#include <optional>

namespace preview {

class ZplFieldBuilder {
public:
    ZplFieldBuilder(const PrinterState& state, LabelLayout& layout) : m_state(state), m_layout(layout) {}

    // Takes a field command; false when cmd is not one.
    bool take(const ZplCommand& cmd);
    // The end of the format: a field still open is drawn, with a warning.
    void finish();

private:
    void origin(const ZplCommand& cmd, bool typeset);
    void font(const ZplCommand& cmd);
    void block(const ZplCommand& cmd);
    void graphic(const ZplCommand& cmd);
    void end(const ZplCommand* fs);
    std::optional<Element> textElement();
    std::optional<Element> barcodeElement();
    QByteArray fieldBytes();
    void warn(WarningKind kind, const ZplCommand& cmd, const QString& text);

    const PrinterState& m_state;
    LabelLayout& m_layout;

    // the open field
    Placement m_at;
    std::optional<FontSpec> m_font;
    std::optional<FieldBlock> m_block;
    std::optional<char> m_hexIndicator;
    bool m_reverse = false;
    std::optional<ZplCommand> m_barcode; // its ^B command
    std::optional<Element> m_graphic;
    std::optional<ZplCommand> m_data; // its ^FD
    QPointF m_lastOrigin;
};

} // namespace preview
