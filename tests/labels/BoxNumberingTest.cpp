// Box numbering against the ERP database: the sequence value in the
// company's picture, the line's factory code, and every way a number cannot
// be built. Stations numbering at the same time never share a number.
#include "CheckFixtures.h"
#include "LabelTestSupport.h"
#include "TestDatabase.h"

#include "data/Query.h"
#include "data/Transaction.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <vector>

using namespace checktest;
using data::Variant;
using labels::TEtiqueta;

namespace {

const QString kBase = QStringLiteral("data_base");

class BoxNumbering : public ::testing::Test {
protected:
    void SetUp() override {
        // Numbering reads the module's connection too: here it is the
        // superuser's, which may restart the sequence for a case.
        base = testsupport::openSuperuserDatabase(kBase);
        makeCompanies();
    }

    // Companies of the test's own, by their numbering parameters: A eight
    // digits, B eight digits and the factory code, C its own picture and the
    // factory code, D no parameters, E imprime_empresa 2.
    void makeCompanies() {
        data::Transaction tx(*base);
        execute(kBase, QStringLiteral("SELECT pg_advisory_xact_lock(8214)"));
        double codigo = value(kBase, QStringLiteral("SELECT GREATEST(MAX(codigo_empresa), 1000) FROM "
                                                    "torel_fis.empresa"))
                            .toDouble();
        double parametro =
            value(kBase, QStringLiteral("SELECT COALESCE(MAX(id_parametro_numero_etiqueta), 0) "
                                        "FROM torel_pcp.parametro_numero_etiqueta"))
                .toDouble();
        struct Numeracao {
            const char* empresa;
            Variant formato;
            Variant imprime;
        };
        const Numeracao numeracoes[] = {{"A", Variant(), 0},
                                        {"B", Variant(), 1},
                                        {"C", QStringLiteral("0000000000"), 1},
                                        {"D", Variant(), Variant()},
                                        {"E", Variant(), 2}};
        for (const Numeracao& n : numeracoes) {
            empresas[QString::fromLatin1(n.empresa)] = ++codigo;
            data::Query empresa(kBase);
            empresa.setSql(QStringLiteral("INSERT INTO torel_fis.empresa (codigo_empresa, razao_social) "
                                          "VALUES (:codigo, 'Numeração ' || :nome)"));
            empresa.setParam(QStringLiteral("codigo"), codigo);
            empresa.setParam(QStringLiteral("nome"), QString::fromLatin1(n.empresa));
            empresa.execSql();
            if (QLatin1String(n.empresa) == QLatin1String("D"))
                continue;
            data::Query p(kBase);
            p.setSql(QStringLiteral(
                "INSERT INTO torel_pcp.parametro_numero_etiqueta (id_parametro_numero_etiqueta, "
                "codigo_empresa, formato_numero_caixa, imprime_empresa) "
                "VALUES (:id, :empresa, :formato, :imprime)"));
            p.setParam(QStringLiteral("id"), ++parametro);
            p.setParam(QStringLiteral("empresa"), codigo);
            p.setParam(QStringLiteral("formato"), n.formato, data::ParamType::String);
            p.setParam(QStringLiteral("imprime"), n.imprime, data::ParamType::Float);
            p.execSql();
        }
        tx.commit();
    }

    // A line of the company with the factory code (null: none).
    double line(const QString& empresa, const Variant& codigoFabrica) {
        data::Transaction tx(*base);
        execute(kBase, QStringLiteral("SELECT pg_advisory_xact_lock(8214)"));
        const double id = value(kBase, QStringLiteral("SELECT GREATEST(MAX(id_linha_producao), 1000) + 1 "
                                                      "FROM torel_pcp.linha_producao"))
                              .toDouble();
        data::Query q(kBase);
        q.setSql(QStringLiteral("INSERT INTO torel_pcp.linha_producao (id_linha_producao, codigo_empresa, "
                                "descricao, codigo_fabrica) VALUES (:id, :empresa, 'Numeração', :codigo)"));
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("empresa"), empresas.at(empresa));
        q.setParam(QStringLiteral("codigo"), codigoFabrica, data::ParamType::String);
        q.execSql();
        tx.commit();
        return id;
    }

    std::unique_ptr<data::Database> base;
    std::map<QString, double> empresas;
};

// Each case restarts the sequence inside one transaction that is rolled back
// at the end: stations of other tests wait meanwhile and go on with the
// sequence as it was.
TEST_F(BoxNumbering, TheNumberIsTheSequenceInTheCompanysPictureWithTheFactoryCode) {
    const auto semLinhas = openRestricted(
        QStringLiteral("sem_linhas"), QStringLiteral("numeracao_sem_linhas"),
        {QStringLiteral("torel_pcp.parametro_numero_etiqueta"), QStringLiteral("torel_fis.empresa")});
    const auto semAcesso =
        openRestricted(QStringLiteral("sem_acesso"), QStringLiteral("numeracao_sem_acesso"), {});
    struct Case {
        const char* nome;
        QString empresa;      // empty: a line that does not exist
        Variant fabrica;      // the line's factory code
        double sequencia;     // the sequence's next value
        QString conexao;      // the job's connection; empty: the module's
        QString fabricaAntes; // the record's factory code before numbering
        QString numero;
        QString fabricaDepois;
        QString causa; // a part of it
    };
    const QString semCodigo = QStringLiteral("não tem Código de Fábrica");
    const Case cases[] = {
        {"eight digits", "A", "7", 4711, {}, {}, "00004711", "7", {}},
        {"with the factory code", "B", "7", 4711, {}, {}, "00004711007", "7", {}},
        {"the company's picture", "C", "123", 4711, {}, {}, "0000004711123", "123", {}},
        {"factory code 45", "B", "45", 4711, {}, {}, "00004711045", "45", {}},
        {"factory code 1234 keeps its digits", "B", "1234", 4711, {}, {}, "000047111234", "1234", {}},
        {"factory code with a fraction", "B", "4,6", 4711, {}, {}, "00004711005", "4,6", {}},
        {"empty factory code", "B", Variant(), 4711, {}, "9", {}, {}, semCodigo},
        {"factory code A1", "B", "A1", 4711, {}, {}, {}, "A1", "\"A1\" da linha de produção"},
        {"imprime_empresa 2", "E", "7", 4711, {}, {}, "00004711", "7", {}},
        {"nine digits", "A", "7", 123456789, {}, {}, "123456789", "7", {}},
        {"company without parameters", "D", "7", 4711, {}, {}, "00004711", "7", {}},
        {"unknown line", {}, Variant(), 4711, {}, "9", "00004711", {}, {}},
        {"the line's query fails", "B", "7", 4711, "sem_linhas", "9", "00004711009", "9", {}},
        {"parameters unreadable",
         "B",
         "7",
         4711,
         "sem_acesso",
         "9",
         {},
         "9",
         "Não foi possível ler os parâmetros de numeração de caixas da empresa"},
    };

    std::vector<double> linhas;
    for (const Case& c : cases)
        linhas.push_back(c.empresa.isEmpty() ? 0 : line(c.empresa, c.fabrica));

    data::Transaction tx(*base);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.nome);
        TEtiqueta etq;
        etq.idLinhaProducao = linhas[i];
        etq.codigoFabricaCodBar = c.fabricaAntes;
        etq.dataBaseName = c.conexao;
        execute(kBase, QStringLiteral("ALTER SEQUENCE torel_pcp.sq_numero_caixa RESTART WITH %1")
                           .arg(static_cast<qint64>(c.sequencia)));
        Sonda sonda(etq);
        EXPECT_EQ(sonda.numero(), c.numero);
        EXPECT_EQ(sonda.record().codigoFabricaCodBar, c.fabricaDepois);
        if (c.causa.isEmpty()) {
            EXPECT_TRUE(sonda.causa().isEmpty()) << sonda.causa().toStdString();
        } else {
            EXPECT_TRUE(sonda.causa().contains(c.causa)) << sonda.causa().toStdString();
            EXPECT_EQ(value(kBase, QStringLiteral("SELECT nextval('torel_pcp.sq_numero_caixa')")).toDouble(),
                      c.sequencia)
                << "a line that cannot be numbered uses up no number";
        }
    }
}

TEST_F(BoxNumbering, ADroppedSequenceGivesNoNumberAndSaysSo) {
    TEtiqueta etq;
    etq.idLinhaProducao = line(QStringLiteral("B"), QStringLiteral("7"));
    data::Transaction tx(*base); // rolled back: the sequence comes back
    execute(kBase, QStringLiteral("DROP SEQUENCE torel_pcp.sq_numero_caixa"));
    Sonda sonda(etq);
    EXPECT_EQ(sonda.numero(), QString());
    EXPECT_EQ(sonda.causa(), QStringLiteral("Sequence TOREL_PCP.SQ_NUMERO_CAIXA não existe!"));
}

// Two stations, each a process of its own with its own connection, number
// their boxes at the same time.
TEST(BoxNumberingStations, TwoStationsNumbering200BoxesEachGet400DistinctNumbers) {
    labeltest::TestSettings settings; // no confirmation pause in the stations
    QProcess estacoes[2];
    for (QProcess& estacao : estacoes) {
        estacao.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        estacao.start(QStringLiteral(NUMBERING_STATION), {QStringLiteral("200")});
    }
    QStringList numeros;
    for (QProcess& estacao : estacoes) {
        ASSERT_TRUE(estacao.waitForFinished(120000));
        ASSERT_EQ(estacao.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(estacao.exitCode(), 0);
        const QStringList deste =
            QString::fromUtf8(estacao.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(deste.size(), 200);
        numeros << deste;
    }
    // Line F of the demo data: company 1 appends its factory code 31.
    const QRegularExpression formato(QStringLiteral("^\\d{8,}031$"));
    for (const QString& n : numeros)
        EXPECT_TRUE(formato.match(n).hasMatch()) << n.toStdString();
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), 400);
}

} // namespace
