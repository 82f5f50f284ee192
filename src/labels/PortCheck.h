#pragma once

#include <QString>

namespace labels {

// What a port is worth before a print run writes anything: ready, naming
// nothing the engine could open, or there and unable to take a label. The
// message is the engine's own for that failure (the port's cause on a line of
// its own when it has one), so the operator reads the same words before the
// run as a label would have given.
struct EstadoPorta {
    enum class Situacao { Pronta, NaoEncontrada, NaoPronta };
    Situacao situacao = Situacao::Pronta;
    QString mensagem; // empty when ready

    bool pronta() const { return situacao == Situacao::Pronta; }
    // Why the port cannot print: the cause when the message has one, else the
    // message.
    QString motivo() const;
};

// Checks the port (blanks around it ignored) as a label job would open it,
// creating nothing and sending no label: a name of the port map by its
// device, a device or file that exists and may be written, a missing path
// the engine would create in a folder that may be written, a printer of the
// print server for GENERIC and the text printing device, and a network
// printer that takes the connection. modelo: the run prints a template (ZPL)
// layout, whose "PRN" is opened by name and whose network printer is asked
// its status first when the settings say so. Waits at most as long as the
// engine would for the connection and the status; safe on any thread.
EstadoPorta verificaPorta(const QString& porta, bool modelo);

} // namespace labels
