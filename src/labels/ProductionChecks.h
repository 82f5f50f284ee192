#pragma once

#include "labels/TEtiqueta.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace labels {

// The production checks of one label: its data and the state of its
// production order against the database. The first check that fails refuses
// the label (clears the job's validouEtq and shows its message); the later
// checks are then skipped, except the return balance of a raw-material
// return label, which can add a second message.
//
// Each check treats a failing query its own way: the traceability check
// refuses without a message, the order item check refuses with the error's
// text, the look-ups count as "not found", the traced reception lets the
// error leave the job, and the others pass the label.
class ProductionChecks {
public:
    // Shows a refusal to the operator and waits for the Ok.
    using Mensagem = std::function<void(const QString& texto, int32_t tamanhoFonte)>;

    // db names the job's connection; the look-ups, the server time and the
    // traced reception use the module's.
    ProductionChecks(const TEtiqueta& etiqueta, const QString& db, bool& validouEtq, Mensagem mensagem);

    void run();

private:
    bool valida() const { return m_validouEtq; }
    void recusa(const QString& texto, int32_t tamanhoFonte);

    void rastreabilidade();     // 1 and 2
    void codigoFabrica();       // 3
    void gerais();              // 4 to 15
    void itemDaOrdem();         // 12
    void quantidadePlanejada(); // 13
    void idioma();              // 14
    void estoqueFuturo();       // 16
    void planoIniciado();       // 18 and 21
    void parametroRendimento(); // 19
    void recepcaoRastreada();   // 20
    void saldoRetorno();        // 22

    const TEtiqueta& m_etq;
    QString m_db;
    bool& m_validouEtq;
    Mensagem m_mensagem;
    double m_agora = 0; // the server's date-time when the checks began
};

} // namespace labels
