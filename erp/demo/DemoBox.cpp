#include "DemoBox.h"

namespace erpdemo {

labels::TEtiqueta caixaAprovada(const LugarCaixa& lugar, double hoje) {
    labels::TEtiqueta e;
    e.qtdEtiquetas = 1;
    e.validaTesteira = true;
    e.geraLoteEntrada = true;
    e.imprimeTesteira = true;
    e.origemProcessoLinha = QStringLiteral("D");
    e.idLinhaProducao = lugar.linha;
    e.codigoProduto = lugar.codigo;
    e.sequencialProduto = lugar.produto;
    e.unidadeMedidaProduto = QStringLiteral("KG");
    e.numeroLote = 1001;
    e.idParametroLote = 1;
    e.idTabelaPcp = lugar.plano;
    e.idItemTabelaPcp = lugar.item;
    e.qtdPC = 12;
    e.validaQtdMinima = true;
    e.qtdPcMinima = 1;
    e.validaQtdMaxima = true;
    e.qtdPcMaxima = 50;
    e.validaPeso = true;
    e.pesoLiquido = 10;
    e.pesoBruto = 10.9L;
    e.validaTara = true;
    e.tara = 0.9L;
    e.taraCaixa = 0.7L;
    e.taraEmbalagem = 0.2L;
    e.validaPesoMinimoMaximo = true;
    e.pesoMinimo = 5;
    e.pesoMaximo = 30;
    e.utilizaRendimento = true;
    e.validaIdiomaProduto = true;
    e.idIdioma = 1.0;
    e.validarDataValidade = true;
    e.dataProducao = hoje;
    e.dataImpressa = hoje;
    e.dataValidade = hoje + 90;
    e.tipoMovimento = 1;
    e.especieMovimento = QStringLiteral("PRO");
    e.codigoSif = QStringLiteral("1234");
    return e;
}

} // namespace erpdemo
