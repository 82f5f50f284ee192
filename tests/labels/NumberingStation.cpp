// A work station that numbers boxes: one label job of N labels on the checks'
// deboning line (6), each label with a new box number, printed one a line on
// standard output. Run by the numbering tests as a process of its own.
//
//   labels_numbering_station N
#include "TestDatabase.h"
#include "labels/LabelJobScheduler.h"
#include "labels/TGeraEtiquetaTesteira.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

namespace {

class Estacao : public labels::TGeraEtiquetaTesteira {
public:
    Estacao(const labels::TEtiqueta& etq, bool etqInterna, std::shared_ptr<QStringList> numeros)
        : labels::TGeraEtiquetaTesteira(etq, etqInterna), m_numeros(std::move(numeros)) {}

protected:
    QString geraNumeroCaixa() override {
        const QString numero = labels::TGeraEtiquetaTesteira::geraNumeroCaixa();
        m_numeros->append(numero);
        return numero;
    }

private:
    std::shared_ptr<QStringList> m_numeros;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: labels_numbering_station N\n");
        return 2;
    }
    try {
        const auto db = testsupport::openOperatorDatabase(QStringLiteral("data_base"));
        labels::TEtiqueta etq;
        etq.qtdEtiquetas = QString::fromLocal8Bit(argv[1]).toInt();
        etq.idLinhaProducao = 6;
        auto numeros = std::make_shared<QStringList>();
        labels::TGeraEtiquetaTesteira::CriarEtq<Estacao>(etq, false, numeros);
        if (!labels::LabelJobScheduler::instance().waitForIdle(120000)) {
            std::fprintf(stderr, "the numbering job did not end\n");
            return 1;
        }
        for (const QString& numero : *numeros)
            std::printf("%s\n", qPrintable(numero));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
