#pragma once

#include "labels/NetworkAddress.h"
#include "labels/PortWriter.h"
#include "labels/TcpConnection.h"

namespace labels {

// A label printer on the network, on its raw TCP port (9100 as a rule): the
// label's bytes go over one connection per label. Every wait is bounded by
// the target's network settings; a failure leaves the operator's words for
// it in failureDetail(). When the label is ZPL and the settings ask for it,
// the printer's status is asked first, and a printer out of paper, paused or
// with its head open gets nothing.
class NetworkPortWriter : public PortWriter {
public:
    NetworkPortWriter(const NetworkAddress& address, const QByteArray& charset, const NetworkOptions& options)
        : m_address(address), m_charset(charset), m_options(options) {}

    bool open() override;
    bool write(const QString& text) override;
    bool close() override;
    QString failureDetail() const override { return m_detail; }
    // Asks the printer's status on the open connection; false, with the
    // reason, when it will not print.
    bool printerReady();
    TcpConnection::Failure connectionFailed() const { return m_connection.failure(); }

private:
    bool failed(const QString& detail);
    QString connectionFailure() const;

    NetworkAddress m_address;
    QByteArray m_charset;
    NetworkOptions m_options;
    TcpConnection m_connection;
    bool m_failed = false;
    QString m_detail;
};

} // namespace labels
