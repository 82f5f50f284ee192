// A row another session keeps locked (a session left open somewhere) meets
// the label engine's statements: each gives up after the settings' lock
// timeout, the step fails as it does for any error of that statement, and
// the engine goes on with the next job.
#include "CheckFixtures.h"
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"
#include "LotEntryFixtures.h"
#include "TestDatabase.h"

#include "data/Transaction.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace labels;
using namespace layouttest;

namespace {

// SQLSTATE 55P03 is PostgreSQL's lock_not_available. The comparison is on the whole text, so the
// server has to report its messages in English.
const QString kTimeout = QStringLiteral("SQLSTATE 55P03: canceling statement due to lock timeout");

// A label, the statement by which a second session holds the row that label
// needs, and what must not have changed.
struct Preparo {
    // The layout may be left at 0 and the port unset, as etiqueta() fills in both.
    TEtiqueta etq;
    // A locking SELECT with an :id parameter that must match exactly one row.
    QString trava;
    data::Variant id;
    // Called after the holding transaction has ended, so it reads what the job left behind.
    std::function<QString()> estado;
    QString estadoEsperado;
};

// The holder needs a connection of its own, because a PostgreSQL session never waits for its own
// row locks. The two layouts are alike but are separate rows, so one can be held while the other
// stays free for the follow-up job.
class LockTimeout : public LayoutJobTest {
protected:
    void SetUp() override {
        LayoutJobTest::SetUp();
        // 200 ms is a hundredth of the 20000 ms that rodaSegurando() allows, which leaves ample
        // room for a statement to give up before the job is judged stuck.
        settings.set(QStringLiteral("labels/lockTimeoutMs"), QStringLiteral("200"));
        layout = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                      {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
        proxima = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                       {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
        trava = testsupport::openSuperuserDatabase(QStringLiteral("trava"));
    }

    // A layout id of 0 stands for the default layout; a case that brings its own, like the
    // template one, keeps it. The port is always replaced by the fixture's file, since that is
    // where the output is read.
    TEtiqueta etiqueta(TEtiqueta e) const {
        e.idLayoutImpressao = e.idLayoutImpressao == 0 ? layout : e.idLayoutImpressao;
        e.portaImpressora = port();
        return e;
    }

    // The port's bytes after the job, with the row held all along; then a
    // print-only job that needs no held row prints while it still is.
    std::optional<QByteArray> rodaSegurando(const Preparo& p) {
        // Row locks last until their transaction ends, so the row stays held until this object
        // leaves scope, on the early return as well. Nothing is committed.
        data::Transaction segura(*trava);
        data::Query q(QStringLiteral("trava"));
        q.setSql(p.trava);
        q.setParam(QStringLiteral("id"), p.id, data::ParamType::Float);
        q.open();
        // An id that matches no row would lock nothing, and the case would then prove nothing.
        EXPECT_EQ(q.recordCount(), 1) << "the row is held";
        // Removes what an earlier case printed, so that the bytes read below come from this job.
        QFile::remove(port());
        TGeraEtiquetaTesteira::CriarEtq(etiqueta(p.etq), false);
        if (!labeltest::waitForJobs(20000))
            return std::nullopt;
        // Has to be read before the next job, which writes to the same port file.
        const QByteArray impresso = labeltest::readFile(port());
        TGeraEtiquetaTesteira::CriarEtq(etiqueta(printOnly(proxima, port(), QStringLiteral("PROXIMA"))),
                                        false);
        EXPECT_TRUE(labeltest::waitForJobs(20000));
        // The file isn't removed between the two jobs, so where the first one printed, this exact
        // match also requires the second to replace its bytes and not add to them.
        EXPECT_EQ(labeltest::readFile(port()), "PROXIMA\r\n") << "the engine's next job runs";
        return impresso;
    }

    double layout = 0;
    double proxima = 0; // a layout no case holds
    std::unique_ptr<data::Database> trava;
};

// No row and a null value both come out as an empty string.
QString texto(const QString& sql, const data::Variant& id) {
    return lottest::valor(sql, {{QStringLiteral("id"), id}}).toString();
}

// Each case prepares its data only when its turn comes, then the job runs against the held row.
// Messages, output and database state are compared afterwards, so each case shows both what the
// failure looks like and that it left nothing half done.
TEST_F(LockTimeout, EachStatementThatWaitsForAHeldRowFailsItsStepAndTheEngineGoesOn) {
    struct Caso {
        const char* nome;
        std::function<Preparo()> prepara;
        // The exact list of dialog texts, in order. The follow-up job runs before the comparison,
        // so it must not add one either.
        QStringList mensagens;
        std::optional<bool> impresso; // none: not this case's concern
    };
    const Caso casos[] = {
        {"the lot entry insert (its product's key)",
         [&] {
             // Inserting a lot entry checks its foreign key with a key-share lock on the product,
             // and FOR UPDATE on that product blocks it. The expected state is empty: no entry
             // exists for the box.
             const double produto = lottest::novoProduto();
             const QString box = lottest::caixa("LT");
             return Preparo{lottest::registro(box, produto),
                            "SELECT 1 FROM torel_ven.produto WHERE sequencial_produto = :id FOR UPDATE",
                            produto,
                            [box] { return lottest::entradas(box).join(QLatin1Char(',')); },
                            {}};
         },
         {lottest::kProblemas + kTimeout},
         false},
        {"the production checks' conclusion of the plan item",
         [&] {
             const checktest::Plano plano = checktest::newPlan(QStringLiteral("su"), true, {{1, 1, 0}});
             checktest::recordBoxes(QStringLiteral("su"), plano, plano.itens[0], 1, 1, 1, 10);
             TEtiqueta e = checktest::caixaDaLinhaF(checktest::serverToday());
             e.geraLoteEntrada = true;
             e.imprimeTesteira = true;
             e.idParametroLote = 1;
             e.nomeTerminal = QStringLiteral("LOCK-TIMEOUT");
             e.OrdemProducaoGenerica = true;
             e.unidadeMedidaProduto = QStringLiteral("U");
             e.idTabelaPcp = plano.id;
             e.idItemTabelaPcp = plano.itens[0];
             const double item = plano.itens[0];
             // FOR NO KEY UPDATE lets foreign key checks against the plan item through and blocks
             // only a change to the row. The entry can thus refer to the item while the update of
             // its situacao times out. That failure shows no message and the label still prints.
             return Preparo{e,
                            "SELECT 1 FROM torel_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = :id "
                            "FOR NO KEY UPDATE",
                            item,
                            [item] {
                                return texto(QStringLiteral("SELECT situacao FROM torel_pcp.item_tabela_pcp "
                                                            "WHERE id_item_tabela_pcp = :id"),
                                             item);
                            },
                            QStringLiteral("A")};
         },
         {},
         true},
        {"the second-copy mark",
         [&] {
             const QString box = lottest::caixa("SV");
             const double id = lottest::novaEntrada(box);
             TEtiqueta e = printOnly(layout, port(), box);
             e.seta2ViaImpressa = true;
             e.idLoteEntrada = id;
             e.idMotivoSegundaVia = 1;
             // The state joins the entry's segunda_via, with null read as 0, and the number of its
             // rows in the segunda_via table. It stays 0/0 only if neither half of the mark was
             // written.
             return Preparo{e, "SELECT 1 FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :id FOR UPDATE",
                            id,
                            [id] {
                                return texto(QStringLiteral("SELECT coalesce(segunda_via, 0) || '/' || "
                                                            "(SELECT count(*) FROM torel_pcp.segunda_via s "
                                                            " WHERE s.id_lote_entrada = :id) "
                                                            "FROM torel_pcp.lote_entrada "
                                                            "WHERE id_lote_entrada = :id"),
                                             id);
                            },
                            QStringLiteral("0/0")};
         },
         {lottest::kProblemas + kTimeout}, // the job ends, and says so
         false},
        {"the mark of a fixed-field layout's use",
         [&] {
             // The plan item case has already printed with this layout, so an old mark could be
             // there. It is cleared before the row is locked, because this update needs the same
             // row.
             layouts->esqueceUso(layout);
             return Preparo{printOnly(layout, port(), lottest::caixa("LF")),
                            "SELECT 1 FROM torel_ven.layout_exp WHERE id_layout_exp = :id FOR UPDATE", layout,
                            [this] { return QString::number(layouts->usado(layout)); }, QStringLiteral("0")};
         },
         {lottest::kProblemas + kTimeout}, // the job ends, and says so
         false},
        {"the mark of a template layout's use",
         [&] {
             // A new layout has no use date yet, so nothing has to be cleared first. Its id isn't
             // 0, which makes etiqueta() keep it in place of the default.
             const double modelo =
                 layouts->modelo(QStringLiteral("select 1 as um from dual"), QStringLiteral("^XA^FDz^FS^XZ"));
             return Preparo{printOnly(modelo, port(), lottest::caixa("LZ")),
                            "SELECT 1 FROM torel_ven.layout_exp WHERE id_layout_exp = :id FOR UPDATE", modelo,
                            [this, modelo] { return QString::number(layouts->usado(modelo)); },
                            QStringLiteral("0")};
         },
         {kTimeout},
         std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Drops the messages of the case before, so that the list compared below is this case's
        // alone.
        dialogs.clear();
        const Preparo p = c.prepara();
        const std::optional<QByteArray> impresso = rodaSegurando(p);
        // By now the row is free. The second wait lets the late job finish, as it would otherwise
        // print and show messages during the next case.
        if (!impresso) {
            ADD_FAILURE() << "the job waited for the row";
            labeltest::waitForJobs(); // it goes on once the row is let go
            continue;
        }
        EXPECT_EQ(dialogs.texts(), c.mensagens);
        if (c.impresso) {
            EXPECT_EQ(!impresso->isEmpty(), *c.impresso) << impresso->constData();
        }
        EXPECT_EQ(p.estado(), p.estadoEsperado);

        // In PostgreSQL a lock_timeout of 0 means no limit. Reading it after each job shows that
        // the 200 ms didn't stay behind on the session.
        data::Query limite(QStringLiteral("data_base"));
        limite.setSql(QStringLiteral("SHOW lock_timeout"));
        limite.open();
        EXPECT_EQ(limite.value(0).toString(), "0") << "the limit was the statements' own";
    }
}

} // namespace
