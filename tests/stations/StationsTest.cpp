// Several weighing stations against one database: four processes, each with
// its own connection and printer port, record boxes at once with numbering,
// lot entries, automatic production and shelf assignment on. Afterwards every
// box number, label, lot entry, pre-label and shelf slot is accounted for.
#include "FifoPrinter.h"
#include "StationFloor.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using stationtest::Planta;

constexpr int kEstacoes = 4;
// Generous: a station's labels take seconds each on a loaded machine at worst.
constexpr int kEsperaMs = 15 * 60 * 1000;

struct Etiqueta {
    QString caixa;
    QString preEtiqueta;
};

// The labels on a port, in the order they arrived.
std::vector<Etiqueta> etiquetas(const QByteArray& bytes) {
    static const QRegularExpression formato(QStringLiteral("\\^XA(.*?)\\^XZ"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression caixa(QStringLiteral("\\^FDCaixa ([^^]*)\\^FS"));
    static const QRegularExpression pre(QStringLiteral("\\^FDPre ([^^]*)\\^FS"));
    std::vector<Etiqueta> out;
    auto it = formato.globalMatch(QString::fromUtf8(bytes));
    while (it.hasNext()) {
        const QString corpo = it.next().captured(1);
        out.push_back({caixa.match(corpo).captured(1), pre.match(corpo).captured(1)});
    }
    return out;
}

// One station's run: what its operator started, what its port printed.
struct Estacao {
    QString nome;
    std::vector<double> preEtiquetas;
    QStringList iniciadas; // "started" lines, in order
    QStringList mensagens; // messages its jobs showed
    QString erros;         // anything else on standard error
    int status = -1;
    std::vector<Etiqueta> impressas;
};

class Stations : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_su = testsupport::openSuperuserDatabase(QStringLiteral("su")); }
    static void TearDownTestSuite() { s_su.reset(); }

    void SetUp() override {
        ASSERT_TRUE(m_pasta.isValid());
        m_chao = std::make_unique<stationtest::Chao>(QStringLiteral("su"));
        // No confirmation pause: the stations run as fast as the engine goes.
        // Label files in a folder of the test's own.
        QFile ini(m_pasta.filePath(QStringLiteral("prelabel.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[labels]\nconfirmPauseMs=0\n[printing]\ntempFolder=" +
                  QFile::encodeName(m_pasta.filePath(QStringLiteral("etiquetas"))) + "/\n");
    }

    // A station's process on its pre-labels and port, not yet started.
    std::unique_ptr<QProcess> processo(const Planta& planta, const Estacao& e, const QString& porta,
                                       int fila) {
        const QString arquivo = m_pasta.filePath(e.nome + QStringLiteral(".pre"));
        QFile pre(arquivo);
        EXPECT_TRUE(pre.open(QIODevice::WriteOnly));
        for (const double id : e.preEtiquetas)
            pre.write(QByteArray::number(id, 'f', 0) + '\n');
        pre.close();
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PRELABEL_SETTINGS"), m_pasta.filePath(QStringLiteral("prelabel.ini")));
        env.insert(QStringLiteral("ClientName"), e.nome);
        p->setProcessEnvironment(env);
        p->setProgram(QStringLiteral(STATION_PROGRAM));
        p->setArguments({QStringLiteral("--line"), QString::number(planta.linha), QStringLiteral("--plan"),
                         QString::number(planta.plano, 'f', 0), QStringLiteral("--item"),
                         QString::number(planta.item, 'f', 0), QStringLiteral("--product"),
                         QString::number(planta.produto, 'f', 0), QStringLiteral("--code"), planta.codigo,
                         QStringLiteral("--layout"), QString::number(planta.layout, 'f', 0),
                         QStringLiteral("--port"), porta, QStringLiteral("--pre-labels"), arquivo,
                         QStringLiteral("--queue"), QString::number(fila)});
        return p;
    }

    // Starts the stations at once, each on its own pre-labels and port, and
    // waits for all of them (each wait bounded).
    std::vector<Estacao> roda(const Planta& planta, int etiquetasPorEstacao, int fila) {
        std::vector<Estacao> estacoes(kEstacoes);
        std::vector<std::unique_ptr<testsupport::FifoPrinter>> portas;
        std::vector<std::unique_ptr<QProcess>> processos;
        ++m_rodada;
        for (int k = 0; k < kEstacoes; ++k) {
            Estacao& e = estacoes[static_cast<size_t>(k)];
            e.nome = QStringLiteral("EST%1-%2-%3")
                         .arg(QCoreApplication::applicationPid())
                         .arg(m_rodada)
                         .arg(k + 1);
            e.preEtiquetas = m_chao->novasPreEtiquetas(planta, etiquetasPorEstacao);
            portas.push_back(std::make_unique<testsupport::FifoPrinter>(
                m_pasta.filePath(e.nome + QStringLiteral(".porta"))));
            processos.push_back(processo(planta, e, portas.back()->path(), fila));
        }
        for (auto& p : processos)
            p->start();

        const QDeadlineTimer prazo(kEsperaMs);
        for (int k = 0; k < kEstacoes; ++k) {
            QProcess& p = *processos[static_cast<size_t>(k)];
            Estacao& e = estacoes[static_cast<size_t>(k)];
            if (!p.waitForFinished(static_cast<int>(std::max<qint64>(1, prazo.remainingTime())))) {
                ADD_FAILURE() << qPrintable(e.nome) << " did not end in time";
                p.kill();
                p.waitForFinished(10000);
            }
            e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
            for (const QString& linha : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
                if (linha.startsWith(QLatin1String("started ")))
                    e.iniciadas << linha.mid(8);
            for (const QString& linha :
                 QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'))) {
                if (linha.startsWith(QLatin1String("message: ")))
                    e.mensagens << linha.mid(9);
                else if (!linha.trimmed().isEmpty())
                    e.erros += linha + QLatin1Char('\n');
            }
            // Every label the station started has reached its port by now;
            // the FIFO's reader may still be behind.
            e.impressas = etiquetas(portas[static_cast<size_t>(k)]->waitFor(
                static_cast<int>(e.iniciadas.size()), QByteArrayLiteral("^XZ"), 5000));
        }
        return estacoes;
    }

    // What every run must show, whatever the shelves: each station printed
    // the labels its operator started, in that order, with increasing box
    // numbers; no box number twice; each label one lot entry with its
    // automatic-production row and pre-label; nothing cancelled.
    // Returns the box numbers printed.
    QSet<QString> confereContas(const Planta& planta, const std::vector<Estacao>& estacoes, int porEstacao) {
        std::map<QString, QString> estacaoDaCaixa;
        std::map<QString, QString> preDaCaixa;
        for (const Estacao& e : estacoes) {
            SCOPED_TRACE(e.nome.toStdString());
            EXPECT_EQ(e.status, 0) << qPrintable(e.erros);
            EXPECT_TRUE(e.mensagens.isEmpty()) << qPrintable(e.mensagens.join(QLatin1Char('\n')));
            QStringList esperadas;
            for (const double id : e.preEtiquetas)
                esperadas << QString::number(id, 'f', 0);
            EXPECT_EQ(e.iniciadas, esperadas);

            QStringList naPorta;
            qulonglong anterior = 0;
            for (const Etiqueta& etq : e.impressas) {
                naPorta << etq.preEtiqueta;
                bool numero = false;
                const qulonglong caixa = etq.caixa.toULongLong(&numero);
                EXPECT_TRUE(numero && caixa > anterior)
                    << "box " << qPrintable(etq.caixa) << " after " << anterior;
                anterior = caixa;
                EXPECT_TRUE(estacaoDaCaixa.emplace(etq.caixa, e.nome).second)
                    << "box number " << qPrintable(etq.caixa) << " printed twice";
                preDaCaixa[etq.caixa] = etq.preEtiqueta;
            }
            EXPECT_EQ(naPorta, esperadas) << "the port's labels are not those started, in that order";
        }
        EXPECT_EQ(estacaoDaCaixa.size(), static_cast<size_t>(kEstacoes * porEstacao));

        // The lot entries of the plan: one per printed label, at the station
        // that printed it, for the pre-label printed on it.
        const auto lotes =
            m_chao->linhas(QStringLiteral("SELECT le.numero_caixa, le.nome_terminal, "
                                          "       (SELECT string_agg(cast(pa.id_pre_etiqueta as text), ',') "
                                          "          FROM torel_pcp.producao_automatica pa "
                                          "         WHERE pa.id_lote_entrada = le.id_lote_entrada) "
                                          "  FROM torel_pcp.lote_entrada le WHERE le.id_tabela_pcp = :plano"),
                           planta);
        EXPECT_EQ(lotes.size(), estacaoDaCaixa.size());
        QSet<QString> caixas;
        for (const auto& l : lotes) {
            const QString caixa = l[0].toString();
            EXPECT_FALSE(caixas.contains(caixa)) << "two lot entries of box " << qPrintable(caixa);
            caixas.insert(caixa);
            const auto impressa = estacaoDaCaixa.find(caixa);
            if (impressa == estacaoDaCaixa.end()) {
                ADD_FAILURE() << "lot entry of box " << qPrintable(caixa) << " without a printed label";
                continue;
            }
            EXPECT_EQ(l[1].toString(), impressa->second) << qPrintable(caixa);
            EXPECT_EQ(l[2].toString(), preDaCaixa[caixa]) << qPrintable(caixa);
        }

        // Every pre-label the stations were given: exactly one
        // automatic-production row, whose lot entry exists. Only rows of the
        // stations' own boxes count: other tests sharing the database write
        // automatic-production rows with pre-label ids of their own choosing.
        const auto preEtiquetas = m_chao->linhas(
            QStringLiteral("SELECT pe.id_pre_etiqueta, count(pa.id_producao_automatica), "
                           "       count(le.id_lote_entrada) "
                           "  FROM torel_pcp.pre_etiqueta pe "
                           "  LEFT JOIN (torel_pcp.producao_automatica pa "
                           "             LEFT JOIN torel_pcp.lote_entrada le ON le.id_lote_entrada = "
                           "pa.id_lote_entrada) "
                           "         ON pa.id_pre_etiqueta = pe.id_pre_etiqueta "
                           "        AND (le.sequencial_produto = :produto OR le.id_lote_entrada IS NULL) "
                           " WHERE pe.sequencial_produto = :produto "
                           " GROUP BY pe.id_pre_etiqueta"),
            planta);
        EXPECT_EQ(preEtiquetas.size(), estacaoDaCaixa.size());
        for (const auto& l : preEtiquetas) {
            EXPECT_EQ(l[1].toInt(), 1)
                << "automatic-production rows of pre-label " << qPrintable(l[0].toString());
            EXPECT_EQ(l[2].toInt(), 1) << "lot entries of pre-label " << qPrintable(l[0].toString());
        }

        // Nothing was cancelled: a cancellation would name its coded reason.
        const auto canceladas = m_chao->linhas(
            QStringLiteral(
                "SELECT c.numero_caixa, c.motivo FROM torel_pcp.lote_entrada_cancelamento c "
                "  JOIN torel_pcp.producao_automatica pa ON pa.id_lote_entrada = c.id_lote_entrada "
                " WHERE pa.id_tabela_pcp = :plano"),
            planta);
        for (const auto& c : canceladas)
            ADD_FAILURE() << "box " << qPrintable(c[0].toString())
                          << " cancelled: " << qPrintable(c[1].toString());
        return caixas;
    }

    // The product's slots in the order the shelf rules fill them (aisle,
    // shelf, position) with the box each holds ("" for an empty one).
    QStringList prateleiras(const Planta& planta) {
        QStringList out;
        for (const auto& l : m_chao->linhas(
                 QStringLiteral(
                     "SELECT le.numero_caixa FROM torel_pcp.item_prateleira i "
                     "  JOIN torel_pcp.prateleira p ON p.id_prateleira = i.id_prateleira "
                     "  LEFT JOIN torel_pcp.lote_entrada le ON le.id_lote_entrada = i.id_lote_entrada "
                     " WHERE p.sequencial_produto = :produto "
                     " ORDER BY p.corredor, p.numero_prateleira, i.ordem"),
                 planta))
            out << l[0].toString();
        return out;
    }

    // No slot holds two boxes (a box whose slot another took has none) and
    // no box sits in two slots; the slots are filled in the shelf rules'
    // order without a gap, as many as there were boxes or slots.
    void confereSlots(const Planta& planta, const QSet<QString>& caixas) {
        const QStringList lugares = prateleiras(planta);
        const qsizetype esperados = std::min(lugares.size(), caixas.size());
        QSet<QString> guardadas;
        QStringList vazios, alem, alheias, repetidas;
        for (qsizetype i = 0; i < lugares.size(); ++i) {
            const QString& caixa = lugares[i];
            if (caixa.isEmpty()) {
                if (i < esperados)
                    vazios << QString::number(i + 1);
                continue;
            }
            if (i >= esperados)
                alem << QString::number(i + 1);
            if (!caixas.contains(caixa))
                alheias << caixa;
            if (guardadas.contains(caixa))
                repetidas << caixa;
            guardadas.insert(caixa);
        }
        const auto primeiras = [](const QStringList& l) {
            return l.mid(0, 10).join(QLatin1Char(' ')).toStdString();
        };
        EXPECT_EQ(guardadas.size(), esperados) << "boxes on the shelves";
        EXPECT_TRUE(vazios.isEmpty()) << vazios.size() << " slots left empty, first " << primeiras(vazios);
        EXPECT_TRUE(alem.isEmpty()) << alem.size() << " slots filled out of order, first " << primeiras(alem);
        EXPECT_TRUE(alheias.isEmpty()) << "boxes of no label of the run: " << primeiras(alheias);
        EXPECT_TRUE(repetidas.isEmpty()) << "boxes in two slots: " << primeiras(repetidas);
    }

    // The run's figures. The station changes count how often, in the order
    // the lot entries were recorded, the next box came from another station:
    // how much the stations overlapped.
    void figura(const char* caso, const Planta& planta, const std::vector<Estacao>& estacoes,
                const QSet<QString>& caixas) {
        size_t impressas = 0;
        for (const Estacao& e : estacoes)
            impressas += e.impressas.size();
        const QStringList lugares = prateleiras(planta);
        const auto ocupados = static_cast<long long>(lugares.size() - lugares.count(QString()));
        const auto trocas = m_chao->linhas(
            QStringLiteral("SELECT count(*) FROM (SELECT nome_terminal, lag(nome_terminal) OVER "
                           "(ORDER BY id_lote_entrada) AS anterior FROM torel_pcp.lote_entrada "
                           "WHERE id_tabela_pcp = :plano) x WHERE anterior <> nome_terminal"),
            planta);
        std::printf("stations (%s): %d stations printed %zu labels, %lld lot entries, %lld of %lld slots "
                    "filled, %lld station changes\n",
                    caso, kEstacoes, impressas, static_cast<long long>(caixas.size()), ocupados,
                    static_cast<long long>(lugares.size()),
                    static_cast<long long>(trocas.empty() ? 0 : trocas[0][0].toInt()));
    }

    static std::unique_ptr<data::Database> s_su;
    QTemporaryDir m_pasta;
    std::unique_ptr<stationtest::Chao> m_chao;
    int m_rodada = 0;
};

std::unique_ptr<data::Database> Stations::s_su;

// 250 boxes a station, one started as the last one ended, on shelves with
// room for all of them: each box gets its slot.
TEST_F(Stations, FourStationsRecordAThousandBoxesWithNothingLostOrDuplicated) {
    const Planta planta = m_chao->novaPlanta();
    m_chao->criaPrateleiras(planta, 5, 210); // 1050 lugares
    const auto estacoes = roda(planta, 250, 1);
    const QSet<QString> caixas = confereContas(planta, estacoes, 250);
    confereSlots(planta, caixas);
    figura("room for all", planta, estacoes, caixas);
}

// Fewer free slots than boxes, a few labels queued at each station: the
// boxes past the last slot get none ("no slot free" is no failure), and
// nothing else changes.
TEST_F(Stations, BoxesBeyondTheLastFreeSlotAreRecordedAndPrintedWithoutOne) {
    const Planta planta = m_chao->novaPlanta();
    m_chao->criaPrateleiras(planta, 3, 20); // 60 slots for 160 boxes
    const auto estacoes = roda(planta, 40, 3);
    const QSet<QString> caixas = confereContas(planta, estacoes, 40);
    confereSlots(planta, caixas);
    figura("60 slots", planta, estacoes, caixas);
}

// A station killed in the middle of its run: every label that reached its
// port has its log entry, and each one before the last is kept as printed,
// with its box.
TEST_F(Stations, AStationKilledMidRunKeepsTheLogOfTheLabelsItPrinted) {
    constexpr int kEtiquetas = 200;
    const Planta planta = m_chao->novaPlanta();
    m_chao->criaPrateleiras(planta, 1, kEtiquetas);
    Estacao e;
    e.nome = QStringLiteral("KILL%1").arg(QCoreApplication::applicationPid());
    e.preEtiquetas = m_chao->novasPreEtiquetas(planta, kEtiquetas);
    testsupport::FifoPrinter porta(m_pasta.filePath(e.nome + QStringLiteral(".porta")));
    const auto p = processo(planta, e, porta.path(), 1);
    p->start();
    porta.waitFor(5, QByteArrayLiteral("^XZ"), 120000);
    // A station that has ended already has no process to kill (and a pid of
    // 0 would name the test's whole process group).
    ASSERT_EQ(p->state(), QProcess::Running) << p->readAllStandardError().toStdString();
    p->kill(); // SIGKILL: no handler runs, as when the station dies
    ASSERT_TRUE(p->waitForFinished(10000));
    const std::vector<Etiqueta> impressas =
        etiquetas(porta.waitFor(kEtiquetas, QByteArrayLiteral("^XZ"), 500));
    ASSERT_GE(impressas.size(), 5u);
    EXPECT_LT(impressas.size(), static_cast<size_t>(kEtiquetas)) << "the station was not killed mid-run";

    std::map<QString, std::pair<QString, QString>> entradas; // pre-label -> outcome, box
    for (const auto& l :
         m_chao->linhas(QStringLiteral("SELECT cast(id_pre_etiqueta as text), resultado, numero_caixa "
                                       "  FROM torel_pcp.log_etiqueta WHERE sequencial_produto = :produto"),
                        planta))
        entradas[l[0].toString()] = {l[1].toString(), l[2].toString()};
    for (size_t i = 0; i < impressas.size(); ++i) {
        const Etiqueta& etq = impressas[i];
        SCOPED_TRACE(etq.preEtiqueta.toStdString());
        const auto entrada = entradas.find(etq.preEtiqueta);
        ASSERT_NE(entrada, entradas.end()) << "a label on the port without its log entry";
        if (i + 1 < impressas.size()) {
            EXPECT_EQ(entrada->second.first, QStringLiteral("IMPRESSA"));
            EXPECT_EQ(entrada->second.second, etq.caixa);
        }
    }
}

} // namespace
