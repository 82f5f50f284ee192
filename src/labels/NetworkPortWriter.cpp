#include "labels/NetworkPortWriter.h"

#include "labels/CodePage.h"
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
        return QStringLiteral("Endereço da impressora ") + m_address.host +
               QStringLiteral(" não encontrado !");
    case TcpConnection::Failure::LookupTimedOut:
        return QStringLiteral("O endereço da impressora ") + m_address.host +
               QStringLiteral(" não foi encontrado em %1 ms !").arg(m_options.connectTimeoutMs);
    case TcpConnection::Failure::Refused:
        return QStringLiteral("A impressora ") + printer + QStringLiteral(" recusou a conexão !");
    case TcpConnection::Failure::ConnectTimedOut:
        return QStringLiteral("A impressora ") + printer +
               QStringLiteral(" não respondeu à conexão em %1 ms !").arg(m_options.connectTimeoutMs);
    case TcpConnection::Failure::Unreachable:
        return QStringLiteral("Não foi possível conectar à impressora ") + printer + QStringLiteral(" !");
    case TcpConnection::Failure::Stalled:
        return QStringLiteral("A impressora ") + printer +
               QStringLiteral(" parou de receber dados por %1 ms !").arg(m_options.writeTimeoutMs);
    case TcpConnection::Failure::Closed:
        return QStringLiteral("A impressora ") + printer +
               QStringLiteral(" encerrou a conexão antes de receber a etiqueta inteira !");
    case TcpConnection::Failure::NoAnswer:
        return QStringLiteral("A impressora ") + printer +
               QStringLiteral(" não respondeu à consulta de estado em %1 ms !")
                   .arg(m_options.statusTimeoutMs);
    case TcpConnection::Failure::OutOfTime:
        return QStringLiteral("A impressora ") + printer +
               QStringLiteral(" não recebeu a etiqueta inteira em %1 ms !").arg(m_options.labelTimeoutMs);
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
            return failed(QStringLiteral("A impressora ") + m_address.text() +
                          QStringLiteral(" não respondeu à consulta de estado em %1 ms !")
                              .arg(m_options.statusTimeoutMs));
        return failed(connectionFailure());
    }
    const auto status = parseZplHostStatus(answer);
    if (!status)
        return failed(QStringLiteral("A impressora ") + m_address.text() +
                      QStringLiteral(" deu uma resposta inválida à consulta de estado !"));
    const QStringList problems = status->problems();
    if (!problems.isEmpty())
        return failed(QStringLiteral("A impressora ") + m_address.text() +
                      QStringLiteral(" não está pronta: ") + problems.join(QStringLiteral(", ")) +
                      QStringLiteral(" !"));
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
