// Whole label jobs with box numbering and the production checks: the engine's
// steps together, from the job record to the bytes on the port. A refused
// label is neither recorded nor printed, and the job goes on.
#include "CheckFixtures.h"
#include "FifoPrinter.h"
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"

#include "data/Query.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

using namespace labels;
using namespace layouttest;
using namespace checktest;

namespace {

// Answers the job's messages; while the operator reads one, the supervisor
// may act on the plant's data.
class Supervisor : public labeltest::FakeDialogs {
public:
    explicit Supervisor(std::function<void(const QString&)> acao) : m_acao(std::move(acao)) {}
    void standardMessage(const QString& text, int fontSize, bool playSound) override {
        labeltest::FakeDialogs::standardMessage(text, fontSize, playSound);
        m_acao(text);
    }

private:
    std::function<void(const QString&)> m_acao;
};

// What the printer has read once it has read what is expected (or after 5 s).
QByteArray recebido(testsupport::FifoPrinter& impressora, const QByteArray& esperado) {
    for (int i = 0; i < 250 && impressora.received() != esperado; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return impressora.received();
}

class ChecksJob : public LayoutJobTest {
protected:
    void SetUp() override {
        LayoutJobTest::SetUp();
        layout = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                      {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
        terminal =
            QStringLiteral("CHK-%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .left(60);
    }

    // A job that numbers, checks, records and prints each label to the port.
    TEtiqueta producao(int32_t etiquetas) const {
        TEtiqueta e = caixaDaLinhaF(serverToday());
        e.qtdEtiquetas = etiquetas;
        e.geraLoteEntrada = true;
        e.imprimeTesteira = true;
        e.idLayoutImpressao = layout;
        e.portaImpressora = port();
        e.nomeTerminal = terminal;
        e.idParametroLote = 1;
        return e;
    }

    // The box numbers recorded by the job, in order.
    QStringList gravadas() const {
        data::Query q(QStringLiteral("su"));
        q.setSql(QStringLiteral("SELECT numero_caixa FROM torel_pcp.lote_entrada WHERE nome_terminal = :t "
                                "ORDER BY id_lote_entrada"));
        q.setParam(QStringLiteral("t"), terminal);
        q.open();
        QStringList caixas;
        for (q.first(); !q.eof(); q.next())
            caixas << q.text(QStringLiteral("numero_caixa"));
        return caixas;
    }

    double layout = 0;
    QString terminal;
};

// The item takes one label more than its plan: the first label concludes
// it, the second is refused; while the operator reads why, the supervisor
// raises the plan and reopens the item, and the third goes through.
TEST_F(ChecksJob, TheSecondOfThreeLabelsIsRefusedNeitherRecordedNorPrinted) {
    const Plano plano = newPlan(QStringLiteral("su"), true, {{1, 1, 0}});
    recordBoxes(QStringLiteral("su"), plano, plano.itens[0], 1, 1, 1, 10);
    Supervisor supervisor([&](const QString&) {
        execute(QStringLiteral("su"), QStringLiteral("UPDATE torel_pcp.item_tabela_pcp SET situacao = 'A', "
                                                     "quantidade_produzir = 10 WHERE id_item_tabela_pcp = %1")
                                          .arg(static_cast<qint64>(plano.itens[0])));
    });
    testsupport::FifoPrinter impressora(port());
    TEtiqueta e = producao(3);
    e.OrdemProducaoGenerica = true;
    e.unidadeMedidaProduto = QStringLiteral("U");
    e.idTabelaPcp = plano.id;
    e.idItemTabelaPcp = plano.itens[0];
    TGeraEtiquetaTesteira::CriarEtq(e, false);
    ASSERT_TRUE(labeltest::waitForJobs());

    EXPECT_EQ(supervisor.texts(), QStringList({QStringLiteral("Item já concluído!")}));
    const QStringList caixas = gravadas();
    ASSERT_EQ(caixas.size(), 2);
    const QRegularExpression numero(QStringLiteral("^\\d{8,}031$"));
    EXPECT_TRUE(numero.match(caixas[0]).hasMatch()) << caixas[0].toStdString();
    EXPECT_TRUE(numero.match(caixas[1]).hasMatch()) << caixas[1].toStdString();
    EXPECT_NE(caixas[0], caixas[1]);
    const QByteArray esperado = (caixas[0] + "\r\n" + caixas[1] + "\r\n").toUtf8();
    EXPECT_EQ(recebido(impressora, esperado), esperado) << "two labels on the port";
}

// Line G has no factory code, and company 1 prints it in its box numbers.
TEST_F(ChecksJob, ALabelWithoutItsBoxNumberIsRefusedAndTheJobGoesOn) {
    testsupport::FifoPrinter impressora(port());
    TEtiqueta e = producao(2);
    e.validaTesteira = false;
    e.idLinhaProducao = 7;
    TGeraEtiquetaTesteira::CriarEtq(e, false);
    ASSERT_TRUE(labeltest::waitForJobs());

    const QString mensagem =
        QStringLiteral("Número da caixa não gerado!\rA linha de produção 7 não tem Código de "
                       "Fábrica, que a empresa imprime no número da caixa.");
    EXPECT_EQ(dialogs.texts(), QStringList({mensagem, mensagem})) << "each label is refused";
    EXPECT_TRUE(gravadas().isEmpty()) << "nothing is recorded";
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the reader's turn
    EXPECT_TRUE(impressora.received().isEmpty()) << "nothing is printed";
    EXPECT_TRUE(temporarios().isEmpty());
}

} // namespace
