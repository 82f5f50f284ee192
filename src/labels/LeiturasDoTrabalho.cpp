#include "labels/LeiturasDoTrabalho.h"

#include "data/Query.h"
#include "labels/BoxNumberStatements.h"
#include "session/SharedRoutines.h"
#include "session/StationRoutines.h"

namespace labels {

namespace {
const QString kDataBase = QStringLiteral("Data_Base");
}

LeiturasDoTrabalho::LeiturasDoTrabalho(QString dataBaseName) : m_dataBaseName(std::move(dataBaseName)) {}

// The header and the templates in one statement: a template layout's
// printing would otherwise read the same row again.
const std::optional<CabecalhoLayout>& LeiturasDoTrabalho::layout(double id) {
    if (const auto it = m_layouts.find(id); it != m_layouts.end())
        return it->second;
    data::Query q(m_dataBaseName);
    q.setSql(QStringList{
        QStringLiteral(
            "SELECT /*PRG #8214*/ ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, SQL, "
            "ATIVO, NVL(L.NOVO_LAYOUT, 0) NOVO_LAYOUT,"),
        QStringLiteral("       L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi"),
        QStringLiteral("  FROM TOREL_VEN.LAYOUT_EXP L"),
        QStringLiteral(" WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT"),
    });
    q.setParam(QStringLiteral("ID_LAYOUT"), id, data::ParamType::Float);
    q.open();
    std::optional<CabecalhoLayout> linha;
    if (!q.isEmpty()) {
        CabecalhoLayout& c = linha.emplace();
        c.idLayoutExp = q.value(QStringLiteral("ID_LAYOUT_EXP"));
        c.descricao = q.text(QStringLiteral("DESCRICAO"));
        c.sql = q.text(QStringLiteral("SQL"));
        c.ativo = q.value(QStringLiteral("ATIVO")).toInt();
        c.novoLayout = q.value(QStringLiteral("NOVO_LAYOUT")).toInt();
        c.modelos = {q.text(QStringLiteral("LAYOUT_ETIQUETA")),
                     q.text(QStringLiteral("LAYOUT_ETIQUETA_300dpi")),
                     q.text(QStringLiteral("LAYOUT_ETIQUETA_600dpi"))};
    }
    return m_layouts.emplace(id, std::move(linha)).first->second;
}

const std::vector<CampoLayout>& LeiturasDoTrabalho::campos(const data::Variant& idLayoutExp) {
    const QString chave = idLayoutExp.toString();
    if (const auto it = m_campos.find(chave); it != m_campos.end())
        return it->second;
    data::Query q(m_dataBaseName);
    q.setSql(QStringList{
        QStringLiteral("SELECT /*PRG #8214*/ r.ordem ordem_registro, l.ID_LAYOUT_EXP_CAMPO, "
                       "l.ID_LAYOUT_EXP_REGISTRO, l.ORDEM, l.TIPO, l.FORMATO, l.TAMANHO, l.CONTEUDO, l.NOME, "
                       "l.ELIMINA_ESPACO_VAZIO, r.FIXO"),
        QStringLiteral("  FROM TOREL_VEN.LAYOUT_EXP_CAMPO l, torel_ven.layout_exp_registro r"),
        QStringLiteral(" WHERE l.id_layout_exp_registro = r.id_layout_exp_registro"),
        QStringLiteral("   AND r.id_layout_exp = :id_layout_exp"),
        QStringLiteral(" ORDER BY r.ordem, l.ordem"),
    });
    q.setParam(QStringLiteral("id_layout_exp"), idLayoutExp, data::ParamType::Float);
    q.open();
    return m_campos.emplace(chave, CampoLayout::fromQuery(q)).first->second;
}

data::Variant LeiturasDoTrabalho::empresaConectada() {
    if (!m_empresa)
        m_empresa = session::CurrentCompany();
    return *m_empresa;
}

QString LeiturasDoTrabalho::resolucao() {
    if (m_resolucao)
        return *m_resolucao;
    data::Query q(kDataBase);
    q.setSql(QStringList{
        QStringLiteral(" select B.RESOLUCAO_IMPRESSORA_ZEBRA "),
        QStringLiteral("   from torel_pcp.parametro_balanca b "),
        QStringLiteral("  where b.codigo_empresa = :codigo_empresa "),
        QStringLiteral("    and b.estacao = :estacao "),
    });
    q.setParam(QStringLiteral("codigo_empresa"), empresaConectada(), data::ParamType::Integer);
    q.setParam(QStringLiteral("estacao"), session::StationName(), data::ParamType::String);
    q.open();
    m_resolucao = q.isEmpty() ? QStringLiteral("1") : q.value(0).toString();
    return *m_resolucao;
}

data::Variant LeiturasDoTrabalho::maquina() {
    if (m_maquina)
        return *m_maquina;
    data::Query q(kDataBase);
    q.setSql(QStringList{QStringLiteral("SELECT ID_PARAMETRO_BALANCA FROM torel_pcp.parametro_balanca"),
                         QStringLiteral(" WHERE UPPER(ESTACAO) = :estacao")});
    q.setParam(QStringLiteral("estacao"), session::StationName().toUpper(), data::ParamType::String);
    q.open();
    m_maquina = q.isEmpty() ? data::Variant() : q.value(0);
    return *m_maquina;
}

data::Variant LeiturasDoTrabalho::empresaDaLinha(double idLinhaProducao) {
    if (const auto it = m_empresaDaLinha.find(idLinhaProducao); it != m_empresaDaLinha.end())
        return it->second;
    const data::Variant empresa =
        session::LookupValue(QStringLiteral("torel_pcp.linha_producao"), QStringLiteral("CODIGO_EMPRESA"),
                             QStringLiteral("ID_LINHA_PRODUCAO"), QString(), idLinhaProducao);
    m_empresaDaLinha.emplace(idLinhaProducao, empresa);
    return empresa;
}

QString LeiturasDoTrabalho::codigoFabrica(double idLinhaProducao) {
    if (const auto it = m_codigoFabrica.find(idLinhaProducao); it != m_codigoFabrica.end())
        return it->second;
    data::Query q(m_dataBaseName);
    q.setSql(numsql::codigoFabrica());
    q.setParam(QStringLiteral("id_linha_producao"), idLinhaProducao, data::ParamType::Float);
    q.open();
    const QString codigo = q.isEmpty() ? QString() : q.text(QStringLiteral("codigo_fabrica"));
    m_codigoFabrica.emplace(idLinhaProducao, codigo);
    return codigo;
}

ParametrosNumeracao LeiturasDoTrabalho::numeracao(const data::Variant& empresa) {
    const QString chave = empresa.isNull() ? QString() : empresa.toString();
    if (const auto it = m_numeracao.find(chave); it != m_numeracao.end())
        return it->second;
    data::Query q(m_dataBaseName);
    q.setSql(numsql::parametrosNumeracao());
    q.setParam(QStringLiteral("codigo_empresa"), empresa, data::ParamType::Float);
    q.open();
    ParametrosNumeracao p;
    if (!q.isEmpty()) {
        p.formato = q.text(QStringLiteral("formato_numero_caixa"));
        p.comFabrica = q.value(QStringLiteral("imprime_empresa")).toDouble() == 1;
    }
    m_numeracao.emplace(chave, p);
    return p;
}

} // namespace labels
