#include "labels/PortCheck.h"

#include "labels/Mensagens.h"

#include "labels/FileWriter.h"
#include "labels/NetworkPortWriter.h"
#include "labels/PortWriter.h"
#include "labels/PrinterOutput.h"
#include "labels/PrinterSystem.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace labels {

namespace {

// Stands in for a port's writer in WriteToPort, so that a failure reads as
// the engine's: its open finds out what the writer's open would, and
// nothing is written.
class Sonda : public PortWriter {
public:
    bool write(const QString&) override { return true; }
    bool close() override { return true; }
    // False when the port names nothing that is there.
    bool encontrada() const { return m_encontrada; }

protected:
    bool m_encontrada = true;
};

// A device or file, without creating it: open() of FileWriter creates only
// what createdWhenMissing allows.
class SondaArquivo : public Sonda {
public:
    explicit SondaArquivo(const QString& caminho) : m_caminho(caminho) {}
    bool open() override {
        const QByteArray nome = QFile::encodeName(m_caminho);
        struct stat info {};
        if (!m_caminho.trimmed().isEmpty() && ::stat(nome.constData(), &info) == 0)
            return !S_ISDIR(info.st_mode) && ::access(nome.constData(), W_OK) == 0;
        m_encontrada = false;
        if (m_caminho.trimmed().isEmpty() || !createdWhenMissing(m_caminho))
            return false;
        const QByteArray pasta = QFile::encodeName(QFileInfo(m_caminho).absolutePath());
        if (::stat(pasta.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            return false;
        m_encontrada = true;
        return ::access(pasta.constData(), W_OK | X_OK) == 0;
    }

private:
    QString m_caminho;
};

// A printer of the print server, opened with the spooler and closed at once:
// no job is added.
class SondaImpressora : public Sonda {
public:
    explicit SondaImpressora(const QString& impressora) : m_impressora(impressora) {}
    bool open() override {
        int erro = 0;
        m_encontrada = printerSystem().openPrinter(m_impressora, &erro) != nullptr;
        return m_encontrada;
    }

private:
    QString m_impressora;
};

// A network printer: the engine's own connection and status query, and not
// one byte of a label.
class SondaRede : public Sonda {
public:
    SondaRede(const PortTarget& alvo, bool consulta)
        : m_rede(alvo.address, alvo.charset, alvo.network), m_consulta(consulta && alvo.network.statusQuery) {
    }
    bool open() override {
        const bool aberta = m_rede.open();
        const auto falha = m_rede.connectionFailed();
        m_encontrada =
            falha != TcpConnection::Failure::HostNotFound && falha != TcpConnection::Failure::LookupTimedOut;
        return aberta;
    }
    bool write(const QString&) override { return !m_consulta || m_rede.printerReady(); }
    bool close() override { return m_rede.close(); }
    QString failureDetail() const override { return m_rede.failureDetail(); }

private:
    NetworkPortWriter m_rede;
    bool m_consulta;
};

EstadoPorta falha(EstadoPorta::Situacao situacao, const QString& mensagem) {
    return EstadoPorta{situacao, mensagem};
}

EstadoPorta sonda(Sonda& sonda, const QString& porta) {
    const QStringList falhas = WriteToPort(sonda, porta, QString());
    if (falhas.isEmpty())
        return {};
    return falha(sonda.encontrada() ? EstadoPorta::Situacao::NaoPronta : EstadoPorta::Situacao::NaoEncontrada,
                 falhas.first());
}

// The printer a spooler port prints on; none (and not found) when the print
// server names none.
EstadoPorta impressora(const QString& porta, const std::function<QString()>& escolhe) {
    QString nome;
    try {
        nome = escolhe();
    } catch (const PrinterError&) {
        return falha(EstadoPorta::Situacao::NaoEncontrada, Mensagens::conexaoComPorta(porta));
    }
    SondaImpressora s(nome);
    return sonda(s, porta);
}

} // namespace

QString EstadoPorta::motivo() const {
    return mensagem.section(QLatin1Char('\r'), -1);
}

EstadoPorta verificaPorta(const QString& texto, bool modelo) {
    const QString porta = texto.trimmed();
    if (porta.toUpper() == QLatin1String("GENERIC")) {
        // The raw job goes to the printer the engine would pick; a server that
        // does not take it is the engine's connection failure of this port.
        EstadoPorta estado =
            impressora(porta, [&] { return printerSystem().printerContaining(QStringLiteral("Generic")); });
        if (!estado.pronta())
            estado.mensagem = Mensagens::conexaoComPorta(porta);
        return estado;
    }
    // A fixed-field label file reaches "PRN" through the text printing device.
    const bool dispositivoTexto =
        porta == QLatin1String("TSPRN") || (!modelo && porta == QLatin1String("PRN"));
    if (dispositivoTexto)
        return impressora(porta, [] { return printerSystem().currentPrinter(); });
    const PortTarget alvo = portTarget(porta, false, "UTF-8");
    switch (alvo.kind) {
    case PortTarget::Kind::Network: {
        SondaRede s(alvo, modelo);
        return sonda(s, porta);
    }
    case PortTarget::Kind::Refused: {
        const auto recusada = makeRealPortWriter(alvo);
        return falha(EstadoPorta::Situacao::NaoEncontrada, WriteToPort(*recusada, porta, QString()).first());
    }
    case PortTarget::Kind::File:
    case PortTarget::Kind::TextDevice:
        break;
    }
    SondaArquivo s(alvo.path);
    return sonda(s, porta);
}

} // namespace labels
