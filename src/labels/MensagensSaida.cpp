// The texts of the port, the spooler and the network printers (see Mensagens).
#include "labels/Mensagens.h"

#include <QtGlobal>

namespace labels {

namespace {
// Splits a message into lines. EstadoPorta::motivo() keeps only what follows the last '\r', so the
// order of the joined parts decides which one survives there: "a\rb" comes out as "b", and a text
// without a '\r' comes out whole.
const QChar kCr = QLatin1Char('\r');
} // namespace

// QT_TRANSLATE_NOOP gives the literal back unchanged and only marks it for lupdate, so it must
// wrap a literal, not a variable. The port goes in after traduz() returns: filling %1 earlier
// would alter the source text that a translation is keyed by.
QString Mensagens::portaNaoAbre(const QString& porta) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Problemas ao abrir a porta %1 da impressora !"))
        .arg(porta);
}

QString Mensagens::envioFalhou() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Problemas ao enviar dados para a impressora !"));
}

QString Mensagens::fechamentoFalhou() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Problemas ao fechar a conexão com a impressora !"));
}

// verificaPorta() puts this text in place of whatever message a "GENERIC" port failed with, and
// impressora() gives it when choosing the printer throws a PrinterError.
QString Mensagens::conexaoComPorta(const QString& porta) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Problemas ao abrir conexão com a porta %1 da impressora !"))
        .arg(porta);
}

QString Mensagens::arquivoInacessivel(const QString& arquivo) {
    return traduz(
               QT_TRANSLATE_NOOP("labels::Mensagens", "Problemas ao acessar o arquivo de impressão \"%1\"!"))
        .arg(arquivo);
}

QString Mensagens::arquivoIlegivel(const QString& arquivo) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Problemas ao ler o arquivo de impressão \"%1\"!"))
        .arg(arquivo);
}

// Two texts translated apart and joined by one '\r'. The advice comes last, so it is the part that
// motivo() would keep.
QString Mensagens::impressoraPadraoAusente() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Impressora Padrão não localizada !")) + kCr +
           traduz(QT_TRANSLATE_NOOP(
               "labels::Mensagens",
               "Caso não exista impressora Padrão Instale uma ou use impressão diretamente para "
               "porta da Impressora selecionando por exemplo a porta \"LPT1\"!"));
}

// The spooler's own error code goes to the operator for the plant's IT staff.
QString Mensagens::codigoTecnico(const QString& texto, int erro) {
    // The .arg() binds to the last traduz() only, so a "%1" inside texto stays as it is. Error 5
    // gives texto, a blank line, then "Código Técnico do Erro => 5".
    return texto + kCr + kCr +
           traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Código Técnico do Erro => %1")).arg(erro);
}

// The text is translated before the call because codigoTecnico() joins it as it stands; an
// untranslated literal passed there would stay in Portuguese. The other two queue messages do the
// same.
QString Mensagens::filaAdicionar(int erro) {
    return codigoTecnico(
        traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                 "Problemas ao adicionar a impressão na fila de Impressão!")),
        erro);
}

QString Mensagens::filaTransferir(int erro) {
    return codigoTecnico(
        traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                 "Problemas ao transferir dados da impressão para fila de Impressão!")),
        erro);
}

QString Mensagens::filaEscalonar(int erro) {
    return codigoTecnico(traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                                  "Problemas ao escalonar impressão na fila de Impressão!")),
                         erro);
}

QString Mensagens::nenhumaImpressora() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Nenhuma impressora instalada."));
}

// Adds no brackets of its own: %1 shows exactly what the caller passes.
QString Mensagens::ipv6SemColchetes(const QString& endereco) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Escreva o endereço IPv6 da impressora entre colchetes: %1 !"))
        .arg(endereco);
}

// Takes the bare host, not HOST:PORT, since the lookup fails before the port matters. PortCheck
// counts this failure and the lookup timeout as a port not found; other connection failures count
// as not ready.
QString Mensagens::enderecoNaoEncontrado(const QString& host) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Endereço da impressora %1 não encontrado !"))
        .arg(host);
}

// The wait shown is connectTimeoutMs, the same setting that conexaoSemResposta() reports for the
// connection itself.
QString Mensagens::enderecoSemResposta(const QString& host, int ms) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "O endereço da impressora %1 não foi encontrado em %2 ms !"))
        .arg(host, QString::number(ms));
}

QString Mensagens::conexaoRecusada(const QString& impressora) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "A impressora %1 recusou a conexão !"))
        .arg(impressora);
}

// Both values go in through one arg() call, which takes strings only, hence QString::number.
// Chained calls would rescan the printer's text: for "[fe80::1%2]:9100" and 3000 ms, the zone's
// "%2" would be replaced too and show "[fe80::13000]:9100".
QString Mensagens::conexaoSemResposta(const QString& impressora, int ms) {
    return traduz(
               QT_TRANSLATE_NOOP("labels::Mensagens", "A impressora %1 não respondeu à conexão em %2 ms !"))
        .arg(impressora, QString::number(ms));
}

QString Mensagens::conexaoImpossivel(const QString& impressora) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Não foi possível conectar à impressora %1 !"))
        .arg(impressora);
}

// Here ms is writeTimeoutMs. A stall while the status query is being sent does not end here:
// printerReady() turns it into estadoSemResposta().
QString Mensagens::recepcaoParada(const QString& impressora, int ms) {
    return traduz(
               QT_TRANSLATE_NOOP("labels::Mensagens", "A impressora %1 parou de receber dados por %2 ms !"))
        .arg(impressora, QString::number(ms));
}

QString Mensagens::conexaoEncerrada(const QString& impressora) {
    return traduz(
               QT_TRANSLATE_NOOP("labels::Mensagens",
                                 "A impressora %1 encerrou a conexão antes de receber a etiqueta inteira !"))
        .arg(impressora);
}

// Reached two ways, both with statusTimeoutMs: the query went out and no answer came, or the
// printer did not even take the query in time.
QString Mensagens::estadoSemResposta(const QString& impressora, int ms) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "A impressora %1 não respondeu à consulta de estado em %2 ms !"))
        .arg(impressora, QString::number(ms));
}

// Here ms is labelTimeoutMs, a limit set in open() before connecting. It covers the connection,
// the status query and the sending together, so a printer that never stalls long enough for
// recepcaoParada() can still end here.
QString Mensagens::etiquetaIncompleta(const QString& impressora, int ms) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "A impressora %1 não recebeu a etiqueta inteira em %2 ms !"))
        .arg(impressora, QString::number(ms));
}

// An answer did arrive, but parseZplHostStatus() could make nothing of it; silence is
// estadoSemResposta() instead.
QString Mensagens::estadoInvalido(const QString& impressora) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "A impressora %1 deu uma resposta inválida à consulta de estado !"))
        .arg(impressora);
}

// printerReady() joins the problems with ", " before the call. With "sem papel, em pausa" the
// printer imp1:9100 reads "A impressora imp1:9100 não está pronta: sem papel, em pausa !".
QString Mensagens::impressoraNaoPronta(const QString& impressora, const QString& problemas) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "A impressora %1 não está pronta: %2 !"))
        .arg(impressora, problemas);
}

// A fragment, like the three after it: lower case and without a final mark, so that it fits in the
// list after the colon of impressoraNaoPronta().
QString Mensagens::semPapel() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "sem papel"));
}

QString Mensagens::semRibbon() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "sem ribbon"));
}

QString Mensagens::cabecaAberta() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "cabeça de impressão aberta"));
}

QString Mensagens::emPausa() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "em pausa"));
}

QString Mensagens::codigoIlegivel(const QString& simbologia, const QString& comando, const QString& posicao) {
    return traduz(
               QT_TRANSLATE_NOOP("labels::Mensagens",
                                 "Etiqueta não enviada: o código de barras %1 (%2 em %3) não pôde ser lido."))
        .arg(simbologia, comando, posicao);
}

// All five parameters are strings, so swapping lido and esperado would compile and reverse the
// meaning. The single arg() call also matters here, as barcode data may hold a percent sign: with
// chained calls, a lido of "A%5" would have its "%5" replaced by the expected data.
QString Mensagens::codigoComOutrosDados(const QString& simbologia, const QString& comando,
                                        const QString& posicao, const QString& lido,
                                        const QString& esperado) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Etiqueta não enviada: o código de barras %1 (%2 em "
                                                         "%3) é lido como \"%4\", e não \"%5\"."))
        .arg(simbologia, comando, posicao, lido, esperado);
}

QString Mensagens::codigoForaDaLargura(const QString& simbologia, const QString& comando,
                                       const QString& posicao, int largura) {
    // The number follows ^PW directly, so the operator sees the command as the label writes it:
    // 812 gives "(^PW812)".
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Etiqueta não enviada: o código de barras %1 (%2 em "
                                                         "%3) passa da largura da etiqueta (^PW%4)."))
        .arg(simbologia, comando, posicao, QString::number(largura));
}

QString Mensagens::codigoForaDoComprimento(const QString& simbologia, const QString& comando,
                                           const QString& posicao, int comprimento) {
    // Same pattern with the label length: 1200 gives "(^LL1200)".
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Etiqueta não enviada: o código de barras %1 (%2 em "
                                                         "%3) passa do comprimento da etiqueta (^LL%4)."))
        .arg(simbologia, comando, posicao, QString::number(comprimento));
}

} // namespace labels
