/*
 * Fills a template layout with data and sends the result to a printer port. PrintLayout settles
 * the resolution code and the layout's row; FillLayout then picks the template, binds the list's
 * values to the query by name, runs it and gives one text per row through FillTemplate. Every text
 * is filled before the first is sent, so a missing value or a blank result raises while nothing
 * has been marked or sent. Sending then goes text by text: mark, hook, port, hook.
 */
#include "labels/EtiquetaZPL.h"

#include "data/NumericPicture.h"
#include "data/Query.h"
#include "labels/LabelRendering.h"
#include "labels/LeiturasDoTrabalho.h"
#include "labels/Mensagens.h"
#include "labels/PrinterOutput.h"
#include "session/ModuleError.h"
#include "session/ModuleSettings.h"
#include "session/SharedRoutines.h"
#include "session/StationRoutines.h"

#include <algorithm>
#include <stdexcept>

namespace labels {

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

// The switch has no default, so a compiler that checks enum switches can point out a new TipoDados
// left out here; a number outside the enumerators ends as Unknown.
data::ParamType paramType(TipoDados tipo) {
    switch (tipo) {
    case TipoDados::Texto:
        return data::ParamType::String;
    case TipoDados::Inteiro:
        return data::ParamType::Integer;
    case TipoDados::Numero:
        return data::ParamType::Float;
    case TipoDados::DataHora:
        return data::ParamType::DateTime;
    }
    return data::ParamType::Unknown;
}

// The value as its type takes it. The data layer converts only when the
// statement runs; converting here lets a value that does not fit its type be
// reported by name before anything is bound.
data::Variant converted(const TParametrosEtiqueta& p) {
    // A null skips the conversion and goes on as an empty Variant; its declared type still reaches
    // the query through paramType.
    if (p.valor.isNull())
        return {};
    switch (p.tipoDados) {
    case TipoDados::Texto:
        return p.valor.toString();
    case TipoDados::Inteiro:
        return data::Variant(p.valor.toInt());
    case TipoDados::Numero:
        return p.valor.toDouble();
    case TipoDados::DataHora:
        return data::Variant::fromDateTime(p.valor.toDateTime());
    }
    return p.valor;
}

} // namespace

QString ResolucaoEstacao() {
    return LeiturasDoTrabalho(kDataBase).resolucao();
}

int32_t TParametrosEtiquetaList::Add(PParametrosEtiqueta Value) {
    // Wrapped at once, so the entry is freed even if the list cannot grow; the caller must not
    // delete it afterwards.
    return Add(std::unique_ptr<TParametrosEtiqueta>(Value));
}

int32_t TParametrosEtiquetaList::Add(std::unique_ptr<TParametrosEtiqueta> Value) {
    m_items.push_back(std::move(Value));
    return Count() - 1;
}

int32_t TParametrosEtiquetaList::Add(const QString& nome, const data::Variant& valor, TipoDados tipoDados) {
    return Add(std::make_unique<TParametrosEtiqueta>(TParametrosEtiqueta{nome, valor, tipoDados}));
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int32_t Index) const {
    // Tested while still signed: -1 cast to size_t would become a huge index. With three entries,
    // 0 to 2 pass. The pointer given out still belongs to the list.
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("label parameter index out of range");
    return m_items[static_cast<size_t>(Index)].get();
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString& ParamName) const {
    // Both names are put in upper case, so a query's :lote finds a value added as Lote.
    const QString wanted = ParamName.toUpper();
    for (const auto& item : m_items)
        if (item->nome.toUpper() == wanted)
            return item.get();
    return nullptr;
}

namespace {

// Markers begin with "<<", which has no other letter case: only the places of
// a '<' (found with Qt's vectorised character search) are compared, since a
// template is searched twice per column of every label.
qsizetype proximoMenor(const QString& texto, qsizetype de) {
    // Gives -1 when no '<' is left, which ends the loops of both callers.
    return QStringView(texto).indexOf(u'<', de);
}

// Expects a marker that starts with "<<" and has at least three characters; the size check comes
// first because it keeps the read at pos + 2 inside the text.
bool marcadorEm(const QString& texto, qsizetype pos, const QString& marcador, Qt::CaseSensitivity cs) {
    if (pos + marcador.size() > texto.size())
        return false;
    // The name's first character settles most places before a whole compare.
    const QChar a = texto.at(pos + 2);
    const QChar b = marcador.at(2);
    if (a != b && (cs == Qt::CaseSensitive || a.toCaseFolded() != b.toCaseFolded()))
        return false;
    return QStringView(texto).sliced(pos, marcador.size()).compare(marcador, cs) == 0;
}

// The marker in its exact letter case.
bool contemMarcador(const QString& texto, const QString& marcador) {
    for (qsizetype pos = proximoMenor(texto, 0); pos >= 0; pos = proximoMenor(texto, pos + 1))
        if (marcadorEm(texto, pos, marcador, Qt::CaseSensitive))
            return true;
    return false;
}

// Every occurrence of the marker in any letter case, left to right, replaced
// by the value, as QString::replace with Qt::CaseInsensitive does.
void substitui(QString& texto, const QString& marcador, const QString& valor) {
    // Built in one pass: for "A<<X>>B" with X = 12, the marker is at 1, so "A" and "12" are
    // appended, copiado becomes 6, and the tail "B" completes "A12B".
    QString saida;
    bool achou = false;
    qsizetype copiado = 0;
    for (qsizetype pos = proximoMenor(texto, 0); pos >= 0;) {
        if (!marcadorEm(texto, pos, marcador, Qt::CaseInsensitive)) {
            // A miss moves on by one character, not two: in "<<<X>>" the place 0 fails and the
            // marker is found at 1.
            pos = proximoMenor(texto, pos + 1);
            continue;
        }
        achou = true;
        saida.append(QStringView(texto).sliced(copiado, pos - copiado));
        saida.append(valor);
        copiado = pos + marcador.size();
        // The search goes on behind the marker in the old text, so a value that itself contains
        // the marker is not replaced again and cannot loop.
        pos = proximoMenor(texto, copiado);
    }
    if (!achou)
        return;
    saida.append(QStringView(texto).sliced(copiado));
    texto = saida;
}

} // namespace

QString FillTemplate(const QString& modelo, const std::vector<QString>& colunas,
                     const std::vector<QString>& textos) {
    QString texto = modelo;
    // textos must have an entry for each column, in the same order. A value can bring in the
    // marker of a later column: if A gives "<<B>>", the turn of B replaces it.
    for (size_t i = 0; i < colunas.size(); ++i) {
        // Looked for in the exact letter case; replaced in any.
        const QString tag = QStringLiteral("<<") + colunas[i] + QStringLiteral(">>");
        if (contemMarcador(texto, tag))
            substitui(texto, tag, textos[i]);
        // For a column NOME the plain pass above leaves "<<UNICODE NOME>>" alone, since its "<<"
        // is not followed by the name.
        const QString tagUnicode = QStringLiteral("<<UNICODE ") + colunas[i] + QStringLiteral(">>");
        if (contemMarcador(texto, tagUnicode))
            substitui(texto, tagUnicode, session::HexToUnicodeText(textos[i].toLatin1()));
    }
    return texto;
}

namespace {

// The layout's row: its data query and the templates of each resolution.
ModeloLayout lerModeloLayout(double layout) {
    data::Query ql(kDataBase);
    ql.setSql(QStringList{
        QStringLiteral(
            "SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi "),
        QStringLiteral("  FROM TOREL_VEN.LAYOUT_EXP L "),
        QStringLiteral(" WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP "),
        QStringLiteral("   AND L.NOVO_LAYOUT = 1 "),
    });
    ql.setParam(QStringLiteral("ID_LAYOUT_EXP"), layout, data::ParamType::Float);
    ql.open();
    // A layout that exists but does not have NOVO_LAYOUT = 1 ends here too, with the same message.
    if (ql.isEmpty())
        throw session::ModuleError(Mensagens::layoutNaoLocalizado(data::formatGeneral(layout)));
    // Read by position: columns 1 to 3 of the SELECT must stay in the order 203, 300, 600 dpi,
    // which FillLayout relies on when it indexes modelos.
    return ModeloLayout{ql.value(0).toString(),
                        {ql.value(1).toString(), ql.value(2).toString(), ql.value(3).toString()}};
}

} // namespace

bool TParametrosEtiquetaList::PrintLayout(const QString& porta, const QString& sqlFixa, double layout,
                                          const QString& resolucao) const {
    // An empty code means the station's own only in this overload; the one below takes it as it
    // is, and FillLayout then refuses it as a code without a template.
    const QString codigo = resolucao.isEmpty() ? ResolucaoEstacao() : resolucao;
    return PrintLayout(porta, sqlFixa, layout, codigo, lerModeloLayout(layout));
}

// Each label marks the layout before it is sent: a failure to mark must not
// undo a label that has left the station.
bool TParametrosEtiquetaList::PrintLayout(const QString& porta, const QString& sqlFixa, double layout,
                                          const QString& codigo, const ModeloLayout& lido,
                                          const EnvioLayout& envio) const {
    const std::vector<QString> textos = FillLayout(sqlFixa, layout, codigo, lido);
    if (envio.aprova && !envio.aprova(textos))
        return false;
    for (const QString& texto : textos) {
        session::MarkLayoutUsed(kDataBase, layout, session::ModuleSettings::lockTimeoutMs());
        if (envio.antesDeEnviar)
            envio.antesDeEnviar();
        // An error raised here leaves the loop: enviado is not called for this text and later ones
        // are not tried, though the layout has already been marked for it.
        SendToPrinterPort(texto, porta);
        if (envio.enviado)
            envio.enviado(texto);
    }
    return true;
}

std::vector<QString> TParametrosEtiquetaList::FillLayout(const QString& sqlFixa, double layout,
                                                         const QString& codigo) const {
    return FillLayout(sqlFixa, layout, codigo, lerModeloLayout(layout));
}

std::vector<QString> TParametrosEtiquetaList::FillLayout(const QString& sqlFixa, double layout,
                                                         const QString& codigo,
                                                         const ModeloLayout& lido) const {
    const QString numero = data::formatGeneral(layout);
    const QString& sql = lido.sql;
    // The layout's own query must not be blank even when sqlFixa is going to run in its place.
    if (sql.trimmed().isEmpty())
        throw session::ModuleError(Mensagens::sqlVazio(numero));
    const QString codigos[3] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const QString dpi[3] = {QStringLiteral("203"), QStringLiteral("300"), QStringLiteral("600")};
    QString modelo;
    // Code "2" matches at i = 1, takes the second template and names 300 dpi in the error. The
    // templates of the other two resolutions may be blank.
    for (size_t i = 0; i < 3; ++i) {
        if (codigo != codigos[i])
            continue;
        if (lido.modelos[i].trimmed().isEmpty())
            throw session::ModuleError(Mensagens::zplVazio(dpi[i], numero));
        modelo = lido.modelos[i];
    }
    // Still empty only when no code matched, as a blank template has raised above. The error type
    // differs, so a caller can tell the two apart.
    if (modelo.isEmpty())
        throw EtiquetaEmBranco(Mensagens::resolucaoNaoPrevista(codigo, numero));

    data::Query dados(kDataBase);
    dados.setSql(sqlFixa.isEmpty() ? sql : sqlFixa);
    const QStringList nomes = dados.paramNames();
    // Names come from the query that will run, and all are checked before the first is bound. List
    // entries that the query does not ask for are ignored.
    for (const QString& nome : nomes)
        if (!GetParam(nome))
            throw session::ModuleError(Mensagens::parametroNaoPrevisto(nome, numero));
    for (const QString& nome : nomes) {
        const TParametrosEtiqueta& p = *GetParam(nome);
        // Conversion and binding share the handler, so either failure is reported with the
        // parameter's name, its text and its type number, such as 6 for Numero.
        try {
            dados.setParam(nome, converted(p), paramType(p.tipoDados));
        } catch (const std::exception&) {
            throw session::ModuleError(Mensagens::parametroInvalido(
                nome, p.valor.toString(), QString::number(static_cast<int32_t>(p.tipoDados))));
        }
    }
    dados.open();

    std::vector<QString> colunas;
    for (const data::FieldInfo& f : dados.fields())
        colunas.push_back(f.name);
    std::vector<QString> etiquetas;
    for (dados.first(); !dados.eof(); dados.next()) {
        std::vector<QString> textos;
        for (int i = 0; i < dados.fieldCount(); ++i)
            textos.push_back(dados.value(i).toString());
        etiquetas.push_back(FillTemplate(modelo, colunas, textos));
    }
    // all_of is true for an empty list, so a query without rows ends here as well. One text that
    // is not blank is enough to return them all, blank ones included.
    if (std::all_of(etiquetas.begin(), etiquetas.end(),
                    [](const QString& t) { return t.trimmed().isEmpty(); }))
        throw EtiquetaEmBranco(TextoSemLinhas(numero, dados.params()));
    return etiquetas;
}

} // namespace labels
