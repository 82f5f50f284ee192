/*
 * Builds the messages, row states and progress lines in the language in force at the moment of the
 * call. Each public function sends one marked Portuguese literal through the same helper and then
 * fills its numbered places. Nothing is kept between calls, so a text fetched before a language
 * change stays in the old language until it is asked for again.
 */
#include "prelabel/PreLabelTexts.h"

#include <QCoreApplication>

namespace prelabel {

namespace {
// Not named tr: lupdate would read tr(QT_TRANSLATE_NOOP(...)) as a call with
// no text of its own and miss the text inside.
QString traduz(const char* text) {
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below. The macro only marks
    // the literal for lupdate and hands it on unchanged, so under another context the lookup finds
    // nothing and the Portuguese source comes back.
    return QCoreApplication::translate("prelabel::Textos", text);
}
} // namespace

// Each text is spelled out in its QT_TRANSLATE_NOOP so that lupdate finds it.
QString Textos::layoutInativo(const QString& idLayout) {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos",
                                    "Layout (%1) encontra-se Inativo! Alterar o layout no "
                                    "Produto Origem para prosseguir com a copia!"))
        .arg(idLayout);
}

QString Textos::portaNaoSelecionada() {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "A porta de impressão não foi selecionada!"));
}

QString Textos::nenhumProduto() {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Nenhum produto selecionado!"));
}

QString Textos::linhaIncompleta() {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Informe o Número Peças e o Gerar da linha!"));
}

QString Textos::preencherMargem() {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Preencher margem com valor numérico!"));
}

QString Textos::margemInvalida(const QString& texto) {
    // Whatever is passed appears between the quotes, so an empty text shows as ''.
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "'%1' não é um valor numérico válido")).arg(texto);
}

QString Textos::erroLeituraPortIni(const QString& caminho, const QString& motivo) {
    // One arg call fills both places in a single pass, so a path that itself contains %2 stays
    // intact. Chained calls would put the reason inside the path.
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Não foi possível ler o arquivo %1: %2"))
        .arg(caminho, motivo);
}

QString Textos::naoEnviado() {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Não enviado"));
}

QString Textos::enviado() {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Enviado"));
}

QString Textos::falhaNoEnvio() {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Falha no envio"));
}

QString Textos::impresso() {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Impresso"));
}

QString Textos::etiquetasImpressas(int impressas, int total) {
    // Each chained arg fills the lowest place still open, so the order of the calls counts: 3 and
    // 10 give "Etiquetas impressas: 3 de 10."
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Etiquetas impressas: %1 de %2."))
        .arg(impressas)
        .arg(total);
}

QString Textos::etiquetasPendentes(int pendentes) {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Etiquetas ainda sem resposta da impressão: %1."))
        .arg(pendentes);
}

QString Textos::preEtiquetaNaoRemovida(const QString& erro) {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos",
                                    "A pré-etiqueta de uma etiqueta não impressa não pôde ser excluída: %1"))
        .arg(erro);
}

QString Textos::impressaoInterrompida() {
    return traduz(QT_TRANSLATE_NOOP(
        "prelabel::Textos", "Impressão interrompida pelo operador; as etiquetas já enviadas terminaram."));
}

QString Textos::impressoraParada(int segundos) {
    return traduz(QT_TRANSLATE_NOOP(
                      "prelabel::Textos",
                      "A impressora não terminou nenhuma etiqueta em %1 s; a impressão foi interrompida."))
        .arg(segundos);
}

QString Textos::progresso(int impressas, int falhas, int restantes) {
    // The three counts are shown as given; nothing here checks that they add up to the size of the
    // run.
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Impressas: %1   Falhas: %2   Restantes: %3"))
        .arg(impressas)
        .arg(falhas)
        .arg(restantes);
}

QString Textos::parando() {
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Parando após as etiquetas já enviadas..."));
}

QString Textos::linhaQuantidade(const QString& numero, const QString& gerar) {
    // Both values arrive as text, so their number format is the caller's: "20" and "3" give
    // "Número Peças 20, Gerar 3".
    return traduz(QT_TRANSLATE_NOOP("prelabel::Textos", "Número Peças %1, Gerar %2")).arg(numero, gerar);
}

QString Textos::nenhumaEtiqueta() {
    return traduz(
        QT_TRANSLATE_NOOP("prelabel::Textos", "Nenhuma etiqueta foi impressa: não havia etiquetas a gerar."));
}

} // namespace prelabel
