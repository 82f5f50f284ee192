#pragma once

// Label layouts written for a test, and a label job that records what its
// printing did.

#include "LabelTestSupport.h"

#include "data/Database.h"
#include "labels/CupsPrinterSystem.h"
#include "labels/TGeraEtiquetaTesteira.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace layouttest {

struct Campo {
    Campo(QString tipo_, QString conteudo_, QString formato_ = {}, std::optional<int> tamanho_ = {},
          int elimina = 0)
        : tipo(std::move(tipo_)), conteudo(std::move(conteudo_)), formato(std::move(formato_)),
          tamanho(tamanho_), eliminaEspacoVazio(elimina) {}
    QString tipo;
    QString conteudo;
    QString formato; // empty: none
    std::optional<int> tamanho;
    int eliminaEspacoVazio = 0;
};

struct Registro {
    int ordem = 1;
    int fixo = 0;
    std::vector<Campo> campos;
};

// Layouts of the running test, removed when it ends. Their ids belong to
// this process, so test programs never touch each other's layouts.
class TestLayouts {
public:
    // su names a superuser connection.
    explicit TestLayouts(QString su);
    ~TestLayouts();
    TestLayouts(const TestLayouts&) = delete;
    TestLayouts& operator=(const TestLayouts&) = delete;

    double camposFixos(const QString& sql, const std::vector<Registro>& registros, int ativo = 1);
    double modelo(const QString& sql, const QString& zpl203, const QString& zpl300 = {},
                  const QString& zpl600 = {});
    // A layout id that no layout has.
    double inexistente() const;

    void esqueceUso(double layout);
    bool usado(double layout);

private:
    double proximo();

    QString m_su;
    int m_proximo = 0;
};

struct RenderLog {
    mutable std::mutex mutex;
    QStringList cancelamentos;
    std::vector<bool> resultados; // of each print call, primary first
    bool ended = false;

    QStringList motivos() const {
        std::lock_guard lock(mutex);
        return cancelamentos;
    }
    std::vector<bool> impressoes() const {
        std::lock_guard lock(mutex);
        return resultados;
    }
};

// The engine's own job, with its cancellations and print results recorded.
class RenderJob : public labels::TGeraEtiquetaTesteira {
public:
    RenderJob(const labels::TEtiqueta& etq, bool etqInterna, std::shared_ptr<RenderLog> log);
    ~RenderJob() override;

protected:
    void cancelaLoteEntrada(const QString& motivo) override;
    bool imprimeEtiqueta(bool secundaria) override;

private:
    std::shared_ptr<RenderLog> m_log;
};

// Runs a job to its end; the log of what it did.
std::shared_ptr<RenderLog> runRender(const labels::TEtiqueta& etq, bool etqInterna = false);

// A one-label print-only job of the layout to the port.
labels::TEtiqueta printOnly(double layout, const QString& porta, const QString& numeroCaixa);

// The files of a folder, by name.
QStringList filesIn(const QString& folder);

// Label jobs against the ERP database with the demo company selected, a port
// file, a temporary folder of the test's own and the private print server.
class LayoutJobTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString port() const { return settings.file(QStringLiteral("porta")); }
    QString pastaTemporaria() const { return settings.file(QStringLiteral("TOREL")) + QLatin1Char('/'); }
    QStringList temporarios() const { return filesIn(pastaTemporaria()); }
    // A capture queue of the test's own, made the module's current printer.
    QString filaPropria();
    // Text that no other test sends.
    QByteArray unique(const char* what) const;

    labeltest::TestSettings settings;
    labeltest::FakeDialogs dialogs;
    std::unique_ptr<data::Database> db;
    std::unique_ptr<data::Database> su;
    std::unique_ptr<TestLayouts> layouts;
    labels::CupsPrinterSystem printers;
    QString fila;
};

} // namespace layouttest
