#pragma once

// The benchmark's scenarios: the label engine's real paths against the
// database, each measured from the first job started until the last one has
// ended and its bytes are on the port.

#include "data/StatementLog.h"

#include "ProcessProbe.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace bench {

struct Medida {
    int etiquetas = 0;
    double segundos = 0;
    double comandosPorEtiqueta = 0;      // every statement of the process
    double comandosMotorPorEtiqueta = 0; // those of the label jobs' threads
    double picoMemoriaMb = 0;
    int picoThreads = 0;
    int picoThreadsMotor = 0;                  // threads serving the engine's queues
    int mensagens = 0;                         // messages the jobs showed (none when all printed)
    ProcessUse uso;                            // the client's CPU and context switches
    std::vector<data::SentStatement> comandos; // when recorded
    QByteArray ultimaEtiqueta;                 // the port's bytes at the end

    double etiquetasPorSegundo() const { return segundos > 0 ? etiquetas / segundos : 0; }
};

struct OpcoesPreEtiqueta {
    double linha = 0;
    double layout = 0;
    int etiquetas = 0;
    bool grava = false; // record the statements for the floor
    // Runs on the GUI thread after each label started and each outcome (the
    // window repaints).
    std::function<void()> aposEtiqueta;
    // All jobs are queued behind one that holds the port until the last is
    // (the run's pace, [labels] runAhead, must let them all wait).
    bool enfileiraTodas = false;
};

// Where the labels go and what answers the jobs' messages.
class Bancada {
public:
    // porta: an existing file (the port); the jobs' messages are counted and
    // answered.
    explicit Bancada(QString porta);
    ~Bancada();
    Bancada(const Bancada&) = delete;
    Bancada& operator=(const Bancada&) = delete;

    // The by-product path of the pre-label window without the window: the
    // product's "Gerar" labels, each a pre-label row and a print-only job.
    Medida preEtiquetas(const OpcoesPreEtiqueta& opcoes);
    // The same to another port; aoConfirmar runs as the operator's
    // confirmation starts the run.
    Medida preEtiquetas(const OpcoesPreEtiqueta& opcoes, const QString& porta,
                        const std::function<void()>& aoConfirmar);
    // Jobs that number, check, record and print their labels on a demo
    // production order that passes every check, porJob labels each.
    Medida producao(int etiquetas, int porJob, bool grava);

private:
    class Respostas;
    QString m_porta;
    Respostas* m_respostas;
};

// The p-th percentile (0-100) of the samples.
double percentil(std::vector<double> amostras, double p);

} // namespace bench
