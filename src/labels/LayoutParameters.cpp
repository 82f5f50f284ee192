#include "labels/LayoutParameters.h"

#include "data/Query.h"
#include "labels/LeiturasDoTrabalho.h"
#include "session/ModuleError.h"

#include <functional>

namespace labels {

namespace {

using data::Variant;
using Valor = std::function<Variant()>;

Variant dataHora(double days) {
    return Variant::fromDateTime(days);
}

Variant dataHora(const Variant& v) {
    return v.isNull() ? Variant() : Variant::fromDateTime(v.toDateTime());
}

Variant numero(long double v) {
    return static_cast<double>(v);
}

// The company of the label's production line, or the record's own company
// for a label without a line.
Variant codigoEmpresa(const TEtiqueta& etq, LeiturasDoTrabalho& leituras, bool linhaVaziaUsaEmpresa) {
    if (etq.idLinhaProducao == 0)
        return etq.codigoEmpresa;
    const Variant daLinha = leituras.empresaDaLinha(static_cast<double>(etq.idLinhaProducao));
    if (linhaVaziaUsaEmpresa && daLinha.toString().isEmpty())
        return etq.codigoEmpresa;
    return daLinha;
}

Variant naoNulo(const Variant& v) {
    if (v.isNull())
        throw session::ModuleError(
            QStringLiteral("Could not convert variant of type (Null) into type (Double)"));
    return v;
}

} // namespace

std::unique_ptr<TParametrosEtiquetaList>
ParametrosModelo(const TEtiqueta& etq, int32_t quantidadeEtiquetasInternas, const QStringList& declarados,
                 const ParametrosAdicionais& adicionais, LeiturasDoTrabalho* leituras) {
    LeiturasDoTrabalho proprias(QStringLiteral("Data_Base"));
    LeiturasDoTrabalho& le = leituras ? *leituras : proprias;
    auto lista = std::make_unique<TParametrosEtiquetaList>();
    QStringList maiusculos; // the declared names in upper case, once
    for (const QString& d : declarados)
        maiusculos << d.toUpper();
    const auto declara = [&](const QString& nome) { return maiusculos.contains(nome); };
    const auto add = [&](const char* nome, TipoDados tipo, const Valor& valor) {
        const QString n = QString::fromLatin1(nome);
        if (declara(n))
            lista->Add(n, valor(), tipo);
    };
    using T = TipoDados;
    const bool interna = etq.etiquetaInterna;

    add("ID_LOTE_ENTRADA", T::Numero, [&] { return etq.idLoteEntrada; });
    add("NUMERO_CAIXA", T::Texto, [&] { return Variant(etq.numeroCaixa); });
    add("ID_IDIOMA", T::Numero, [&] { return etq.idIdioma; });
    add("MAQUINA", T::Texto, [&] { return le.maquina(); });
    add("DATA_IMPRESSA", T::DataHora, [&] { return dataHora(etq.dataImpressa); });
    add("DATA_PRODUCAO", T::DataHora, [&] { return dataHora(etq.dataProducao); });
    add("DATA", T::DataHora, [&] { return dataHora(etq.dataProducao); });
    add("PESO", T::Numero, [&] { return numero(etq.pesoLiquido); });
    add("NUMERO_LOTE", T::Numero, [&] { return Variant(etq.numeroLote); });
    add("DATA_VALIDADE", T::DataHora, [&] { return dataHora(etq.dataValidade); });
    add("QUANTIDADE", T::Numero, [&] { return Variant(static_cast<double>(etq.qtdPC)); });
    add("CODIGO_PRODUTO", T::Texto, [&] { return Variant(etq.codigoProduto); });
    add("TARA_CAIXA", T::Numero, [&] { return numero(etq.taraCaixa); });
    add("TARA_EMBALAGEM", T::Numero, [&] { return numero(etq.taraEmbalagem); });
    add("PESO_BRUTO", T::Numero, [&] { return numero(etq.pesoBruto); });
    add("PESO_LIQUIDO", T::Numero, [&] { return numero(etq.pesoLiquido); });
    add("SEQUENCIAL_PRODUTO", T::Numero, [&] { return Variant(etq.sequencialProduto); });
    add("CODIGO_EMPRESA", T::Numero, [&] { return codigoEmpresa(etq, le, false); });
    if (!interna)
        add("EMPRESA", T::Numero, [&] { return codigoEmpresa(etq, le, false); });
    add("CLIENTE", T::Numero, [&] { return etq.codigoCliente; });
    add("CODIGO_FABRICA", T::Texto, [&] { return Variant(etq.codigoFabricaCodBar); });
    add("PRODUTO_SIMILAR", T::Texto, [&] { return etq.codigoProdutoSimilar; });
    add("SEQUENCIAL_PRODUTO_SIMILAR", T::Numero, [&] { return etq.sequencialProdutoSimilar; });
    add("ID_CARCACA_PESAGEM", T::Numero, [&] { return etq.idCarcacaPesagem; });
    add("CRACHA", T::Texto, [&] { return Variant(etq.cracha); });
    add("DATA_ABATE", T::DataHora, [&] { return dataHora(etq.dataAbate); });
    add("EMPRESA_CONECTADA", T::Numero, [&] { return le.empresaConectada(); });
    add("ID_PALLET", T::Numero, [&] { return etq.idPallet; });
    add("ID_GANCHEIRA", T::Numero, [&] { return etq.idGancheira; });
    add("BANDA", T::Inteiro, [&] { return Variant(etq.banda); });
    add("RASTREABILIDADE", T::Texto, [&] { return Variant(etq.rastreabilidade); });
    add("ID_TABELA_PCP", T::Numero, [&] { return etq.idTabelaPcp; });
    add("ID_ITEM_TABELA_PCP", T::Numero, [&] { return etq.idItemTabelaPcp; });
    if (interna) {
        add("REPRESENTANTE", T::Inteiro, [&] { return Variant(quantidadeEtiquetasInternas); });
        add("QUANTIDADE_ETIQUETAS", T::Inteiro, [&] { return Variant(quantidadeEtiquetasInternas); });
        // Internal labels print the product code where other labels print the company.
        add("EMPRESA", T::Texto, [&] { return Variant(etq.codigoProduto); });
        add("CODIGO_BARRA", T::Texto, [&] { return Variant(etq.codigoBarrasEtiquetaInterna); });
    }
    for (const auto& [nome, valor] : adicionais)
        lista->Add(nome, Variant(valor), T::Texto);
    return lista;
}

void BindParametrosCamposFixos(data::Query& query, const TEtiqueta& etq, LeiturasDoTrabalho* leituras) {
    LeiturasDoTrabalho proprias(QStringLiteral("Data_Base"));
    LeiturasDoTrabalho& le = leituras ? *leituras : proprias;
    const QStringList declarados = query.paramNames();
    const auto bind = [&](const char* nome, data::ParamType tipo, const Valor& valor) {
        for (const QString& d : declarados)
            if (d.toUpper() == QLatin1String(nome)) {
                query.setParam(d, valor(), tipo);
                return;
            }
    };
    using P = data::ParamType;

    bind("ID_LOTE_ENTRADA", P::Float, [&] { return etq.idLoteEntrada; });
    bind("NUMERO_CAIXA", P::String, [&] { return Variant(etq.numeroCaixa); });
    bind("ID_IDIOMA", P::Float, [&] { return etq.idIdioma; });
    bind("MAQUINA", P::String, [&] { return Variant(le.maquina().toString()); });
    bind("DATA_IMPRESSA", P::DateTime, [&] { return dataHora(etq.dataImpressa); });
    bind("DATA_PRODUCAO", P::DateTime, [&] { return dataHora(etq.dataProducao); });
    bind("PESO", P::Float, [&] { return numero(etq.pesoLiquido); });
    bind("NUMERO_LOTE", P::Float, [&] { return Variant(etq.numeroLote); });
    bind("DATA_VALIDADE", P::Date, [&] { return dataHora(etq.dataValidade); });
    bind("QUANTIDADE", P::Float, [&] { return Variant(static_cast<double>(etq.qtdPC)); });
    bind("CODIGO_PRODUTO", P::String, [&] { return Variant(etq.codigoProduto); });
    bind("TARA_CAIXA", P::Float, [&] { return numero(etq.taraCaixa); });
    bind("TARA_EMBALAGEM", P::Float, [&] { return numero(etq.taraEmbalagem); });
    bind("PESO_BRUTO", P::Float, [&] { return numero(etq.pesoBruto); });
    bind("PESO_LIQUIDO", P::Float, [&] { return numero(etq.pesoLiquido); });
    bind("SEQUENCIAL_PRODUTO", P::Float, [&] { return Variant(etq.sequencialProduto); });
    bind("CODIGO_EMPRESA", P::Float, [&] { return codigoEmpresa(etq, le, true); });
    bind("EMPRESA", P::Float, [&] { return codigoEmpresa(etq, le, true); });
    bind("CLIENTE", P::Float, [&] { return etq.codigoCliente; });
    bind("CODIGO_FABRICA", P::String, [&] { return Variant(etq.codigoFabricaCodBar); });
    bind("PRODUTO_SIMILAR", P::String, [&] { return Variant(etq.codigoProdutoSimilar.toString()); });
    bind("SEQUENCIAL_PRODUTO_SIMILAR", P::Float, [&] { return naoNulo(etq.sequencialProdutoSimilar); });
    bind("ID_CARCACA_PESAGEM", P::Float, [&] { return naoNulo(etq.idCarcacaPesagem); });
    bind("CRACHA", P::String, [&] { return Variant(etq.cracha); });
    bind("DATA_ABATE", P::DateTime, [&] { return dataHora(etq.dataAbate); });
    bind("EMPRESA_CONECTADA", P::Float, [&] { return le.empresaConectada(); });
    bind("ID_PALLET", P::Float, [&] { return etq.idPallet; });
    bind("ID_GANCHEIRA", P::Float, [&] { return etq.idGancheira; });
    bind("BANDA", P::Integer, [&] { return Variant(etq.banda); });
}

} // namespace labels
