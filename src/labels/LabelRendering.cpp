#include "labels/LabelRendering.h"

#include "data/NumericPicture.h"
#include "data/Query.h"
#include "labels/EtiquetaZPL.h"
#include "labels/Mensagens.h"
#include "labels/PrinterOutput.h"
#include "session/ModuleError.h"
#include "session/ModuleSettings.h"

#include <exception>

namespace labels {

int dpiDaResolucao(const QString& codigo) {
    if (codigo == QLatin1String("1"))
        return 203;
    if (codigo == QLatin1String("2"))
        return 300;
    if (codigo == QLatin1String("3"))
        return 600;
    return 0;
}

QByteArray bytesDaPorta(const QString& texto) {
    return bytesOnPrinterPort(texto, QString());
}

std::unique_ptr<TParametrosEtiquetaList>
ParametrosDoModelo(const TEtiqueta& etiqueta, const CabecalhoLayout& cabecalho, const QString& dataBaseName,
                   int32_t quantidadeEtiquetasInternas, const ParametrosAdicionais& adicionais,
                   LeiturasDoTrabalho* leituras) {
    // Only to learn the parameters of the query that will run.
    data::Query declaracao(dataBaseName);
    declaracao.setSql(etiqueta.sqlFixaImpressao.isEmpty() ? cabecalho.sql : etiqueta.sqlFixaImpressao);
    return ParametrosModelo(etiqueta, quantidadeEtiquetasInternas, declaracao.paramNames(), adicionais,
                            leituras);
}

QString TextoErroRenderizacao(const CabecalhoLayout& cabecalho, const QString& erro) {
    return Mensagens::erroRenderizacao(cabecalho.idLayoutExp.toString(), cabecalho.descricao, erro);
}

QString TextoSemLinhas(const QString& numero, const std::vector<data::Param>& parametros) {
    QString lista;
    for (const data::Param& p : parametros)
        lista += p.name + QStringLiteral(" = ") + p.value.toString() + QLatin1Char('\r');
    return Mensagens::etiquetaSemLinhas(numero, lista, static_cast<int>(parametros.size()));
}

// The job's printing step (TGeraEtiquetaTesteira::imprimeEtiqueta) without
// its output: the header, then the template filled per row or the fixed-field
// layout rendered in memory. Marking the layout used, the slaughter
// registration and the cancellations belong to a printed label and are left
// out, and so are the label folder and file.
EtiquetaRenderizada renderLabel(const TEtiqueta& etiqueta, const QString& resolucao) {
    QString dataBaseName = etiqueta.dataBaseName.trimmed();
    if (dataBaseName.isEmpty())
        dataBaseName = QStringLiteral("data_base");
    const double layout = etiqueta.idLayoutImpressao;
    const QString numero = data::formatGeneral(layout);
    // What the job reads once, read here for this one label.
    LeiturasDoTrabalho leituras(dataBaseName);
    const std::optional<CabecalhoLayout>& cabecalho = leituras.layout(layout);
    if (!cabecalho)
        throw session::ModuleError(Mensagens::layoutNaoEncontrado(numero));

    EtiquetaRenderizada r;
    r.resolucao = resolucao.isEmpty() ? leituras.resolucao() : resolucao;
    r.dpi = dpiDaResolucao(r.resolucao);
    if (cabecalho->novoLayout == 1) {
        r.modelo = true;
        // An ordinary job has no internal labels and no additional parameters.
        const auto lista = ParametrosDoModelo(etiqueta, *cabecalho, dataBaseName, 0, {}, &leituras);
        const ModeloLayout lido{cabecalho->sql, cabecalho->modelos};
        for (const QString& texto : lista->FillLayout(etiqueta.sqlFixaImpressao, layout, r.resolucao, lido))
            r.bytes += bytesDaPorta(texto);
        return r;
    }

    bool direto = false;
    LayoutCamposFixos render(etiqueta, dataBaseName, *cabecalho, direto, leituras);
    QString aviso; // the inactive layout's message, raised as the silent abort
    LayoutCamposFixos::Resultado resultado = LayoutCamposFixos::Resultado::SemLinhas;
    try {
        resultado = render.monta(numero, [&aviso](const QString& texto, int) { aviso = texto; });
    } catch (const std::exception& e) {
        throw session::ModuleError(
            aviso.isEmpty() ? TextoErroRenderizacao(*cabecalho, QString::fromUtf8(e.what())) : aviso);
    }
    if (resultado == LayoutCamposFixos::Resultado::SemLinhas)
        throw session::ModuleError(TextoSemLinhas(numero, render.parametros()));
    r.bytes = render.saida();
    // The spooler takes the file as it is; a port gets its lines joined.
    if (!direto && !etiqueta.usaSpoolImpressora)
        r.bytes = labelFileOnPort(r.bytes, etiqueta.portaImpressora, session::ModuleSettings::codePage());
    // Text lines have no resolution of their own: drawn at the station's, or
    // at the smallest a label printer has.
    if (r.dpi == 0)
        r.dpi = dpiDaResolucao(QStringLiteral("1"));
    return r;
}

} // namespace labels
