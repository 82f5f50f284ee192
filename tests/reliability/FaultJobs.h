#pragma once

// Label jobs of the fault tests: the engine's own, recording a lot entry per
// label and printing a fixed-field layout that holds the box number.

#include "FaultSupport.h"
#include "LayoutFixtures.h"
#include "LotEntryFixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace faulttest {

inline const QString kFalhaNaImpressao = QStringLiteral("04-Falha na impressão");

// The engine's job; the labels after the first are numbered "<box>-2",
// "<box>-3"... without the numbering parameters of a line.
class RecordingJob : public labels::TGeraEtiquetaTesteira {
public:
    RecordingJob(const labels::TEtiqueta& etq, bool etqInterna, QString caixa)
        : labels::TGeraEtiquetaTesteira(etq, etqInterna), m_caixa(std::move(caixa)) {}

protected:
    QString geraNumeroCaixa() override {
        return m_caixa + QStringLiteral("-%1").arg(etiqueta.iteracaoEtiquetas);
    }

private:
    QString m_caixa;
};

class RecordingFault : public layouttest::LayoutJobTest {
protected:
    void SetUp() override {
        LayoutJobTest::SetUp();
        restoresAsTheModule(*db);
        layout = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                      {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
    }

    // One label of box to porta.
    labels::TEtiqueta etiqueta(const QString& box, const QString& porta) {
        labels::TEtiqueta etq = lottest::registro(box);
        etq.idLayoutImpressao = layout;
        etq.portaImpressora = porta;
        return etq;
    }

    // Runs a job of count labels, "<box>-1" on; the gauge runs what the test
    // put under a label's number after that label.
    void corre(const QString& box, int count, const QString& porta, bool spooler = false) {
        labels::TEtiqueta etq = etiqueta(box + QStringLiteral("-1"), porta);
        etq.qtdEtiquetas = count;
        etq.usaSpoolImpressora = spooler;
        etq.BarraProgressao = &gauge;
        labels::TGeraEtiquetaTesteira::CriarEtq<RecordingJob>(etq, false, box);
        ASSERT_TRUE(labeltest::waitForJobs());
        EXPECT_EQ(gauge.position(), count) << "every label counted";
    }

    // The labels that printed kept their entries; the others were cancelled
    // as not printed.
    static void esperaEntradas(const QString& box, const std::vector<bool>& impressas) {
        for (size_t i = 0; i < impressas.size(); ++i) {
            const QString caixa = box + QStringLiteral("-%1").arg(i + 1);
            SCOPED_TRACE(caixa.toStdString());
            if (impressas[i]) {
                EXPECT_EQ(lottest::entradas(caixa).size(), 1);
                EXPECT_TRUE(lottest::motivos(caixa).isEmpty());
            } else {
                EXPECT_TRUE(lottest::entradas(caixa).isEmpty());
                EXPECT_EQ(lottest::motivos(caixa), QStringList({kFalhaNaImpressao}));
            }
        }
    }

    double layout = 0;
    AfterLabel gauge;
};

} // namespace faulttest
