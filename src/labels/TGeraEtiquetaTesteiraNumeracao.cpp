// Box numbering: a value of the box-number sequence in the company's picture,
// followed by the line's factory code when the company prints it.
//
// A number that cannot be built is never stored with a box: an empty
// numero_caixa would leave the lot entry without traceability, shelf slot or
// second copies. The label is refused instead, with the cause for the
// operator.
#include "labels/TGeraEtiquetaTesteira.h"

#include "data/NumericPicture.h"
#include "labels/LeiturasDoTrabalho.h"
#include "labels/Mensagens.h"
#include "session/SharedRoutines.h"

#include <QRegularExpression>

#include <exception>
#include <optional>
#include <stdexcept>

namespace labels {

namespace {

using data::ParamType;
using data::Variant;

const QString kSequencia = QStringLiteral("TOREL_PCP.SQ_NUMERO_CAIXA");
const QString kFormatoPadrao = QStringLiteral("00000000");

// Why a box number could not be built, in the operator's words.
class SemNumero : public std::runtime_error {
public:
    explicit SemNumero(const QString& causa) : std::runtime_error(causa.toStdString()) {}
};

QString textoErro(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

QString geral(double valor) {
    return data::formatGeneral(valor);
}

// A number written the way the station writes numbers: decimal comma, no
// thousands separators, blanks around it allowed.
std::optional<double> numeroDaEstacao(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?$"));
    QString t = texto.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = t.toDouble(&ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

// The line and company settings are read once for the job's labels.
ParametrosNumeracao parametrosDaEmpresa(LeiturasDoTrabalho& leituras, double linha) {
    Variant empresa;
    try {
        empresa = leituras.empresaDaLinha(linha);
    } catch (const std::exception& e) {
        throw SemNumero(Mensagens::empresaDaLinhaIlegivel(geral(linha), textoErro(e)));
    }
    try {
        return leituras.numeracao(empresa);
    } catch (const std::exception& e) {
        throw SemNumero(Mensagens::numeracaoIlegivel(empresa.toString(), textoErro(e)));
    }
}

} // namespace

bool TGeraEtiquetaTesteira::numeraCaixa() {
    QString& numero = etiqueta.numeroCaixa;
    if (numero.toUpper() == QLatin1String("ISENTO"))
        return true;
    if (!numero.isEmpty() && etiqueta.iteracaoEtiquetas == 1)
        return true;
    causaNumeroCaixa.clear();
    numero = geraNumeroCaixa();
    return !numero.isEmpty();
}

void TGeraEtiquetaTesteira::recusaNumeroCaixa() {
    validouEtq = false;
    const QString causa = causaNumeroCaixa.isEmpty() ? Mensagens::numeroNaoGerado() : causaNumeroCaixa;
    mostraMensagemErro(Mensagens::caixaNaoGerada(causa), 20);
}

QString TGeraEtiquetaTesteira::geraNumeroCaixa() {
    causaNumeroCaixa.clear();
    leCodigoFabrica();
    const double linha = static_cast<double>(etiqueta.idLinhaProducao);
    try {
        const ParametrosNumeracao p = parametrosDaEmpresa(*m_leituras, linha);
        // The factory code is read before a number is drawn, so a line that
        // cannot be numbered uses up no sequence values.
        QString fabrica;
        if (p.comFabrica) {
            const QString& codigo = etiqueta.codigoFabricaCodBar;
            if (codigo.trimmed().isEmpty())
                throw SemNumero(Mensagens::linhaSemCodigoFabrica(geral(linha)));
            const std::optional<double> valor = numeroDaEstacao(codigo);
            if (!valor)
                throw SemNumero(Mensagens::codigoFabricaNaoNumerico(codigo, geral(linha)));
            fabrica = data::formatPicture(*valor, QStringLiteral("000"));
        }
        const double n = session::NextSequenceValue(kSequencia);
        return data::formatPicture(n, p.formato.isEmpty() ? kFormatoPadrao : p.formato) + fabrica;
    } catch (const std::exception& e) {
        causaNumeroCaixa = textoErro(e);
    }
    return {};
}

// The line's factory code into the record; a failure leaves the record's
// code as it was.
void TGeraEtiquetaTesteira::leCodigoFabrica() {
    try {
        etiqueta.codigoFabricaCodBar =
            m_leituras->codigoFabrica(static_cast<double>(etiqueta.idLinhaProducao));
    } catch (const std::exception& e) {
        qWarning("box numbering: the line's factory code was not read: %s", e.what());
    }
}

} // namespace labels
