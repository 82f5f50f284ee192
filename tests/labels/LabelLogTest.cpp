// The label log as the engine keeps it for a job whose starter wrote no entry:
// the job writes its own, with what its record knows and how the label ended.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"

#include "data/Query.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "session/StationRoutines.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <memory>

#include <gtest/gtest.h>

using namespace labels;
using namespace layouttest;

namespace {

class LabelLog : public LayoutJobTest {
protected:
    // The entries of a box: the columns asked for.
    std::unique_ptr<data::Query> entradas(const QString& colunas, const QString& caixa) {
        auto q = std::make_unique<data::Query>(QStringLiteral("su"));
        q->setSql(QStringLiteral("SELECT ") + colunas +
                  QStringLiteral(" FROM torel_pcp.log_etiqueta WHERE numero_caixa = :caixa"));
        q->setParam(QStringLiteral("caixa"), caixa, data::ParamType::String);
        q->open();
        return q;
    }
    data::Variant entradaOriginal() {
        data::Query q(QStringLiteral("su"));
        q.setSql(QStringLiteral("INSERT INTO torel_pcp.log_etiqueta (resultado) VALUES ('IMPRESSA')"
                                " RETURNING id_log_etiqueta"));
        q.open();
        return q.value(0);
    }
};

QString sha256(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A reprint (its link and reason), a label the port refused, and a job whose
// prepared entry is not there: each label gets one entry with its outcome,
// its cause and the hash of exactly what the port took.
TEST_F(LabelLog, AJobWithoutAPendingEntryWritesOneOfItsOwnWithTheOutcome) {
    const double modelo = layouts->modelo(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                          QStringLiteral("^XA^FD<<CAIXA>>^FS^XZ"));
    const double fixo = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                             {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
    const data::Variant original = entradaOriginal();
    const QString faltando = settings.file(QStringLiteral("nao/existe"));
    struct Case {
        const char* tag;
        double layout;
        QString porta;
        data::Variant idLogEtiqueta; // what the starter named
        bool reimpressao;
        const char* resultado;
        const char* causa; // beginning with; empty: none
    };
    const Case cases[] = {
        {"reprint", modelo, port(), {}, true, "IMPRESSA", ""},
        {"refused by the port", fixo, faltando, {}, false, "FALHA_SAIDA", "Problemas ao abrir a porta"},
        {"prepared entry missing", modelo, port(), data::Variant(-1.0), false, "IMPRESSA", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        dialogs.clear();
        const QString caixa =
            QStringLiteral("LOG%1-%2").arg(QCoreApplication::applicationPid()).arg(&c - cases);
        TEtiqueta etq = printOnly(c.layout, c.porta, caixa);
        etq.idLogEtiqueta = c.idLogEtiqueta;
        if (c.reimpressao) {
            etq.idLogOriginal = original;
            etq.idMotivoSegundaVia = data::Variant(3.0);
        }
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(labeltest::waitForJobs());

        const auto q =
            entradas(QStringLiteral("resultado, causa, hash_bytes, estacao, id_layout_exp, porta, "
                                    "id_log_original, id_motivo_segunda_via, data_desfecho IS NOT NULL"),
                     caixa);
        ASSERT_EQ(q->recordCount(), 1);
        const auto l = [&q](int i) { return q->value(i); };
        EXPECT_EQ(l(0).toString(), QLatin1String(c.resultado));
        if (*c.causa == 0)
            EXPECT_TRUE(l(1).isNull()) << l(1).toString().toStdString();
        else
            EXPECT_TRUE(l(1).toString().startsWith(QLatin1String(c.causa))) << l(1).toString().toStdString();
        if (QLatin1String(c.resultado) == QLatin1String("IMPRESSA")) {
            QFile recebido(c.porta);
            ASSERT_TRUE(recebido.open(QIODevice::ReadOnly));
            EXPECT_EQ(l(2).toString(), sha256(recebido.readAll()));
        } else {
            EXPECT_TRUE(l(2).isNull()) << "nothing was sent";
        }
        EXPECT_EQ(l(3).toString(), session::StationName());
        EXPECT_EQ(l(4).toDouble(), c.layout);
        EXPECT_EQ(l(5).toString(), c.porta);
        EXPECT_EQ(l(6).isNull(), !c.reimpressao);
        EXPECT_EQ(l(6).toDouble(), c.reimpressao ? original.toDouble() : 0);
        EXPECT_EQ(l(7).toInt(), c.reimpressao ? 3 : 0);
        EXPECT_TRUE(l(8).toBool());
    }
}

} // namespace
