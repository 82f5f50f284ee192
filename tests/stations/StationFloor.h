#pragma once

// The plant floor the station tests run on, made on a superuser connection:
// a product of their own (a copy of the demo's product 1001, so that every
// production check passes it), a started plan on the checks' deboning line
// with one item for it, a label layout that prints the box number and the
// pre-label of each box, the product's shelves, and pre-labels as the
// pre-label window leaves them (written, printed, not yet weighed).

#include "data/Variant.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace stationtest {

struct Planta {
    double linha = 6;
    double produto = 0;
    QString codigo;
    double plano = 0;
    double item = 0;
    double layout = 0;
};

class Chao {
public:
    // su: the name of an open superuser connection.
    explicit Chao(QString su);
    ~Chao();
    Chao(const Chao&) = delete;
    Chao& operator=(const Chao&) = delete;

    Planta novaPlanta();
    // Product shelves in aisle 1, numbered 1 to prateleiras, each with
    // posicoes empty slots.
    void criaPrateleiras(const Planta& planta, int prateleiras, int posicoes);
    // Pre-labels of the plant's product and line, in the order written.
    std::vector<double> novasPreEtiquetas(const Planta& planta, int quantidade);

    // Statements for the checks.
    std::vector<std::vector<data::Variant>> linhas(const QString& sql, const Planta& planta) const;

private:
    QString m_su;
    int m_layouts = 0;
};

} // namespace stationtest
