#pragma once

// What the lot entry tests share: the database as the tests see it (a
// superuser connection named "su", past the row security), rows of their own
// (products, shelves, earlier lot entries), and a label job whose own
// recording steps are the real ones while the steps of other parts are
// stand-ins.

#include "data/Query.h"
#include "labels/GuiThread.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/WindowHooks.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lottest {

using Params = std::vector<std::pair<QString, data::Variant>>;

inline const QString kSu = QStringLiteral("su");
inline const QString kProblemas = QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r");

std::unique_ptr<data::Query> consulta(const QString& sql, const Params& params = {});
data::Variant valor(const QString& sql, const Params& params = {});
QStringList coluna(const QString& sql, const Params& params = {});
void executa(const QString& sql, const Params& params = {});

// A box number of this test run.
QString caixa(const char* tag);
// The lot entries recorded under a box number.
QStringList entradas(const QString& numeroCaixa);
// The reasons logged for the cancelled lot entries of a box number.
QStringList motivos(const QString& numeroCaixa);
// A lot entry as production recorded it earlier.
double novaEntrada(const QString& numeroCaixa, double produto = 1);
// A product of the test's own, so that its shelves are the test's alone.
double novoProduto();

// A shelf to create: aisle, shelf number, slots, the positions occupied.
struct Prateleira {
    int corredor;
    int numero;
    int posicoes;
    std::set<int> ocupadas;
};

// The labels a job printed: "imprime <box> <lot entry>", in order.
struct LotLog {
    QStringList eventos() const {
        std::lock_guard lock(mutex);
        return lista;
    }
    void add(const QString& evento) {
        std::lock_guard lock(mutex);
        lista << evento;
    }

    mutable std::mutex mutex;
    QStringList lista;
    // How each label ended, as the job told its starter (on the GUI thread).
    std::vector<labels::DesfechoEtiqueta> desfechos;
};

class LotJob : public labels::TGeraEtiquetaTesteira {
public:
    // The primary print; its result is the label's.
    using Imprime = std::function<bool(LotJob&)>;

    LotJob(const labels::TEtiqueta& etq, bool etqInterna, std::shared_ptr<LotLog> log, Imprime imprime,
           QSet<int> recusadas)
        : labels::TGeraEtiquetaTesteira(etq, etqInterna), m_log(std::move(log)),
          m_imprime(std::move(imprime)), m_recusadas(std::move(recusadas)), m_caixa(etq.numeroCaixa) {}

    void cancela(const QString& motivo) { cancelaLoteEntrada(motivo); }
    const labels::TEtiqueta& record() const { return etiqueta; }

protected:
    // Labels after the first: the first box number and the label's number.
    QString geraNumeroCaixa() override {
        return m_caixa + QStringLiteral("-%1").arg(etiqueta.iteracaoEtiquetas);
    }
    void validaProducao() override {
        if (m_recusadas.contains(etiqueta.iteracaoEtiquetas))
            validouEtq = false;
    }
    bool imprimeEtiqueta(bool secundaria) override {
        if (secundaria)
            return true;
        m_log->add(QStringLiteral("imprime %1 %2")
                       .arg(etiqueta.numeroCaixa, etiqueta.idLoteEntradaGerado.toString()));
        etiquetaImpressa = m_imprime ? m_imprime(*this) : true;
        return etiquetaImpressa;
    }

private:
    std::shared_ptr<LotLog> m_log;
    Imprime m_imprime;
    QSet<int> m_recusadas;
    QString m_caixa;
};

// A view of internal labels over fixed ids.
// Counts the calls made off the GUI thread: a view is a window's, and a
// window's view over a query resets its model when it is reopened.
class EtiquetasInternas : public labels::DataView {
public:
    explicit EtiquetasInternas(std::vector<double> ids) : m_ids(std::move(ids)) {}
    bool isOpen() const override {
        confere();
        return m_aberta;
    }
    void open() override {
        confere();
        m_aberta = true;
        m_linha = 0;
        ++aberturas;
    }
    void close() override {
        confere();
        m_aberta = false;
        ++fechamentos;
    }
    void first() override {
        confere();
        m_linha = 0;
    }
    void next() override {
        confere();
        ++m_linha;
    }
    bool eof() const override {
        confere();
        return m_linha >= m_ids.size();
    }
    data::Variant value(const QString& field) const override {
        if (field != QLatin1String("ID") || eof())
            throw std::runtime_error("no such value");
        return m_ids[m_linha];
    }
    bool locate(const QString&, const data::Variant&) override { return false; }

    int aberturas = 0;
    int fechamentos = 0;
    mutable std::atomic<int> foraDaGui{0};

private:
    void confere() const {
        if (!labels::isGuiThread())
            ++foraDaGui;
    }

    std::vector<double> m_ids;
    size_t m_linha = 0;
    bool m_aberta = false;
};

// Shelves of a product (0: loose shelves) whose occupied slots hold an entry
// of their own; slot ids grow with the position, as the ERP creates them.
void criaPrateleiras(double produto, const std::vector<Prateleira>& prateleiras);
// Where a lot entry sits: "aisle/shelf/position" per slot that holds it.
QStringList lugares(const QString& idLoteEntrada);

// Runs a job and waits for it.
std::shared_ptr<LotLog> roda(const labels::TEtiqueta& etq, LotJob::Imprime imprime = {},
                             QSet<int> recusadas = {});
// The lot entry printed with each label, in order.
QStringList impressas(const LotLog& log);
// 2024-03-15 10:30 in days. A function: the date conversion's own statics
// may not exist yet while a test file's are initialised.
double diaDeProducao();
// A one-label job that records its box and prints it.
labels::TEtiqueta registro(const QString& numeroCaixa, double produto = 1);

} // namespace lottest
