// A template label whose bar code would not scan is stopped before any byte
// reaches the port: the box it recorded is undone, the operator is told which
// field and why, and the starter learns it was refused; with the preflight
// off the same labels print.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"
#include "LotEntryFixtures.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace labels;
using namespace layouttest;
using namespace lottest;

namespace {

class Preflight : public LayoutJobTest {
protected:
    double layout(const QString& zpl) {
        return layouts->modelo(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"), zpl, zpl, zpl);
    }
    // Prints box with the layout; its one outcome.
    DesfechoEtiqueta imprime(double idLayout, const QString& box) {
        dialogs.clear();
        QFile::remove(port());
        TEtiqueta etq = registro(box);
        etq.idLayoutImpressao = idLayout;
        etq.portaImpressora = port();
        std::vector<DesfechoEtiqueta> desfechos;
        TGeraEtiquetaTesteira::CriarEtq(etq, false,
                                        [&](const DesfechoEtiqueta& d) { desfechos.push_back(d); });
        EXPECT_TRUE(labeltest::waitForJobs());
        EXPECT_EQ(desfechos.size(), 1u);
        return desfechos.empty() ? DesfechoEtiqueta{} : desfechos.front();
    }
};

struct Case {
    const char* tag;
    QString zpl;
    // The message, with %1 for the box number.
    QString mensagem;
};

// Four-dot bars from x=300 on a label 400 dots wide; a QR code whose byte
// count keeps four bytes of the box number.
const Case kCases[] = {
    {"Code 128 off the label", QStringLiteral("^XA^PW400^LL300^FO300,40^BY4^BCN,100,Y,N,N^FD<<CAIXA>>^FS^XZ"),
     QStringLiteral("Etiqueta não enviada: o código de barras Code 128 (^BC em 300,40) passa da largura da "
                    "etiqueta (^PW400).")},
    {"QR data cut", QStringLiteral("^XA^PW400^LL400^FO40,40^BQN,2,5^FDMM,B0004<<CAIXA>>^FS^XZ"),
     QStringLiteral("Etiqueta não enviada: o código de barras QR Code (^BQ em 40,40) é lido como \"%2\", e "
                    "não \"%1\".")},
};

TEST_F(Preflight, ABarCodeThatWouldNotScanStopsTheLabelBeforeAnyByteIsSent) {
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tag);
        const QString box = caixa("PV") + QString::number(++n);
        const DesfechoEtiqueta d = imprime(layout(c.zpl), box);

        const QString mensagem = QString(c.mensagem).arg(box, box.left(4));
        EXPECT_EQ(d.resultado, ResultadoEtiqueta::RecusadaPrevia);
        EXPECT_EQ(dialogs.texts(), QStringList{mensagem});
        EXPECT_EQ(d.mensagem, mensagem);
        EXPECT_FALSE(QFile::exists(port())) << "nothing reached the port";
        EXPECT_TRUE(entradas(box).isEmpty()) << "the lot entry is deleted";
        EXPECT_EQ(motivos(box), QStringList{QStringLiteral("04-Falha na impressão")});
    }
}

TEST_F(Preflight, TurnedOffItLetsTheSameLabelsThrough) {
    settings.set(QStringLiteral("labels/preflight"), QStringLiteral("false"));
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tag);
        const QString box = caixa("PD") + QString::number(++n);
        const DesfechoEtiqueta d = imprime(layout(c.zpl), box);

        EXPECT_EQ(d.resultado, ResultadoEtiqueta::Impressa);
        EXPECT_TRUE(dialogs.texts().isEmpty());
        EXPECT_EQ(labeltest::readFile(port()),
                  QString(c.zpl).replace(QStringLiteral("<<CAIXA>>"), box).toUtf8() + "\r\n");
        EXPECT_EQ(entradas(box).size(), 1);
    }
}

} // namespace
