/*
 * Writes label layouts straight into the database for a test, runs a label job that logs its
 * cancellations and print results, and sets up the fixture both are used in. The ids come from the
 * process id, so the destructor of TestLayouts can delete by range without a list of what was
 * inserted. A test takes a layout id from camposFixos() or modelo(), puts it in a job with
 * printOnly() and passes that to runRender(), whose log is shared between the test and the job.
 * The fixture opens the connections before it builds TestLayouts, which knows its connection only
 * by name.
 */
#include "LayoutFixtures.h"

#include "TestDatabase.h"
#include "data/Query.h"
#include "labels/PrinterSystem.h"

#include <QCoreApplication>
#include <QDir>

namespace layouttest {

namespace {

// Ids of this process: pid × 1000 up to 999 more.
double base() {
    // The product is worked out in double, so it can't overflow an int: process 4321 owns 4321000
    // to 4321999.
    return static_cast<double>(QCoreApplication::applicationPid()) * 1000;
}

// Only a null QString, such as a defaulted argument, becomes SQL null. An empty string that isn't
// null is still sent as text.
data::Variant textoOuNulo(const QString& s) {
    return s.isNull() ? data::Variant() : data::Variant(s);
}

} // namespace

TestLayouts::TestLayouts(QString su) : m_su(std::move(su)) {}

// BETWEEN takes in both ends, so the range covers whatever proximo() gave out. The connection
// named by m_su must still be open here. A later TestLayouts in the same process counts from 1
// again, so its ids are free only once this delete has run.
TestLayouts::~TestLayouts() {
    data::Query q(m_su);
    q.setSql(QStringLiteral("DELETE FROM torel_ven.layout_exp WHERE id_layout_exp BETWEEN :de AND :ate"));
    q.setParam(QStringLiteral("de"), base(), data::ParamType::Float);
    q.setParam(QStringLiteral("ate"), base() + 999, data::ParamType::Float);
    q.execSql();
}

// One counter serves layouts, records and fields. In process 4321 a first layout with one record
// of one field takes 4321001, 4321002 and 4321003, and the next layout gets 4321004. The counter
// has to stay below 999, the id that inexistente() promises to be unused.
double TestLayouts::proximo() {
    return base() + ++m_proximo;
}

double TestLayouts::inexistente() const {
    return base() + 999;
}

// Inserts from parent to child, the layout, then each record, then its fields, because each child
// row carries the id of its parent. The row is marked novo_layout 0, where modelo() writes 1. An
// empty list of records leaves a layout with no content.
double TestLayouts::camposFixos(const QString& sql, const std::vector<Registro>& registros, int ativo) {
    const double id = proximo();
    data::Query l(m_su);
    l.setSql(
        QStringLiteral("INSERT INTO torel_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) "
                       "VALUES (:id, :descricao, :sql, :ativo, 0)"));
    l.setParam(QStringLiteral("id"), id, data::ParamType::Float);
    l.setParam(QStringLiteral("descricao"), QStringLiteral("Layout de teste"), data::ParamType::String);
    l.setParam(QStringLiteral("sql"), sql, data::ParamType::String);
    l.setParam(QStringLiteral("ativo"), ativo, data::ParamType::Float);
    l.execSql();
    for (const Registro& r : registros) {
        const double idRegistro = proximo();
        data::Query qr(m_su);
        qr.setSql(QStringLiteral(
            "INSERT INTO torel_ven.layout_exp_registro "
            "(id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (:id, :layout, :ordem, :fixo)"));
        qr.setParam(QStringLiteral("id"), idRegistro, data::ParamType::Float);
        qr.setParam(QStringLiteral("layout"), id, data::ParamType::Float);
        qr.setParam(QStringLiteral("ordem"), r.ordem, data::ParamType::Float);
        qr.setParam(QStringLiteral("fixo"), r.fixo, data::ParamType::Float);
        qr.execSql();
        // Field order is the position in the list, counted from 1 and started again for each
        // record. A record's own ordem comes from the caller instead.
        int ordem = 0;
        for (const Campo& c : r.campos) {
            data::Query qc(m_su);
            qc.setSql(QStringLiteral(
                "INSERT INTO torel_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, "
                "tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio) "
                "VALUES (:id, :registro, :ordem, :tipo, :formato, :tamanho, :conteudo, 'campo', :elimina)"));
            qc.setParam(QStringLiteral("id"), proximo(), data::ParamType::Float);
            qc.setParam(QStringLiteral("registro"), idRegistro, data::ParamType::Float);
            qc.setParam(QStringLiteral("ordem"), ++ordem, data::ParamType::Float);
            qc.setParam(QStringLiteral("tipo"), c.tipo, data::ParamType::String);
            qc.setParam(QStringLiteral("formato"), textoOuNulo(c.formato), data::ParamType::String);
            // A size that wasn't given is stored as null, while a given 0 stays 0, since the test
            // is on the optional and not on its number.
            qc.setParam(QStringLiteral("tamanho"), c.tamanho ? data::Variant(*c.tamanho) : data::Variant(),
                        data::ParamType::Float);
            qc.setParam(QStringLiteral("conteudo"), c.conteudo, data::ParamType::String);
            qc.setParam(QStringLiteral("elimina"), c.eliminaEspacoVazio, data::ParamType::Float);
            qc.execSql();
        }
    }
    return id;
}

// The whole template layout is one row, with a ZPL text for each resolution and no records or
// fields. A text left out is stored as null, so a test can leave a resolution without a template.
// Unlike in camposFixos(), the query may be null too, and the layout is always active.
double TestLayouts::modelo(const QString& sql, const QString& zpl203, const QString& zpl300,
                           const QString& zpl600) {
    const double id = proximo();
    data::Query l(m_su);
    l.setSql(QStringLiteral("INSERT INTO torel_ven.layout_exp (id_layout_exp, descricao, sql, ativo, "
                            "novo_layout, layout_etiqueta, "
                            "layout_etiqueta_300dpi, layout_etiqueta_600dpi) VALUES (:id, 'Modelo de teste', "
                            ":sql, 1, 1, :z1, :z2, :z3)"));
    l.setParam(QStringLiteral("id"), id, data::ParamType::Float);
    l.setParam(QStringLiteral("sql"), textoOuNulo(sql), data::ParamType::String);
    l.setParam(QStringLiteral("z1"), textoOuNulo(zpl203), data::ParamType::String);
    l.setParam(QStringLiteral("z2"), textoOuNulo(zpl300), data::ParamType::String);
    l.setParam(QStringLiteral("z3"), textoOuNulo(zpl600), data::ParamType::String);
    l.execSql();
    return id;
}

// Clears the mark that usado() reads, so that a true from usado() afterwards means the layout was
// marked in between.
void TestLayouts::esqueceUso(double layout) {
    data::Query q(m_su);
    q.setSql(
        QStringLiteral("UPDATE torel_ven.layout_exp SET data_utilizacao = NULL WHERE id_layout_exp = :id"));
    q.setParam(QStringLiteral("id"), layout, data::ParamType::Float);
    q.execSql();
}

// A layout that doesn't exist counts as not used, the same as one whose date is null.
bool TestLayouts::usado(double layout) {
    data::Query q(m_su);
    q.setSql(QStringLiteral("SELECT data_utilizacao FROM torel_ven.layout_exp WHERE id_layout_exp = :id"));
    q.setParam(QStringLiteral("id"), layout, data::ParamType::Float);
    q.open();
    return !q.isEmpty() && !q.value(0).isNull();
}

RenderJob::RenderJob(const labels::TEtiqueta& etq, bool etqInterna, std::shared_ptr<RenderLog> log)
    : TGeraEtiquetaTesteira(etq, etqInterna), m_log(std::move(log)) {}

// Runs before the base class is torn down, so ended means that the job object is being destroyed,
// not that its last base destructor has returned. The job holds a share of the log, which is
// therefore still there to write to.
RenderJob::~RenderJob() {
    std::lock_guard lock(m_log->mutex);
    m_log->ended = true;
}

void RenderJob::cancelaLoteEntrada(const QString& motivo) {
    {
        // The lock covers only the note and is released before the base method runs. A std::mutex
        // can't be taken twice by one thread, so holding it across the call would block if the
        // base came back into an override that logs.
        std::lock_guard lock(m_log->mutex);
        m_log->cancelamentos << motivo;
    }
    TGeraEtiquetaTesteira::cancelaLoteEntrada(motivo);
}

bool RenderJob::imprimeEtiqueta(bool secundaria) {
    // The base prints first and without the lock, because its result is what gets logged. The same
    // result is handed back, so recording doesn't change the job's course.
    const bool impresso = TGeraEtiquetaTesteira::imprimeEtiqueta(secundaria);
    std::lock_guard lock(m_log->mutex);
    m_log->resultados.push_back(impresso);
    return impresso;
}

// The log exists before the job and outlives it through the shared pointer. The result of the wait
// isn't passed on; a caller that needs to know whether the job finished looks at ended.
std::shared_ptr<RenderLog> runRender(const labels::TEtiqueta& etq, bool etqInterna) {
    auto log = std::make_shared<RenderLog>();
    labels::TGeraEtiquetaTesteira::CriarEtq<RenderJob>(etq, etqInterna, log);
    labeltest::waitForJobs();
    return log;
}

labels::TEtiqueta printOnly(double layout, const QString& porta, const QString& numeroCaixa) {
    labels::TEtiqueta etq;
    etq.qtdEtiquetas = 1;
    etq.imprimeTesteira = true;
    etq.idLayoutImpressao = layout;
    etq.portaImpressora = porta;
    etq.numeroCaixa = numeroCaixa;
    return etq;
}

QStringList filesIn(const QString& folder) {
    // System adds entries such as pipes, sockets and broken links to the regular files. The result
    // holds bare names, sorted, and is empty for a folder that doesn't exist.
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

void LayoutJobTest::SetUp() {
    ASSERT_TRUE(labeltest::cups::available()) << "needs the private print server: run through ctest";
    db = testsupport::openOperatorDatabase(QStringLiteral("data_base"));
    // The demo company selected, as the host's login does: a station's
    // printer resolution is looked up under it.
    data::Query empresa(QStringLiteral("data_base"));
    empresa.setSql(QStringLiteral("SELECT pkg_torel.set_empresa(:empresa)"));
    empresa.setParam(QStringLiteral("empresa"), 1, data::ParamType::Float);
    empresa.open();
    su = testsupport::openSuperuserDatabase(QStringLiteral("su"));
    layouts = std::make_unique<TestLayouts>(QStringLiteral("su"));
    settings.set(QStringLiteral("printing/tempFolder"), pastaTemporaria());
    // The module now points at a member of this fixture, so TearDown() has to take the pointer
    // back before the fixture is destroyed.
    labels::setPrinterSystem(&printers);
}

// Also runs when SetUp() stopped at its first assertion; fila is then empty and resetting the null
// layouts does nothing. The layouts go while the su connection is still open, as their delete
// needs it.
void LayoutJobTest::TearDown() {
    labels::setPrinterSystem(nullptr);
    if (!fila.isEmpty())
        labeltest::cups::removeQueue(fila);
    layouts.reset();
}

// The queue is made on the first call and reused after that, so tests that never ask for one
// create none. The printers object was built before the queue existed, hence the refresh before it
// is chosen.
QString LayoutJobTest::filaPropria() {
    if (fila.isEmpty()) {
        fila = labeltest::cups::addQueue(QStringLiteral("Layout"));
        printers.refresh();
        printers.setCurrentPrinter(fila);
    }
    return fila;
}

// Joins the tag, the process id and the test's name: "A" in test Prints of process 4321 gives
// A4321Prints. It needs a running test, and the same tag gives the same bytes again within one
// test.
QByteArray LayoutJobTest::unique(const char* what) const {
    return QByteArray(what) + QByteArray::number(QCoreApplication::applicationPid()) +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

} // namespace layouttest
