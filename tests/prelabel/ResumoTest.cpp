// The main pre-label window's lists: the lines the operator may work on and
// the product summary of a line.
#include "PreLabelFixture.h"

#include "data/Query.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelStatements.h"

using namespace prelabel;
using namespace prelabeltest;

namespace {

struct Contagem {
    QString produto;
    QString familia;
    int sobras, geradas, total, consumidas, saldo;
    bool operator==(const Contagem&) const = default;
};

void PrintTo(const Contagem& c, std::ostream* os) {
    *os << c.produto.toStdString() << "/" << c.familia.toStdString() << " sobras " << c.sobras << " geradas "
        << c.geradas << " total " << c.total << " consumidas " << c.consumidas << " saldo " << c.saldo;
}

std::vector<Contagem> contagens(data::Query& q) {
    std::vector<Contagem> rows;
    for (q.first(); !q.eof(); q.next())
        rows.push_back(
            {q.text(QStringLiteral("CODIGO_PRODUTO")), q.text(QStringLiteral("DESC_FAMILIA")),
             q.value(QStringLiteral("SOBRAS")).toInt(), q.value(QStringLiteral("GERADAS_HOJE")).toInt(),
             q.value(QStringLiteral("TOTAL")).toInt(), q.value(QStringLiteral("CONSUMIDAS")).toInt(),
             q.value(QStringLiteral("SALDO")).toInt()});
    return rows;
}

QString codigo(int p) {
    return QStringLiteral("T%1").arg(static_cast<qint64>(produto(p)));
}

} // namespace

using Summary = PreLabelDbTest;

TEST_F(Summary, CountsLeftoversTodaysAndConsumedPerProductAndFamily) {
    // Product 1: two leftovers of earlier days (one with a production record
    // that has no lot entry yet), two of today of which one is consumed.
    preEtiqueta(kResumo, 1, 1, 1);
    producaoAutomatica(preEtiqueta(kResumo, 1, 1, 3), data::Variant());
    preEtiqueta(kResumo, 1, 1, 0);
    producaoAutomatica(preEtiqueta(kResumo, 1, 1, 0), 2);
    // Product 2 in the other family: one of today consumed twice over (each
    // automatic production record counts).
    const double duasVezes = preEtiqueta(kResumo, 2, 2, 0);
    producaoAutomatica(duasVezes, 3);
    producaoAutomatica(duasVezes, 4);
    // Product 3: only a consumed leftover, which appears nowhere.
    producaoAutomatica(preEtiqueta(kResumo, 3, 1, 1), 1);
    // Another line's pre-label does not count here.
    preEtiqueta(kNormal, 1, 1, 0);

    data::Query mainTable(QStringLiteral("Data_Base"));
    localizaResumo(mainTable, linha(kResumo));
    EXPECT_EQ(contagens(mainTable), (std::vector<Contagem>{
                                        {codigo(1), QStringLiteral("Cortes Traseiros"), 2, 2, 4, 1, 3},
                                        {codigo(2), QStringLiteral("Cortes Dianteiros"), 0, 2, 2, 2, 0},
                                    }));
    EXPECT_EQ(mainTable.text(QStringLiteral("DESC_PRODUTO")), QStringLiteral("Teste por caixa"));

    // "&Localiza" again, for a line without pre-labels and for no line.
    localizaResumo(mainTable, linha(kPecas));
    EXPECT_TRUE(mainTable.isEmpty());
    localizaResumo(mainTable, 0);
    EXPECT_TRUE(mainTable.isEmpty());
}

TEST_F(Summary, TheLineListOffersTheOperatorsActiveConveyorLinesWithTheirSettings) {
    data::Query qEmpresa(QStringLiteral("Data_Base"));
    EXPECT_EQ(LinhaPreEtiqueta::daLista(qEmpresa).idLinhaProducao, 0) << "closed: no line";
    qEmpresa.setSql(sql::linhas());
    qEmpresa.open();

    // The demo's lines A and B; C is another user's, D has no conveyor, E is
    // switched off.
    QStringList descricoes;
    for (qEmpresa.first(); !qEmpresa.eof(); qEmpresa.next())
        descricoes << qEmpresa.text(QStringLiteral("DESCRICAO"));
    EXPECT_EQ(descricoes, QStringList({QStringLiteral("Linha A - Desossa Traseiro"),
                                       QStringLiteral("Linha B - Desossa Dianteiro")}));

    // Each line's settings as the sub-windows get them; nulls count as 0.
    QStringList linhas;
    for (qEmpresa.first(); !qEmpresa.eof(); qEmpresa.next()) {
        const LinhaPreEtiqueta l = LinhaPreEtiqueta::daLista(qEmpresa);
        linhas << QStringLiteral("%1 quantidade=%2 pecas=%3 alfa=%4 layouts=%5/%6")
                      .arg(l.idLinhaProducao)
                      .arg(int{l.usaPreEtqQuantidade})
                      .arg(int{l.modoPecas})
                      .arg(int{l.idAlfanumerico})
                      .arg(l.idLayoutProduto.toString(), l.idLayoutQuantidade.isNull()
                                                             ? QStringLiteral("null")
                                                             : l.idLayoutQuantidade.toString());
    }
    EXPECT_EQ(linhas, QStringList({QStringLiteral("1 quantidade=1 pecas=1 alfa=1 layouts=2/3"),
                                   QStringLiteral("2 quantidade=0 pecas=0 alfa=0 layouts=1/null")}));
}
