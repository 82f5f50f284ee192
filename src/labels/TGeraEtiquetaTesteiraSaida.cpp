// The label job's printer output: a rendered label file sent to a port or to
// the spooler, failures shown to the operator through the job's messages.
#include "labels/TGeraEtiquetaTesteira.h"

#include "labels/CodePage.h"
#include "labels/LabelFiles.h"
#include "labels/Mensagens.h"
#include "labels/PortWriter.h"
#include "labels/PrinterOutput.h"
#include "labels/PrinterSystem.h"
#include "session/ModuleSettings.h"

#include <QFileInfo>

#include <optional>

namespace labels {

int32_t TGeraEtiquetaTesteira::enviaArquivoPorta(const QString& arquivo, const QString& porta,
                                                 const std::optional<FileIdentity>& identidade) {
    disparaSomErro = false;
    QByteArray bytes;
    const LabelFileRead leitura = readLabelFile(arquivo, identidade, bytes);
    if (leitura == LabelFileRead::Missing) {
        disparaSomErro = true;
        return 1;
    }

    const QByteArray codePageName = session::ModuleSettings::codePage();
    std::optional<CodePage> codePage;
    try {
        codePage.emplace(codePageName);
    } catch (const CodePageError&) {
        mostraMensagemErro(Mensagens::arquivoInacessivel(arquivo), 20);
        return 1;
    }
    if (leitura == LabelFileRead::Failed) {
        mostraMensagemErro(Mensagens::arquivoIlegivel(arquivo), 20);
        return 1;
    }
    const QString conteudo = joinLabelLines(bytes, *codePage);
    if (conteudo.isEmpty())
        return disparaSomErro ? 1 : 0;

    try {
        if (porta.toUpper() == QLatin1String("GENERIC")) {
            // The spooler reports nothing itself; a job it refused is a failure
            // of this port, not a label sent.
            if (!SpoolRawJob(porta, conteudo))
                throw PrinterPortError(QStringLiteral("raw job refused"));
        } else {
            const bool textDevice = porta == QLatin1String("TSPRN") || porta == QLatin1String("PRN");
            const auto writer = makePortWriter(portTarget(porta, textDevice, codePageName));
            for (const QString& falha : WriteToPort(*writer, porta, conteudo))
                mostraMensagemErro(falha, 20);
        }
    } catch (...) {
        // Also when there is no printer at all for "PRN"/"TSPRN": the operator
        // is told and the label counts as not printed (its lot entry is then
        // cancelled), rather than the job ending with the entry kept.
        mostraMensagemErro(Mensagens::conexaoComPorta(porta), 20);
    }
    if (disparaSomErro)
        return 1;
    m_enviados.acrescenta(labelFileOnPort(bytes, porta, codePageName));
    return 0;
}

int32_t TGeraEtiquetaTesteira::enviaArquivoSpool(const QString& arquivo, const QString& impressora,
                                                 const std::optional<FileIdentity>& identidade) {
    PrinterSystem& printers = printerSystem();
    int32_t erro = 0;
    QString mensagem;
    std::unique_ptr<SpoolSession> spool;
    try {
        const QString nome = impressora.isEmpty() ? printers.currentPrinter() : impressora;
        spool = printers.openPrinter(nome, &erro);
    } catch (const PrinterError&) {
        // No printer to name at all: a print server that is down when the
        // station prints its first spooler label. The label is not printed,
        // as for a printer that cannot be opened; raising would end the job
        // with the label's lot entry still recorded and no word to the
        // operator.
        erro = kSpoolerUnavailable;
    }
    if (!spool) {
        mensagem = Mensagens::impressoraPadraoAusente();
    } else if (!spool->addJob(QFileInfo(arquivo).fileName())) {
        erro = spool->lastError();
        mensagem = Mensagens::filaAdicionar(erro);
    } else if (!spool->copyFile(arquivo, identidade)) {
        erro = spool->lastError();
        mensagem = Mensagens::filaTransferir(erro);
    } else if (!spool->scheduleJob()) {
        erro = spool->lastError();
        mensagem = Mensagens::filaEscalonar(erro);
    }
    // Closed before the operator reads the message: a job added and not
    // scheduled is withdrawn at once rather than held while the message waits.
    spool.reset();
    if (!mensagem.isEmpty()) {
        mostraMensagemErro(mensagem, 9);
        return erro;
    }
    // The spooler took the file as it is.
    QByteArray bytes;
    if (readLabelFile(arquivo, identidade, bytes) == LabelFileRead::Ok)
        m_enviados.acrescenta(bytes);
    return 0;
}

} // namespace labels
