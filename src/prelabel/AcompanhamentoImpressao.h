#pragma once

#include "labels/DesfechoEtiqueta.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace prelabel {

// The labels of one print run as their jobs report how they ended. A window
// counts a label as printed only when its job says so; a pre-label row whose
// label did not print is removed as soon as that is known (the job has read
// the row by then), in a statement of its own.
//
// Outcomes arrive on the GUI thread while the run goes on and while it waits
// at its end; an outcome that comes after the tracker is gone still removes
// its row.
//
// A run keeps in step with its printer: before each label it waits for a
// free place among the labels waiting to print (aguardaVaga), so that its
// rows and jobs never run far ahead of what the printer takes, and it can be
// stopped between two labels (parar).
class AcompanhamentoImpressao {
public:
    AcompanhamentoImpressao();
    ~AcompanhamentoImpressao();
    AcompanhamentoImpressao(const AcompanhamentoImpressao&) = delete;
    AcompanhamentoImpressao& operator=(const AcompanhamentoImpressao&) = delete;

    // The outcome callback of one label started for the list row linha; its
    // pre-label row (idPreEtiqueta, 0 = none) goes when the label does not
    // print.
    labels::AoTerminarEtiqueta etiqueta(int linha, double idPreEtiqueta = 0);

    // The run begins: how many labels it means to print (for the labels
    // left), and its pace from the settings ([labels] runAhead, exitWaitMs).
    void planeja(int total);
    // Called after each outcome, on the GUI thread (the starter tells of a
    // label started once its row is committed).
    void aoMudar(std::function<void()> aviso);

    // Waits, serving the GUI thread's events (the operator's input too: only
    // the run's progress window takes it), until fewer than runAhead labels
    // are waiting to print. False when the run is to stop: parar() was
    // called, or no label ended for exitWaitMs (the printer takes nothing).
    bool aguardaVaga();
    // Asks the run to stop before its next label; the labels already sent
    // still end and count.
    void parar();
    bool interrompida() const;

    // The list rows that started labels, in order.
    std::vector<int> linhas() const;
    // A label whose start failed after etiqueta() gave its callback.
    void naoIniciada(int linha);

    int iniciadas() const;
    int impressas() const;
    int falhas() const;
    // Planned labels that have not ended yet.
    int restantes() const;
    int impressasDaLinha(int linha) const;
    // Every label of the row has ended, and all printed.
    bool linhaImpressa(int linha) const;
    bool linhaTerminada(int linha) const;

    // Waits, serving the GUI thread's events but not the operator's input,
    // until every label started has ended, or until no label has ended for
    // esperaMs (a job stuck on the outside world); true when all ended.
    bool aguarda(int esperaMs);

    // Every label planned printed, and every row of those that did not was
    // removed.
    bool todasImpressas() const;
    // Otherwise: how many of how many printed, how many have not ended yet,
    // and the first cause the operator was shown.
    QString resumo() const;

private:
    struct Estado;
    std::shared_ptr<Estado> m_estado;
};

} // namespace prelabel
