#pragma once

// The preflight's figures: what drawing a label and reading its bar codes
// back costs, and how long an operator waits for the first label with it on.

#include <QString>

#include <vector>

namespace bench {

class Bancada;

// Milliseconds of each of vezes preflights of the demo template layout's
// label at dpi, filled as a job fills it (read on "Data_Base").
std::vector<double> custoPreflight(int dpi, int vezes);

// Milliseconds from the confirmation of a one-label print run of the
// template path to the label's first byte on the port (a named pipe in
// pasta), for each of corridas runs.
std::vector<double> ateOPrimeiroByte(Bancada& bancada, const QString& pasta, int corridas);

} // namespace bench
