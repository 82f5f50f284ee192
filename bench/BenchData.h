#pragma once

// The benchmark's own rows in the ERP stand-in, beside its demo data.

#include <QString>

namespace bench {

class PlainConnection;

// Lines of the operator with a conveyor, each with today's plan of one
// product (6, "Acém Bovino Resfriado", family 2) by boxes.
constexpr double kLinhaModelo = 9001;      // the demo ZPL layout (2)
constexpr double kLinhaCamposFixos = 9002; // the demo fixed-field layout (1)
constexpr double kLinhaResumo = 9003;      // the summary's many pre-labels, no plan
constexpr double kProduto = 6;
// A ZPL layout of the recording path: the box's lot entry, read by its number.
constexpr double kLayoutCaixa = 9001;

// Writes those rows and preLabels pre-labels on the summary's line (half of
// them made yesterday, a quarter consumed), as a superuser.
void seed(PlainConnection& admin, int preLabels);

// Copies a database as it is now (superuser connection to another database;
// nobody may be connected to the source), with its settings (search_path...).
void copyDatabase(PlainConnection& admin, const QString& from, const QString& to);
void dropDatabase(PlainConnection& admin, const QString& name);

} // namespace bench
