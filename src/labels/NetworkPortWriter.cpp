#include "labels/NetworkPortWriter.h"

#include "labels/CodePage.h"
#include "labels/Mensagens.h"
#include "labels/ZplHostStatus.h"

namespace labels {

namespace {

// A ZPL label holds a format start; a fixed-field layout's plain text does
// not, and a printer of another language is never asked for a ZPL status.
bool isZpl(const QByteArray& bytes) {
    return bytes.toUpper().contains("^XA");
}

} // namespace

bool NetworkPortWriter::failed(const QString& detail) {
    m_failed = true;
    m_detail = detail;
    // Reset at once: what the printer has not taken yet must not reach it
    // while the operator reads about the failure.
    m_connection.close();
    return false;
}

QString NetworkPortWriter::connectionFailure() const {
    const QString printer = m_address.text();
    switch (m_connection.failure()) {
    case TcpConnection::Failure::HostNotFound:
        return Mensagens::enderecoNaoEncontrado(m_address.host);
    case TcpConnection::Failure::LookupTimedOut:
        return Mensagens::enderecoSemResposta(m_address.host, m_options.connectTimeoutMs);
    case TcpConnection::Failure::Refused:
        return Mensagens::conexaoRecusada(printer);
    case TcpConnection::Failure::ConnectTimedOut:
        return Mensagens::conexaoSemResposta(printer, m_options.connectTimeoutMs);
    case TcpConnection::Failure::Unreachable:
        return Mensagens::conexaoImpossivel(printer);
    case TcpConnection::Failure::Stalled:
        return Mensagens::recepcaoParada(printer, m_options.writeTimeoutMs);
    case TcpConnection::Failure::Closed:
        return Mensagens::conexaoEncerrada(printer);
    case TcpConnection::Failure::NoAnswer:
        return Mensagens::estadoSemResposta(printer, m_options.statusTimeoutMs);
    case TcpConnection::Failure::OutOfTime:
        return Mensagens::etiquetaIncompleta(printer, m_options.labelTimeoutMs);
    case TcpConnection::Failure::None:
        break;
    }
    return QString();
}

bool NetworkPortWriter::open() {
    m_failed = false;
    m_detail.clear();
    // A printer that keeps taking a little of the label now and then never
    // stalls; this bound ends its label all the same.
    m_connection.limitTo(TcpConnection::Clock::now() + std::chrono::milliseconds(m_options.labelTimeoutMs));
    if (!m_connection.connect(m_address, m_options.connectTimeoutMs))
        return failed(connectionFailure());
    return true;
}

bool NetworkPortWriter::printerReady() {
    QByteArray answer;
    if (!m_connection.send(kZplHostStatusQuery, m_options.statusTimeoutMs) ||
        !m_connection.receive(answer, zplHostStatusComplete, m_options.statusTimeoutMs)) {
        // A printer that takes no query within the wait has not answered it.
        if (m_connection.failure() == TcpConnection::Failure::Stalled)
            return failed(Mensagens::estadoSemResposta(m_address.text(), m_options.statusTimeoutMs));
        return failed(connectionFailure());
    }
    const auto status = parseZplHostStatus(answer);
    if (!status)
        return failed(Mensagens::estadoInvalido(m_address.text()));
    const QStringList problems = status->problems();
    if (!problems.isEmpty())
        return failed(Mensagens::impressoraNaoPronta(m_address.text(), problems.join(QStringLiteral(", "))));
    return true;
}

bool NetworkPortWriter::write(const QString& text) {
    if (m_failed)
        return false;
    QByteArray bytes;
    try {
        bytes = encodeText(text, m_charset);
    } catch (const CodePageError&) {
        return failed(QString());
    }
    if (m_options.statusQuery && isZpl(bytes) && !printerReady())
        return false;
    if (!m_connection.send(bytes, m_options.writeTimeoutMs) ||
        !m_connection.finish(m_options.writeTimeoutMs, m_options.closeWaitMs))
        return failed(connectionFailure());
    return true;
}

bool NetworkPortWriter::close() {
    // After a failure there is nothing more to report: the connection is
    // only reset.
    m_connection.close();
    return true;
}

} // namespace labels
