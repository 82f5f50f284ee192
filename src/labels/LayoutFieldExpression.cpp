#include "labels/LayoutFieldExpression.h"

#include "data/DbError.h"
#include "data/Query.h"
#include "session/ModuleError.h"

#include <algorithm>

namespace labels {

namespace {

// Comma decimal separator and point group separator, as the labels print them.
const QString kNls = QStringLiteral("'NLS_NUMERIC_CHARACTERS='',.'''");

// The size and the record's position come from numeric columns of the layout
// tables and are written into the statement as they stand; anything but a
// whole number there is refused rather than spliced.
QString numeroDoCampo(const CampoLayout& campo, const QString& texto, const char* oQue) {
    const bool inteiro = !texto.isEmpty() && texto.size() <= 9 &&
                         std::all_of(texto.begin(), texto.end(),
                                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!inteiro)
        throw session::ModuleError(QStringLiteral("Field '%1': %2 '%3' is not a whole number")
                                       .arg(campo.conteudo, QLatin1String(oQue), texto));
    return texto;
}

// The width is needed only where a field is padded.
QString larguraDoCampo(const CampoLayout& campo) {
    return numeroDoCampo(campo, campo.tamanho, "size");
}

QString expressao(const CampoLayout& campo, const std::vector<data::FieldInfo>& dados, bool& impressaoDll) {
    const bool fixo = campo.fixo == 1;
    const bool elimina = campo.eliminaEspacoVazio == 1;
    const QString o = numeroDoCampo(campo, campo.ordemRegistro, "record position");

    if (campo.tipo != QLatin1String("V") && campo.tipo != QLatin1String("U")) {
        const QString l = data::quoteLiteral(campo.conteudo);
        if (elimina)
            return QStringLiteral(" TRIM(") + l + QStringLiteral(") AS X") + o;
        if (fixo)
            return QStringLiteral(" RPAD(") + l + QStringLiteral(", ") + larguraDoCampo(campo) +
                   QStringLiteral(") AS X") + o;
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
            return QStringLiteral(" RPAD(TRIM(") + numero + QStringLiteral("), ") + larguraDoCampo(campo) +
                   QLatin1Char(')') + alias;
        if (elimina)
            return QStringLiteral(" TRIM( ") + numero + QLatin1Char(')') + alias;
        return QLatin1Char(' ') + numero + alias;
    }
    case data::FieldKind::DateTime: {
        const QString data = QStringLiteral("TO_CHAR(") + c + QStringLiteral(" , ") + f + QLatin1Char(')');
        if (fixo && elimina)
            return QStringLiteral(" TRIM(") + data + QLatin1Char(')') + alias;
        if (fixo)
            return QStringLiteral(" RPAD(") + data + QStringLiteral(", ") + larguraDoCampo(campo) +
                   QLatin1Char(')') + alias;
        if (elimina)
            return QStringLiteral(" TRIM( ") + data + QLatin1Char(')') + alias;
        return QLatin1Char(' ') + data + alias;
    }
    case data::FieldKind::Text:
        if (elimina)
            return QStringLiteral(" TRIM(") + c + QLatin1Char(')') + alias;
        if (fixo)
            return QStringLiteral(" RPAD(") + c + QStringLiteral(", ") + larguraDoCampo(campo) +
                   QLatin1Char(')') + alias;
        return QLatin1Char(' ') + c + alias;
    case data::FieldKind::Blob:
    case data::FieldKind::Other:
        break;
    }
    return {};
}

} // namespace

std::vector<CampoLayout> CampoLayout::fromQuery(const data::Query& campos) {
    // The columns are found by name once, not once per row.
    const auto coluna = [&campos](const QString& nome) {
        const int i = campos.fieldIndex(nome);
        if (i < 0)
            throw data::DbError::local(QStringLiteral("Field '%1' not found").arg(nome));
        return i;
    };
    const int fixo = coluna(QStringLiteral("FIXO"));
    const int tipo = coluna(QStringLiteral("TIPO"));
    const int conteudo = coluna(QStringLiteral("CONTEUDO"));
    const int formato = coluna(QStringLiteral("FORMATO"));
    const int tamanho = coluna(QStringLiteral("TAMANHO"));
    const int ordemRegistro = coluna(QStringLiteral("ORDEM_REGISTRO"));
    const int eliminaEspacoVazio = coluna(QStringLiteral("ELIMINA_ESPACO_VAZIO"));
    std::vector<CampoLayout> lidos;
    lidos.reserve(static_cast<size_t>(campos.recordCount()));
    for (int linha = 0; linha < campos.recordCount(); ++linha) {
        CampoLayout c;
        c.fixo = campos.valueAt(linha, fixo).toInt();
        c.tipo = campos.valueAt(linha, tipo).toString();
        c.conteudo = campos.valueAt(linha, conteudo).toString();
        c.formato = campos.valueAt(linha, formato).toString();
        c.tamanho = campos.valueAt(linha, tamanho).toString();
        c.ordemRegistro = campos.valueAt(linha, ordemRegistro).toString();
        c.eliminaEspacoVazio = campos.valueAt(linha, eliminaEspacoVazio).toInt();
        lidos.push_back(std::move(c));
    }
    return lidos;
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
