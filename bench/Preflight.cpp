#include "Preflight.h"

#include "BenchData.h"
#include "PortaFifo.h"
#include "Scenarios.h"

#include "data/Query.h"
#include "labels/EtiquetaZPL.h"
#include "labels/LabelRendering.h"
#include "preflight/Preflight.h"

#include <QDir>
#include <QElapsedTimer>

#include <stdexcept>

namespace bench {

namespace {

// The demo's product pre-label at the resolution, with the values of a
// pre-label of the benchmark's product.
QByteArray etiquetaDemo(int dpi) {
    const char* coluna = dpi == 600   ? "layout_etiqueta_600dpi"
                         : dpi == 300 ? "layout_etiqueta_300dpi"
                                      : "layout_etiqueta";
    data::Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("SELECT %1 FROM torel_ven.layout_exp WHERE id_layout_exp = 2")
                 .arg(QLatin1String(coluna)));
    q.open();
    if (q.isEmpty())
        throw std::runtime_error("the demo's template layout is missing");
    const std::vector<QString> colunas = {
        QStringLiteral("NUMERO_CAIXA"),   QStringLiteral("ID_ALFA"),
        QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO_PRODUTO"),
        QStringLiteral("FAMILIA"),        QStringLiteral("LINHA"),
        QStringLiteral("PECAS"),          QStringLiteral("DATA_CRIACAO")};
    const std::vector<QString> textos = {
        QStringLiteral("4000123456"), QStringLiteral("A-77"),
        QStringLiteral("2001"),       QStringLiteral("Acém Bovino Resfriado"),
        QStringLiteral("Dianteiro"),  QStringLiteral("Desossa 1"),
        QStringLiteral("12"),         QStringLiteral("18/12/2026 06:20")};
    return labels::bytesDaPorta(labels::FillTemplate(q.value(0).toString(), colunas, textos));
}

} // namespace

std::vector<double> custoPreflight(int dpi, int vezes) {
    const QByteArray bytes = etiquetaDemo(dpi);
    std::vector<double> ms;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        if (preflight::check(bytes, dpi))
            throw std::runtime_error("the preflight refuses the demo's layout");
        ms.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
    }
    return ms;
}

std::vector<double> ateOPrimeiroByte(Bancada& bancada, const QString& pasta, int corridas) {
    PortaFifo porta(QDir(pasta).filePath(QStringLiteral("porta-fifo")));
    std::vector<double> ms;
    for (int i = 0; i < corridas; ++i) {
        PortaFifo::Instante confirmacao;
        bancada.preEtiquetas({kLinhaModelo, 2, 1, false, {}, false}, porta.caminho(), [&] {
            porta.arma();
            confirmacao = std::chrono::steady_clock::now();
        });
        const std::optional<PortaFifo::Instante> primeiro = porta.espera(10000);
        if (!primeiro)
            throw std::runtime_error("no label reached the port");
        ms.push_back(std::chrono::duration<double, std::milli>(*primeiro - confirmacao).count());
    }
    return ms;
}

} // namespace bench
