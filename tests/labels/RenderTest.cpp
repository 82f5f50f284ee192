// Fixed-field layouts rendered by the label job: the render query's
// expressions, the lines of the label file, direct mode, the temporary file,
// refusals, rendering errors and print failures, and the label's values bound
// to a layout's query.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"

#include "TestDatabase.h"
#include "data/DateTime.h"
#include "data/Query.h"
#include "labels/LayoutCamposFixos.h"
#include "labels/LayoutFieldExpression.h"
#include "labels/LayoutParameters.h"
#include "session/ModuleError.h"
#include "session/ModuleSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace labels;
using namespace labeltest;
using namespace layouttest;

namespace {

const QString kErro = QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r");

// Ids travel as double. QString::number on a double keeps six significant digits and would turn
// 1234567 into 1.23457e+06, so the id goes through qint64 to match the digits shown in the
// messages.
QString n(double id) {
    return QString::number(static_cast<qint64>(id));
}

// Checks the SQL text alone, without running it. The leading 1 or 0 of a CampoLayout turns padding
// to the size on or off, the last 1 or 0 turns trimming on or off, and the string before that
// becomes the number in the alias X1, X2 and so on.
TEST(LayoutFieldExpression, WritesEachFieldAsOneQuotedExpression) {
    // Stands in for the columns the server reports. The second string of an entry is the spelling
    // that must appear between double quotes in the SQL, since a quoted name is matched exactly,
    // while a layout may write the name in another case.
    const std::vector<data::FieldInfo> dados{
        {QStringLiteral("VALOR"), QStringLiteral("valor"), data::FieldKind::Float, 0},
        {QStringLiteral("DIA"), QStringLiteral("dia"), data::FieldKind::DateTime, 0},
        {QStringLiteral("Nome"), QStringLiteral("Nome"), data::FieldKind::Text, 0},
        {QStringLiteral("FOTO"), QStringLiteral("foto"), data::FieldKind::Blob, 0},
    };
    // Ends with the parenthesis that closes TO_CHAR, so the ") AS X1" appended to it in the
    // expected text closes TRIM. The text sets the comma as decimal sign and the point as group
    // separator.
    const QString nls = QStringLiteral("'NLS_NUMERIC_CHARACTERS='',.''')");
    struct Case {
        const char* name;
        CampoLayout campo;
        QString esperado; // empty: nothing added
        bool direto = false;
    };
    // Trimming wins over padding: the number has padding on and size 9, yet its expression has
    // TRIM and no RPAD. The blanks inside the expected strings count too, because the SQL is
    // compared character by character.
    const Case cases[] = {
        {"free constant, quote doubled", {0, "C", "it's", "", "", "2", 0}, "SELECT 'it''s' AS X2"},
        {"padded constant", {1, "C", "PRE", "", "14", "1", 0}, "SELECT  RPAD('PRE', 14) AS X1"},
        {"trimmed number, found in any letter case",
         {1, "V", "Valor", "9999D99", "9", "1", 1},
         "SELECT  TRIM(TO_CHAR(\"valor\", '9999D99', " + nls + ") AS X1"},
        {"padded date",
         {1, "V", "DIA", "DD/MM/YYYY", "12", "3", 0},
         "SELECT  RPAD(TO_CHAR(\"dia\" , 'DD/MM/YYYY'), 12) AS X3"},
        {"free text, server's letter case", {0, "V", "NOME", "", "", "1", 0}, "SELECT  \"Nome\" AS X1"},
        {"Unicode text column", {0, "U", "Nome", "", "", "4", 0}, "SELECT  \"Nome\" AS X4UNICODE", true},
        {"lower-case u is a constant", {0, "u", "Nome", "", "", "4", 0}, "SELECT 'Nome' AS X4"},
        {"bytes add nothing", {0, "V", "FOTO", "", "", "1", 0}, ""},
        {"Unicode on bytes adds nothing yet switches", {0, "U", "FOTO", "", "", "1", 0}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function appends to select, so each case starts from an empty string and a cleared
        // flag. Otherwise the expected text would carry the expressions of the cases before it.
        QString select;
        bool direto = false;
        LayoutFieldExpression(c.campo, dados, select, direto);
        EXPECT_EQ(select, c.esperado);
        EXPECT_EQ(direto, c.direto);
    }

    // A select that already has text gets ", \r " before the next expression instead of a second
    // SELECT. The date has an empty format and still passes through TO_CHAR, and both expressions
    // may carry the alias X1, since fields of one record share its number.
    QString select = QStringLiteral("SELECT 'a' AS X1");
    bool direto = false;
    LayoutFieldExpression({0, "V", "dia", "", "", "1", 1}, dados, select, direto);
    EXPECT_EQ(select, QStringLiteral("SELECT 'a' AS X1, \r TRIM( TO_CHAR(\"dia\" , '')) AS X1"));
    // The name would close the quoted identifier early and add a column x. It is looked up among
    // the columns first, and no column has that name, so the call throws.
    EXPECT_THROW(LayoutFieldExpression({0, "V", "valor\" , x", "", "", "1", 0}, dados, select, direto),
                 std::exception)
        << "a name the query lacks never reaches the SQL";
    // Size and position go into the SQL without quotes, so they must be whole numbers. Pasted as
    // it stands, the first size would give RPAD('x', 3) AS X1, (SELECT 1) AS X1, a second column.
    // The last entry has padding on but an empty size, which is refused as well.
    const CampoLayout spliced[] = {{1, "C", "x", "", "3) AS X1, (SELECT 1", "1", 0},
                                   {0, "C", "x", "", "", "1 AS Y, 2", 0},
                                   {1, "V", "NOME", "", "", "1", 0}};
    for (const CampoLayout& campo : spliced)
        EXPECT_THROW(LayoutFieldExpression(campo, dados, select, direto), session::ModuleError)
            << "a size or record position that is not a whole number never reaches the SQL";
}

TEST(LayoutCamposFixos, ABoxNumberCannotLeadOutOfTheFolder) {
    // Slash, backslash and line break each become an underscore, while dots stay. With no
    // separator left, "../../etc" is merely part of one file name inside the folder.
    EXPECT_EQ(LayoutCamposFixos::nomeArquivo(QStringLiteral("/t/TOREL/"), QStringLiteral("../../etc/x\\y\n")),
              QStringLiteral("/t/TOREL/etiqueta_.._.._etc_x_y_"));
    // The prefix turns a bare ".." into an ordinary name, so it no longer means the parent folder.
    EXPECT_EQ(LayoutCamposFixos::nomeArquivo(QStringLiteral("/t/TOREL/"), QStringLiteral("..")),
              QStringLiteral("/t/TOREL/etiqueta_.."));
}

TEST(LabelFolder, IsTheUsersRuntimeFolderElseTheirCacheFolder) {
    TestSettings settings; // no folder set
    // The environment belongs to the whole process, so the value found here is written back at the
    // end of the test.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/run/user/4242");
    EXPECT_EQ(session::ModuleSettings::tempFolder(), QStringLiteral("/run/user/4242/TOREL/"));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(session::ModuleSettings::tempFolder(),
              QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                  QStringLiteral("/TOREL/"));
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. The database
// layouts, the port file, the recorded dialogs and the temporary folder all come from
// LayoutJobTest.
class Render : public LayoutJobTest {};

TEST_F(Render, FixedWidthTrimmedAndFormattedFieldsMakeTheLine) {
    const QString sql = QStringLiteral("select 'AB' as a, 'C' as b, 'DEFG' as c, 1234.5 as valor, "
                                       "timestamp '2024-03-05 07:08:09' as dia from dual");
    // Builds a column field without a format. The width counts only in a record whose second
    // number is 1, and elimina set to 1 trims the value instead of padding it.
    const auto texto = [](const char* coluna, int largura, int elimina = 0) {
        return Campo{QStringLiteral("V"), QString::fromLatin1(coluna), QString(), largura, elimina};
    };
    struct Case {
        const char* name;
        Registro registro;
        QByteArray linha;
    };
    // In the first case AB gains three blanks to reach 5, C gains two to reach 3, and DEFG already
    // fills its 4. In the last, the 16-character date is padded to 20, but those four blanks end
    // the line and are dropped from the output. The seven letters of the constant gain two blanks
    // to reach 9.
    const Case cases[] = {
        {"padded to 5, 3, 4", {1, 1, {texto("A", 5), texto("B", 3), texto("C", 4)}}, "AB   C  DEFG"},
        {"trimmed", {1, 1, {texto("A", 5, 1), texto("B", 3, 1), texto("C", 4, 1)}}, "ABCDEFG"},
        {"number 9999D99",
         {1, 1, {{QStringLiteral("V"), QStringLiteral("VALOR"), QStringLiteral("9999D99"), 10, 1}}},
         "1234,50"},
        {"constant, date and trailing padding",
         {1,
          1,
          {{QStringLiteral("C"), QStringLiteral("Emissão"), QString(), 9},
           {QStringLiteral("V"), QStringLiteral("DIA"), QStringLiteral("DD/MM/YYYY HH24:MI"), 20}}},
         "Emiss\xe3o  05/03/2024 07:08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto log =
            runRender(printOnly(layouts->camposFixos(sql, {c.registro}), port(), QStringLiteral("1")));
        // A label that prints reports true twice, while one that is refused or fails reports a
        // single false. Comparing the whole vector also catches a report that is missing or
        // doubled.
        EXPECT_EQ(log->impressoes(), std::vector<bool>({true, true}));
        EXPECT_EQ(readFile(port()), c.linha + "\r\n") << "one line, in the 8-bit code page";
        EXPECT_TRUE(temporarios().isEmpty()) << "the label file is removed";
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_TRUE(log->motivos().isEmpty());
    }
}

TEST_F(Render, EachRowGivesOneLinePerRecordThatRenders) {
    // Two rows and three records give four lines, not six: the bytea column of record 3 yields no
    // expression, so that record leaves no line, not even a blank one. The lower-case u field
    // prints 0041 as plain text, and "order by" keeps the rows in a fixed sequence.
    const double layout =
        layouts->camposFixos(QStringLiteral("select 'A' || n as a, 'B' || n as b, cast('x' as bytea) as foto "
                                            "from generate_series(1, 2) n order by n"),
                             {{1, 0, {{QStringLiteral("V"), QStringLiteral("A")}}},
                              {2,
                               0,
                               {{QStringLiteral("C"), QStringLiteral("Ação-")},
                                {QStringLiteral("u"), QStringLiteral("0041")},
                                {QStringLiteral("V"), QStringLiteral("B")}}},
                              {3, 0, {{QStringLiteral("V"), QStringLiteral("FOTO")}}}});
    const QString queue = filaPropria();
    // The port is left empty because this label goes to the print queue; the spooler flag set next
    // selects that path.
    TEtiqueta etq = printOnly(layout, QString(), QStringLiteral("2"));
    etq.usaSpoolImpressora = true;
    const auto log = runRender(etq);
    EXPECT_EQ(log->impressoes(), std::vector<bool>({true, true}));
    const QByteArray esperado = "A1\r\nA\xe7\xe3o-0041B1\r\nA2\r\nA\xe7\xe3o-0041B2\r\n";
    // The spooler works on its own time, so the check waits for a job with exactly these bytes
    // instead of reading the queue once.
    EXPECT_TRUE(cups::waitForJob(queue, {}, [&](const QByteArray& b) { return b == esperado; }));
    EXPECT_TRUE(temporarios().isEmpty());
}

// Empty lines are no label: nothing goes to the spooler or the port, and the
// label is refused as one whose query has no row.
TEST_F(Render, ALayoutWithoutFieldsIsABlankLabel) {
    // The query does return two rows, so the refusal below comes from the lines being blank and
    // not from an empty result.
    const double layout = layouts->camposFixos(QStringLiteral("select n from generate_series(1, 2) n"), {});
    const QString queue = filaPropria();
    // Taken before both attempts, so that comparing it afterwards shows that no job was queued at
    // all, whatever its content.
    const QStringList antes = cups::jobFiles(queue);
    TEtiqueta etq = printOnly(layout, QString(), QStringLiteral("3"));
    etq.usaSpoolImpressora = true;
    // The same layout runs once through the spooler and once to the port, which is why two
    // messages are expected further down.
    EXPECT_EQ(runRender(etq)->impressoes(), std::vector<bool>({false}));
    EXPECT_EQ(runRender(printOnly(layout, port(), QStringLiteral("3")))->impressoes(),
              std::vector<bool>({false}));
    EXPECT_FALSE(QFile::exists(port()));
    EXPECT_EQ(cups::jobFiles(queue), antes);
    const QStringList textos = dialogs.texts();
    ASSERT_EQ(textos.size(), 2);
    for (const QString& t : textos)
        EXPECT_TRUE(t.startsWith(QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.")))
            << t.toStdString();
    EXPECT_TRUE(temporarios().isEmpty());
}

TEST_F(Render, AUnicodeFieldSendsTheWholeLabelStraightToThePort) {
    // The U field holds UTF-16 code units in hexadecimal, low byte first: 4300 is C and 4400 is D.
    // Its eight digits already fill the width of 8, so padding adds nothing to be decoded. Record
    // 2 has no Unicode field, yet it follows the first on the same line, because one such field
    // switches the whole label.
    const double layout =
        layouts->camposFixos(QStringLiteral("select 'AB' as a, '43004400' as hex from dual"),
                             {{1,
                               1,
                               {{QStringLiteral("V"), QStringLiteral("A"), QString(), 5},
                                {QStringLiteral("U"), QStringLiteral("HEX"), QString(), 8}}},
                              {2, 0, {{QStringLiteral("C"), QStringLiteral(" Ç")}}}});
    TEtiqueta etq = printOnly(layout, port(), QStringLiteral("U1"));
    etq.usaSpoolImpressora = true; // not consulted in direct mode
    EXPECT_EQ(runRender(etq)->impressoes(), std::vector<bool>({true, true}));
    EXPECT_EQ(readFile(port()), QByteArray("AB   CD \xc3\x87\r\n")) << "joined, decoded, in UTF-8";
    // In direct mode the label file is still created under the box number, but the text goes to
    // the port, so an empty file stays in the folder.
    EXPECT_EQ(temporarios(), QStringList({"etiqueta_U1"}));
    EXPECT_EQ(QFileInfo(pastaTemporaria() + QStringLiteral("etiqueta_U1")).size(), 0);
}

TEST_F(Render, TheLabelFileNeverTakesAnExistingNameAndGivesUpAfterElevenReplacements) {
    const double layout = layouts->camposFixos(QStringLiteral("select 'L' as a from dual"),
                                               {{1, 0, {{QStringLiteral("V"), QStringLiteral("A")}}}});
    QDir().mkpath(pastaTemporaria());
    const QString base = pastaTemporaria() + QStringLiteral("etiqueta_C1");
    // Takes the first name the label would choose. The label must then use another name, remove
    // only that one, and leave this file with its content.
    writeFile(base, "someone else's");

    EXPECT_EQ(runRender(printOnly(layout, port(), QStringLiteral("C1")))->impressoes(),
              std::vector<bool>({true, true}));
    EXPECT_EQ(readFile(port()), QByteArray("L\r\n"));
    EXPECT_EQ(temporarios(), QStringList({"etiqueta_C1"}));
    EXPECT_EQ(readFile(base), QByteArray("someone else's"));

    // Every name with the time appended, and the ten numbered ones of that
    // second, is taken as well, for long enough.
    const QDateTime agora = QDateTime::currentDateTime();
    // Covers 63 seconds, from two before now to sixty after, with eleven names each: the bare time
    // and the suffixes _1 to _10. The label picks its name from the clock when it runs, so the
    // span has to outlast the time spent writing these files.
    for (int s = -2; s <= 60; ++s) {
        const QString comHora = base + agora.addSecs(s).toString(QStringLiteral("ddMMyy_HH_mm_ss"));
        writeFile(comHora, "x");
        // This n hides the helper n() inside the loop only; the message built further down calls
        // the helper again.
        for (int n = 1; n <= 10; ++n)
            writeFile(comHora + QStringLiteral("_%1").arg(n), "x");
    }
    const int antes = static_cast<int>(temporarios().size());
    // The first label left its output here. Without this removal the final check that the port was
    // never written would fail.
    QFile::remove(port());
    const auto log = runRender(printOnly(layout, port(), QStringLiteral("C1")));
    const QString mensagem = kErro + n(layout) + QStringLiteral(" - Layout de teste!\r\rOperation aborted");
    EXPECT_EQ(log->impressoes(), std::vector<bool>({false}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, mensagem);
    EXPECT_EQ(dialogs.messages()[0].fontSize, 9);
    // The recorded reason is the dialog's text behind a code. Rendering errors carry 03, a query
    // without rows carries 02, and a print failure carries 04 with a text of its own.
    EXPECT_EQ(log->motivos(), QStringList({"03-" + mensagem}));
    EXPECT_EQ(temporarios().size(), antes) << "no one else's file is removed";
    EXPECT_FALSE(QFile::exists(port()));
}

// Spooler jobs run side by side and share the folder; ten labels of one box
// number ("ISENTO") started together each get a file of their own, and all
// ten print.
TEST_F(Render, TenSpoolerJobsOfOneBoxNumberEachPrintTheirOwnLabel) {
    // The quantity is printed in the line, so every label has different content. If two jobs
    // shared a file, one of the lines Q1 to Q10 would be missing or doubled.
    const double layout =
        layouts->camposFixos(QStringLiteral("select 'Q' || cast(:QUANTIDADE as varchar(10)) as a from dual"),
                             {{1, 0, {{QStringLiteral("V"), QStringLiteral("A")}}}});
    const QString queue = filaPropria();
    std::vector<std::shared_ptr<RenderLog>> logs;
    for (int i = 1; i <= 10; ++i) {
        TEtiqueta etq = printOnly(layout, QString(), QStringLiteral("ISENTO"));
        etq.usaSpoolImpressora = true;
        etq.qtdPC = i;
        // Each job has its own log, held here as well as handed to the job, so the results can be
        // read after the job has ended.
        logs.push_back(std::make_shared<RenderLog>());
        TGeraEtiquetaTesteira::CriarEtq<RenderJob>(etq, false, logs.back());
    }
    // The jobs run in the background; their logs are complete only once all have finished, so
    // nothing is checked before this.
    ASSERT_TRUE(waitForJobs());
    for (const auto& log : logs) {
        EXPECT_EQ(log->impressoes(), std::vector<bool>({true, true}));
        EXPECT_TRUE(log->motivos().isEmpty());
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // The ten jobs may reach the queue in any order, so each line is looked for by content and not
    // by position.
    for (int i = 1; i <= 10; ++i) {
        const QByteArray linha = "Q" + QByteArray::number(i) + "\r\n";
        EXPECT_TRUE(cups::waitForJob(queue, {}, [&](const QByteArray& b) { return b == linha; })) << i;
    }
    EXPECT_TRUE(temporarios().isEmpty());
}

// The label folder is the user's alone: made so when it is missing, refused
// when another user owns it, could point it elsewhere, or can write into it.
TEST_F(Render, TheLabelFolderIsTheUsersAloneOrTheLabelIsNotPrinted) {
    const double layout = layouts->camposFixos(QStringLiteral("select 'L' as a from dual"),
                                               {{1, 0, {{QStringLiteral("V"), QStringLiteral("A")}}}});
    // Neither nova nor TOREL exists yet, so the label has to create both levels.
    const QString nova = settings.file(QStringLiteral("nova/TOREL"));
    settings.set(QStringLiteral("printing/tempFolder"), nova);
    EXPECT_EQ(runRender(printOnly(layout, port(), QStringLiteral("F1")))->impressoes(),
              std::vector<bool>({true, true}));
    EXPECT_EQ(readFile(port()), QByteArray("L\r\n"));
    struct stat criada {};
    ASSERT_EQ(::stat(QFile::encodeName(nova).constData(), &criada), 0);
    // The mask keeps the set-id and sticky bits as well as the permissions, so the mode must be
    // exactly 0700, with no extra bit.
    EXPECT_EQ(criada.st_mode & 07777, 0700u);

    const uid_t outro = 65534; // nobody
    const QString real = settings.file(QStringLiteral("real"));
    // The link's target belongs to the user and is closed to others, so the ownership of the link
    // itself is the one thing left to refuse in the third case.
    ASSERT_TRUE(QDir().mkpath(real));
    ::chmod(QFile::encodeName(real).constData(), 0700);
    struct Case {
        const char* name;
        std::function<bool(const QByteArray&)> prepara;
    };
    // The mode 01777 is set with chmod, since the umask would strip bits from the mode given to
    // mkdir. Its sticky bit stops others from deleting files but not from creating them, so the
    // folder is refused all the same.
    const Case cases[] = {
        {"another user's folder",
         [&](const QByteArray& p) { return ::mkdir(p, 0700) == 0 && ::chown(p, outro, outro) == 0; }},
        {"a folder others can write to",
         [](const QByteArray& p) { return ::mkdir(p, 0700) == 0 && ::chmod(p, 01777) == 0; }},
        {"another user's link to a folder of ours",
         [&](const QByteArray& p) {
             // lchown changes the link and not the folder it points to; chown would follow the
             // link and give away the target.
             return ::symlink(QFile::encodeName(real).constData(), p) == 0 && ::lchown(p, outro, outro) == 0;
         }},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pasta = settings.file(QStringLiteral("recusada%1").arg(++k));
        // Changing an owner needs root. The skip leaves the whole test, so without root the
        // remaining cases and the final check on the link's target do not run.
        if (!c.prepara(QFile::encodeName(pasta)))
            GTEST_SKIP() << "needs to run as root, to give a folder to another user";
        settings.set(QStringLiteral("printing/tempFolder"), pasta);
        dialogs.clear();
        QFile::remove(port());
        const auto log = runRender(printOnly(layout, port(), QStringLiteral("F2")));
        EXPECT_EQ(log->impressoes(), std::vector<bool>({false}));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const QString mensagem = dialogs.messages()[0].text;
        EXPECT_TRUE(mensagem.startsWith(kErro + n(layout) + QStringLiteral(" - Layout de teste!\r\r") +
                                        QStringLiteral("Pasta de etiquetas ") + pasta))
            << mensagem.toStdString();
        EXPECT_EQ(log->motivos(), QStringList({"03-" + mensagem}));
        EXPECT_TRUE(filesIn(pasta).isEmpty());
        EXPECT_FALSE(QFile::exists(port()));
    }
    // Shows that nothing was written through the link.
    EXPECT_TRUE(filesIn(real).isEmpty());
}

TEST_F(Render, ARenderQueryWithoutRowsIsRefusedListingEveryParameter) {
    // The box number is 77, so the comparison with 'nunca' fails and no row comes back. FOO is a
    // name the label has no value for: it is bound as null, listed with nothing after the equals
    // sign, and still counted in the total of 3.
    const double layout = layouts->camposFixos(
        QStringLiteral("select 'x' as a from dual where cast(:NUMERO_CAIXA as varchar(20)) = 'nunca' "
                       "and :PESO > 0 and cast(:FOO as text) is null"),
        {{1, 0, {{QStringLiteral("V"), QStringLiteral("A")}}}});
    TEtiqueta etq = printOnly(layout, port(), QStringLiteral("77"));
    etq.pesoLiquido = 12.5;
    const auto log = runRender(etq);
    const QString mensagem = QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (") +
                             n(layout) +
                             QStringLiteral(") ! Parametros: NUMERO_CAIXA = 77\rPESO = 12.5\rFOO = \r"
                                            "Total parametros: 3");
    EXPECT_EQ(log->impressoes(), std::vector<bool>({false}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, mensagem);
    EXPECT_EQ(dialogs.messages()[0].fontSize, 20);
    EXPECT_TRUE(dialogs.messages()[0].sound);
    EXPECT_EQ(log->motivos(), QStringList({"02-" + mensagem}));
    EXPECT_FALSE(QFile::exists(port()));
    EXPECT_TRUE(temporarios().isEmpty());
    EXPECT_TRUE(layouts->usado(layout)) << "a refused label still marks its layout";
}

// In each case the last message is the rendering error, in font size 9, and it is the only one
// recorded as a reason. Notices shown before it use size 20 and stay out of the log.
TEST_F(Render, RenderingErrorsAreShownAndCancelTheLabel) {
    const Registro umCampo{1, 0, {{QStringLiteral("V"), QStringLiteral("A")}}};
    // The final 0 stores the layout as inactive. Such a layout gives two messages: the notice
    // naming it, then the aborted rendering.
    const double inativo = layouts->camposFixos(QStringLiteral("select 'a' as a from dual"), {umCampo}, 0);
    const double semColuna = layouts->camposFixos(QStringLiteral("select 'a' as b from dual"), {umCampo});
    // The query is valid SQL and fails only when run: 22012 is the SQLSTATE for division by zero.
    const double falha = layouts->camposFixos(QStringLiteral("select 1 / 0 as a from dual"), {umCampo});
    struct Case {
        const char* name;
        double layout;
        QStringList antes; // messages before the rendering error
        QString erro;      // the error's text, or its start
    };
    const Case cases[] = {
        {"inactive",
         inativo,
         {"O Layout Informado(" + n(inativo) + ") encontra-se inativo! Por favor, verifique!"},
         "Operation aborted"},
        {"a field naming no column", semColuna, {}, "Field 'A' not found"},
        {"a failing data query", falha, {}, "SQLSTATE 22012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const auto log = runRender(printOnly(c.layout, port(), QStringLiteral("E1")));
        EXPECT_EQ(log->impressoes(), std::vector<bool>({false}));
        const auto mensagens = dialogs.messages();
        ASSERT_EQ(mensagens.size(), static_cast<size_t>(c.antes.size() + 1));
        for (int i = 0; i < c.antes.size(); ++i) {
            EXPECT_EQ(mensagens[i].text, c.antes[i]);
            EXPECT_EQ(mensagens[i].fontSize, 20);
        }
        const QString mensagem = mensagens.back().text;
        // Only the start is compared, because the database adds its own wording after the
        // SQLSTATE.
        EXPECT_TRUE(
            mensagem.startsWith(kErro + n(c.layout) + QStringLiteral(" - Layout de teste!\r\r") + c.erro))
            << mensagem.toStdString();
        EXPECT_EQ(mensagens.back().fontSize, 9);
        EXPECT_EQ(log->motivos(), QStringList({"03-" + mensagem}));
        EXPECT_FALSE(QFile::exists(port()));
        EXPECT_TRUE(temporarios().isEmpty());
    }
}

// Each label's query ends its own session: the label fails with its message,
// and the next statement (marking the layout used, the next label's query)
// runs on the session opened anew.
TEST_F(Render, AConnectionLostWhileRenderingFailsEachLabelWithItsMessage) {
    // The label runs on a connection of its own name, so the session ended by its query is not the
    // one the rest of the test works with.
    const auto job = testsupport::openOperatorDatabase(QStringLiteral("job_base"));
    // The query ends the server process that is running it, so the connection drops in the middle
    // of the statement.
    const double layout = layouts->camposFixos(
        QStringLiteral("select cast(pg_terminate_backend(pg_backend_pid()) as varchar(5)) as a from dual"),
        {{1, 0, {{QStringLiteral("V"), QStringLiteral("A")}}}});
    TEtiqueta etq = printOnly(layout, port(), QStringLiteral("L1"));
    etq.qtdEtiquetas = 2;
    etq.dataBaseName = QStringLiteral("job_base");
    const auto log = runRender(etq);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    // The text after the layout's id is the driver's and is not fixed here. The expected reasons
    // are therefore built from the messages shown, one for each of the two labels.
    QStringList motivos;
    for (const auto& m : dialogs.messages()) {
        EXPECT_TRUE(m.text.startsWith(kErro + n(layout))) << m.text.toStdString();
        motivos << "03-" + m.text;
    }
    EXPECT_EQ(log->motivos(), motivos);
    EXPECT_EQ(log->impressoes(), std::vector<bool>({false, false}));
    EXPECT_FALSE(QFile::exists(port()));
    EXPECT_TRUE(temporarios().isEmpty());
}

TEST_F(Render, APortThatCannotBeOpenedCancelsTheLabelAndRemovesItsFile) {
    const double layout = layouts->camposFixos(QStringLiteral("select 'a' as a from dual"),
                                               {{1, 0, {{QStringLiteral("V"), QStringLiteral("A")}}}});
    // The parent folder does not exist, so the port cannot be created as a file either, and
    // opening it fails.
    const QString semPasta = settings.file(QStringLiteral("nao/existe"));
    const auto log = runRender(printOnly(layout, semPasta, QStringLiteral("P1")));
    EXPECT_EQ(log->impressoes(), std::vector<bool>({false}));
    EXPECT_EQ(dialogs.texts(), QStringList({"Problemas ao abrir a porta " + semPasta + " da impressora !"}));
    // The log gets a general text here, while the dialog names the port; for refusals and
    // rendering errors the two texts are the same.
    EXPECT_EQ(log->motivos(), QStringList({"04-Falha na impressão"}));
    EXPECT_TRUE(temporarios().isEmpty());
}

// Two functions bind a label's values, and one name can mean different things in them: EMPRESA is
// the company for the fixed-field query, but the text 1001 in the model list built for an internal
// label at the end.
TEST_F(Render, TheLabelsValuesReachTheQueryAsTheirPathBindsThem) {
    qputenv("ClientName", "ESTACAO-300DPI");
    TEtiqueta etq;
    etq.idLinhaProducao = 999; // no such line
    etq.codigoEmpresa = 2;
    // Carries a time of day on purpose: the fixed-field query must still bind it as a plain date.
    etq.dataValidade = data::toDays(QDateTime(QDate(2024, 3, 5), QTime(13, 30)));
    etq.codigoProduto = QStringLiteral("1001");
    etq.numeroCaixa = QStringLiteral("55");

    data::Query fixa(QStringLiteral("data_base"));
    // The query is never run; setting its text is enough to create the parameters. The name is
    // written :empresa here and read back as EMPRESA, so letter case does not matter.
    fixa.setSql(
        QStringLiteral("select :CODIGO_EMPRESA, :empresa, :MAQUINA, :DATA_VALIDADE, :DATA, :NAO_PREVISTO"));
    BindParametrosCamposFixos(fixa, etq);
    EXPECT_EQ(fixa.param(QStringLiteral("CODIGO_EMPRESA")).value.toInt(), 2)
        << "a line without company falls back";
    EXPECT_EQ(fixa.param(QStringLiteral("EMPRESA")).value.toInt(), 2);
    EXPECT_EQ(fixa.param(QStringLiteral("MAQUINA")).value.toString(), QStringLiteral("2"));
    EXPECT_EQ(fixa.param(QStringLiteral("DATA_VALIDADE")).type, data::ParamType::Date);
    EXPECT_TRUE(fixa.param(QStringLiteral("DATA")).value.isNull()) << "not a fixed-field parameter";
    EXPECT_TRUE(fixa.param(QStringLiteral("NAO_PREVISTO")).value.isNull());

    // New text replaces the parameters. The label has no carcass weighing set, and here the
    // missing value raises an error instead of being bound as null.
    fixa.setSql(QStringLiteral("select :ID_CARCACA_PESAGEM"));
    EXPECT_THROW(BindParametrosCamposFixos(fixa, etq), std::exception) << "a null carcass weighing";

    // Four requested names plus one additional entry make five. The additional EMPRESA does not
    // replace the built-in one: both stay in the list, and a search by name returns the earlier,
    // at index 3.
    auto lista = ParametrosModelo(etq, 0,
                                  {QStringLiteral("codigo_empresa"), QStringLiteral("EMPRESA"),
                                   QStringLiteral("DATA"), QStringLiteral("MAQUINA")},
                                  {{QStringLiteral("EMPRESA"), QStringLiteral("adicional")}});
    ASSERT_EQ(lista->Count(), 5);
    EXPECT_TRUE(lista->GetParam(QStringLiteral("CODIGO_EMPRESA"))->valor.isNull()) << "no fallback here";
    EXPECT_EQ(lista->Get(1)->nome, QStringLiteral("DATA")) << "in the fixed order, not the query's";
    EXPECT_EQ(lista->Get(1)->tipoDados, TipoDados::DataHora);
    EXPECT_EQ(lista->GetParam(QStringLiteral("MAQUINA"))->valor.toString(), QStringLiteral("2"));
    EXPECT_EQ(lista->Get(4)->valor.toString(), QStringLiteral("adicional")) << "additional ones come last";
    EXPECT_EQ(lista->GetParam(QStringLiteral("EMPRESA")), lista->Get(3)) << "the built-in one wins";

    etq.etiquetaInterna = true;
    etq.idLinhaProducao = 1;
    lista = ParametrosModelo(etq, 5,
                             {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("EMPRESA"),
                              QStringLiteral("REPRESENTANTE"), QStringLiteral("QUANTIDADE_ETIQUETAS"),
                              QStringLiteral("CODIGO_EMPRESA")},
                             {});
    ASSERT_EQ(lista->Count(), 5);
    EXPECT_EQ(lista->GetParam(QStringLiteral("CODIGO_EMPRESA"))->valor.toInt(), 1) << "the line's company";
    EXPECT_EQ(lista->GetParam(QStringLiteral("EMPRESA"))->valor.toString(), QStringLiteral("1001"));
    EXPECT_EQ(lista->GetParam(QStringLiteral("EMPRESA"))->tipoDados, TipoDados::Texto);
    EXPECT_EQ(lista->GetParam(QStringLiteral("REPRESENTANTE"))->valor.toInt(), 5);
    EXPECT_EQ(lista->GetParam(QStringLiteral("QUANTIDADE_ETIQUETAS"))->tipoDados, TipoDados::Inteiro);
    qunsetenv("ClientName");
}

} // namespace
