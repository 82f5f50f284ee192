// Rendering of a label from its layout and printing it.
#include "labels/TGeraEtiquetaTesteira.h"

#include "data/Database.h"
#include "data/NumericPicture.h"
#include "data/Query.h"
#include "data/Transaction.h"
#include "labels/AbortSignal.h"
#include "labels/EtiquetaZPL.h"
#include "labels/GuiThread.h"
#include "labels/LabelRendering.h"
#include "labels/LayoutCamposFixos.h"
#include "labels/LayoutParameters.h"
#include "labels/LockTimeout.h"
#include "labels/Mensagens.h"
#include "labels/PrinterOutput.h"
#include "preflight/Preflight.h"
#include "session/ModuleError.h"
#include "session/ModuleSettings.h"
#include "session/SharedRoutines.h"

#include <QFile>
#include <QScopeGuard>

#include <cmath>
#include <exception>

namespace labels {

namespace {

// A reason code that other programs read: it stays as it is in every language.
const QString kFalhaNaImpressao = QStringLiteral("04-Falha na impressão");

QString textoDoErro(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// The caller's additional layout parameters; the view is the caller's
// window's, so it is read on the GUI thread.
ParametrosAdicionais leAdicionais(DataView* view) {
    ParametrosAdicionais adicionais;
    if (!view)
        return adicionais;
    runOnGuiThread([&] {
        for (view->first(); !view->eof(); view->next())
            adicionais.emplace_back(view->value(QStringLiteral("parametro")).toString(),
                                    view->value(QStringLiteral("valor")).toString());
    });
    return adicionais;
}

QString textoDaRecusa(const preflight::Refusal& r) {
    const QString simbologia = preflight::symbologyName(r.symbology);
    const QString posicao = QStringLiteral("%1,%2").arg(r.origin.x()).arg(r.origin.y());
    switch (r.cause) {
    case preflight::Cause::Unreadable:
        break;
    case preflight::Cause::OtherData:
        return Mensagens::codigoComOutrosDados(simbologia, r.command, posicao, r.read, r.expected);
    case preflight::Cause::PastWidth:
        return Mensagens::codigoForaDaLargura(simbologia, r.command, posicao, r.limit);
    case preflight::Cause::PastLength:
        return Mensagens::codigoForaDoComprimento(simbologia, r.command, posicao, r.limit);
    }
    return Mensagens::codigoIlegivel(simbologia, r.command, posicao);
}

} // namespace

bool TGeraEtiquetaTesteira::imprimeEtiqueta(bool secundaria) {
    double layout = etiqueta.idLayoutImpressao;
    if (secundaria) {
        if (std::trunc(etiqueta.idLayoutImpressaoSecundaria) <= 0)
            return true;
        layout = etiqueta.idLayoutImpressaoSecundaria;
    }
    entraEtapa(Etapa::Renderizacao);
    const QString numero = data::formatGeneral(layout);

    const std::optional<CabecalhoLayout>& lido = m_leituras->layout(layout);
    if (!lido) {
        // The job ends here; a lot entry of this label is undone on the way out.
        mostraMensagemErro(Mensagens::layoutNaoEncontrado(numero), 20);
        throw AbortSignal();
    }
    const bool impresso =
        lido->novoLayout == 1 ? imprimeModelo(*lido, layout) : imprimeCamposFixos(*lido, layout, numero);
    etiquetaImpressa = impresso;
    return impresso;
}

// The template path. The layout is marked used before anything is sent, so
// that a label that left the station is never undone by a failure after it.
bool TGeraEtiquetaTesteira::imprimeModelo(const CabecalhoLayout& cabecalho, double layout) {
    const auto lista =
        ParametrosDoModelo(etiqueta, cabecalho, dataBaseNameThread, quantidadeEtiquetasInternas,
                           leAdicionais(etiqueta.Q_ParametrosAdicionais), m_leituras.get());
    try {
        // The layout's row is the one just read; the station's resolution is
        // read once for the job.
        const QString resolucao = m_leituras->resolucao();
        EnvioLayout envio;
        envio.aprova = [this, &resolucao](const std::vector<QString>& textos) {
            return passaPreflight(textos, resolucao);
        };
        envio.antesDeEnviar = [this] { entraEtapa(Etapa::Saida); };
        envio.enviado = [this](const QString& texto) {
            m_enviados.acrescenta(bytesOnPrinterPort(texto, etiqueta.portaImpressora));
        };
        return lista->PrintLayout(etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, layout, resolucao,
                                  ModeloLayout{cabecalho.sql, cabecalho.modelos}, envio);
    } catch (const EtiquetaEmBranco& e) {
        recusaLayout(e.text());
    } catch (const PrinterPortError& e) {
        falhaSaida(e.text());
    } catch (const std::exception& e) {
        mostraMensagemErro(textoDoErro(e), 20);
        cancelaLoteEntrada(QStringLiteral("03-") + mensagemSincronizada);
    }
    return false;
}

bool TGeraEtiquetaTesteira::imprimeCamposFixos(const CabecalhoLayout& cabecalho, double layout,
                                               const QString& numero) {
    // Created, and refused when it is not the user's alone, with the file.
    const QString pasta = session::ModuleSettings::tempFolder();

    enum class Fim { Normal, Recusa, Erro };
    Fim fim = Fim::Normal;
    bool impresso = false;
    LayoutCamposFixos render(etiqueta, dataBaseNameThread, cabecalho, Impressaodll, *m_leituras);
    // The file is removed and the direct mode ends on every way out, also
    // when the clean-up itself fails. A name that collided too often belongs
    // to someone else and stays.
    const auto limpeza = qScopeGuard([&] {
        if (!Impressaodll && render.arquivoCriado())
            QFile::remove(render.arquivo());
        Impressaodll = false;
    });

    QString recusa;
    try {
        if (render.renderiza(pasta, numero, [this](const QString& texto, int tamanho) {
                mostraMensagemErro(texto, tamanho);
            }) == LayoutCamposFixos::Resultado::SemLinhas) {
            fim = Fim::Recusa;
            recusa = TextoSemLinhas(numero, render.parametros());
        } else {
            impresso = render.finaliza();
        }
    } catch (const std::exception& e) {
        fim = Fim::Erro;
        impresso = false;
        mostraMensagemErro(TextoErroRenderizacao(cabecalho, textoDoErro(e)), 9);
        cancelaLoteEntrada(QStringLiteral("03-") + mensagemSincronizada);
    }
    if (fim == Fim::Recusa)
        recusaLayout(recusa);

    render.fechaArquivo();
    render.liberaConsultas();
    if (layout != 0)
        session::MarkLayoutUsed(dataBaseNameThread, layout, session::ModuleSettings::lockTimeoutMs());
    if (etiqueta.setaImpressaoClassificacaoFinalRastreabilidade && !etiqueta.cracha.trimmed().isEmpty())
        marcaRegistroAbateImpresso(etiqueta);
    // A file that could not be completed is not sent.
    if (fim != Fim::Normal || !impresso)
        return false;
    entraEtapa(Etapa::Saida);
    if (Impressaodll)
        return enviaTextoDireto(render.textoDireto());
    impresso = etiqueta.usaSpoolImpressora
                   ? enviaArquivoSpool(render.arquivo(), QString(), render.identidade()) == 0
                   : enviaArquivoPorta(render.arquivo(), etiqueta.portaImpressora, render.identidade()) == 0;
    if (!impresso)
        cancelaLoteEntrada(kFalhaNaImpressao);
    return impresso;
}

// Direct mode: the joined text goes to the port as the template path's does.
bool TGeraEtiquetaTesteira::enviaTextoDireto(const QString& texto) {
    try {
        SendToPrinterPort(texto, etiqueta.portaImpressora);
        m_enviados.acrescenta(bytesOnPrinterPort(texto, etiqueta.portaImpressora));
        return true;
    } catch (const PrinterPortError& e) {
        falhaSaida(e.text());
    }
    return false;
}

// Every label the template gives is drawn and its bar codes read back before
// the first is sent: one that would not scan stops them all, and the box's
// lot entry goes as for a label its printer did not take.
bool TGeraEtiquetaTesteira::passaPreflight(const std::vector<QString>& textos, const QString& resolucao) {
    if (!session::ModuleSettings::preflight())
        return true;
    QByteArray bytes;
    for (const QString& texto : textos)
        bytes += bytesDaPorta(texto);
    const std::optional<preflight::Refusal> recusa = preflight::check(bytes, dpiDaResolucao(resolucao));
    if (!recusa)
        return true;
    falhaEtiqueta(ResultadoEtiqueta::RecusadaPrevia);
    mostraMensagemErro(textoDaRecusa(*recusa), 20);
    cancelaLoteEntrada(kFalhaNaImpressao);
    return false;
}

// A layout that gives nothing to print: the operator is told, and the box's
// lot entry goes, since it will carry no label.
void TGeraEtiquetaTesteira::recusaLayout(const QString& texto) {
    mensagemSincronizada = texto;
    tamanhoFonteMsg = 20;
    disparaSomErro = true;
    cancelaLoteEntrada(QStringLiteral("02-") + mensagemSincronizada);
    Synchronize(&TGeraEtiquetaTesteira::mostraMensagem);
}

void TGeraEtiquetaTesteira::falhaSaida(const QString& texto) {
    entraEtapa(Etapa::Saida);
    mostraMensagemErro(texto, 20);
    cancelaLoteEntrada(kFalhaNaImpressao);
}

void TGeraEtiquetaTesteira::marcaRegistroAbateImpresso(TEtiqueta etq) {
    const auto naoNulo = [](const data::Variant& v, const char* tipo) {
        if (v.isNull())
            throw session::ModuleError(
                QStringLiteral("Could not convert variant of type (Null) into type (%1)")
                    .arg(QLatin1String(tipo)));
        return v;
    };
    const QString onde = QStringLiteral(" WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4)"
                                        "   AND DATA_ABATE = :DATA_ABATE"
                                        "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
    const auto prepara = [&](data::Query& q, const QString& set, const QString& extra) {
        q.setSql(QStringList{QStringLiteral("UPDATE TOREL_PEC.REGISTRO_ABATE"), set, onde + extra});
        limitaEspera(q);
        q.setParam(QStringLiteral("CRACHA"), etq.cracha, data::ParamType::String);
        q.setParam(QStringLiteral("DATA_ABATE"), naoNulo(etq.dataAbate, "Date"), data::ParamType::Date);
        q.setParam(QStringLiteral("CODIGO_EMPRESA"), naoNulo(etq.codigoEmpresa, "Double"),
                   data::ParamType::Float);
    };
    const QString imprimiu = QStringLiteral("   SET IMPRIMIU = 1");

    if (!etq.seta2ViaImpressa) {
        data::Query q(dataBaseNameThread);
        prepara(q, imprimiu, QString());
        q.execSql();
        return;
    }
    data::Database& db = data::Database::get(dataBaseNameThread);
    data::Transaction bloco(db);
    data::Query segundaVia(dataBaseNameThread);
    prepara(segundaVia, QStringLiteral("   SET SEGUNDA_VIA = 1, USUARIO_SEGUNDA_VIA = TRIM(USER)"),
            QStringLiteral("   AND NVL(IMPRIMIU,0) = 1"));
    if (segundaVia.execSql() == 0) {
        data::Query primeira(dataBaseNameThread);
        prepara(primeira, imprimiu, QString());
        primeira.execSql();
    }
    bloco.commit();
}

} // namespace labels
