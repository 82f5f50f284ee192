#pragma once

// A named pipe as the printer port, read by a thread of its own that notes
// when a label's first byte arrives.

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace bench {

class PortaFifo {
public:
    using Instante = std::chrono::steady_clock::time_point;

    // Creates the pipe at caminho; raises std::runtime_error when it cannot.
    explicit PortaFifo(QString caminho);
    ~PortaFifo();
    PortaFifo(const PortaFifo&) = delete;
    PortaFifo& operator=(const PortaFifo&) = delete;

    const QString& caminho() const { return m_caminho; }
    // From here, the next byte that arrives is the one waited for.
    void arma();
    // When it arrived; none when it did not within ms.
    std::optional<Instante> espera(int ms);

private:
    void le();

    QString m_caminho;
    int m_leitura = -1;
    int m_escrita = -1; // keeps a writer on the pipe, so that reading never meets its end
    std::atomic<bool> m_fim{false};
    std::mutex m_mutex;
    std::condition_variable m_chegou;
    bool m_armada = false;
    std::optional<Instante> m_primeiro;
    std::thread m_leitor;
};

} // namespace bench
