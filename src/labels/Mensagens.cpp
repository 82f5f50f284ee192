// The texts of the job, its box number and its layout. Each text is spelled
// out in its QT_TRANSLATE_NOOP, in this file and in the other Mensagens*.cpp,
// so that lupdate finds it.
#include "labels/Mensagens.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace labels {

namespace {
const QChar kCr = QLatin1Char('\r');
} // namespace

QString Mensagens::traduz(const char* texto) {
    return QCoreApplication::translate("labels::Mensagens", texto);
}

QString Mensagens::problemasAoGerar(const QString& erro) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Problemas ao gerar Etiqueta Testeira! ")) + kCr +
           erro;
}

QString Mensagens::erroDesconhecido() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Erro desconhecido"));
}

QString Mensagens::logNaoGravado(const QString& erro) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "O registro de etiquetas impressas não pôde ser gravado; as etiquetas "
                                    "deste trabalho podem faltar nele.")) +
           kCr + erro;
}

QString Mensagens::etiquetaPallet() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Problemas com a impressão da Etiqueta Pallet!"));
}

QString Mensagens::caixaNaoGerada(const QString& causa) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Número da caixa não gerado!")) + kCr + causa;
}

QString Mensagens::numeroNaoGerado() {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "O número não pôde ser gerado."));
}

QString Mensagens::empresaDaLinhaIlegivel(const QString& linha, const QString& erro) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Não foi possível ler a empresa da linha de produção %1: %2"))
        .arg(linha, erro);
}

QString Mensagens::numeracaoIlegivel(const QString& empresa, const QString& erro) {
    return traduz(QT_TRANSLATE_NOOP(
                      "labels::Mensagens",
                      "Não foi possível ler os parâmetros de numeração de caixas da empresa %1: %2"))
        .arg(empresa, erro);
}

QString Mensagens::linhaSemCodigoFabrica(const QString& linha) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "A linha de produção %1 não tem Código de Fábrica, que a "
                                    "empresa imprime no número da caixa."))
        .arg(linha);
}

QString Mensagens::codigoFabricaNaoNumerico(const QString& codigo, const QString& linha) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "O Código de Fábrica \"%1\" da linha de produção %2 não é um número."))
        .arg(codigo, linha);
}

QString Mensagens::layoutNaoEncontrado(const QString& numero) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Verifique a existência do Layout Informado(%1)!"))
        .arg(numero);
}

QString Mensagens::layoutInativo(const QString& numero) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "O Layout Informado(%1) encontra-se inativo! Por favor, verifique!"))
        .arg(numero);
}

QString Mensagens::erroRenderizacao(const QString& idLayout, const QString& descricao, const QString& erro) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !")) +
           kCr + idLayout + QStringLiteral(" - ") + descricao + QLatin1Char('!') + kCr + kCr + erro;
}

QString Mensagens::etiquetaSemLinhas(const QString& numero, const QString& parametros, int total) {
    return traduz(QT_TRANSLATE_NOOP(
                      "labels::Mensagens",
                      "Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: "))
               .arg(numero) +
           parametros + traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Total parametros: %1")).arg(total);
}

QString Mensagens::layoutNaoLocalizado(const QString& numero) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Layout Etiqueta (%1) não localizado. Por favor verifique."))
        .arg(numero);
}

QString Mensagens::sqlVazio(const QString& numero) {
    return traduz(QT_TRANSLATE_NOOP(
                      "labels::Mensagens",
                      "O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique."))
        .arg(numero);
}

QString Mensagens::zplVazio(const QString& dpi, const QString& numero) {
    return traduz(QT_TRANSLATE_NOOP(
                      "labels::Mensagens",
                      "O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique."))
        .arg(dpi, numero);
}

QString Mensagens::resolucaoNaoPrevista(const QString& codigo, const QString& numero) {
    return traduz(
               QT_TRANSLATE_NOOP("labels::Mensagens",
                                 "Resolução de impressão da estação (%1) não prevista no Layout de Etiqueta "
                                 "(%2)! Informe 1 (203 dpi), 2 (300 dpi) ou 3 (600 dpi)."))
        .arg(codigo, numero);
}

QString Mensagens::parametroNaoPrevisto(const QString& nome, const QString& numero) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Parâmetro (%1) informado no SQL do Layout de Etiqueta "
                                    "(%2) não previsto na Rotina de Impressão"))
        .arg(nome, numero);
}

QString Mensagens::parametroInvalido(const QString& nome, const QString& valor, const QString& tipo) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens",
                                    "Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3"))
        .arg(nome, valor, tipo);
}

QString Mensagens::pastaNaoCriada(const QString& pasta, const QString& erro) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Pasta de etiquetas %1 não pode ser criada: %2"))
        .arg(pasta, erro);
}

QString Mensagens::pastaInacessivel(const QString& pasta, const QString& erro) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Pasta de etiquetas %1: %2")).arg(pasta, erro);
}

QString Mensagens::pastaNaoEPasta(const QString& pasta) {
    return traduz(QT_TRANSLATE_NOOP("labels::Mensagens", "Pasta de etiquetas %1 não é uma pasta!"))
        .arg(pasta);
}

QString Mensagens::pastaAlheia(const QString& pasta) {
    return traduz(QT_TRANSLATE_NOOP(
                      "labels::Mensagens",
                      "Pasta de etiquetas %1 pertence a outro usuário ou outros usuários podem alterá-la!"))
        .arg(pasta);
}

} // namespace labels
