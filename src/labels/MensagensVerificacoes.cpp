// The refusals of the production checks (see Mensagens).
#include "labels/Mensagens.h"

#include <QtGlobal>

namespace labels {

namespace {
// Kept out of the translated texts and added between them, so a translation cannot lose or move a
// line break.
const QChar kCr = QLatin1Char('\r');
} // namespace

// The date comes as text and is shown as received, so even a value that is no date can be quoted
// back.
QString Mensagens::validadeInvalida(const QString& data) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Data de Validade(%1) inválida!!")).arg(data);
}

// The .arg() belongs to the second traduz() alone, since a member call binds tighter than +. With
// "500" and "320" the second part says "informada (500)" and "possível(320)", below the heading
// and a blank line.
QString Mensagens::rastreabilidadeExcedida(const QString& pecas, const QString& restante) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Rastreabilidade Ativada para esta OP!")) + kCr +
           kCr +
           traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Quantidade de Peças informada (%1) ultrapassou a quantidade restante "
                                    "possível(%2) em Relação a Matéria Prima que Entrou na Produção!"))
               .arg(pecas, restante);
}

// The pieces are one literal to the compiler and to lupdate; the blank ending "Cadastro " keeps
// the words apart where they join.
QString Mensagens::codigoFabricaNaoParametrizado(const QString& linha) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "É necessário parametrizar o Código de Fábrica no Cadastro "
                                    "de Linhas de Produção! Linha código => %1"))
        .arg(linha);
}

QString Mensagens::ordemNaoInformada() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Ordem de Produção não informada!")) + kCr +
           traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "É necessário Informar!"));
}

QString Mensagens::informeLote() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Informe o Lote!"));
}

QString Mensagens::informeProduto() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Informe o Produto!"));
}

QString Mensagens::informeQuantidade() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Informe a Quantidade de Peças!"));
}

QString Mensagens::taraNegativa() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Tara inválida, não pode ser negativa!"));
}

// "Peso inválido!" is also the first line of pesoForaDosLimites(). With the same context and
// source text the two share one translation entry, so rewording one here splits them.
QString Mensagens::pesoZerado() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Peso inválido!")) + kCr +
           traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Peso 0(zerado)!"));
}

// The limit stands on a line of its own, and only that part takes the value: "12" ends the message
// with "( Mínimo: 12 )".
QString Mensagens::abaixoDoMinimo(const QString& minimo) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Quantidade inferior à quantidade mínima exigida para cada caixa!")) +
           kCr + traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "( Mínimo: %1 )")).arg(minimo);
}

// Unlike the minimum, the limit sits inside the one translated sentence, so there is no '\r'.
// Splitting it to match would orphan translations keyed by the whole text.
QString Mensagens::acimaDoMaximo(const QString& maximo) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Quantidade superior à quantidade máxima permitida para "
                                    "cada caixa! ( Máximo: %1 )"))
        .arg(maximo);
}

// The limits arrive already formatted and no unit is added: "9,5" and "10,5" give "Deve estar
// entre 9,5 e 10,5".
QString Mensagens::pesoForaDosLimites(const QString& minimo, const QString& maximo) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Peso inválido!")) + kCr +
           traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Deve estar entre %1 e %2")).arg(minimo, maximo);
}

QString Mensagens::itemEmPausa() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Item em Pausa!"));
}

QString Mensagens::itemConcluido() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Item já concluído!"));
}

// The product comes first and the production order second; both are strings, so a swapped call
// would compile.
QString Mensagens::producaoManual(const QString& produto, const QString& ordem) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Operação não permitida! Já existe lançamento de produção "
                                    "manual para este produto %1 e OP %2 !"))
        .arg(produto, ordem);
}

QString Mensagens::retornoExcedeItem() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!"));
}

QString Mensagens::idiomaNaoCadastrado() {
    return traduz(
        QT_TRANSLATE_NOOP("labels::Mensagens", "Idioma não cadastrado para o produto selecionado!"));
}

// Two of the three parts have a %1 of their own, and each is filled before the parts are joined.
// One .arg(data) on the joined text would put the production date in both places, as arg()
// replaces every occurrence of the lowest marker, and the limit would be lost.
QString Mensagens::producaoAlemDoEstoqueFuturo(const QString& data, const QString& limite) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Data de Produção(%1) inválida!!")).arg(data) + kCr +
           traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "A maior data possível setada nos parâmetros de Materiais "
                                    "(parâmetro \"Dias Futuro Estoque\") é %1."))
               .arg(limite) +
           kCr +
           traduz(
               QT_TRANSLATE_NOOP("labels::Mensagens",
                                 "Altere o parâmetro ou modifique a data de produção na Ordem de Produção."));
}

QString Mensagens::ordemNaoIniciada() {
    return traduz(
        QT_TRANSLATE_NOOP("labels::Mensagens", "Ordem de Produção não Iniciada pelo Controle de Produção!"));
}

// Only the middle line takes the product; the lines around it are fixed and translated on their
// own.
QString Mensagens::semParametroRendimento(const QString& produto) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Rendimento ativado!!!")) + kCr +
           traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Produto %1 não possui \"parâmetro de rendimento\" cadastrado."))
               .arg(produto) +
           kCr + traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Processo abortado!"));
}

// Here ordem is the receiving order ("Ordem de Recebimento"), not the production order that
// producaoManual() shows. The text already holds "Kg", so both weights come without a unit: "100"
// and "95" read "recepcionada: 100 Kg, Quantidade Produzida 95 Kg".
QString Mensagens::saldoInsuficiente(const QString& recepcionado, const QString& produzido,
                                     const QString& ordem, const QString& data, const QString& rastreio) {
    return traduz(QT_TRANSLATE_NOOP(
                      "labels::Mensagens",
                      "Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, "
                      "Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5"))
        .arg(recepcionado, produzido, ordem, data, rastreio);
}

// The unit touches the marker, so peso must be the bare number: "12,5" gives "12,5Kg". Qt reads
// only digits after the percent sign, so the "K" does not disturb %1.
QString Mensagens::semSaldoRetorno(const QString& peso) {
    return traduz(QT_TRANSLATE_NOOP(
                      "labels::Mensagens",
                      "Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação "
                      "é necessário que exista ao menos %1Kg lançados na Entrada da Produção !"))
        .arg(peso);
}

} // namespace labels
