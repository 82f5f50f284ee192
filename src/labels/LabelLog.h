#pragma once

// The stations' label log (torel_pcp.log_etiqueta): one entry for each label
// a station printed, failed or refused, kept on the server so that it
// outlives the station. A starter that writes rows of its own for the label
// writes the entry with them (pending), and the job records there how the
// label ended; any other job writes its entry when the label ends.

#include "data/Variant.h"
#include "labels/DesfechoEtiqueta.h"
#include "labels/TEtiqueta.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

namespace labels {

// What an entry says of its label before it is produced.
struct EntradaLog {
    QString estacao;
    data::Variant idLinhaProducao;
    data::Variant sequencialProduto;
    data::Variant idPreEtiqueta;
    data::Variant idLayout;
    data::Variant pecas; // the record's qtdPC, when it has one
    QString porta;
    // A reprint: the entry it repeats and the reason given.
    data::Variant idLogOriginal;
    data::Variant idMotivoSegundaVia;
};

// How the label ended, as the entry keeps it.
struct DesfechoLog {
    ResultadoEtiqueta resultado = ResultadoEtiqueta::Cancelada;
    QString causa;
    QString numeroCaixa;
    data::Variant idLoteEntrada; // of a box that was recorded
    QString hashBytes;           // empty: nothing was sent
};

// The station the log names: the record's terminal, else this computer's
// station name.
QString estacaoDoLog(const TEtiqueta& etiqueta);

// An entry of what a job record names (a pre-label, product and line only when
// set).
EntradaLog entradaDoRegistro(const TEtiqueta& etiqueta);

// The code of an outcome in the log's resultado column.
QString codigoResultado(ResultadoEtiqueta resultado);

// Writes a pending entry on the named connection (inside the caller's
// transaction when one is open); gives its id. Raises the database's error.
data::Variant insereEntradaLog(const QString& conexao, const EntradaLog& entrada);
// Writes an entry with its outcome at once; gives its id.
data::Variant insereEntradaLog(const QString& conexao, const EntradaLog& entrada,
                               const DesfechoLog& desfecho);
// Records the outcome in a pending entry; false when no pending entry has
// that id (an entry's outcome is never rewritten).
bool registraDesfechoLog(const QString& conexao, const data::Variant& id, const DesfechoLog& desfecho);

// The SHA-256 of the bytes a label sent, all its layouts and copies, taken
// as each piece leaves.
class BytesEnviados {
public:
    void reinicia();
    void acrescenta(const QByteArray& bytes);
    // In hexadecimal; empty when nothing was sent.
    QString hash() const;

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    bool m_algum = false;
};

} // namespace labels
