#pragma once

#include <QString>

namespace labels {

// What the label engine tells the operator, in the session's language
// (Portuguese is the source). The variable parts come in as the operator
// reads them; a cause of the system or the server is passed on unchanged.
// Several lines of one message are separated by carriage returns.
struct Mensagens {
    // The job and its views.
    static QString problemasAoGerar(const QString& erro);
    static QString erroDesconhecido();
    // The label log could not keep a label's outcome (the label itself stands).
    static QString logNaoGravado(const QString& erro);
    static QString etiquetaPallet();
    static QString caixaNaoGerada(const QString& causa);
    static QString numeroNaoGerado();
    static QString empresaDaLinhaIlegivel(const QString& linha, const QString& erro);
    static QString numeracaoIlegivel(const QString& empresa, const QString& erro);
    static QString linhaSemCodigoFabrica(const QString& linha);
    static QString codigoFabricaNaoNumerico(const QString& codigo, const QString& linha);

    // The layout and its rendering.
    static QString layoutNaoEncontrado(const QString& numero);
    static QString layoutInativo(const QString& numero);
    static QString erroRenderizacao(const QString& idLayout, const QString& descricao, const QString& erro);
    // parametros: one "name = value" and a carriage return per parameter.
    static QString etiquetaSemLinhas(const QString& numero, const QString& parametros, int total);
    static QString layoutNaoLocalizado(const QString& numero);
    static QString sqlVazio(const QString& numero);
    static QString zplVazio(const QString& dpi, const QString& numero);
    static QString resolucaoNaoPrevista(const QString& codigo, const QString& numero);
    static QString parametroNaoPrevisto(const QString& nome, const QString& numero);
    static QString parametroInvalido(const QString& nome, const QString& valor, const QString& tipo);
    static QString pastaNaoCriada(const QString& pasta, const QString& erro);
    static QString pastaInacessivel(const QString& pasta, const QString& erro);
    static QString pastaNaoEPasta(const QString& pasta);
    static QString pastaAlheia(const QString& pasta);

    // The port, the spooler and the printers.
    static QString portaNaoAbre(const QString& porta);
    static QString envioFalhou();
    static QString fechamentoFalhou();
    static QString conexaoComPorta(const QString& porta);
    static QString arquivoInacessivel(const QString& arquivo);
    static QString arquivoIlegivel(const QString& arquivo);
    static QString impressoraPadraoAusente();
    static QString filaAdicionar(int erro);
    static QString filaTransferir(int erro);
    static QString filaEscalonar(int erro);
    static QString nenhumaImpressora();
    static QString ipv6SemColchetes(const QString& endereco);

    // Why a network printer did not take a label: the second line of a port
    // message.
    static QString enderecoNaoEncontrado(const QString& host);
    static QString enderecoSemResposta(const QString& host, int ms);
    static QString conexaoRecusada(const QString& impressora);
    static QString conexaoSemResposta(const QString& impressora, int ms);
    static QString conexaoImpossivel(const QString& impressora);
    static QString recepcaoParada(const QString& impressora, int ms);
    static QString conexaoEncerrada(const QString& impressora);
    static QString estadoSemResposta(const QString& impressora, int ms);
    static QString etiquetaIncompleta(const QString& impressora, int ms);
    static QString estadoInvalido(const QString& impressora);
    // problemas: those below, joined.
    static QString impressoraNaoPronta(const QString& impressora, const QString& problemas);
    static QString semPapel();
    static QString semRibbon();
    static QString cabecaAberta();
    static QString emPausa();

    // A label the preflight stopped: a bar code (its symbology, its command
    // and its origin "x,y" on the label) that would not scan.
    static QString codigoIlegivel(const QString& simbologia, const QString& comando, const QString& posicao);
    static QString codigoComOutrosDados(const QString& simbologia, const QString& comando,
                                        const QString& posicao, const QString& lido, const QString& esperado);
    static QString codigoForaDaLargura(const QString& simbologia, const QString& comando,
                                       const QString& posicao, int largura);
    static QString codigoForaDoComprimento(const QString& simbologia, const QString& comando,
                                           const QString& posicao, int comprimento);

    // The production checks' refusals.
    static QString validadeInvalida(const QString& data);
    static QString rastreabilidadeExcedida(const QString& pecas, const QString& restante);
    static QString codigoFabricaNaoParametrizado(const QString& linha);
    static QString ordemNaoInformada();
    static QString informeLote();
    static QString informeProduto();
    static QString informeQuantidade();
    static QString taraNegativa();
    static QString pesoZerado();
    static QString abaixoDoMinimo(const QString& minimo);
    static QString acimaDoMaximo(const QString& maximo);
    static QString pesoForaDosLimites(const QString& minimo, const QString& maximo);
    static QString itemEmPausa();
    static QString itemConcluido();
    static QString producaoManual(const QString& produto, const QString& ordem);
    static QString retornoExcedeItem();
    static QString idiomaNaoCadastrado();
    static QString producaoAlemDoEstoqueFuturo(const QString& data, const QString& limite);
    static QString ordemNaoIniciada();
    static QString semParametroRendimento(const QString& produto);
    static QString saldoInsuficiente(const QString& recepcionado, const QString& produzido,
                                     const QString& ordem, const QString& data, const QString& rastreio);
    static QString semSaldoRetorno(const QString& peso);

private:
    // Not named tr: lupdate would take a call of it for one with a text of its
    // own and skip the QT_TRANSLATE_NOOP inside.
    static QString traduz(const char* texto);
    static QString codigoTecnico(const QString& texto, int erro);
};

} // namespace labels
