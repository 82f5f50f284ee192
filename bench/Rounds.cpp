#include "Rounds.h"

#include "StatementRecorder.h"

#include <algorithm>

namespace bench {

namespace {
// Adds a round to the rounds so far: counts and times add up, statements
// per label are weighted by the round's labels, peaks take the highest.
void soma(Medida& total, const Medida& rodada) {
    const int antes = total.etiquetas;
    total.etiquetas += rodada.etiquetas;
    const auto peso = [&](double ateAqui, double agora) {
        return (ateAqui * antes + agora * rodada.etiquetas) / total.etiquetas;
    };
    total.comandosPorEtiqueta = peso(total.comandosPorEtiqueta, rodada.comandosPorEtiqueta);
    total.comandosMotorPorEtiqueta = peso(total.comandosMotorPorEtiqueta, rodada.comandosMotorPorEtiqueta);
    total.segundos += rodada.segundos;
    total.picoMemoriaMb = std::max(total.picoMemoriaMb, rodada.picoMemoriaMb);
    total.picoThreads = std::max(total.picoThreads, rodada.picoThreads);
    total.picoThreadsMotor = std::max(total.picoThreadsMotor, rodada.picoThreadsMotor);
    total.mensagens += rodada.mensagens;
    total.uso += rodada.uso;
    total.comandos.insert(total.comandos.end(), rodada.comandos.begin(), rodada.comandos.end());
    total.ultimaEtiqueta = rodada.ultimaEtiqueta;
}
} // namespace

double Rodadas::razaoMediana() const {
    return percentil(razoes, 50);
}

Rodadas emRodadas(int etiquetas, int rodadas, const std::function<Medida(int, bool)>& cenario, bool grava,
                  PlainConnection* piso, const QString& arquivo) {
    Rodadas r;
    rodadas = std::clamp(rodadas, 1, std::max(1, etiquetas));
    for (int i = 0; i < rodadas; ++i) {
        const int n = etiquetas * (i + 1) / rodadas - etiquetas * i / rodadas;
        Medida m = cenario(n, grava || piso != nullptr);
        if (piso) {
            const ProcessUse antes = processUse();
            const double segundos =
                replay(*piso, m.comandos, m.etiquetas, m.ultimaEtiqueta, arquivo, r.errosPiso);
            r.segundosPiso += segundos;
            r.usoPiso += processUse() - antes;
            if (segundos > 0)
                r.razoes.push_back(m.segundos / segundos);
        }
        soma(r.real, m);
    }
    return r;
}

} // namespace bench
