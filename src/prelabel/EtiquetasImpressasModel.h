#pragma once

#include "data/Query.h"
#include "labels/TEtiqueta.h"
#include "prelabel/LabelJobStarter.h"
#include "prelabel/PreLabelLayout.h"
#include "prelabel/PreLabelPreview.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The label log as the stations read it, and the reprint of a logged label,
// without windows.
namespace prelabel {

namespace sql {
// Every logged label, newest first, with its line, product and layout by
// name and its outcome in words; its SQL carries the clause markers, so the
// list is filtered and sorted on any of its columns. The outcome words are
// bound (see ligaDesfechos), and so is the period it covers (ligaPeriodo).
QStringList etiquetasImpressas();
} // namespace sql

// Binds the outcome words of the list, in the session's language.
void ligaDesfechos(data::Query& lista);

// The days of the log a list covers, both included. A station logs every
// label it prints, so the whole log of a plant is far too long to read at
// once: the list opens on the last week and is moved from there.
struct PeriodoLog {
    static constexpr int kDiasPadrao = 7;
    QDate de;
    QDate ate;

    // The last kDiasPadrao days up to today.
    static PeriodoLog padrao(const QDate& hoje);
};
// Binds the period of the list.
void ligaPeriodo(data::Query& lista, const PeriodoLog& periodo);

// Whether the session's user may reprint labels: only 1 allows.
bool podeReimprimir();

struct MotivoSegundaVia {
    double id = 0;
    QString descricao;
};
// The active reasons for a second copy, by description.
std::vector<MotivoSegundaVia> motivosSegundaVia();

// One entry of the log, as far as printing it again needs it.
struct EntradaLog {
    double id = 0;
    data::Variant idPreEtiqueta;
    data::Variant idLoteEntrada;
    data::Variant idLayout;
    data::Variant idLinhaProducao;
    data::Variant sequencialProduto;
    data::Variant pecas;
    QString numeroCaixa;
    QString resultado;

    // The list's current row.
    static EntradaLog daLista(const data::Query& lista);
    // The label may be on a box: it printed, or its job never told how it
    // ended. Anything else never left the station.
    bool podeEstarNaCaixa() const;
};

// The label of a logged entry, printed again or previewed: a recorded box by
// its lot entry, a print-only pre-label by its pre-label, each with the
// logged layout.
class ReimpressaoEtiqueta {
public:
    // Reads what the entry's label is made from; the warning when it cannot
    // be made again (its pre-label or box is gone, its layout cannot print).
    std::optional<QString> prepara(const EntradaLog& entrada);
    // After prepara: whether the layout is a template (ZPL) one.
    bool modelo() const;
    // After prepara: the label as it was first printed, to the port.
    labels::TEtiqueta registro(const QString& porta) const;
    // After prepara: the job that prints it again for the reason. A label
    // that may be on a box is a second copy of it; one that never left the
    // station is printed for the first time.
    labels::TEtiqueta reimpressao(const QString& porta, double idMotivo) const;
    // After prepara: starts that job. Its log entry (the original's line,
    // product and pre-label, the link and the reason) is written with the
    // start, in one transaction: a start that fails leaves no entry, and a
    // user the server does not allow to reprint gets its refusal before
    // anything prints.
    void inicia(LabelJobStarter& iniciador, const QString& porta, double idMotivo,
                labels::AoTerminarEtiqueta aoTerminar) const;
    // The label the entry would print again, without printing or recording
    // anything.
    PreviaEtiqueta visualiza(const EntradaLog& entrada, const QString& porta, const Renderizador& renderiza);

private:
    LayoutPreEtiqueta m_layout;
    EntradaLog m_entrada;
    data::Variant m_pecas;
};

} // namespace prelabel
