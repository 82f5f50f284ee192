#include "labels/LayoutCamposFixos.h"

#include "data/Query.h"
#include "labels/AbortSignal.h"
#include "labels/CodePage.h"
#include "labels/LabelFiles.h"
#include "labels/LabelRendering.h"
#include "labels/LayoutFieldExpression.h"
#include "labels/LayoutParameters.h"
#include "labels/Mensagens.h"
#include "labels/PrinterOutput.h"
#include "session/ModuleError.h"
#include "session/ModuleSettings.h"
#include "session/StationRoutines.h"

#include <QDateTime>

#include <cerrno>
#include <cstring>

namespace labels {

namespace {

// Blanks and control characters at both ends go; padding inside stays.
QString aparado(const QString& s) {
    qsizetype inicio = 0;
    qsizetype fim = s.size();
    while (inicio < fim && s[inicio].unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && s[fim - 1].unicode() <= 0x20)
        --fim;
    return s.mid(inicio, fim - inicio);
}

// The columns of one record share one alias; the data layer names the
// repeated ones ALIAS_1, ALIAS_2 ...
QString grupo(const QString& coluna) {
    return coluna.section(QLatin1Char('_'), 0, 0);
}

} // namespace

LayoutCamposFixos::LayoutCamposFixos(const TEtiqueta& etiqueta, QString dataBaseName,
                                     CabecalhoLayout cabecalho, bool& impressaoDll,
                                     LeiturasDoTrabalho& leituras)
    : m_etiqueta(etiqueta), m_dataBaseName(std::move(dataBaseName)), m_cabecalho(std::move(cabecalho)),
      m_impressaoDll(impressaoDll), m_leituras(leituras) {}

LayoutCamposFixos::~LayoutCamposFixos() {
    fechaArquivo();
}

QString LayoutCamposFixos::nomeArquivo(const QString& pasta, const QString& numeroCaixa) {
    // A box number is data: it must not name another folder. With the prefix
    // in front, no name can be "." or ".." either.
    QString numero = numeroCaixa;
    for (QChar& c : numero)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    return pasta + QStringLiteral("etiqueta_") + numero;
}

// The name is taken by creating the file: two jobs printing the same box
// number at once (any "ISENTO" label, for one) always get files of their own.
// After the first name, the time is appended, and from the third on a number
// as well, since all the tries of one second share the time.
void LayoutCamposFixos::criaArquivo(const QString& pasta) {
    prepareLabelFolder(pasta);
    const QString base = nomeArquivo(pasta, m_etiqueta.numeroCaixa);
    QString nome = base;
    int trocas = 0;
    for (;;) {
        const int fd = createLabelFile(nome);
        if (fd >= 0) {
            m_arquivo = nome;
            m_identidade = identityOf(fd);
            m_criado = true;
            m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
            return;
        }
        if (errno != EEXIST)
            throw session::ModuleError(nome + QStringLiteral(": ") +
                                       QString::fromLocal8Bit(std::strerror(errno)));
        if (trocas > 10)
            throw AbortSignal();
        nome = base + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyy_HH_mm_ss"));
        if (trocas > 0)
            nome += QLatin1Char('_') + QString::number(trocas);
        ++trocas;
    }
}

QString LayoutCamposFixos::fonte() const {
    const QString fixa = m_etiqueta.sqlFixaImpressao.trimmed();
    return fixa.isEmpty() ? m_cabecalho.sql : fixa;
}

void LayoutCamposFixos::abreDados() {
    m_dados = std::make_unique<data::Query>(m_dataBaseName);
    m_dados->setSql(fonte());
    BindParametrosCamposFixos(*m_dados, m_etiqueta, &m_leituras);
    // Run only to learn the kinds of its columns.
    m_dados->open();
}

QString LayoutCamposFixos::montaSelect() {
    QString select;
    for (const CampoLayout& campo : m_leituras.campos(m_cabecalho.idLayoutExp))
        LayoutFieldExpression(campo, m_dados->fields(), select, m_impressaoDll);
    return select;
}

void LayoutCamposFixos::abreRender(const QString& select) {
    // The server wants a name for a subquery in FROM; the line breaks keep a
    // comment at the end of the source from swallowing the parenthesis.
    const QString de = QStringLiteral("(\n") + fonte() + QStringLiteral("\n) x");
    m_render = std::make_unique<data::Query>(m_dataBaseName);
    m_render->setSql(select.isEmpty() ? QStringLiteral("SELECT NULL LINHA FROM ") + de
                                      : select + QStringLiteral("   FROM ") + de);
    for (const data::Param& p : m_dados->params())
        for (const QString& nome : m_render->paramNames())
            if (nome.compare(p.name, Qt::CaseInsensitive) == 0)
                m_render->setParam(nome, p.value, p.type);
    m_render->open();
}

void LayoutCamposFixos::montaSaida() {
    data::Query& q = *m_render;
    if (m_impressaoDll) {
        for (q.first(); !q.eof(); q.next())
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QString texto = q.value(i).toString();
                m_texto += q.field(i).name.contains(QLatin1String("UNICODE"))
                               ? session::HexToUnicodeText(texto.toLatin1())
                               : texto;
            }
        return;
    }
    const CodePage codePage(session::ModuleSettings::codePage());
    const auto acrescentaLinha = [&](const QString& linha) {
        m_linhas += codePage.encode(aparado(linha)) + "\r\n";
    };
    // Each row gives one line per record, in record order.
    for (q.first(); !q.eof(); q.next()) {
        QString linha;
        QString anterior = grupo(q.field(0).name);
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString atual = grupo(q.field(i).name);
            if (atual == anterior) {
                linha += q.value(i).toString();
            } else {
                acrescentaLinha(linha);
                linha = q.value(i).toString();
            }
            anterior = atual;
        }
        acrescentaLinha(linha);
    }
}

void LayoutCamposFixos::gravaArquivo() {
    if (m_file.write(m_linhas) != m_linhas.size() || !m_file.flush())
        throw session::ModuleError(m_file.errorString());
}

LayoutCamposFixos::Resultado LayoutCamposFixos::renderiza(const QString& pasta, const QString& numeroLayout,
                                                          const Mensagem& mostra) {
    criaArquivo(pasta);
    const Resultado resultado = monta(numeroLayout, mostra);
    if (resultado == Resultado::Renderizado && !m_impressaoDll)
        gravaArquivo();
    return resultado;
}

LayoutCamposFixos::Resultado LayoutCamposFixos::monta(const QString& numeroLayout, const Mensagem& mostra) {
    if (m_cabecalho.ativo == 0) {
        mostra(Mensagens::layoutInativo(numeroLayout), 20);
        throw AbortSignal();
    }
    abreDados();
    abreRender(montaSelect());
    if (m_render->isEmpty())
        return Resultado::SemLinhas;
    montaSaida();
    // Rows whose fields are all blank give a blank label: nothing to print.
    if (m_impressaoDll ? m_texto.trimmed().isEmpty()
                       : QByteArray(m_linhas).replace("\r\n", "").trimmed().isEmpty())
        return Resultado::SemLinhas;
    return Resultado::Renderizado;
}

QByteArray LayoutCamposFixos::saida() const {
    if (!m_impressaoDll)
        return m_linhas;
    return bytesDaPorta(m_texto);
}

bool LayoutCamposFixos::finaliza() {
    m_file.close();
    return m_impressaoDll || m_file.error() == QFileDevice::NoError;
}

void LayoutCamposFixos::fechaArquivo() {
    if (m_file.isOpen())
        m_file.close();
}

void LayoutCamposFixos::liberaConsultas() {
    m_render.reset();
    m_dados.reset();
}

std::vector<data::Param> LayoutCamposFixos::parametros() const {
    return m_dados ? m_dados->params() : std::vector<data::Param>{};
}

} // namespace labels
