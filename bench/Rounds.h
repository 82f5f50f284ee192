#pragma once

// A scenario run in rounds, each round's real path followed at once by its
// floor, so that a noisy stretch of the machine weighs on both alike and on
// one round only: the ratio reported is the median of the rounds'.

#include "Scenarios.h"

#include <QString>

#include <functional>
#include <vector>

namespace bench {

class PlainConnection;

struct Rodadas {
    Medida real;                // the rounds together (peaks: the highest)
    double segundosPiso = 0;    // the floors together
    ProcessUse usoPiso;         // the floors' client CPU and context switches
    std::vector<double> razoes; // each round's time over its floor's
    int errosPiso = 0;          // statements of the floor that failed

    double razaoMediana() const;
};

// Runs etiquetas labels in rodadas rounds (fewer when there are fewer
// labels): cenario(n, grava) runs n labels, recording their statements when
// grava (always with a floor); with a floor connection each round is
// replayed on it, with the round's last label written to arquivo after each
// label.
Rodadas emRodadas(int etiquetas, int rodadas, const std::function<Medida(int, bool)>& cenario, bool grava,
                  PlainConnection* piso, const QString& arquivo);

} // namespace bench
