#include "labels/LayoutFieldExpression.h"

#include "data/Query.h"
#include "session/ModuleError.h"

namespace labels {

namespace {

// Comma decimal separator and point group separator, as the labels print them.
const QString kNls = QStringLiteral("'NLS_NUMERIC_CHARACTERS='',.'''");

QString expressao(const CampoLayout& campo, const std::vector<data::FieldInfo>& dados, bool& impressaoDll) {
    const bool fixo = campo.fixo == 1;
    const bool elimina = campo.eliminaEspacoVazio == 1;
    const QString w = campo.tamanho;
    const QString o = campo.ordemRegistro;

    if (campo.tipo != QLatin1String("V") && campo.tipo != QLatin1String("U")) {
        const QString l = data::quoteLiteral(campo.conteudo);
        if (elimina)
            return QStringLiteral(" TRIM(") + l + QStringLiteral(") AS X") + o;
        if (fixo)
            return QStringLiteral(" RPAD(") + l + QStringLiteral(", ") + w + QStringLiteral(") AS X") + o;
        return l + QStringLiteral(" AS X") + o;
    }

    const QString s = campo.tipo == QLatin1String("U") ? QStringLiteral("UNICODE") : QString();
    if (!s.isEmpty())
        impressaoDll = true;
    const data::FieldInfo* coluna = campoDados(dados, campo.conteudo);
    if (!coluna)
        throw session::ModuleError(QStringLiteral("Field '") + campo.conteudo +
                                   QStringLiteral("' not found"));
    const QString c = data::quoteIdentifier(coluna->serverName);
    const QString f = data::quoteLiteral(campo.formato);
    const QString alias = QStringLiteral(" AS X") + o + s;

    switch (coluna->kind) {
    case data::FieldKind::Integer:
    case data::FieldKind::Float: {
        const QString numero = QStringLiteral("TO_CHAR(") + c + QStringLiteral(", ") + f +
                               QStringLiteral(", ") + kNls + QLatin1Char(')');
        if (fixo && elimina)
            return QStringLiteral(" TRIM(") + numero + QLatin1Char(')') + alias;
        if (fixo)
            return QStringLiteral(" RPAD(TRIM(") + numero + QStringLiteral("), ") + w + QLatin1Char(')') +
                   alias;
        if (elimina)
            return QStringLiteral(" TRIM( ") + numero + QLatin1Char(')') + alias;
        return QLatin1Char(' ') + numero + alias;
    }
    case data::FieldKind::DateTime: {
        const QString data = QStringLiteral("TO_CHAR(") + c + QStringLiteral(" , ") + f + QLatin1Char(')');
        if (fixo && elimina)
            return QStringLiteral(" TRIM(") + data + QLatin1Char(')') + alias;
        if (fixo)
            return QStringLiteral(" RPAD(") + data + QStringLiteral(", ") + w + QLatin1Char(')') + alias;
        if (elimina)
            return QStringLiteral(" TRIM( ") + data + QLatin1Char(')') + alias;
        return QLatin1Char(' ') + data + alias;
    }
    case data::FieldKind::Text:
        if (elimina)
            return QStringLiteral(" TRIM(") + c + QLatin1Char(')') + alias;
        if (fixo)
            return QStringLiteral(" RPAD(") + c + QStringLiteral(", ") + w + QLatin1Char(')') + alias;
        return QLatin1Char(' ') + c + alias;
    case data::FieldKind::Blob:
    case data::FieldKind::Other:
        break;
    }
    return {};
}

} // namespace

CampoLayout CampoLayout::fromQuery(const data::Query& campos) {
    CampoLayout c;
    c.fixo = campos.value(QStringLiteral("FIXO")).toInt();
    c.tipo = campos.text(QStringLiteral("TIPO"));
    c.conteudo = campos.text(QStringLiteral("CONTEUDO"));
    c.formato = campos.text(QStringLiteral("FORMATO"));
    c.tamanho = campos.text(QStringLiteral("TAMANHO"));
    c.ordemRegistro = campos.text(QStringLiteral("ORDEM_REGISTRO"));
    c.eliminaEspacoVazio = campos.value(QStringLiteral("ELIMINA_ESPACO_VAZIO")).toInt();
    return c;
}

const data::FieldInfo* campoDados(const std::vector<data::FieldInfo>& dados, const QString& nome) {
    for (const auto& f : dados)
        if (f.serverName == nome)
            return &f;
    for (const auto& f : dados)
        if (f.name == nome)
            return &f;
    for (const auto& f : dados)
        if (f.name.compare(nome, Qt::CaseInsensitive) == 0 ||
            f.serverName.compare(nome, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

void LayoutFieldExpression(const CampoLayout& campo, const std::vector<data::FieldInfo>& dados,
                           QString& selectList, bool& impressaoDll) {
    const QString expr = expressao(campo, dados, impressaoDll);
    if (expr.trimmed().isEmpty())
        return;
    if (selectList.isEmpty())
        selectList = QStringLiteral("SELECT ") + expr;
    else
        selectList += QStringLiteral(", \r") + expr;
}

} // namespace labels
