#pragma once

#include "data/Variant.h"
#include "labels/WindowHooks.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace labels {

// A slaughter lot and how many pieces of the box come from it.
struct TLoteAbate {
    data::Variant idLoteAbate;
    data::Variant quantidadePeca;
};

// One entry of a job's slaughter-lot list: its text and its lot.
struct ItemLoteAbate {
    QString texto;
    TLoteAbate loteAbate;
};
using ListaLoteAbate = std::vector<ItemLoteAbate>;

// The parameter record of a label job. A default-constructed record is the
// one every caller starts from: flags false, numbers 0, texts empty, variants
// null, references none. Date-times are days since 1899-12-30.
struct TEtiqueta {
    // Caller's window hooks; none = that update is skipped.
    Gauge* BarraProgressao = nullptr;
    StatusBar* BarraStatus = nullptr;
    DataView* Q_Rastreabilidade = nullptr;
    DataView* Q_Resumo = nullptr;
    DataView* Q_BuscaPallet = nullptr;
    DataView* Q_SaldoProducao = nullptr;

    // Job control.
    int32_t iteracaoEtiquetas = 0;
    bool geraLoteEntrada = false;
    bool geraProducaoAutomatica = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    data::Variant idMotivoSegundaVia;
    bool validaPcPrdRastreabilidade = false;
    bool atualizaPrateleira = false;
    bool usaSpoolImpressora = false;
    bool imprimeTesteira = false;
    bool utilizaRendimento = false;
    bool OrdemProducaoGenerica = false;
    bool retornoValidacaoTesteira = false;
    int32_t qtdEtiquetas = 0;

    // Limits of the production checks.
    bool validaQtdMinima = false;
    int32_t qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    int32_t qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    long double pesoMinimo = 0;
    long double pesoMaximo = 0;
    bool ImprimePallet = false;

    // Pre-label and automatic production.
    double PreEtiquetaID = 0;
    double PreEtiquetaQtdePecas = 0;
    QString PreEtiquetasLeitura;
    data::Variant idLoteEntradaGerado;

    // Product, process and box.
    QString origemProcessoLinha;
    QString operacaoProcessoTela;
    double sequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedidaProduto;
    QString tipoPrateleira;
    QString portaImpressora;
    int32_t qtdPC = 0;
    bool validaTara = false;
    long double tara = 0;
    long double taraEmbalagem = 0;
    long double taraCaixa = 0;
    bool validaPeso = false;
    long double pesoLiquido = 0;
    long double pesoBruto = 0;
    double dataProducao = 0;
    double dataImpressa = 0;
    bool validarDataValidade = false;
    double dataValidade = 0;
    data::Variant dataAbate;
    data::Variant dataCongelamento;
    data::Variant sexo;
    int32_t producao = 0;
    int32_t reimpressao = 0;
    int32_t reprocessamento = 0;
    int32_t reclassificacao = 0;
    double tipoMovimento = 0;
    QString especieMovimento;
    QString numeroCaixa;
    QString codigoSif;
    double numeroLote = 0;
    double idParametroLote = 0;
    data::Variant idLocalProducao;
    data::Variant tipoEmbalagem;
    data::Variant idOrdemVenda;
    data::Variant idTabelaPcp;
    data::Variant idItemTabelaPcp;
    data::Variant idLoteAnteriorRep;
    QString cracha;
    data::Variant idCarcacaPesagem;
    data::Variant idLoteEntrada;
    int32_t banda = 0;
    long double idLinhaProducao = 0;
    data::Variant codigoEmpresa;
    bool validaIdiomaProduto = false;
    data::Variant idIdioma;

    // Layout and rendering.
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    bool imprimeCodigoFabricaCodBar = false;
    QString codigoFabricaCodBar;
    QString sqlFixaImpressao;
    data::Variant codigoCliente;
    data::Variant codigoProdutoSimilar;
    data::Variant sequencialProdutoSimilar;
    data::Variant idPallet;
    data::Variant idGancheira;
    int16_t atualizaLoteAbate = 0;
    QString nomeTerminal;
    // The job takes a copy of its own when it is created and releases it
    // after linking; the caller's list is never touched by the job.
    std::shared_ptr<ListaLoteAbate> listaLoteAbate;
    double pesoPadraoReal = 0;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    QString agruparProcesso;
    Panel* pnlConfirmaPesagem = nullptr;
    Timer* TimerConfirmaPesagem = nullptr;
    double qtdeVara = 0;
    double idRecipienteIndustrial = 0;
    double taraTotalVara = 0;
    double pesoRecipiente = 0;
    DataView* Q_EtiquetaInterna = nullptr;
    QString rastreabilidade;
    DataView* Q_ParametrosAdicionais = nullptr;
    bool etiquetaInterna = false;
    bool atualizarQuantidadeEtiquetasInternasImpressas = false;
    QString dataBaseName;
    bool setaImpressaoClassificacaoFinalRastreabilidade = false;
    QString codigoBarrasEtiquetaInterna;
    data::Variant idRecepcaoOrigem;
    data::Variant idRastreioOrigem;
    bool etiquetaRetornoMateriaPrima = false;
    double pesoRetornoMateriaPrima = 0;
    double qtdeEtiquetaRetorno = 0;

    // The label log. idLogEtiqueta is the entry its starter wrote with the
    // label's own rows (the job records there how the label ended); null, the
    // job writes an entry of its own. idLogOriginal is the entry a reprint
    // repeats (its reason is idMotivoSegundaVia).
    data::Variant idLogEtiqueta;
    data::Variant idLogOriginal;
};

} // namespace labels
