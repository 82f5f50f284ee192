#include "PortaFifo.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace bench {

PortaFifo::PortaFifo(QString caminho) : m_caminho(std::move(caminho)) {
    const QByteArray nome = QFile::encodeName(m_caminho);
    if (::mkfifo(nome.constData(), 0600) != 0)
        throw std::runtime_error("the port's named pipe cannot be created");
    m_leitura = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    m_escrita = ::open(nome.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_leitura < 0 || m_escrita < 0)
        throw std::runtime_error("the port's named pipe cannot be opened");
    m_leitor = std::thread([this] { le(); });
}

PortaFifo::~PortaFifo() {
    m_fim = true;
    m_leitor.join();
    ::close(m_escrita);
    ::close(m_leitura);
    QFile::remove(m_caminho);
}

void PortaFifo::arma() {
    std::lock_guard lock(m_mutex);
    m_armada = true;
    m_primeiro.reset();
}

std::optional<PortaFifo::Instante> PortaFifo::espera(int ms) {
    std::unique_lock lock(m_mutex);
    m_chegou.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_primeiro.has_value(); });
    return m_primeiro;
}

// The pipe is drained as the printer would take it; the short poll only
// bounds how long the end of the benchmark waits for this thread.
void PortaFifo::le() {
    char bloco[65536];
    while (!m_fim) {
        pollfd p{m_leitura, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const auto agora = std::chrono::steady_clock::now();
        if (::read(m_leitura, bloco, sizeof bloco) <= 0)
            continue;
        std::lock_guard lock(m_mutex);
        if (m_armada) {
            m_armada = false;
            m_primeiro = agora;
            m_chegou.notify_all();
        }
    }
}

} // namespace bench
